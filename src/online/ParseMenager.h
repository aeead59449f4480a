#pragma once
// The cloud-save synchroniser. The save lives on the device and, as one record, on the game
// server; this component reads the server copy of the connected account, compares it with the
// local save and, when they differ in device, level, coins or premium currency, asks the player
// on the conflict prompt (UICheckVersionPanel) which copy to keep.
//
// Start-up runs PreloaderInit and waits for it; a social login calls GetSaveFromServer; after a
// scene load or a regained focus, CheckSaveVersion synchronises on the map when the connected
// account has not been compared yet (a late connection, a failed read, an account switch), never
// in the middle of a level. One synchronisation runs at a time; a later caller waits for it.
//
// Until the connected account's record was read (found or absent) and any prompt answered, the
// save writes only locally (`holdsUploads`), so that a copy not yet compared is never
// overwritten. Once an account was compared, every member of the save goes up with the next
// upload, so the record never holds a mix of two copies.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Scene;

class ParseMenager : public Component {
public:
    static void Describe(Schema<ParseMenager>& schema);

    static inline Ref<ParseMenager> inst;

    Routine PreloaderInit();
    /// One synchronisation for the connected account; `userId` is the social id that asked.
    Routine Init(std::string userId);
    void GetSaveFromServer(const std::string& userId);
    Routine LoadAll();
    /// True when the server copy differs from the local save in one of the four compared values.
    static bool CanCheckPlayerData(const std::string& serverText);
    Routine _CheckSaveVersion(std::string serverText);
    Routine LoadSaveFromServer(std::string serverText);
    Routine _LoadPlayerObject();
    /// The re-check after a scene load or a regained focus.
    static void CheckSaveVersion();
    Routine _CheckSaveVersion();

    /// True while a synchronisation runs or the connected account was not compared yet.
    bool holdsUploads() const;

    std::string username;
    bool isLoaded = false;
    std::string _cashPlayerSaveData;
    bool isPreloaderInit = false;
    bool isMerged = false;
    bool loadFromServer = false;
    /// A synchronisation runs (its read or its prompt); the next one waits for it.
    bool isSyncing = false;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override;
    void OnDestroyed() override;

private:
    void OnSceneLoaded(Scene& scene);
    /// Waits for the running synchronisation, then holds the slot until Release.
    Routine Acquire();
    void Release() { isSyncing = false; }
    /// The connected account's record was compared: it may be uploaded, every member at once.
    void MarkSynced();
    /// What follows a read that answered: nothing, the prompt, or the first upload.
    Routine Compare();
    static std::string ConnectedAccount();

    /// Whether the last read answered (found or absent) rather than failed.
    bool readAnswered_ = false;
    /// The server account whose record was last compared; empty before the first.
    std::string syncedAccount_;
    float recheckIn_ = 0;  // seconds until the next look on the map
    /// The running synchronisation has compared its account.
    bool comparedNow_ = false;
    /// The account whose record the last read asked for.
    std::string readAccount_;
};

}  // namespace tartlet
