#pragma once
// The cloud over a locked part of the city: tapping it tells which beauty and level open the area.
// `inst` is found in the scene on first use (inactive objects included). It stays quiet while a
// modal panel is current, so it never stacks over a dialog. The home map's BeautyCloud calls it for
// the corner it covers.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Text;

class UIPopupBeautyCloudPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIPopupBeautyCloudPanel>& schema);
    static constexpr const char* kFallback =
        "Area {0} will open when the city reaches {1} and beauty you get to the {2} level.";

    /// The panel of the running scene, looked up once and kept while it lives.
    static UIPopupBeautyCloudPanel* inst(Engine& engine);
    /// The message for an area, from the term "PopUpBeautyClaud" or the fallback.
    static std::string Message(const Engine& engine, int area, int beuty, int level);

    void ShowPart(int area, int beuty, int level);

    Ref<Text> text;

protected:
    void OnDestroyed() override;

private:
    static inline Ref<UIPopupBeautyCloudPanel> inst_;
};

}  // namespace tartlet
