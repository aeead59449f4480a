#pragma once
// One plate of the feeding screen. It is free (a plus sign shows), filling (a bought food flies in
// for a second), taken (the food's icon shows) or being eaten (the icon flies to the pet's mouth
// and shrinks over half a second; then the meal counts). Only a taken plate can be eaten, so a
// second tap, or a tap on a free plate, gives nothing. Closing the screen mid-way puts the icon
// back at full size: a plate being filled ends taken, one being eaten keeps its food.
//
// UIEatPanel drives it; its meal goes to TimeManager::AddEat and the Lunch statistic.

#include "engine/core/Component.h"
#include "pet/needs/EatManager.h"

#include <glm/vec3.hpp>
#include <string>

namespace tartlet {

class Animator;
class Image;

class UIEatPlate : public Component {
public:
    enum class State { Free, Filling, Taken, Eating };

    static void Describe(Schema<UIEatPlate>& schema);

    static constexpr float kEatSeconds = 0.5f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kHungryBelow = 80.0f;  // food-meter points
    static constexpr const char* kEmpty = "empty";

    /// Puts a food on the plate at once ("empty" clears it).
    void AddEat(const std::string& name);
    /// Puts a food on the plate with a fly-in from `fromFly`.
    void AddEat(const std::string& name, Object* fromFly);
    void DeleteEat();
    /// Starts the meal when the pet is still hungry.
    void Eat();
    void Refuse();
    void VisibilityPlus();
    /// The food reached the pet.
    void OnComplite();

    State state() const { return state_; }
    bool isTaken() const { return state_ == State::Taken; }
    bool isFree() const { return state_ == State::Free; }

    Ref<Image> icon;
    Ref<Object> plus;
    Ref<Animator> animator;
    std::string flyObject;  // template of the flying food
    Ref<Object> target;
    EatManager::EatData eatData;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void Take(const std::string& name);
    void ShowIcon(bool shown);
    Routine EatRoutine(float time);
    Routine FillRoutine(Object* fromFly);

    State state_ = State::Free;
    glm::vec3 iconStart_{0};
    bool iconStartKnown_ = false;
    Ref<Object> flying_;
};

}  // namespace tartlet
