// The balance-sheet sync against a web stand-in that answers each sheet from a table: a full
// sync sets the prices, a wrong password changes nothing, a sheet that does not parse leaves its
// values as they were, and the password never shows in the status or the log address.
#include "CoreFixture.h"

#include "core/data/GameData.h"
#include "core/data/GameDataConnecter.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

#include <gtest/gtest.h>

#include <map>

namespace tartlet::testing {
namespace {

/// Answers a GET on the next Poll with the body kept for its sheet ("Incorrect Password." when the
/// password is not `secret`).
class SheetService : public WebClient {
public:
    // The body is chosen when the request is made and handed over on the next Poll, so a later
    // change to the table does not affect a request under way. The URL must hold "&sheet=" and
    // have another parameter after the password, since the match includes the closing "&".
    WebRequestId Get(const std::string& url, WebCallback done, WebRequestOptions) override {
        asked.push_back(url);
        WebResponse response;
        response.status = 200;
        // Skips the 7 characters of "&sheet=" and then cuts at the next "&":
        // "...&sheet=Config&pass=..." gives "Config".
        const std::size_t sheet = url.find("&sheet=") + 7;
        const std::string name = url.substr(sheet, url.find('&', sheet) - sheet);
        response.body =
            url.find("&pass=" + secret + "&") == std::string::npos ? "\"Incorrect Password.\"" : sheets[name];
        pending.push_back({std::move(done), std::move(response)});
        // The URL is recorded before this, so ids start at 1 and stay apart from the 0 that the
        // unsupported calls return.
        return asked.size();
    }
    WebRequestId PostForm(const std::string&, const FormFields&, WebCallback, WebRequestOptions) override { return 0; }
    WebRequestId GetImage(const std::string&, WebCallback, WebRequestOptions) override { return 0; }
    bool Cancel(WebRequestId) override { return false; }
    // The queue is moved out before any callback runs. A callback that asks for another sheet then
    // appends to the empty queue and is answered on the next Poll, instead of growing the vector
    // being walked.
    void Poll() override {
        auto ready = std::move(pending);
        pending.clear();
        for (auto& [done, response] : ready) done(response);
    }
    std::size_t pendingCount() const override { return pending.size(); }

    std::string secret = "p%26ss";  // the password "p&ss", percent-encoded
    std::map<std::string, std::string> sheets;
    std::vector<std::string> asked;
    std::vector<std::pair<WebCallback, WebResponse>> pending;
};

class BalanceSheets : public CoreTest {
protected:
    BalanceSheets() {
        settings_.Set("balanceSheet.address", "https://sheets.test/exec");
        settings_.Set("balanceSheet.id", "balance one");
        settings_.Set("balanceSheet.password", "p&ss");
        engine_->SetService<Settings>(&settings_);
        engine_->SetService<WebClient>(&web_);
        // The price is text with a decimal comma, while priceDollar uses a point.
        web_.sheets["CrystalShop"] =
            R"([{"count": "40", "price": "0,99", "paymentId": "gems.s", "priceDollar": "0.99"}])";
        // The last key has no matching value in the game data, and the sheet must still be
        // accepted with it.
        web_.sheets["Config"] = R"([{"key": "start_money", "value": "800"}, {"key": "start_crystal", "value": "40"},
                                    {"key": "price_life", "value": "12"}, {"key": "price_step", "value": "9"},
                                    {"key": "unused", "value": "1"}])";
        web_.sheets["Items"] = R"([{"name": "Bomb1", "type": "Bomb1", "price": 15, "desc": "boom"}])";
        web_.sheets["Achievs"] = R"([{"name": "Lunch", "crystal": 3, "need": 10}])";
        // These four with the four filled sheets above make the eight that a sync asks for. An
        // empty array is a valid answer with no rows.
        for (const char* plain : {"Shop", "LevelCoins", "LevelConfig", "BeautyLevels"}) web_.sheets[plain] = "[]";
        LoadScene("Sheets", "objects:\n  - use: core/GameData\n  - {name: Tool, GameDataConnecter: {}}\n");
    }

    // Each round delivers the waiting answers and then runs a frame, so requests made one after
    // another also get through. The limit of 40 rounds makes a sync that stalls fail its checks
    // rather than hang the test.
    void Sync() {
        GameDataConnecter::inst->SyncAll();
        for (int frame = 0; frame < 40; ++frame) {
            web_.Poll();
            Frames(1);
        }
    }

    Settings settings_;
    SheetService web_;
};

TEST_F(BalanceSheets, ASyncOfTheEightSheetsSetsTheBalanceValues) {
    Sync();
    ASSERT_EQ(web_.asked.size(), 8u);
    // Fixes the order of the sheets as well as the format: Config is asked fifth. The space
    // becomes %20 and the "&" in the password %26, which keeps it from ending the parameter early.
    EXPECT_EQ(web_.asked[4], "https://sheets.test/exec?ssid=balance%20one&sheet=Config&pass=p%26ss&action=GetData");
    GameData& data = *GameData::inst;
    EXPECT_EQ(data.priceLifeItem, 12);
    EXPECT_EQ(GameDataValues::Find()->priceLifeItem, 12) << "the save's refill price";
    ASSERT_EQ(data.listCrystalData.size(), 1u);
    EXPECT_EQ(data.listCrystalData[0].count, 40);
    EXPECT_EQ(data.listCrystalData[0].paymentId, "gems.s");
    ASSERT_EQ(data.listItems.size(), 1u);
    EXPECT_EQ(data.listItems[0].type, ItemType::Bomb1);
    EXPECT_EQ(data.listItems[0].price, 15);
    ASSERT_EQ(data.listAhievsLevelData.size(), 1u);
    EXPECT_EQ(data.listAhievsLevelData[0].need, 10);
    EXPECT_EQ(GameDataConnecter::inst->currentStatus, "Data Successfully Retrieved!");
    // The false asks for the form of the address without the password, and the search uses the
    // encoded text, as that is how it would appear in a URL.
    EXPECT_EQ(GameDataConnecter::inst->RequestUrl("Config", false).find("p%26ss"), std::string::npos);
}

TEST_F(BalanceSheets, AWrongPasswordChangesNothing) {
    // Only the setting changes. The service keeps its own secret, so it refuses every sheet, yet
    // all eight are still asked for.
    settings_.Set("balanceSheet.password", "wrong");
    const std::size_t packs = GameData::inst->listCrystalData.size();
    Sync();
    EXPECT_EQ(web_.asked.size(), 8u);
    // The Config sheet in the table holds 12, so a 9 here shows that nothing of it was applied.
    EXPECT_EQ(GameData::inst->priceLifeItem, 9);
    EXPECT_EQ(GameData::inst->listCrystalData.size(), packs);
    EXPECT_EQ(GameDataConnecter::inst->currentStatus, "Connection error: Incorrect Password.");
}

TEST_F(BalanceSheets, ASheetThatDoesNotParseLeavesItsValues) {
    struct Case {
        const char* sheet;
        const char* body;
    };
    // Each body holds something usable beside the fault or is wrong altogether. The first Config
    // has good numbers but lacks start_crystal and price_step, and the whole sheet is refused:
    // startMoney stays 800 and does not become 1. The first CrystalShop has a good row before the
    // bad one, and that row must not be kept either.
    for (const Case& bad :
         {Case{"Config", R"([{"key": "start_money", "value": "1"}, {"key": "price_life", "value": "12"}])"},
          Case{"Config", R"([{"key": "price_life", "value": "twelve"}])"},
          Case{"CrystalShop", R"([{"count": "40"}, {"count": "many"}])"}, Case{"CrystalShop", "not json"}}) {
        SCOPED_TRACE(bad.body);
        GameData::inst->startMoney = 800;
        GameData::inst->priceLifeItem = 9;
        // Counted afresh in each round, because a Config round also syncs the valid CrystalShop
        // sheet and may change the number of packs.
        const std::size_t packs = GameData::inst->listCrystalData.size();
        web_.sheets[bad.sheet] = bad.body;
        web_.asked.clear();
        Sync();
        if (std::string(bad.sheet) == "Config") {
            EXPECT_EQ(GameData::inst->startMoney, 800);
            EXPECT_EQ(GameData::inst->priceLifeItem, 9);
        } else {
            EXPECT_EQ(GameData::inst->listCrystalData.size(), packs);
        }
        // Puts a complete Config back so that the next round starts with one faulty sheet.
        // CrystalShop needs no such repair, as its second case overwrites the body of the first.
        web_.sheets["Config"] = R"([{"key": "start_money", "value": "800"}, {"key": "start_crystal", "value": "40"},
                                    {"key": "price_life", "value": "9"}, {"key": "price_step", "value": "9"}])";
    }
}

}  // namespace
}  // namespace tartlet::testing
