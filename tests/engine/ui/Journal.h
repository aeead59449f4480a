#pragma once
// A component for the UI tests that writes what it hears into one journal: bound calls by name,
// and the pointer calls it gets as a world object or a plain UI object.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <string>
#include <vector>

namespace tartlet::testing {

inline std::vector<std::string> journal;

class Ear : public Component,
            public IPointerDown,
            public IPointerUp,
            public IPointerClick,
            public IPointerEnter,
            public IPointerExit {
public:
    static void Describe(Schema<Ear>& schema);

    void Clicked() { Note("clicked"); }
    void Heard(bool on) { Note(on ? "on" : "off"); }
    void Number(float value);
    void Words(const std::string& text) { Note("'" + text + "'"); }

    void OnPointerDown(PointerData&) override { Note("down"); }
    void OnPointerUp(PointerData&) override { Note("up"); }
    void OnPointerClick(PointerData&) override { Note("click"); }
    void OnPointerEnter(PointerData&) override { Note("enter"); }
    void OnPointerExit(PointerData&) override { Note("exit"); }

private:
    void Note(const std::string& what) { journal.push_back(object().name() + " " + what); }
};

}  // namespace tartlet::testing
