#include "online/SocialManager.h"

#include "engine/Log.h"
#include "engine/data/Readers.h"

namespace tartlet {

void SocialManager::Describe(Schema<SocialManager>& schema) {}
TARTLET_COMPONENT(SocialManager)

void SocialManager::Init() {
    social = SocialType::mobile;
    Log::Info("FBInit");
    isInit = true;
}

void SocialManager::OnCreated() {
    if (!inst) inst = this;
}

void SocialManager::OnDestroyed() {
    if (inst == this) inst = nullptr;
}

}  // namespace tartlet
