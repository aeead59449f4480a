/*
 * Decides whether the new-version notice is due, fills it and pays its gift. Init compares the
 * app's version with the one stored in the save and passes the matching table entry to Fill, which
 * builds the lines, allows one payment and queues the panel. GetReward then pays and stores the
 * app's version, which is what makes the next Init stop early. Init therefore has to run before
 * the button can pay anything.
 */
#include "meta/settings/UIUpdatePanel.h"

#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

#include <charconv>

namespace tartlet {
namespace {

constexpr const char* kDefaultHeading = "In the updated version of the game you'll find:";
constexpr const char* kDefaultLine = "text";

/// A plain decimal number ("1.3"); empty reads 0; anything else fails.
bool ParseDecimal(const std::string& text, double& out) {
    out = 0;
    if (text.empty()) return true;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal separator is a point whatever language the
    // device uses.
    auto [ptr, error] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
    // Text left over after the number counts as failure: "1.2.3" stops after 1.2, with ".3"
    // unread. The value already written is then reset to 0.
    if (error != std::errc{} || ptr != end) {
        out = 0;
        return false;
    }
    return true;
}

// The fallback is a fixed text, not the term, so a missing translation does not put a raw key on
// the screen.
std::string Translate(const Terms* terms, std::string_view term, const char* fallback) {
    if (auto found = terms ? terms->Find(term) : std::nullopt) return *found;
    return fallback;
}

std::string AppVersion(const Engine& engine) {
    const Device* device = engine.Service<Device>();
    return device ? device->appVersion() : std::string();
}

}  // namespace

void UIUpdateItem::Describe(Schema<UIUpdateItem>& schema) {
    schema.Field("Desc", &UIUpdateItem::Desc);
}

void UIUpdateItem::Init(const std::string& text) {
    if (Desc) Desc->text(text);
}

void UIUpdatePanel::UpdateElem::Describe(Schema<UpdateElem>& schema) {
    schema.Field("reward", &UpdateElem::reward);
    schema.Field("version", &UpdateElem::version);
    schema.Field("descUpdate", &UpdateElem::descUpdate);
    schema.Field("UpdateLoc", &UpdateElem::UpdateLoc);
    schema.Field("image", &UpdateElem::image);
}

void UIUpdatePanel::Describe(Schema<UIUpdatePanel>& schema) {
    DescribeBase(schema);
    schema.Field("updateItem", &UIUpdatePanel::updateItem);
    schema.Field("descUpdate", &UIUpdatePanel::descUpdate);
    schema.Field("reward", &UIUpdatePanel::reward);
    schema.Field("content", &UIUpdatePanel::content);
    schema.Field("imageMain", &UIUpdatePanel::imageMain);
    schema.Field("updateData", &UIUpdatePanel::updateData);
    schema.Field("rewardMoney", &UIUpdatePanel::rewardMoney);
    schema.Operation("Init", &UIUpdatePanel::Init);
    schema.Operation("TestShow", &UIUpdatePanel::TestShow);
    schema.Operation("GetReward", &UIUpdatePanel::GetReward);
}

std::pair<double, double> UIUpdatePanel::ParseVersions(const std::string& server, const std::string& client) {
    double serverValue = 0;
    double clientValue = 0;
    // The client is parsed only after the server text succeeded. "1.2.3" and "1.4" give {0, 0}, so
    // no notice comes; an empty server text and "1.4" give {0, 1.4}, so a player with no stored
    // version can get one.
    if (ParseDecimal(server, serverValue)) ParseDecimal(client, clientValue);
    return {serverValue, clientValue};
}

void UIUpdatePanel::Init() {
    if (updateData.empty() || !GameSave::inst) return;
    std::string app = AppVersion(engine());
    auto [server, client] = ParseVersions(GameSave::inst->serverVersion(), app);
    Log::Info("Application version client: {}, server {}", client, server);
    // Equal versions stop here, which is the state after the gift was taken. A saved level index
    // of 10 is still too low, 11 is enough.
    if (GameSave::inst->currentLevel() < kFirstLevel || client <= server) return;
    for (const UpdateElem& entry : updateData) {
        // Entries are matched as text, not as numbers: an app version "1.30" does not find an
        // entry "1.3", though both parse to the same value.
        if (entry.version == app) Fill(entry);
    }
}

void UIUpdatePanel::Fill(const UpdateElem& entry) {
    if (reward) reward->text(std::to_string(entry.reward));
    // Kept for GetReward, which runs later and has no access to the entry.
    rewardMoney = entry.reward;
    if (descUpdate) descUpdate->text(Translate(engine().Service<Terms>(), entry.descUpdate, kDefaultHeading));
    if (imageMain && entry.image) imageMain->sprite(entry.image);
    if (content) {
        // Lines of an earlier filling have to go first, or the new ones would be added below them.
        for (const auto& child : content->children()) engine().Destroy(child.get());
    }
    // An entry without terms ends here, before the payment is allowed and the panel queued.
    if (entry.UpdateLoc.empty()) return;
    for (const std::string& term : entry.UpdateLoc) {
        Object* line = content ? engine().Instantiate(updateItem, content.get()) : nullptr;
        if (UIUpdateItem* item = line ? line->GetComponent<UIUpdateItem>() : nullptr) {
            item->Init(Translate(engine().Service<Terms>(), term, kDefaultLine));
        }
    }
    // Set before queueing, so the button can pay from the moment the panel appears.
    canPay_ = true;
    ShowQueue();
}

void UIUpdatePanel::GetReward() {
    // A second tap during the hide clip reaches the button again: the version pays once.
    if (canPay_ && GameSave::inst) {
        canPay_ = false;
        GameSave::inst->numMoney(GameSave::inst->numMoney() + rewardMoney);
        // With 200 coins, a gift of 50 and app version "1.4", the save now holds 250 and "1.4";
        // the next Init compares 1.4 with 1.4 and returns.
        GameSave::inst->serverVersion(AppVersion(engine()));
    }
    Hide();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIUpdatePanel, "UIUpdatePanel")
TARTLET_COMPONENT_NAMED(tartlet::UIUpdateItem, "UIUpdateItem")
