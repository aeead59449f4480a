#include "online/PhotoCache.h"

#include "engine/Log.h"
#include "engine/render/PictureDecoder.h"
#include "platform/social/SocialNetwork.h"

#include <chrono>

namespace tartlet {

struct PhotoCache::Entry {
    enum class State { Fetching, Decoding, Failed, Ready };
    State state = State::Fetching;
    std::string bytes;  // what the network answered, read by the worker while Decoding
    std::future<std::optional<DecodedPicture>> decoding;
    std::optional<SpriteRef> sprite;
    std::vector<Done> waiting;
    bool answerPending = false;  // Failed or Ready, and callers still to be told
};

namespace {

std::optional<DecodedPicture> DecodeOffThread(const std::string& url, const std::string& bytes) {
    std::string error;
    std::optional<DecodedPicture> picture = DecodePicture(bytes, error);
    EndPictureThread();  // each decode runs on a thread of its own
    // The worker only logs; the log sinks are safe to call from any thread.
    if (!picture) Log::Warning("friend picture {}: {}", url, error);
    return picture;
}

}  // namespace

PhotoCache::PhotoCache() = default;
// A decode still running finishes here: the futures of std::async wait for their work.
PhotoCache::~PhotoCache() = default;

void PhotoCache::Request(SocialNetwork& network, const std::string& url, Done done) {
    if (auto found = entries_.find(url); found != entries_.end()) {
        Entry& entry = *found->second;
        entry.waiting.push_back(std::move(done));
        // An entry that is already answered answers the newcomer at the next Poll.
        if (entry.state == Entry::State::Failed || entry.state == Entry::State::Ready) entry.answerPending = true;
        return;
    }
    auto entry = std::make_shared<Entry>();
    entry->waiting.push_back(std::move(done));
    entries_.emplace(url, entry);
    // The network may answer after the cache is gone (its owner destroyed): then nobody waits.
    network.GetPicture(url, [weak = std::weak_ptr<Entry>(entry), url](const WebResponse& response) {
        const std::shared_ptr<Entry> raw = weak.lock();
        if (!raw) return;
        if (!response.ok() || response.body.empty()) {
            Log::Warning("friend picture {}: {}", url, response.error.empty() ? "empty answer" : response.error);
            raw->state = Entry::State::Failed;
            raw->answerPending = true;
            return;
        }
        raw->bytes = response.body;
        raw->state = Entry::State::Decoding;
        raw->decoding = std::async(std::launch::async, DecodeOffThread, url, raw->bytes);
    });
}

void PhotoCache::Poll(SpriteLibrary* library) {
    for (auto& [url, entry] : entries_) {
        if (entry->state == Entry::State::Decoding &&
            entry->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            const std::optional<DecodedPicture> picture = entry->decoding.get();
            entry->bytes.clear();
            SpriteRef sprite = picture && library ? library->AddPicture(SpriteName(url), *picture) : SpriteRef{};
            entry->state = sprite ? Entry::State::Ready : Entry::State::Failed;
            if (sprite) entry->sprite = std::move(sprite);
            entry->answerPending = true;
        }
        if (!entry->answerPending) continue;
        entry->answerPending = false;
        // A callback may ask for more pictures: it works on a list of its own.
        std::vector<Done> waiting = std::move(entry->waiting);
        entry->waiting.clear();
        const std::optional<SpriteRef> answer = entry->sprite;
        for (Done& done : waiting) {
            if (done) done(answer);
        }
    }
}

std::optional<SpriteRef> PhotoCache::Find(const std::string& url) const {
    const auto found = entries_.find(url);
    return found != entries_.end() ? found->second->sprite : std::nullopt;
}

int PhotoCache::pendingCount() const {
    int count = 0;
    for (const auto& [url, entry] : entries_) {
        count += entry->state == Entry::State::Fetching || entry->state == Entry::State::Decoding ? 1 : 0;
    }
    return count;
}

}  // namespace tartlet
