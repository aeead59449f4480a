#pragma once
// Effects that move, scale and turn an object's placement from one 3-D value to another. Moves
// and turns work in world space unless isLocal; scale is always local. Rotations are Euler
// angles in degrees. The To forms take their start value from the object when they start, not
// when they are made, so a To effect queued behind others starts where those left the object.

#include "core/fx/FxFromTo.h"

namespace Fx {

class FxTransform : public FxFromToVector3 {
public:
    using FxFromToVector3::FxFromToVector3;

    void Start() override;

    /// The object whose placement is written (the target, after targetName).
    tartlet::Object* targetTransform() const { return targetTransform_.get(); }
    void targetTransform(tartlet::Object* value) { targetTransform_ = value; }

    bool isLocal = false;

protected:
    tartlet::Object& Placement() const { return *targetTransform_; }

private:
    tartlet::Ref<tartlet::Object> targetTransform_;
};

class FxMove : public FxTransform {
public:
    using FxTransform::FxTransform;
    void Update(float dt) override;
};

class FxMoveTo : public FxMove {
public:
    using FxMove::FxMove;
    void Start() override;
};

class FxScale : public FxTransform {
public:
    FxScale(tartlet::Object* target, float time);
    void Update(float dt) override;
};

class FxScaleTo : public FxScale {
public:
    using FxScale::FxScale;
    void Start() override;
};

class FxRotate : public FxTransform {
public:
    using FxTransform::FxTransform;
    void Update(float dt) override;
};

class FxRotateTo : public FxRotate {
public:
    using FxRotate::FxRotate;
    void Start() override;
};

}  // namespace Fx
