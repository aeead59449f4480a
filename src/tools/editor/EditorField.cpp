// The editor's palette, its level operations and the save into the catalogue.
#include "tools/editor/EditorField.h"

#include "board/GameField.h"
#include "core/panels/UIMsgPanel.h"
#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/portals/TruePortalController.h"
#include "match3/spawns/FactoryController.h"
#include "tools/editor/EditorTestPlay.h"
#include "tools/editor/UIEditListPanels.h"
#include "tools/editor/UISettingLevelPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

// Opens the selected catalogue level on the board for painting, holds the palette's current mode,
// and turns the painted board back into the level on a save. ResetField is the way in: it builds
// the board from LevelManager's selected level and refills the working lists, and the level and
// chapter operations end in it. Palette calls set the mode that a later press paints with. Save
// goes the other way, from board model, form, list panels and portal and factory controllers into
// the level, then to disk. The board view, the selected level and the static lists of the steps
// and screens panels are shared state, so Resize and Save depend on their order of steps.
tartlet::Ref<EditorField> EditorField::inst;

// The quoted names are what buttons and scene data refer to, apart from the C++ names. Renaming a
// member is harmless while its string stays the same; changing the string breaks whatever is bound
// to it.
void EditorField::Describe(tartlet::Schema<EditorField>& schema) {
    schema.Field("numLevelLabel", &EditorField::numLevelLabel);
    schema.Field("PortalIdField", &EditorField::PortalIdField);
    schema.Field("chapterDropdown", &EditorField::chapterDropdown);
    schema.Field("rowsInput", &EditorField::rowsInput);
    schema.Field("colsInput", &EditorField::colsInput);
    schema.Operation("OnSelectJewel", &EditorField::OnSelectJewel);
    schema.Operation("OnDelSelect", &EditorField::OnDelSelect);
    schema.Operation("OnSelectWind", &EditorField::OnSelectWind);
    schema.Operation("OnSelectFlag", &EditorField::OnSelectFlag);
    schema.Operation("OnSelectFlagAdditional", &EditorField::OnSelectFlagAdditional);
    schema.Operation("OnSelectSpecial", &EditorField::OnSelectSpecial);
    schema.Operation("OnSelectEnterPoint", &EditorField::OnSelectEnterPoint);
    schema.Operation("OnSelectEnterPointDestroy", &EditorField::OnSelectEnterPointDestroy);
    schema.Operation("OnSelectPortalId", &EditorField::OnSelectPortalId);
    schema.Operation("IsDRAG", &EditorField::IsDRAG);
    schema.Operation("ResetField", &EditorField::ResetField);
    schema.Operation("Save", &EditorField::Save);
    schema.Operation("PlayGame", &EditorField::PlayGame);
    schema.Operation("ResizeField", &EditorField::ResizeField);
    schema.Operation("OnClearDown", &EditorField::OnClearDown);
    schema.Operation("FillField", &EditorField::FillField);
    schema.Operation("ResetSave", &EditorField::ResetSave);
    schema.Operation("LoadFromServer", &EditorField::LoadFromServer);
    schema.Operation("OnClickNextLevel", &EditorField::OnClickNextLevel);
    schema.Operation("OnClickPrevLevel", &EditorField::OnClickPrevLevel);
    schema.Operation("OnClickPlusChapter", &EditorField::OnClickPlusChapter);
    schema.Operation("OnSelectChapter", &EditorField::OnSelectChapter);
    schema.Operation("RefreshChapters", &EditorField::RefreshChapters);
}
TARTLET_COMPONENT(EditorField)

namespace {

// Compared as text with the stat of a level's goals. With another spelling here, goals already
// stored in levels would no longer be found and a save would add a second one beside them.
constexpr std::string_view kHoneyGoal = "t_matchHoney";
constexpr std::string_view kSyrupGoal = "t_matchSyrup";
constexpr std::string_view kGameScene = "Game";

/// A whole number, or nothing for any other text.
std::optional<int> ReadWhole(std::string_view text) {
    // from_chars takes no leading space or plus sign and reports a number too large for int as an
    // error. So "12" and "-3" are read, while "", " 12", "+5", "12a" and "99999999999" give
    // nothing. Callers that need a range check it themselves.
    int value = 0;
    auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || last != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void ShowMessage(const std::string& text) {
    tartlet::Log::Info("EditorField - {}", text);
    tartlet::UIMsgPanel::ShowMsg(text);
}

// Writes the space-separated form that the level's per-cell lists use and that ResetField and
// RestoreStepCells read back word by word. Position in the list is the cell's number, so a part
// must be neither empty nor contain a space, or the cells after it would shift. No parts give an
// empty string.
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += ' ';
        joined += part;
    }
    return joined;
}

/// The kind laid on a piece, as the level files write it: 0 when the piece is of that kind by its
/// type alone (a bomb piece its bomb, a line piece its line), since the type brings it back.
int LaidKind(int type, Match3::BonusType kind) {
    using C = Match3::Match3Constants;
    using K = Match3::BonusType;
    // None stands for a type without a kind of its own, so a plain piece with no bonus also gives
    // 0. A piece of BOMB_TYPE carrying Bomb gives 0, but the same piece carrying Bomb2 gives the
    // number of Bomb2, since its type alone would bring back the wrong kind.
    K own = K::None;
    switch (type) {
    case C::BOMB_TYPE: own = K::Bomb; break;
    case C::BOMB_TYPE + 1: own = K::Bomb2; break;
    case C::BOMB_TYPE + 2: own = K::Bomb3; break;
    case C::BOMB4_TYPE: own = K::Bomb4; break;
    case C::SUPER_BONUS_TYPE: own = K::Super; break;
    case C::DOUBLE_BONUS_TYPE: own = K::DoubleBomb; break;
    case C::AIRPLANE_TYPE: own = K::Airplane; break;
    case C::VLINE_TYPE: own = K::VLine; break;
    case C::HLINE_TYPE: own = K::HLine; break;
    case C::FIRST_BOMB_TYPE: own = K::FirstBomb; break;
    default: break;
    }
    return kind == own ? 0 : static_cast<int>(kind);
}

/// A goal that the board counts (honey, syrup cells): it keeps its place among the level's goals
/// with the new count, comes last when it is new, and goes when nothing is left to count. A save
/// therefore never stacks it, and a level saved unchanged keeps its goals' order.
void CountedGoal(std::vector<LevelManager::StatData>& goals, std::string_view stat, int count) {
    auto found = std::find_if(goals.begin(), goals.end(), [&](const auto& goal) { return goal.stat == stat; });
    if (count <= 0) {
        std::erase_if(goals, [&](const LevelManager::StatData& goal) { return goal.stat == stat; });
    } else if (found != goals.end()) {
        found->count = count;
        // The search for further copies starts behind the first match, so that one survives in its
        // place. With goals A, honey 3, B, honey 2 and a count of 5 the list becomes A, honey 5,
        // B.
        goals.erase(std::remove_if(std::next(found), goals.end(), [&](const auto& goal) { return goal.stat == stat; }),
                    goals.end());
    } else {
        goals.push_back({std::string(stat), count});
    }
}

/// The board makes the cells that scripted steps bring in hidden playable cells; the editor
/// shows and saves them with the layers the level gives them.
void RestoreStepCells(GameField& gf, const LevelManager::LevelData& level) {
    // Must run after the board has loaded the level, because it overwrites what that load put into
    // these cells.
    Match3::Field& model = *gf.field;
    std::vector<std::string> flags;
    std::istringstream words(level.field.flags);
    for (std::string word; words >> word;) flags.push_back(word);
    // Words are matched to cells by position, so a list of another length cannot be assigned and
    // the board is left as loaded. The same check lets a valid cell number index flags below
    // without a further bounds test.
    if (static_cast<int>(flags.size()) != model.numCells()) return;
    for (const LevelManager::StepData& step : level.steps) {
        if (!model.IsValidItr(step.itrNew)) continue;
        std::int64_t painted = 0;
        const std::string& text = flags[step.itrNew];
        // Read as 64 bits because layers reach beyond the range of an int. Text that is not
        // entirely a number leaves the cell as the board made it.
        auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), painted);
        if (error != std::errc() || last != text.data() + text.size()) continue;
        // The whole layer value is replaced, not merged, so the playable cell that the board made
        // leaves no layer behind. Bits outside the known set are dropped here.
        model.GetCell(step.itrNew)->flag =
            static_cast<Match3::CellFlag>(static_cast<std::uint64_t>(painted) & Match3::kKnownCellFlagBits);
        for (tartlet::Object* part : gf.GetCellObjects(model.ItrToIndex(step.itrNew))) part->SetActive(true);
    }
}

}  // namespace

// The instance is set at creation, so other components can reach the editor by the time they
// start.
void EditorField::OnCreated() {
    inst = this;
    gf = object().GetComponent<GameField>();
}

void EditorField::OnStarted() {
    // A second try for the case that the board view was not found at creation. The other methods
    // test gf for null, so an object without a GameField leaves them idle.
    if (!gf) gf = object().GetComponent<GameField>();
    // The editor opens with piece type 0 ready to paint. Without this the mode would be the
    // eraser, the state in which no mode is set.
    OnSelectJewel(0);
    ResetField();
    // The editor works in landscape: the board in the middle, the palette and forms at the sides.
    if (auto* window = engine().Service<tartlet::Window>()) window->Turn(true);
}

void EditorField::OnDestroyed() {
    // Cleared only while it still points here: if another editor was created before this one goes,
    // inst already belongs to the new one and must stay.
    if (inst.get() == this) inst = {};
    // Whatever the editor opens next ("Game" from the play button) is portrait again.
    if (auto* window = engine().Service<tartlet::Window>()) window->Turn(false);
    // The working lists belong to the open level; the next editor starts from its own.
    UIEditStepsPanel::steps.clear();
    UIEditDisplaysPanel::displays.clear();
}

// ---- palette

void EditorField::ClearModes() {
    // Types and winds use -1 for "not chosen" because 0 is a real choice. The portal id and a
    // pending drag are not modes and survive a change of mode. A new mode must be reset here too,
    // or it would stay active beside the next one chosen.
    selectJewelType = -1;
    selectFlag = CellFlag::None;
    selectWindType = -1;
    selectSpecial = false;
    selectEnterPoint = false;
    selectEnterPointDestroy = false;
}

void EditorField::OnSelectJewel(int jewelType) {
    ClearModes();
    selectJewelType = jewelType;
}

// The eraser has no member of its own: it is the state left when the other modes are cleared.
void EditorField::OnDelSelect() {
    ClearModes();
}

void EditorField::OnSelectWind(int windType) {
    ClearModes();
    selectWindType = windType;
}

void EditorField::OnSelectFlag(int flag) {
    ClearModes();
    // Widened with its sign, as the buttons' 32-bit values were meant.
    selectFlag = static_cast<CellFlag>(static_cast<std::int64_t>(flag));
    tartlet::Log::Info("OnSelectFlag {}", Match3::CellFlagName(selectFlag));
}

void EditorField::OnSelectFlagAdditional(int offset) {
    // The buttons pass a position in this table counted from 1, so 2 is Honey and 10 is Cats3.
    // Inserting or reordering entries changes what existing buttons select; new layers belong at
    // the end.
    static constexpr CellFlag kHigher[] = {
        CellFlag::TruePortalExit, CellFlag::Honey,   CellFlag::Jelly, CellFlag::Jelly2, CellFlag::Jelly3,
        CellFlag::Toster,         CellFlag::Factory, CellFlag::Cats,  CellFlag::Cats2,  CellFlag::Cats3};
    // Read before ClearModes, which resets it to None. An offset outside the table, such as 0 or
    // 11, keeps the layer chosen before, while the piece, wind, special and entry modes are
    // cleared all the same.
    const CellFlag kept = selectFlag;
    ClearModes();
    selectFlag = offset >= 1 && offset <= static_cast<int>(std::size(kHigher)) ? kHigher[offset - 1] : kept;
    tartlet::Log::Info("OnSelectFlag {}", Match3::CellFlagName(selectFlag));
}

void EditorField::OnSelectSpecial() {
    ClearModes();
    selectSpecial = true;
}

void EditorField::OnSelectEnterPoint() {
    ClearModes();
    selectEnterPoint = true;
}

void EditorField::OnSelectEnterPointDestroy() {
    ClearModes();
    selectEnterPointDestroy = true;
}

void EditorField::SelectedPortalId(int id) {
    selectedPortalId = id;
    if (PortalIdField) PortalIdField->text(std::to_string(id));
}

void EditorField::OnSelectPortalId() {
    // A valid id is stored without touching the input. Anything else, for instance "abc", "-3" or
    // a missing input, goes through SelectedPortalId, so that the input also shows the 0 now in
    // use.
    std::optional<int> id = PortalIdField ? ReadWhole(PortalIdField->text()) : std::nullopt;
    if (id && *id >= 0) {
        selectedPortalId = *id;
    } else {
        SelectedPortalId(0);
    }
}

// ---- pointer

void EditorField::OnPointerDown(tartlet::PointerData& pointer) {
    OnBoardPressed(pointer);
}

void EditorField::OnBoardPressed(const tartlet::PointerData& pointer) {
    // IsDRAG set this while the board was moved. The press that ends the drag is swallowed, or it
    // would paint the cell under the pointer; the one after it works normally.
    if (isDrag) {
        isDrag = false;
        return;
    }
    // Taking off the board object's position gives the board-local point that both the cell lookup
    // and PaintAt work with.
    const glm::vec3 local = pointer.worldPosition - object().position();
    // A focused row of the screens or steps panel takes the cell instead of the paint.
    if (UIEditCellListPanel* list = UIEditCellListPanel::picking.get()) {
        // A press beside the cells is passed on as -1, as is one without a board view, so the list
        // panel must accept -1 for "no cell". In neither case does the press go on to paint.
        const Match3::Index index = gf ? gf->WorldPointToIndex(local.x, local.y) : Match3::Index::None();
        list->OnClickGameField(gf && gf->field->IsValidIndex(index) ? gf->field->IndexToItr(index) : -1);
        return;
    }
    PaintAt({local.x, local.y});
}

// ---- the level

void EditorField::ShowLevelNumber() {
    if (numLevelLabel && LevelManager::inst) {
        // Levels are counted from 0 inside and shown from 1, chapters are shown as they are: the
        // first level of chapter 2 reads "2 / 1".
        numLevelLabel->text(
            fmt::format("{} / {}", LevelManager::inst->selectChapter(), LevelManager::inst->selectLevel() + 1));
    }
}

void EditorField::ResetField() {
    if (!gf) return;
    // The board component stays disabled while editing, so that nothing falls or matches. Portal
    // links and wind markers of the previous level are removed before the new one is built, or
    // they would remain on its cells.
    gf->enabled(false);
    if (TruePortalController::inst) TruePortalController::inst->Clear();
    gf->RemoveWindMarkers();
    gf->ClearField();
    gf->LoadLevel();
    // The step cells are put back between LoadLevel, which hides them, and the refresh of
    // everything that reads the finished board.
    if (const LevelManager::LevelData* opened = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr)
        RestoreStepCells(*gf, *opened);
    ShowWinds();
    RefreshChapters();
    ShowLevelNumber();
    SelectedPortalId(0);
    if (UISettingLevelPanel::inst) UISettingLevelPanel::inst->SetSettings();
    const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    // Emptied even when no level is selected, so that marks of the level open before cannot reach
    // a later save.
    randomCells.clear();
    specialCells.clear();
    if (level) {
        std::istringstream words(level->field.types);
        // The stored number is the piece type plus 1, which leaves 0 for "drawn by chance". Types
        // "0 3 1" give true, false, false, and the 3 stands for type 2.
        for (std::string word; words >> word;) randomCells.push_back(word == "0");
        std::istringstream cells(level->special.indexes);
        for (std::string word; cells >> word;) {
            if (std::optional<int> itr = ReadWhole(word)) specialCells.push_back(*itr);
        }
    }
    // Loading an empty list when there is no level keeps the previous level's steps and screens
    // from staying in the panels' static lists.
    UIEditStepsPanel::Load(level ? level->steps : std::vector<LevelManager::StepData>{});
    UIEditDisplaysPanel::Load(level ? level->displays : std::vector<LevelManager::DisplayData>{});
}

bool EditorField::Save() {
    LevelManager* levels = LevelManager::inst.get();
    LevelManager::LevelData* level = levels ? levels->selectLevelData() : nullptr;
    if (!level || !gf) {
        ShowMessage("Nothing to save: no level is selected");
        return false;
    }
    // The form comes before any of the writes below, so a refused value ends the save before the
    // version is raised or a cell list replaced. A scene without the form saves the board alone.
    if (UISettingLevelPanel* form = UISettingLevelPanel::inst.get()) {
        std::string error;
        if (!form->ApplySettings(error)) {
            ShowMessage("Not saved: " + error);
            return false;
        }
    }
    // The size is taken from the board model, not from the level: after a Resize the level still
    // holds the old size until this point.
    const Match3::Field& model = *gf->field;
    level->index = levels->selectLevel();
    level->field.rows = model.rows();
    level->field.cols = model.cols();
    level->levelVer += 1;
    level->levelVerDate = engine().clock().Now();

    std::vector<std::string> types, flags, wind, enterPoints, bonuses;
    int honey = 0;
    int syrup = 0;
    for (int itr = 0; itr < model.numCells(); ++itr) {
        const Match3::Cell& cell = *model.GetCell(itr);
        // The size test guards the index: randomCells was filled from the level as opened and may
        // have another length than the board now has. In that case the drawn pieces are written as
        // they stand.
        const bool random = randomCells.size() == static_cast<std::size_t>(model.numCells()) && randomCells[itr];
        // Type 2 is written as "3". A cell of type -1, without a piece, becomes "0", the same text
        // as a cell left to chance, and is therefore treated as random when the level is opened
        // again.
        types.push_back(random ? "0" : std::to_string(cell.type + 1));
        // Written as a signed 64-bit decimal, the form that RestoreStepCells parses, so high
        // layers come back unchanged.
        flags.push_back(std::to_string(static_cast<std::int64_t>(cell.flag)));
        wind.push_back(std::to_string(static_cast<int>(cell.windType)));
        enterPoints.push_back(cell.isEnterPoint ? "True" : "False");
        const Jewel* piece = gf->GetJewel(itr);
        bonuses.push_back(std::to_string(piece ? LaidKind(cell.type, piece->bonusType) : 0));
        if (cell.Has(CellFlag::Honey)) ++honey;
        if (cell.Has(CellFlag::Syrup)) ++syrup;
    }
    std::vector<std::string> special;
    for (int itr : specialCells) {
        // The list can name cells that no longer fit: beyond the edge after a resize, erased,
        // repainted with an ordinary piece, or entered twice. The validity test must come first,
        // as the lookups after it use the number as a cell.
        const Jewel* piece = model.IsValidItr(itr) ? gf->GetJewel(itr) : nullptr;
        const std::string text = std::to_string(itr);
        if (piece && piece->isSpecial && model.GetType(itr) >= 0 && std::ranges::find(special, text) == special.end())
            special.push_back(text);
    }
    level->field.types = Join(types);
    level->field.flags = Join(flags);
    level->field.wind = Join(wind);
    level->field.enterPoints = Join(enterPoints);
    level->field.bonuses = Join(bonuses);
    level->special.indexes = Join(special);

    // Open list panels write their rows first, so that what shows is what is saved.
    if (UIEditStepsPanel::inst && UIEditStepsPanel::inst->object().activeInHierarchy()) UIEditStepsPanel::inst->Reset();
    if (UIEditDisplaysPanel::inst && UIEditDisplaysPanel::inst->object().activeInHierarchy()) {
        UIEditDisplaysPanel::inst->Reset();
    }
    // Copied from the static lists, not from the panels, so steps and screens are saved even when
    // their panels are closed.
    level->steps = UIEditStepsPanel::steps;
    level->displays = UIEditDisplaysPanel::displays;

    // Rebuilt from nothing, so links removed on the board also vanish from the level. Without a
    // portal controller both lists end empty, whereas factories below keep their stored list when
    // their controller is absent.
    level->enters.clear();
    level->exits.clear();
    if (TruePortalController* portals = TruePortalController::inst.get()) {
        for (auto [itr, id] : portals->EnterItrToId) level->enters.push_back({itr, id});
        for (auto [itr, id] : portals->ExitItrToId) level->exits.push_back({itr, id});
    }
    if (FactoryController* factories = FactoryController::inst.get()) level->factories = factories->allFactories;

    CountedGoal(level->requirements, kHoneyGoal, honey);
    // Syrup counts as a goal only while isShowChocolate is set. With 6 syrup cells and the setting
    // off, the count passed is 0, which removes the goal from the level.
    CountedGoal(level->requirements, kSyrupGoal, level->isShowChocolate ? syrup : 0);

    // A step or screen naming a cell off the board is logged and left out, as a read would.
    LevelManager::CheckLevel(*level, fmt::format("level {}", level->index + 1));
    if (!levels->Save()) {
        ShowMessage(fmt::format("Not saved: the catalogue file could not be written (level {})", level->index + 1));
        return false;
    }
    ShowMessage(fmt::format("Level {} saved, version {}", level->index + 1, level->levelVer));
    return true;
}

// A failed save stays in the editor with its message on screen, instead of playing a level that
// lacks the latest paint.
void EditorField::PlayGame() {
    if (!Save()) return;
    if (EditorTestPlay::inst) EditorTestPlay::inst->Begin();
    engine().LoadScene(kGameScene);
}

bool EditorField::Resize(int rows, int cols) {
    LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    // The whole request is checked before anything changes, so 0 x 9 or 31 x 9 leaves both board
    // and level as they were.
    if (!level || !gf || rows < 1 || cols < 1 || rows > kMaxSide || cols > kMaxSide) {
        ShowMessage(fmt::format("The board cannot be {} x {}: each side is 1 to {}", rows, cols, kMaxSide));
        return false;
    }
    // The catalogue keeps the old size and lists until Save writes both together: the board is
    // built from an empty copy of the level.
    const LevelManager::FieldData kept = level->field;
    // LoadLevel builds from the selected level, so the new size is lent to it through the level
    // itself. Nothing between here and the restore below may return early or save, or the
    // catalogue's cell lists would be lost.
    level->field = LevelManager::FieldData{};
    level->field.rows = rows;
    level->field.cols = cols;
    gf->enabled(false);
    if (TruePortalController::inst) TruePortalController::inst->Clear();
    gf->RemoveWindMarkers();
    gf->ClearField();
    gf->LoadLevel();
    level->field = kept;
    // Runs once the level has its own field back. It empties the cells that LoadLevel has just
    // built, so the new board starts bare.
    OnClearDown();
    // The form shows the size of the board being painted, the one that the next Save writes.
    if (UISettingLevelPanel* form = UISettingLevelPanel::inst.get()) {
        if (form->sizeFieldRows) form->sizeFieldRows->text(std::to_string(rows));
        if (form->sizeFieldCols) form->sizeFieldCols->text(std::to_string(cols));
    }
    return true;
}

// This checks only that the texts are whole numbers; the range is left to Resize. Columns are read
// first, so when both inputs are wrong the message names the columns. Note that Resize takes the
// rows first.
void EditorField::ResizeField() {
    std::optional<int> cols = colsInput ? ReadWhole(colsInput->text()) : std::nullopt;
    if (!cols) {
        ShowMessage("The columns are no whole number");
        return;
    }
    std::optional<int> rows = rowsInput ? ReadWhole(rowsInput->text()) : std::nullopt;
    if (!rows) {
        ShowMessage("The rows are no whole number");
        return;
    }
    Resize(*rows, *cols);
}

void EditorField::OnClearDown() {
    if (!gf) return;
    for (int itr = 0; itr < gf->field->numCells(); ++itr) {
        ForgetLinked(itr);
        gf->ClearFieldCell(itr, false);
    }
    // Steps name cells by number, and those cells have just been emptied, so the working list goes
    // with them. The level keeps its stored steps until the next Save.
    UIEditStepsPanel::Load({});
    gf->GenerateBG();
    ShowWinds();
}

void EditorField::ShowWinds() {
    if (!gf || !gf->field) return;
    // The old markers go first, so calling this repeatedly does not stack them. Down is the
    // ordinary wind and gets no marker.
    gf->RemoveWindMarkers();
    const Match3::Field& model = *gf->field;
    for (int itr = 0; itr < model.numCells(); ++itr) {
        const int wind = static_cast<int>(model.GetCell(itr)->windType);
        if (wind != static_cast<int>(Match3::Wind::WindDown)) gf->AddWind(model.ItrToIndex(itr), wind);
    }
}

void EditorField::FillField() {
    if (!gf) return;
    // The form is applied first because the draw below depends on the level's settings, and
    // RefreshChanceByLevel has to see the values now typed. The list of random cells is not
    // changed by filling, so cells that the level leaves to chance are still saved as 0, not with
    // the colour drawn here.
    if (UISettingLevelPanel* form = UISettingLevelPanel::inst.get()) {
        std::string error;
        if (!form->ApplySettings(error)) {
            ShowMessage("Not filled: " + error);
            return;
        }
    }
    // The board's own goals (honey, syrup) are not touched here: they stay until the next Save
    // counts them.
    gf->RefreshChanceByLevel();
    Match3::Field& model = *gf->field;
    for (int itr = 0; itr < model.numCells(); ++itr) {
        // Removal comes before the test, so a piece standing on a cell that cannot hold one is
        // cleared away too.
        gf->RemoveJewel(itr);
        const bool holdsNoPiece = model.IsBlankCell(itr) || model.IsBrickTileEditor(itr) ||
                                  model.HasAny(itr, CellFlag::Stone | CellFlag::NotFill);
        if (holdsNoPiece) continue;
        // The draw leaves its result in the model. It is read out and the cell set back to -1, no
        // piece, before AddJewel receives the type, so that the piece is added to a cell still
        // marked empty. Cells are filled in order, each draw following the pieces already placed.
        gf->SetSafeRandomType(itr, false);
        const int type = model.GetType(itr);
        model.SetType(itr, -1);
        gf->AddJewel(itr, type);
    }
    if (UISettingLevelPanel::inst) UISettingLevelPanel::inst->RefreshTickChance();
}

void EditorField::LoadFromServer() {
    if (!LevelManager::inst) return;
    tartlet::UIMsgPanel::ShowMsg("Loading...");
    // The version typed in the form has to be applied before the request, since the download asks
    // for that version.
    if (UISettingLevelPanel::inst) UISettingLevelPanel::inst->ApplyVersion();
    // The download loads this scene again and reports the version, or reports its failure.
    LevelManager::inst->LoadFromServer();
}

void EditorField::ResetSave() {
    if (!GameSave::inst) {
        ShowMessage("No player save to clear");
        return;
    }
    // Clearing and writing are separate steps: without the second, the stored save would still be
    // the old one. The level catalogue is not involved.
    GameSave::inst->Clear();
    GameSave::inst->Save();
    ShowMessage("The player's save is cleared");
}

// Moving to another level rebuilds the board from the catalogue, so paint not yet saved is dropped
// without a question. The number is not limited here; the setter receives one past the last level
// as it is.
void EditorField::OnClickNextLevel() {
    if (!LevelManager::inst) return;
    LevelManager::inst->selectLevel(LevelManager::inst->selectLevel() + 1);
    ResetField();
}

// On the first level this passes -1 to the setter, which decides what that selects.
void EditorField::OnClickPrevLevel() {
    if (!LevelManager::inst) return;
    LevelManager::inst->selectLevel(LevelManager::inst->selectLevel() - 1);
    ResetField();
}

// ResetField also refreshes the picker, which is how the added chapter appears among its options.
void EditorField::OnClickPlusChapter() {
    if (!LevelManager::inst) return;
    LevelManager::inst->AddChapter();
    ResetField();
}

void EditorField::RefreshChapters() {
    if (!chapterDropdown || !LevelManager::inst) return;
    // Option positions and chapter numbers are the same: 3 chapters give "0", "1", "2".
    // OnSelectChapter relies on this when it uses the picked position as the chapter. The old
    // options are cleared first because this runs on each ResetField and would otherwise append
    // them again.
    std::vector<std::string> names;
    for (int chapter = 0; chapter < LevelManager::inst->chaptersCount(); ++chapter)
        names.push_back(std::to_string(chapter));
    chapterDropdown->ClearOptions();
    chapterDropdown->AddOptions(names);
    // Without notice: the picker's own change is what opens another chapter.
    chapterDropdown->SetValueWithoutNotify(LevelManager::inst->selectChapter());
    chapterDropdown->RefreshShownValue();
}

// Ends in ResetField, which sets the picker again through RefreshChapters. That is why the value
// there is set silently: a notification would lead back here and start the round anew.
void EditorField::OnSelectChapter(int value) {
    if (!LevelManager::inst) return;
    LevelManager::inst->selectChapter(value);
    ResetField();
}
