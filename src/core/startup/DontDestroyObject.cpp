#include "core/startup/DontDestroyObject.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"

namespace tartlet {

void DontDestroyObject::OnCreated() {
    if (inst) {
        engine().Destroy(&object());
        return;
    }
    inst = this;
    // Only a root can be kept; a kept child would be torn out of its scene.
    Object* root = &object();
    while (root->parent()) root = root->parent();
    engine().KeepAcrossLoads(*root);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::DontDestroyObject, "DontDestroyObject")
