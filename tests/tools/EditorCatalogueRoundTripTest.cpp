// Every level of the shipped catalogue opened in the real editor scene and saved unchanged keeps
// all that it had: only its version and date move on.
#include "../app/OffscreenApp.h"

#include "engine/core/Engine.h"
#include "match3/levels/LevelManager.h"
#include "platform/DataFolder.h"
#include "tools/editor/EditorField.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

/// The level as the catalogue writes it, so that a difference reads as a line of XML.
std::string Text(const LevelManager::LevelData& level) {
    LevelManager::RootData root;
    root.chapters.emplace_back().levels.push_back(level);
    return LevelManager::Write(root);
}

std::string Zeros(int cells) {
    std::string text;
    for (int k = 0; k < cells; ++k) text += k ? " 0" : "0";
    return text;
}

TEST(EditorCatalogue, EveryShippedLevelSavesUnchanged) {
    tartlet::testing::OffscreenApp app("EditorScene", false);
    ASSERT_TRUE(app) << app.error();
    app.Frames(3);
    LevelManager* levels = LevelManager::inst.get();
    EditorField* editor = EditorField::inst.get();
    ASSERT_TRUE(levels && editor);
    ASSERT_GT(levels->chaptersCount(), 0);
    for (int chapter = 0; chapter < levels->chaptersCount(); ++chapter) {
        for (int index = 0; index < levels->GetLevelsCount(chapter); ++index) {
            levels->selectChapter(chapter);
            levels->selectLevel(index);
            editor->ResetField();
            app.Frames(1);
            LevelManager::LevelData before = *levels->selectLevelData();
            ASSERT_TRUE(editor->Save()) << "chapter " << chapter << " level " << index + 1;
            LevelManager::LevelData after = *levels->selectLevelData();
            EXPECT_EQ(after.levelVer, before.levelVer + 1);
            after.levelVer = before.levelVer;
            after.levelVerDate = before.levelVerDate;
            // Empty lists stand for all zeros (no bonus laid on a piece, wind down); a save writes
            // them out, and it bakes in the entry cells that the board chose for a level without any.
            const int cells = before.field.rows * before.field.cols;
            if (before.field.bonuses.empty()) before.field.bonuses = Zeros(cells);
            if (before.field.wind.empty()) before.field.wind = Zeros(cells);
            if (before.field.enterPoints.empty()) before.field.enterPoints = after.field.enterPoints;
            EXPECT_EQ(Text(after), Text(before)) << "chapter " << chapter << " level " << index + 1;
        }
    }
    // What the last save wrote reads back as the catalogue in memory, every level whole.
    const auto* folder = app->engine().Service<tartlet::DataFolder>();
    ASSERT_TRUE(folder);
    std::ifstream file(folder->File(LevelManager::kFileName));
    LevelManager::RootData written;
    std::string error;
    ASSERT_TRUE(LevelManager::Parse(std::string(std::istreambuf_iterator<char>(file), {}), written, error)) << error;
    EXPECT_EQ(LevelManager::Write(written), LevelManager::Write(levels->data));
    EXPECT_EQ(tartlet::Log::FaultCount(), 0);
}

}  // namespace
