#pragma once
// Opens the catalogue that the editor works on. It sits beside the app-wide LevelManager of the
// editor scene and, when that is the catalogue in use, replaces the shipped text by the file of
// the setting "levels.catalogue" (the --catalogue option), else by the "levels.xml" of the data
// folder when there is one, so that yesterday's work opens again. The file becomes the
// catalogue's `filePath`; saves still go to the data folder's "levels.xml".

#include "engine/core/Component.h"

class EditorCatalogue : public tartlet::Component {
public:
    static constexpr std::string_view kSetting = "levels.catalogue";

    static void Describe(tartlet::Schema<EditorCatalogue>&) {}

protected:
    void OnCreated() override;
};
