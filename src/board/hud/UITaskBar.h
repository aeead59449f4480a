#pragma once
// The goals of the selected level as plain rows (the start panel's "Goals"): an icon and the
// count of each goal but the moves and the time. Every enabling after the first rebuilds the list.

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
