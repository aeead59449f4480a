/*
 * Keeps the scheduled notifications in a list in memory and mirrors it to a JSON file. The
 * constructor loads the file and drops the entries already due; Schedule and CancelAll change the
 * list and then write it whole through Store. Scheduled leaves the list alone and only filters due
 * entries from the copy it returns. Titles, texts, icon names and delays pass through Cut and
 * ClampDelay whether they come from a caller or from the file, so the same bounds hold for both.
 */
#include "platform/notifications/FileLocalNotifications.h"

#include "engine/Log.h"
#include "engine/core/Clock.h"
#include "platform/AtomicFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kFileVersion = 1;

/// At most `limit` bytes, never ending inside a UTF-8 character.
std::string Cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // text[end] is the first byte left out. While it is a continuation byte (10xxxxxx) the cut
    // would split a character, so end steps back to that character's lead byte. With limit 4 and
    // "abc" followed by a two-byte letter, end goes from 4 to 3 and "abc" is returned.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

double ClampDelay(double seconds) {
    // NaN and both infinities give 0, so an infinite delay is due at once rather than at the
    // maximum.
    if (!std::isfinite(seconds) || seconds < 0) return 0;
    return std::min(seconds, FileLocalNotifications::kMaxDelaySeconds);
}

std::string Hex(Colour colour) {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", colour.r, colour.g, colour.b, colour.a);
}

Json ToJson(const ScheduledNotification& entry) {
    const LocalNotification& n = entry.notification;
    return Json{{"id", entry.id},           {"title", n.title},
                {"text", n.text},           {"largeIcon", n.largeIcon},
                {"smallIcon", n.smallIcon}, {"smallIconColour", Hex(n.smallIconColour)},
                {"delay", n.delaySeconds},  {"fireAt", entry.fireAtUnixSeconds}};
}

ScheduledNotification FromJson(const Json& json) {
    ScheduledNotification entry;
    // at() throws when a key is missing, so id, title, text and fireAt are required, and one bad
    // entry makes Load give up the whole file. value() fills in a default for a missing key but
    // still throws on a wrong type.
    entry.id = json.at("id").get<std::uint64_t>();
    entry.notification.title = Cut(json.at("title").get<std::string>(), FileLocalNotifications::kMaxTitleBytes);
    entry.notification.text = Cut(json.at("text").get<std::string>(), FileLocalNotifications::kMaxTextBytes);
    entry.notification.largeIcon = Cut(json.value("largeIcon", ""), FileLocalNotifications::kMaxIconBytes);
    entry.notification.smallIcon = Cut(json.value("smallIcon", ""), FileLocalNotifications::kMaxIconBytes);
    entry.notification.smallIconColour = Colour::ParseHex(json.value("smallIconColour", "")).value_or(Colour{});
    entry.notification.delaySeconds = ClampDelay(json.value("delay", 0.0));
    // Taken as stored, not worked out again from the delay, so a restart does not move the time.
    entry.fireAtUnixSeconds = json.at("fireAt").get<double>();
    return entry;
}

}  // namespace

FileLocalNotifications::FileLocalNotifications(std::filesystem::path file, const Clock& clock)
    : file_(std::move(file)), clock_(clock) {
    Load();
}

void FileLocalNotifications::Load() {
    const AtomicFile::ReadResult read = AtomicFile::Read(file_);
    if (!read.exists) return;
    try {
        // Thrown to reach the handler below, so a failed read ends the same way as a failed parse.
        if (!read.error.empty()) throw std::runtime_error(read.error);
        const Json json = Json::parse(read.contents);
        // 0 is what Schedule returns for a refusal, so ids start at 1 even if the file says 0.
        nextId_ = std::max<std::uint64_t>(1, json.value("nextId", std::uint64_t{1}));
        for (const Json& item : json.at("scheduled")) {
            if (scheduled_.size() == kMaxScheduled) break;
            scheduled_.push_back(FromJson(item));
            // Keeps new ids above the loaded ones even if the stored nextId lags behind: nextId 3
            // with an entry of id 7 gives 8.
            nextId_ = std::max(nextId_, scheduled_.back().id + 1);
        }
    } catch (const std::exception& failure) {
        // Entries parsed before the failure go too, so half a schedule is never kept.
        scheduled_.clear();
        auto aside = AtomicFile::SetAside(file_);
        Log::Warning("FileLocalNotifications - {} is unreadable ({}); set aside as {}, starting empty",
                     file_.filename().string(), failure.what(), aside ? aside->filename().string() : "nothing");
        return;
    }
    const std::size_t before = scheduled_.size();
    DropDue();
    if (scheduled_.size() != before) {
        Log::Info(
            "FileLocalNotifications - {} notification(s) fell due while the game was away (not shown on the "
            "desktop)",
            before - scheduled_.size());
        Store();
    }
}

void FileLocalNotifications::DropDue() {
    const double now = clock_.UnixSeconds();
    // An entry due exactly now counts as past, which matches the strict comparison in Scheduled.
    std::erase_if(scheduled_, [now](const ScheduledNotification& entry) { return entry.fireAtUnixSeconds <= now; });
}

std::uint64_t FileLocalNotifications::Schedule(const LocalNotification& notification) {
    // Due entries leave first so that they take no place under the limit: with 64 kept and one of
    // them due, the new one still fits.
    DropDue();
    if (scheduled_.size() >= kMaxScheduled) {
        Log::Warning("FileLocalNotifications - {} notifications are scheduled already; refused another", kMaxScheduled);
        return 0;
    }
    ScheduledNotification entry;
    entry.id = nextId_++;
    entry.notification.title = Cut(notification.title, kMaxTitleBytes);
    entry.notification.text = Cut(notification.text, kMaxTextBytes);
    entry.notification.largeIcon = Cut(notification.largeIcon, kMaxIconBytes);
    entry.notification.smallIcon = Cut(notification.smallIcon, kMaxIconBytes);
    entry.notification.smallIconColour = notification.smallIconColour;
    entry.notification.delaySeconds = ClampDelay(notification.delaySeconds);
    entry.fireAtUnixSeconds = clock_.UnixSeconds() + entry.notification.delaySeconds;
    scheduled_.push_back(entry);
    Log::Info("FileLocalNotifications - notification {} in {:.0f} s (kept, not shown on the desktop)", entry.id,
              entry.notification.delaySeconds);
    Store();
    return entry.id;
}

void FileLocalNotifications::CancelAll() {
    if (scheduled_.empty()) return;
    Log::Info("FileLocalNotifications - cancelled {} notification(s)", scheduled_.size());
    scheduled_.clear();
    Store();
}

std::vector<ScheduledNotification> FileLocalNotifications::Scheduled() const {
    const double now = clock_.UnixSeconds();
    std::vector<ScheduledNotification> due;
    for (const auto& entry : scheduled_) {
        if (entry.fireAtUnixSeconds > now) due.push_back(entry);
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        // Equal times fall back to the id, which is the order of scheduling; std::sort alone would
        // leave ties in no fixed order.
        return a.fireAtUnixSeconds != b.fireAtUnixSeconds ? a.fireAtUnixSeconds < b.fireAtUnixSeconds : a.id < b.id;
    });
    return due;
}

void FileLocalNotifications::Store() {
    Json list = Json::array();
    for (const auto& entry : scheduled_) list.push_back(ToJson(entry));
    const Json json{{"version", kFileVersion}, {"nextId", nextId_}, {"scheduled", std::move(list)}};
    std::string error;
    // The replace handler swaps invalid UTF-8 for U+FFFD, where the default one would throw out of
    // Schedule or CancelAll. A failed write is only logged, and the list in memory stays as it is.
    if (!AtomicFile::Write(file_, json.dump(1, '\t', false, Json::error_handler_t::replace), error)) {
        Log::Warning("FileLocalNotifications - the schedule was not stored: {}", error);
    }
}

}  // namespace tartlet
