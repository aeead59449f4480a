#pragma once
// The editor's operations for its bars and palette: every one passes to the scene's EditorField
// (EditorField::inst), so that a template's buttons bind to this component on their own root and
// need no path to the board. Without an editor in the scene each does nothing.

#include "engine/core/Component.h"

class EditorCommands : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<EditorCommands>& schema);

    void OnSelectJewel(int value);
    void OnSelectWind(int value);
    void OnSelectFlag(int value);
    void OnSelectFlagAdditional(int value);
    void OnSelectChapter(int value);
    void OnDelSelect();
    void OnSelectSpecial();
    void OnSelectEnterPoint();
    void OnSelectEnterPointDestroy();
    void OnSelectPortalId();
    void IsDRAG();
    void ResetField();
    void Save();
    void PlayGame();
    void ResizeField();
    void OnClearDown();
    void FillField();
    void ResetSave();
    void OnClickNextLevel();
    void OnClickPrevLevel();
    void OnClickPlusChapter();
    /// The level settings form over the palette.
    void ShowForm();
    /// One card over the palette (the others closed): the level list, the steps, the screens,
    /// the upload; ShowPalette closes them all.
    void ShowLevels();
    void ShowSteps();
    void ShowScreens();
    void ShowUpload();
    void ShowPalette();
};
