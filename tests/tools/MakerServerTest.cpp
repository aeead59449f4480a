// The editor against the maker's web server stand-in on loopback: an upload arrives with its
// three fields, the catalogue it carried is served back and downloads into the editor, and with
// the server away both the upload and the download report their failure.
#include "app/App.h"
#include "core/panels/UIMsgPanel.h"
#include "core/save/Base64.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "match3/levels/LevelManager.h"
#include "server/Server.h"
#include "server/ServerSettings.h"
#include "tools/dev/SendEmail.h"
#include "tools/editor/EditorField.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
// Runs a real server and a headless app in one process and lets them talk HTTPS over loopback. The
// server starts first, because the app's options need its port and certificate file. The test
// uploads the catalogue, puts the kept data where the server offers it for download, fetches it
// back into the editor and finally repeats both with the server gone. The app moves only when
// Frames steps it, so every wait goes through WaitForMessage.
constexpr auto kWaitLimit = std::chrono::seconds(20);
constexpr const char* kAddress = "maker@example.test";

class MakerServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folders;
        // whatever an earlier run left under the same name is removed first.
        folder_ = fs::temp_directory_path() / ("tartlet-maker-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "web" / "vantor");
        StartServer();
        tartlet::AppOptions options;
        options.dataDir = folder_ / "app";
        options.headless = true;
        options.silent = true;
        options.simulatedClock = true;
        options.seed = 3;
        options.firstScene = "EditorScene";
        const std::string host = "https://127.0.0.1:" + std::to_string(server_->Port()) + "/";
        // The server's own certificate file is passed as the CA file, so that the app's HTTPS
        // requests to it can be verified.
        options.assignments = {"web.host=" + host, "web.caFile=" + server_->CertificateFile().string()};
        std::string error;
        app_ = tartlet::App::Create(options, error);
        ASSERT_TRUE(app_) << error;
        // Faults are counted from here on, so the check at the end of the test leaves out those
        // logged while the app was created.
        tartlet::Log::ResetFaultCount();
        Frames(3);
    }
    void TearDown() override {
        // The app goes before the server it talks to, and the folder last, once neither of them is
        // using it.
        app_.reset();
        server_.reset();
        fs::remove_all(folder_);
    }

    void StartServer() {
        tartlet::server::ServerSettings settings;
        settings.dataDir = folder_ / "server";
        settings.Set("host", "127.0.0.1");
        // The port is 0 on the first start, which asks the system for a free one. The real number
        // is stored afterwards, and the app's address is built from the running server.
        settings.Set("port", std::to_string(port_));
        settings.Set("web_dir", (folder_ / "web").string());
        settings.Set("log_level", "error");
        server_ = std::make_unique<tartlet::server::Server>(settings);
        server_->Start();
        port_ = server_->Port();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) app_->Frame(1.0f / 60, tartlet::InputFrame{});
    }
    /// Steps the app until the message bar holds `part`; false after the limit.
    bool WaitForMessage(const std::string& part) {
        // The limit is real time, as the network does not follow the app's simulated clock. The
        // short sleep below lets real time pass between steps.
        const auto end = std::chrono::steady_clock::now() + kWaitLimit;
        // The last message stays readable, so waiting for a text that is already shown succeeds at
        // once. Waits that follow each other must therefore look for different texts.
        while (tartlet::UIMsgPanel::prevMsg().find(part) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Frames(2);  // a download loads the editor again
        return true;
    }

    void Upload() {
        SendEmail* form = app_->engine().FindObjectOfType<SendEmail>(true);
        ASSERT_TRUE(form);
        // The form sits in an inactive object. It is switched on and given a frame before its
        // input field is used.
        form->object().SetActive(true);  // the upload card, open
        Frames(1);
        ASSERT_TRUE(form->tex);
        form->tex->text(kAddress);
        form->Mail();
    }

    /// The one upload the server kept.
    nlohmann::json Kept() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder_ / "server" / "inbox")) files.push_back(entry.path());
        EXPECT_EQ(files.size(), 1u);
        // An empty result is a null value, and a file that does not parse gives a discarded one
        // without throwing. Neither is an object, so the caller's is_object check stops the test
        // in both cases.
        if (files.empty()) return {};
        std::ifstream in(files.front());
        return nlohmann::json::parse(in, nullptr, false);
    }

    fs::path folder_;
    std::uint16_t port_ = 0;
    std::unique_ptr<tartlet::server::Server> server_;
    std::unique_ptr<tartlet::App> app_;
};

TEST_F(MakerServerTest, AnUploadServedBackDownloadsAndWithTheServerAwayBothFail) {
    LevelManager* levels = LevelManager::inst.get();
    ASSERT_TRUE(levels && EditorField::inst);
    const int shipped = levels->GetLevelsCount(0);

    Upload();
    ASSERT_TRUE(WaitForMessage("levels v11.01 successfully uploaded to the server")) << tartlet::UIMsgPanel::prevMsg();
    const nlohmann::json kept = Kept();
    ASSERT_TRUE(kept.is_object());
    EXPECT_EQ(kept.value("ver", ""), "11.01");
    EXPECT_EQ(kept.value("mail", ""), kAddress);
    const std::optional<std::string> data = Base64::Decode(kept.value("data", ""));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->find('"'), std::string::npos) << "double quotes travel as single ones";

    // Served back as the catalogue of this version, it replaces an edited one (a level more).
    {
        // Binary mode writes the decoded bytes as they are, into the folder that the server was
        // given as web_dir.
        std::ofstream out(folder_ / "web" / "vantor" / "11.01level.txt", std::ios::binary);
        out << *data;
    }
    // The added level makes the catalogue in memory differ from the uploaded one; without it the
    // level count would be right even if the download changed nothing.
    levels->AddLevel(0);
    ASSERT_EQ(levels->GetLevelsCount(0), shipped + 1);
    EditorField::inst->LoadFromServer();
    ASSERT_TRUE(WaitForMessage("levels v11.01 successfully downloaded from the server"))
        << tartlet::UIMsgPanel::prevMsg();
    EXPECT_EQ(app_->engine().scene().name(), "EditorScene");
    // The instance is looked up again instead of using levels, because the download has loaded the
    // editor scene anew in the meantime.
    EXPECT_EQ(LevelManager::inst->GetLevelsCount(0), shipped);
    ASSERT_TRUE(EditorField::inst);

    // The app keeps running with the same address, but nothing answers there any more, so both
    // requests have to end in a message.
    server_.reset();
    Upload();
    EXPECT_TRUE(WaitForMessage("Upload failed")) << tartlet::UIMsgPanel::prevMsg();
    EditorField::inst->LoadFromServer();
    EXPECT_TRUE(WaitForMessage("Download failed")) << tartlet::UIMsgPanel::prevMsg();
    // A server that is away is an expected outcome: it is told to the user in the message bar and
    // must not count as a fault in the log.
    EXPECT_EQ(tartlet::Log::FaultCount(), 0);
}

}  // namespace
