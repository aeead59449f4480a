#pragma once
// What a component implements to hear of trigger zones: physics calls it on every component of
// both objects when a collider starts or stops overlapping a trigger zone, with the collider on
// the other side (whose object's tag says what came in). Calls come from the fixed step, after
// the bodies moved, in the order contacts began; disabled components hear them too.
//
//   class Coin : public Component, public TriggerListener2D {
//       void OnTriggerEnter2D(Collider2D& other) override {
//           if (other.object().tag() == "Purse") Collect();
//       }
//   };

namespace tartlet {

class Collider2D;

class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

}  // namespace tartlet
