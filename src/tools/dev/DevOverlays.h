#pragma once
// Two developer aids. UIDebug is a panel of buttons that open chests, start and end the crown
// event, set the daily reward's day and add coins; it removes its object the moment it is
// created unless the run is a developer run (setting developer=true). On the map it folds into a
// small tab: Open shows `panel` in place of `tab`, Close folds it again. UIFraps shows the frames
// of the last second of real time on its label, "fps: 45", green at 30 and up, red below; with
// `developerOnly` it too removes its object outside a developer run.
//
// ServerMap loads a text file from the maker's web server ("ossik/<path>.txt"); nothing in the app
// calls it. A failed request or a missing file is logged and ends the load without the callback.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace tartlet {
class InputField;
class Text;
}  // namespace tartlet

class UIDebug : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIDebug>& schema);

    void GetLeftChest();
    void GetRightChest();
    void BeginHat();
    void EndHat();
    void BeginDaily();
    void GetMoney();
    void Open();
    void Close();

    tartlet::Ref<tartlet::InputField> DayNumber;
    tartlet::Ref<tartlet::InputField> MoneyNumber;
    tartlet::Ref<tartlet::Object> panel;  // the buttons, shown by Open
    tartlet::Ref<tartlet::Object> tab;    // the folded tab, shown by Close

protected:
    void OnCreated() override;
};

class UIFraps : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIFraps>& schema);

    static constexpr int kGoodFps = 30;

    tartlet::Ref<tartlet::Text> text;
    bool developerOnly = false;  // the map and the level show it only in a developer run
    double lastTime = 0;         // unscaled seconds
    int fps = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
};

class ServerMap : public tartlet::Component {
public:
    using OnLoadEvent = std::function<void(const std::string& jsonText)>;
    static void Describe(tartlet::Schema<ServerMap>&) {}

    /// The loader for the caller to start.
    static tartlet::Routine Load(OnLoadEvent callback, std::string path);
};
