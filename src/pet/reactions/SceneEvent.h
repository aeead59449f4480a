#pragma once
// A scene-bound event of the pet: the calls that the scene data lists (each an operation of a
// component, without an argument) and then the listeners that code adds at run time. Reactions
// complete through one, spots raise one on arrival, the ball game takes its start and stop
// requests through two, and the room's event table names them for its sequences.
//
//   OnComplite: [../Script/Cheer:ReactionCollection.React, Sound.Play]

#include "engine/ui/Callback.h"

namespace tartlet {

using SceneEvent = Callback<>;

}  // namespace tartlet
