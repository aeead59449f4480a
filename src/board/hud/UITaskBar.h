#pragma once
// The goals of the selected level as plain rows (the start panel's "Goals"): an icon and the
// count of each goal but the moves and the time. Every enabling after the first rebuilds the list.
// UITasksPanel is a plain panel that holds one.

#include "core/panels/UIBasePanel.h"
#include "core/pool/TemplateName.h"
#include "engine/core/Component.h"

#include <string>

namespace tartlet {
class Image;
class Text;
}  // namespace tartlet

class Assets;

class UITaskItem : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UITaskItem>& schema);

    void Init(const std::string& statName, int need, bool isDone);

    tartlet::Ref<tartlet::Image> icon;
    tartlet::Ref<tartlet::Text> num;
    tartlet::Ref<tartlet::Object> done;
    tartlet::Ref<tartlet::Object> fail;
};

/// A panel that holds a task list; it has no behaviour of its own.
class UITasksPanel : public tartlet::UIBasePanel {
public:
    static void Describe(tartlet::Schema<UITasksPanel>& schema) { DescribeBase(schema); }
};

class UITaskBar : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UITaskBar>& schema);

    void Init();

    TemplateName taskTemplate;
    tartlet::Ref<tartlet::Object> container;
    tartlet::Ref<Assets> assets;
    bool isStart = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
};
