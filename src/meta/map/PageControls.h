#pragma once
// The map's tab bar: five tabs, each opening one page (0 shop, 1 gifted lives, 2 home, 3 groups,
// 4 rating). Selecting a tab hides every page first, then opens its own; the selected tab widens
// (its layout element's flexible width eases to ScaleTo) and the highlight blob slides under it.
// Every frame the bar takes the screen's width in canvas units, capped at 1080 on a landscape
// screen. UIGoToPage is a button that selects a tab.

#include "engine/core/Component.h"

#include <vector>

namespace tartlet {

class Animator;
class Canvas;
class LayoutElement;
class Rect;

class PageControls : public Component {
public:
    static void Describe(Schema<PageControls>& schema);

    static constexpr int kTabs = 5;
    static constexpr float kMaxWidth = 1080;
    static constexpr float kBlobShare = 1.37f;  // the blob is this many tab widths wide

    static inline Ref<PageControls> inst;

    enum Page { Shop = 0, Lives = 1, Home = 2, Groups = 3, Rating = 4 };

    void Select(int id);
    void SelectInstant(int id);
    void Hold(int id);
    void Release(int id);

    /// The bar's width for a screen of w x h pixels at canvas scale s.
    static float BarWidth(float w, float h, float s);

    Ref<Rect> Blob;
    Ref<Rect> Part;
    int InitiallySelected = Home;
    int Selected = Home;
    float ScaleTo = 2;
    float Speed = 1;
    float MoveSpeed = 1;
    std::vector<Ref<LayoutElement>> Elements;
    std::vector<Ref<Animator>> Animators;
    bool Scaling = false;
    bool Moving = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void ShowPage(int id);
    void SetActiveTab(int id);
    float TabX(int id);

    std::vector<float> widths_;  // each tab's flexible width as eased
    Ref<Canvas> canvas_;
    Ref<Rect> rt_;
};

class UIGoToPage : public Component {
public:
    static void Describe(Schema<UIGoToPage>& schema);
    void Clicked();
    int PageId = PageControls::Home;
};

}  // namespace tartlet
