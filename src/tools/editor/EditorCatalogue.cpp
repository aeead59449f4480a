// Opens the editor's catalogue file.
#include "tools/editor/EditorCatalogue.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "match3/levels/LevelManager.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"

#include <filesystem>

// Runs once at creation: picks a path, loads it into the LevelManager on the same object, and
// leaves that catalogue alone if no path is found or the load fails.
TARTLET_COMPONENT(EditorCatalogue)

void EditorCatalogue::OnCreated() {
    LevelManager* levels = object().GetComponent<LevelManager>();
    // A later copy of the app-wide root (the editor opened again after play) keeps what is loaded.
    if (!levels || LevelManager::inst.get() != levels) return;
    std::string path;
    if (const auto* settings = engine().Service<tartlet::Settings>()) path = settings->GetString(kSetting);
    if (path.empty()) {
        if (const auto* folder = engine().Service<tartlet::DataFolder>()) {
            const auto saved = folder->File(LevelManager::kFileName);
            // With an error code `exists` does not throw; a folder that cannot be examined counts
            // as having no file.
            std::error_code error;
            if (std::filesystem::exists(saved, error)) path = saved.string();
        }
    }
    if (path.empty()) return;
    auto file = tartlet::AtomicFile::Read(path);
    if (!file.exists || !levels->LoadFromString(file.contents)) {
        tartlet::Log::Error("EditorCatalogue - '{}' holds no catalogue; the shipped one stays", path);
        return;
    }
    // Set only after a successful load, so `filePath` does not name a file that was refused.
    levels->filePath = path;
    tartlet::Log::Info("EditorCatalogue - editing '{}'", path);
}
