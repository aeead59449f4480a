#pragma once
// On the flying airplane's object: its animation calls IsComplite at its end, which hands the
// object back to the pool (or destroys it).

#include "engine/core/Component.h"

namespace Match3 {

class AirplaneDestroy : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<AirplaneDestroy>& schema);
    void IsComplite();
};

}  // namespace Match3
