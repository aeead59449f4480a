#pragma once
// A tutorial step panel that can be reached from anywhere: the first one created publishes itself
// as `inst` until it is destroyed. It behaves as any other step otherwise.

#include "meta/tutorial/UITutorialStep.h"

namespace tartlet {

class TutorStep8 : public UITutorialStep {
public:
    static void Describe(Schema<TutorStep8>& schema) { DescribeStep(schema); }
    static inline Ref<TutorStep8> inst;

protected:
    void OnCreated() override {
        UITutorialStep::OnCreated();
        if (!inst) inst = this;
    }
    void OnDestroyed() override {
        UITutorialStep::OnDestroyed();
        if (inst.get() == this) inst.reset();
    }
};

}  // namespace tartlet
