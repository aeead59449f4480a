// The catalogue upload.
#include "tools/dev/SendEmail.h"

#include "core/panels/UIMsgPanel.h"
#include "core/save/Base64.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "match3/levels/LevelManager.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"
#include "tools/editor/EditorField.h"

#include <fmt/format.h>

#include <memory>

// Sends the level catalogue to the web server in one pass: Mail saves the open level and, only if
// that worked, starts the Upload routine, which posts the form and waits for the answer. The
// address field is filled at start and stored again at each upload, so the last one used returns
// next time.
void SendEmail::Describe(tartlet::Schema<SendEmail>& schema) {
    schema.Field("tex", &SendEmail::tex);
    schema.Operation("Mail", &SendEmail::Mail);
}
TARTLET_COMPONENT(SendEmail)

namespace {

// Gives an empty text when there is no settings service.
std::string Setting(std::string_view key) {
    const auto* settings = tartlet::Engine::current().Service<tartlet::Settings>();
    return settings ? settings->GetString(key) : std::string();
}

// Continues behind each replacement, so inserted text is not searched again.
std::string ReplaceEvery(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void SendEmail::OnStarted() {
    // Without an assigned field, the input field on the same object is used.
    if (!tex) tex = object().GetComponent<tartlet::InputField>();
    const auto* prefs = engine().Service<tartlet::Preferences>();
    if (tex)
        tex->SetTextWithoutNotify(prefs ? prefs->GetString(kEmailKey, Setting(kAddressSetting))
                                        : Setting(kAddressSetting));
}

std::string SendEmail::UploadData(std::string_view catalogue) {
    // Every apostrophe becomes an entity first: after the swap single quotes delimit attributes.
    std::string text = ReplaceEvery(std::string(catalogue), "'", "&apos;");
    // Together the two steps turn a="it's" into a='it&apos;s'.
    text = ReplaceEvery(std::move(text), "\"", "'");
    return Base64::Encode(text);
}

void SendEmail::Mail() {
    tartlet::UIMsgPanel::ShowMsg("Loading...");
    // The save comes first because Upload sends what the LevelManager holds.
    if (!EditorField::inst || !EditorField::inst->Save()) {
        tartlet::UIMsgPanel::ShowMsg("Not uploaded: the level could not be saved");
        return;
    }
    StartRoutine(Upload());
}

tartlet::Routine SendEmail::Upload() {
    const std::string address = tex ? tex->text() : std::string();
    // Stored before anything can fail, so a failed upload still keeps the typed address.
    if (auto* prefs = engine().Service<tartlet::Preferences>()) prefs->SetString(kEmailKey, address);
    LevelManager* levels = LevelManager::inst.get();
    tartlet::WebClient* web = engine().Service<tartlet::WebClient>();
    if (!levels || !web) {
        tartlet::UIMsgPanel::ShowMsg("Upload failed: no catalogue or no web client");
        co_return;
    }
    // Kept in a local, so the closing message names the version that was sent even if the
    // catalogue changes during the wait.
    const std::string version = levels->version();
    const tartlet::FormFields fields = {
        {"ver", version}, {"mail", address}, {"data", UploadData(levels->GetLevelsStr())}};
    struct Answer {
        bool done = false;
        tartlet::WebResponse response;
    };
    // Shared by the routine and the callback, so the answer lives until both have let go of it.
    auto answer = std::make_shared<Answer>();
    web->PostForm(Setting("web.host") + std::string(kUploadPath), fields,
                  [answer](const tartlet::WebResponse& response) {
                      answer->response = response;
                      answer->done = true;
                  });
    co_await tartlet::Until([answer] { return answer->done; });
    tartlet::Log::Info("Send");
    if (!answer->response.ok()) {
        tartlet::Log::Warning("SendEmail - the upload failed: {}", answer->response.error);
        tartlet::UIMsgPanel::ShowMsg(fmt::format("Upload failed: {}", answer->response.error));
        co_return;
    }
    tartlet::UIMsgPanel::ShowMsg(fmt::format("levels v{0} successfully uploaded to the server", version));
}
