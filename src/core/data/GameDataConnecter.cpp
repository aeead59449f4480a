/*
 * Downloads the balance sheets one after another and writes their values into GameData. SyncAll
 * starts the Sync routine, which awaits GetData for each entry of kSheets; GetData requests the
 * sheet, waits for the answer frame by frame and passes the body to that sheet's reader. A failed
 * sheet doesn't stop the ones after it. Progress and errors go through currentStatus, which each
 * step overwrites.
 */
#include "core/data/GameDataConnecter.h"

#include "core/data/GameData.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "platform/Settings.h"
#include "platform/UrlEncoding.h"
#include "platform/WebClient.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <map>
#include <memory>
#include <optional>

namespace {

using nlohmann::json;

constexpr std::string_view kAddressSetting = "balanceSheet.address";
constexpr std::string_view kIdSetting = "balanceSheet.id";
constexpr std::string_view kPasswordSetting = "balanceSheet.password";
// The inner quotes belong to the value: the service answers with a JSON string, and the raw body
// is compared.
constexpr std::string_view kIncorrectPassword = "\"Incorrect Password.\"";

struct Sheet {
    const char* name;
    GameDataConnecter::Reader reader;
};

// The order here is the order of the requests. A new sheet needs a row with its name and a reader
// of the same signature.
constexpr Sheet kSheets[] = {
    {"Shop", &GameDataConnecter::ShopDataRead},
    {"CrystalShop", &GameDataConnecter::CrystalDataRead},
    {"LevelCoins", &GameDataConnecter::LevelCoinsDataRead},
    {"LevelConfig", &GameDataConnecter::LevelConfigDataRead},
    {"Config", &GameDataConnecter::ConfigDataRead},
    {"Items", &GameDataConnecter::ItemsDataRead},
    {"BeautyLevels", &GameDataConnecter::BeautyLevelsDataRead},
    {"Achievs", &GameDataConnecter::AchievsDataRead},
};

const tartlet::Settings* SettingsOf(const tartlet::Engine& engine) {
    return engine.Service<tartlet::Settings>();
}

/// The rows of a sheet, or nothing when the body is not a JSON array of objects.
std::optional<json> Rows(const std::string& body) {
    // The last argument turns exceptions off, so malformed text gives a discarded value, tested
    // below, instead of a throw.
    json rows = json::parse(body, nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) return std::nullopt;
    for (const json& row : rows) {
        // One row that isn't an object rejects the whole sheet, so the readers can look up columns
        // by name without checking. An empty array passes, with no rows.
        if (!row.is_object()) return std::nullopt;
    }
    return rows;
}

/// An integer written as a number or as its decimal text; nothing for anything else.
std::optional<int> Integer(const json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    int out = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be the number: "12" gives 12, while "12a", " 12", "+12" and an empty
    // text give nothing, as does a value too large for int.
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

/// A text column; numbers are taken as their text.
std::string Text(const json& row, const char* column) {
    auto found = row.find(column);
    if (found == row.end() || found->is_null()) return {};
    // The number 120 becomes "120". A missing or null column has already given an empty text, so
    // text columns never reject a sheet.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::optional<int> IntegerColumn(const json& row, const char* column) {
    auto found = row.find(column);
    // A missing column and an unreadable one both give nothing; readers that allow a column to be
    // missing check for it first.
    return found == row.end() ? std::nullopt : Integer(*found);
}

std::optional<ItemType> ItemTypeNamed(const std::string& name) {
    const auto& names = tartlet::EnumNames<ItemType>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The position in the name list is used as the enum value, so the list must keep the
        // enum's order. Matching is case-sensitive.
        if (name == names[i]) return static_cast<ItemType>(i);
    }
    return std::nullopt;
}

}  // namespace

void GameDataConnecter::Describe(tartlet::Schema<GameDataConnecter>& schema) {
    schema.Field("maxWaitTime", &GameDataConnecter::maxWaitTime);
    schema.Field("debugMode", &GameDataConnecter::debugMode);
    schema.Operation("SyncAll", &GameDataConnecter::SyncAll);
}

void GameDataConnecter::OnCreated() {
    if (!inst) inst = this;
}

std::string GameDataConnecter::webServiceUrl() const {
    const tartlet::Settings* settings = SettingsOf(engine());
    return settings ? settings->GetString(kAddressSetting) : std::string();
}

std::string GameDataConnecter::spreadsheetId() const {
    const tartlet::Settings* settings = SettingsOf(engine());
    return settings ? settings->GetString(kIdSetting) : std::string();
}

std::string GameDataConnecter::password() const {
    const tartlet::Settings* settings = SettingsOf(engine());
    return settings ? settings->GetString(kPasswordSetting) : std::string();
}

// Without the password the address carries "..." in its place; that form is for the debug log, the
// full one for the request.
std::string GameDataConnecter::RequestUrl(std::string_view sheet, bool withPassword) const {
    std::string url = webServiceUrl() + "?ssid=" + tartlet::UrlEncode(spreadsheetId()) +
                      "&sheet=" + tartlet::UrlEncode(sheet) + "&pass=";
    url += withPassword ? tartlet::UrlEncode(password()) : std::string("...");
    return url + "&action=GetData";
}

void GameDataConnecter::Status(std::string text, bool failure) {
    currentStatus = std::move(text);
    if (failure) tartlet::Log::Error("GameDataConnecter - {}", currentStatus);
}

void GameDataConnecter::SyncAll() {
    // Checked before the routine starts, so without a password no request is sent.
    if (password().empty()) {
        Status("No balance sheet password is set: the sync is off.", true);
        return;
    }
    StartRoutine(Sync());
}

tartlet::Routine GameDataConnecter::Sync() {
    // Each sheet is awaited, so there is one request at a time and the next begins only once the
    // previous has been read or has failed.
    for (const Sheet& sheet : kSheets) co_await GetData(sheet.name, sheet.reader);
    // Runs once at the end, after the item list has had its chance to change. If the Items sheet
    // failed, the earlier list is applied again.
    if (GameData::inst) GameData::inst->Apply();
}

// The name is taken by value so that the routine owns it while suspended between frames.
tartlet::Routine GameDataConnecter::GetData(std::string nameSheet, Reader callback) {
    if (debugMode) tartlet::Log::Info("Connecting to webservice on {}", RequestUrl(nameSheet, false));
    tartlet::WebClient* web = engine().Service<tartlet::WebClient>();
    if (!web) {
        Status("Connection error after " + nameSheet + "   0seconds: no web client", true);
        co_return;
    }
    struct Answer {
        bool done = false;
        tartlet::WebResponse response;
    };
    // Shared with the callback, so an answer that arrives after this routine has ended still
    // writes to live memory.
    auto answer = std::make_shared<Answer>();
    tartlet::WebRequestOptions options;
    // The same limit is given to the client and counted again in the loop below, so the wait ends
    // even if the client reports nothing.
    options.timeoutSeconds = maxWaitTime;
    const tartlet::WebRequestId request = web->Get(
        RequestUrl(nameSheet, true),
        [answer](const tartlet::WebResponse& response) {
            answer->response = response;
            answer->done = true;
        },
        options);
    float elapsed = 0;
    currentStatus = "Stablishing Connection... ";
    while (!answer->done) {
        co_await tartlet::NextFrame();
        elapsed += engine().time().deltaTime;
        // With a maxWaitTime of 10 and frames of 0.5 seconds, the wait ends after 20 frames. If
        // the answer came in during that last frame, `done` is already set and the answer is still
        // used below.
        if (elapsed >= maxWaitTime) {
            tartlet::Log::Info("Max wait time reached, connection aborted.");
            web->Cancel(request);
            break;
        }
    }
    if (!answer->done || !answer->response.ok()) {
        // After a timeout the response was never filled in, so the error text has to come from
        // here.
        const std::string error = answer->done ? answer->response.error : "Max wait time reached, connection aborted.";
        Status("Connection error after " + nameSheet + "   " + fmt::format("{}", elapsed) + "seconds: " + error, true);
        co_return;
    }
    const std::string& body = answer->response.body;
    if (debugMode) tartlet::Log::Info("{} : {}", elapsed, body);
    currentStatus = "Connection stablished, parsing data...";
    // Must come before the reader: this body is valid JSON but not an array, so the reader would
    // refuse it and the status would blame the parsing.
    if (body == kIncorrectPassword) {
        Status("Connection error: Incorrect Password.", true);
        co_return;
    }
    if ((this->*callback)(body)) {
        Status("Data Successfully Retrieved!", false);
    } else {
        Status("Data error: could not parse retrieved data as json.", true);
    }
}

// ---- the readers: each parses its whole sheet first, then assigns

bool GameDataConnecter::ShopDataRead(const std::string& body) {
    // Checks only that the body is an array of objects; nothing from this sheet is stored.
    return Rows(body).has_value();
}

bool GameDataConnecter::LevelCoinsDataRead(const std::string& body) {
    return Rows(body).has_value();
}

bool GameDataConnecter::LevelConfigDataRead(const std::string& body) {
    return Rows(body).has_value();
}

bool GameDataConnecter::BeautyLevelsDataRead(const std::string& body) {
    return Rows(body).has_value();
}

bool GameDataConnecter::CrystalDataRead(const std::string& body) {
    std::optional<json> rows = Rows(body);
    if (!rows) return false;
    std::vector<CrystalData> packs;
    for (const json& row : *rows) {
        std::optional<int> count = IntegerColumn(row, "count");
        // Packs collect in a local list, so one bad count rejects the sheet and leaves the current
        // packs as they were.
        if (!count) return false;
        CrystalData pack;
        pack.count = *count;
        pack.price = Text(row, "price");
        pack.paymentId = Text(row, "paymentId");
        pack.priceDollar = Text(row, "priceDollar");
        packs.push_back(std::move(pack));
    }
    // Replaces the whole list, so an empty sheet empties it. Without a GameData the sheet still
    // counts as read.
    if (GameData::inst) GameData::inst->listCrystalData = std::move(packs);
    return true;
}

bool GameDataConnecter::ConfigDataRead(const std::string& body) {
    std::optional<json> rows = Rows(body);
    if (!rows) return false;
    std::map<std::string, int> config;
    for (const json& row : *rows) {
        std::optional<int> value = IntegerColumn(row, "value");
        // Applies to every row, even one whose key isn't used below: a single value that isn't an
        // integer rejects the sheet.
        if (!value) return false;
        // If a key is repeated, the last row wins.
        config[Text(row, "key")] = *value;
    }
    for (const char* key : {"start_money", "start_crystal", "price_life", "price_step"}) {
        // All four keys are required before the first assignment, so the values change together or
        // not at all. It also matters for the lookups below, where operator[] would silently turn
        // a missing key into 0.
        if (!config.contains(key)) return false;
    }
    if (GameData* data = GameData::inst.get()) {
        data->startMoney = config["start_money"];
        data->startPrem = config["start_crystal"];
        data->priceLifeItem = config["price_life"];
        data->priceStepsItem = config["price_step"];
    }
    return true;
}

bool GameDataConnecter::ItemsDataRead(const std::string& body) {
    std::optional<json> rows = Rows(body);
    if (!rows) return false;
    std::vector<ItemData> items;
    for (const json& row : *rows) {
        ItemData item;
        item.name = Text(row, "name");
        if (row.contains("type")) {
            const json& type = row["type"];
            // The type may be an enum name or a number. Text that matches no name is tried as a
            // number next, so "2" and 2 both select the value 2.
            std::optional<ItemType> kind = type.is_string() ? ItemTypeNamed(type.get<std::string>()) : std::nullopt;
            if (!kind) {
                std::optional<int> number = Integer(type);
                // ItemType::None is the highest number accepted; anything outside the range
                // rejects the sheet before the cast.
                if (!number || *number < 0 || *number > static_cast<int>(ItemType::None)) return false;
                kind = static_cast<ItemType>(*number);
            }
            item.type = *kind;
        }
        // Without a price column the item keeps ItemData's default; a price that is present but
        // unreadable, null included, rejects the sheet.
        if (row.contains("price")) {
            std::optional<int> price = IntegerColumn(row, "price");
            if (!price) return false;
            item.price = *price;
        }
        item.desc = Text(row, "desc");
        items.push_back(std::move(item));
    }
    // Only the list changes here; ItemManager receives it when Sync calls Apply.
    if (GameData::inst) GameData::inst->listItems = std::move(items);
    return true;
}

bool GameDataConnecter::AchievsDataRead(const std::string& body) {
    std::optional<json> rows = Rows(body);
    if (!rows) return false;
    std::vector<AchievementLevelData> achievs;
    for (const json& row : *rows) {
        AchievementLevelData entry;
        entry.name = Text(row, "name");
        // A missing column counts as 0, but one that is present must hold an integer: "5" gives 5,
        // while null or "five" rejects the sheet.
        std::optional<int> crystal = row.contains("crystal") ? IntegerColumn(row, "crystal") : std::optional<int>(0);
        std::optional<int> need = row.contains("need") ? IntegerColumn(row, "need") : std::optional<int>(0);
        if (!crystal || !need) return false;
        entry.crystal = *crystal;
        entry.need = *need;
        achievs.push_back(std::move(entry));
    }
    if (GameData::inst) GameData::inst->listAhievsLevelData = std::move(achievs);
    return true;
}

TARTLET_COMPONENT(GameDataConnecter)
