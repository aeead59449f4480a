#pragma once
// A designers' tool: pulls the balance tables from the spreadsheet web service, sheet by sheet,
// and writes what it understands into the game data, then re-applies the booster prices. Each
// sheet is one GET whose answer is a JSON array of row objects, named by the sheet's columns. A
// sheet that fails (no answer in `maxWaitTime`, a wrong password, rows that do not parse) changes
// nothing: a reader parses its whole sheet before it assigns. The service's address, spreadsheet
// id and password are settings (balanceSheet.*), never scene data; every value in the request is
// percent-encoded, and neither the status nor the log ever shows the password. An empty password
// turns the sync off.

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>

class GameDataConnecter : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<GameDataConnecter>& schema);

    /// Reads one sheet's body; false (and nothing changed) when it does not parse.
    using Reader = bool (GameDataConnecter::*)(const std::string& body);

    static inline tartlet::Ref<GameDataConnecter> inst;

    void SyncAll();
    tartlet::Routine Sync();
    tartlet::Routine GetData(std::string nameSheet, Reader callback);

    bool ShopDataRead(const std::string& body);
    bool CrystalDataRead(const std::string& body);
    bool LevelCoinsDataRead(const std::string& body);
    bool LevelConfigDataRead(const std::string& body);
    bool ConfigDataRead(const std::string& body);
    bool ItemsDataRead(const std::string& body);
    bool BeautyLevelsDataRead(const std::string& body);
    bool AchievsDataRead(const std::string& body);

    /// The request address of a sheet, every value percent-encoded; `withPassword` false leaves the
    /// password out (for the log).
    std::string RequestUrl(std::string_view sheet, bool withPassword) const;

    float maxWaitTime = 10;
    std::string currentStatus;
    bool debugMode = false;

protected:
    void OnCreated() override;

private:
    std::string webServiceUrl() const;
    std::string spreadsheetId() const;
    std::string password() const;
    void Status(std::string text, bool failure);
};
