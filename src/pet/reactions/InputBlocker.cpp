/*
 * Routes input blocks through one process-wide strategy object, created on first use. The counting
 * strategy ignores who the owner is, while the owner-keeping one rejects a repeated add or an
 * unknown remove with an error.
 */
#include "pet/reactions/InputBlocker.h"

#include "engine/Log.h"

#include <algorithm>

namespace tartlet {
namespace {

std::unique_ptr<BlockerBase>& Installed() {
    static std::unique_ptr<BlockerBase> blocker;
    return blocker;
}

}  // namespace

void SimpleBlocker::RemoveBlock(const void* owner) {
    // An unmatched remove takes the count from 0 to -1; resetting it lets the next add reach 1 and
    // block.
    if (--blocks_ < 0) {
        blocks_ = 0;
        Log::Warning("Remove Block called when it was 0.");
    }
}

// Since a repeated add is dropped, one remove frees the owner; SimpleBlocker would need two.
void AdvancedBlocker::AddBlock(const void* owner) {
    if (std::ranges::find(owners_, owner) != owners_.end()) {
        Log::Error("AddBlock called for blocked object");
        return;
    }
    owners_.push_back(owner);
}

void AdvancedBlocker::RemoveBlock(const void* owner) {
    auto found = std::ranges::find(owners_, owner);
    if (found == owners_.end()) {
        Log::Error("RemoveBlock called for unblocked object");
        return;
    }
    owners_.erase(found);
}

void AdvancedBlocker::Name(const void* owner, std::string name) {
    names_.emplace_back(owner, std::move(name));
}

std::string AdvancedBlocker::ToString() const {
    std::string text;
    for (const void* owner : owners_) {
        auto named = std::ranges::find(names_, owner, &std::pair<const void*, std::string>::first);
        text += (named != names_.end() ? named->second : std::string("object")) + "\n";
    }
    return text;
}

BlockerBase& InputBlocker::Blocker() {
    auto& blocker = Installed();
    if (!blocker) blocker = std::make_unique<SimpleBlocker>();
    return *blocker;
}

// Blocks held by the previous strategy are lost with it. After installing null, the next Blocker
// call creates a fresh SimpleBlocker.
void InputBlocker::Install(std::unique_ptr<BlockerBase> blocker) {
    Installed() = std::move(blocker);
}

}  // namespace tartlet
