/*
 * Exercises the UI from layout to clicks: rectangles worked out from anchors, pivots and scale,
 * colours from canvas groups, and button calls from taps and pointer events. The UIModel fixture
 * sets a 1080 by 1920 screen and a root canvas, and its helpers put elements and buttons on it. On
 * that screen one canvas unit is one pixel and the centre is (540, 960), which most tap
 * coordinates build on. Tests with buttons let a frame pass with Step before the first tap, then
 * drive UIEventSystem directly or through the touch helpers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIEventSystem.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class UIModel : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        world().System<RenderWorld>().SetScreenSize({1080, 1920});
        canvas = Make("Canvas")->AddComponent<Canvas>();
    }
    // An element under parent with the given anchors (both corners at `anchor`), pivot and size.
    RectTransform* Element(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject* go = Make(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        // With both anchors on one point the element doesn't stretch, so its size is just
        // sizeDelta. A test that wants stretching moves anchorMax afterwards.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }
    // Makes a 300 by 150 button whose offset pos counts from the parent's centre. The click
    // handler keeps the clicks pointer, so the counter must live as long as the button can be
    // clicked.
    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, int* clicks) {
        RectTransform* rt = Element(name, parent, {0.5f, 0.5f}, pos, {300, 150});
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->onClick.Add([clicks] { ++*clicks; });
        return b;
    }
    UIEventSystem& events() { return world().System<UIEventSystem>(); }
    Canvas* canvas = nullptr;
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

TEST_F(UIModel, AnchoredElementKeepsItsCornerAtAnyAspectRatio) {
    // A coin counter in the top-right corner, 20 units in, and a bar stretched across the bottom.
    RectTransform* counter = Element("Counter", canvas->gameObject(), {1, 1}, {-20, -20}, {200, 100});
    // The pivot is the point that anchoredPosition places. With it in the top-right corner, that
    // corner sits at (1060, 1900), and taking off the size of 200 by 100 gives the left and bottom
    // edges 860 and 1800.
    counter->pivot = {1, 1};
    RectTransform* bar = Element("Bar", canvas->gameObject(), {0, 0}, {0, 50}, {-40, 100});
    // The anchors now span the full width, so sizeDelta.x is added to that span: 1080 - 40 = 1040,
    // centred with 20 free on each side. The height still comes from sizeDelta alone.
    bar->anchorMax = {1, 0};

    ExpectRect(counter->CanvasRect({1080, 1920}), 860, 1800, 200, 100);
    ExpectRect(bar->CanvasRect({1080, 1920}), 20, 0, 1040, 100);

    // A wider 3:4 screen: the canvas grows sideways, the corner offset and sizes stay in canvas units.
    Vec2 wide(1440, 1920);
    float k = canvas->ScaleFactor(wide);
    // The width grew by 4/3 and the height not at all; the factor is the square root of that,
    // about 1.1547. The canvas then measures about 1247 by 1663 units.
    EXPECT_NEAR(k, std::sqrt(1440.0f / 1080.0f), 1e-4f);
    Vec2 size = canvas->CanvasSize(wide);
    // 220 is the 20 unit inset plus the width of 200, and 120 is the inset plus the height of 100.
    ExpectRect(counter->CanvasRect(wide), size.x - 220, size.y - 120, 200, 100);
    ExpectRect(bar->CanvasRect(wide), 20, 0, size.x - 40, 100);
    Rect onScreen = counter->ScreenRect(wide);
    // On screen the inset of 20 units is multiplied by k, about 23 pixels here.
    EXPECT_NEAR(onScreen.xMax(), 1440 - 20 * k, 0.01f);
    EXPECT_NEAR(onScreen.yMax(), 1920 - 20 * k, 0.01f);

    // Scale works about the pivot, for the element and its children.
    counter->transform().localScale = {0.5f, 0.5f, 1};
    // The pivot stays at (1060, 1900) while the size halves to 100 by 50, so the left edge moves
    // to 960 and the bottom edge to 1850.
    ExpectRect(counter->CanvasRect({1080, 1920}), 960, 1850, 100, 50);
    RectTransform* icon = Element("Icon", counter->gameObject(), {0, 0}, {0, 0}, {40, 40});
    icon->pivot = {0, 0};
    // The icon starts at the counter's scaled lower-left corner, and its 40 units shrink to 20 by
    // the parent's scale.
    ExpectRect(icon->CanvasRect({1080, 1920}), 960, 1850, 20, 20);
}

TEST_F(UIModel, FillAmountIsClamped) {
    auto* image = Make("Fill", canvas->gameObject())->AddComponent<Image>();
    struct Case {
        float set, read;
    };
    // NAN needs its own case: comparisons with it are false, so a clamp built only on them could
    // let it through. It has to read back as 0.
    for (Case c : {Case{-1, 0}, Case{0.3f, 0.3f}, Case{2, 1}, Case{NAN, 0}}) {
        image->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.read) << c.set;
    }
    // A value from content has to be clamped like one set in code: 4 reads back as 1, and no
    // warning is logged.
    WriteFile(
        "templates/bar.json",
        R"({"name": "Bar", "components": [{"type": "Image", "imageType": "filled", "fillAmount": 4}]})");
    UseContent(tempDir());
    GameObject* bar = world().content().InstantiateTemplate("bar");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->GetComponent<Image>()->fillAmount(), 1);
    EXPECT_TRUE(bar->GetComponent<Image>()->filled());
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(UIModel, GroupOpacityMultipliesDownTheHierarchy) {
    GameObject* panel = Make("Panel", canvas->gameObject());
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Make("Inner", panel);
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    auto* image = Make("Image", inner)->AddComponent<Image>();
    image->color = Color(1, 1, 1, 0.8f);
    // 0.8 of the image times 0.5 for each of the two groups is 0.2.
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.2f);
    innerGroup->ignoreParentGroups = true;
    // Now the panel's group is left out, which leaves 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.4f);
    innerGroup->SetEnabled(false);
    // The same 0.4 by another route: with the inner group disabled its ignoreParentGroups stops
    // counting too, so the panel's 0.5 applies again.
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.4f);  // a disabled group counts for nothing
}

TEST_F(UIModel, TapClicksTheTopmostInteractableButton) {
    int under = 0, over = 0, other = 0;
    Button* lower = MakeButton("Lower", canvas->gameObject(), {0, 0}, &under);
    Button* upper = MakeButton("Upper", canvas->gameObject(), {0, 0}, &over);  // later sibling: on top
    Step();
    Vec2 center(540, 960);
    EXPECT_TRUE(events().Tap(center));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    EXPECT_FALSE(events().Tap({10, 10}));  // nothing there

    upper->interactable = false;  // a greyed-out button on top takes the tap and does nothing
    // Tap tells whether a click ran, not whether something was hit, so it is false here just as it
    // is on empty ground. The unchanged counters show that the tap didn't fall through to the
    // lower button.
    EXPECT_FALSE(events().Tap(center));
    EXPECT_EQ(over + under, 1);

    upper->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;  // now taps pass through it
    EXPECT_TRUE(events().Tap(center));
    EXPECT_EQ(under, 1);

    // A group that is not interactable disables the buttons under it.
    lower->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    // Taps still pass through the upper button, so this one reaches the lower, which its own group
    // now holds off.
    EXPECT_FALSE(events().Tap(center));
    EXPECT_EQ(under, 1);

    // A higher canvas is hit first; sibling order no longer matters across canvases.
    auto* top = Make("Popup")->AddComponent<Canvas>();
    top->sortingOrder = 5;
    Button* ok = MakeButton("Ok", top->gameObject(), {0, 0}, &other);
    Step();
    EXPECT_TRUE(events().Tap(center));
    EXPECT_EQ(other, 1);
    // A canvas switched off is neither drawn nor tapped, and nothing on it clicks, not even by code.
    top->SetEnabled(false);
    EXPECT_FALSE(ok->IsInteractable());
    EXPECT_FALSE(ok->Click());
    EXPECT_EQ(other, 1);
    // Switches the component back on and the object off, to cover the second way of hiding a
    // canvas. The lower button on the first canvas is still held off by its group, so no click can
    // come from there either.
    top->SetEnabled(true);
    top->gameObject()->SetActive(false);
    EXPECT_FALSE(events().Tap(center));
    EXPECT_EQ(other, 1);
}

TEST_F(UIModel, ButtonWiredInContentRunsItsCallsOnTap) {
    WriteFile("templates/popup.json", R"({"name": "Popup", "components": [{"type": "Canvas"}], "children": [
        {"name": "Close", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"},
            {"type": "Button", "onClick": [{"target": "", "call": "GameObject.SetActive", "arg": false}]}]}]})");
    UseContent(tempDir());
    GameObject* popup = world().content().InstantiateTemplate("popup");
    ASSERT_TRUE(popup);
    Step();
    // A finger through the input system, as the platform reports it.
    TouchDown(540, 960);
    // Close gives a size but no anchors, so a touch at the centre of the screen finds it only if
    // the default anchors put it there.
    TouchUp();
    // The wired call has to act on the popup's root, not just on the Close button.
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(UIModel, ReleaseOffTheButtonAndMaskedChildrenDoNotClick) {
    int clicks = 0;
    Button* button = MakeButton("Play", canvas->gameObject(), {0, 0}, &clicks);
    Step();
    // Press and release carry the same pointer id, 3. A click needs both on the button; a release
    // elsewhere only clears the pressed state.
    events().PointerDown(3, {540, 960});
    EXPECT_TRUE(button->pressed());
    EXPECT_FALSE(events().PointerUp(3, {10, 10}));
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 0);

    // A list item scrolled out of its masked viewport cannot be tapped where it would have been.
    RectTransform* view = Element("View", canvas->gameObject(), {0.5f, 0.5f}, {0, -600}, {600, 200});
    view->gameObject()->AddComponent<Mask>();
    view->gameObject()->AddComponent<Image>();
    int hidden = 0;
    // The viewport is centred at y = 360 and spans 260 to 460. The item's centre lies 200 higher
    // at 560, so it spans 485 to 635, wholly outside the mask, and the tap below aims at that
    // centre.
    MakeButton("Item", view->gameObject(), {0, 200}, &hidden);  // just above the viewport
    Step();
    EXPECT_FALSE(events().Tap({540, 960 - 600 + 200}));
    EXPECT_EQ(hidden, 0);
    // The mask limits only what lies under it, so the Play button elsewhere on the canvas still
    // clicks.
    EXPECT_TRUE(events().Tap({540, 960}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIModel, DraggingAScrollViewScrollsInsteadOfClicking) {
    RectTransform* view = Element("Scroll", canvas->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 400});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Element("Content", view->gameObject(), {0.5f, 1}, {0, 0}, {600, 1400});
    // Anchor and pivot both sit at the top, so the content hangs from the viewport's top edge. It
    // is 1400 high in a view of 400, which leaves 1000 units to scroll.
    content->pivot = {0.5f, 1};
    scroll->content = content;
    int clicks = 0;
    MakeButton("Item", content->gameObject(), {0, 0}, &clicks);
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top
    events().PointerDown(1, {540, 960});
    events().PointerMove(1, {540, 1460});  // drag up by 500 pixels (the canvas is 1:1 here)
    EXPECT_FALSE(events().PointerUp(1, {540, 1460}));
    EXPECT_EQ(clicks, 0);
    // The drag covered 500 of those 1000 units, so the position falls from 1 to 0.5.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);
    // Out-of-range positions are clamped, here to 0, the bottom end.
    scroll->SetVerticalNormalizedPosition(-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(UIModel, LabelKeepsRichTextAndFollowsAWorldPoint) {
    auto* label = Element("Label", canvas->gameObject(), {0, 0}, {0, 0}, {400, 100})
                      ->gameObject()
                      ->AddComponent<TextLabel>();
    label->SetText("<color=green>+10 <SPRITE=0>");
    EXPECT_EQ(label->text, "<color=green>+10 <SPRITE=0>");

    GameObject* camGo = Make("cam");
    auto* cam = camGo->AddComponent<Camera>();
    // The camera looks along +Z from z = -10, so the world origin falls in the middle of its view,
    // at (540, 960).
    camGo->transform().localPosition = {0, 0, -10};
    Step();
    Vec3 p = WorldToCanvasPoint(*cam, {0, 0, 0}, *canvas, {1080, 1920});
    EXPECT_NEAR(p.x, 540, 0.01f);
    EXPECT_NEAR(p.y, 960, 0.01f);
    auto* rt = label->GetComponent<RectTransform>();
    // The label is anchored to the lower-left corner, yet the screen position set here must read
    // back unchanged.
    rt->SetScreenPosition(Vec2(cam->WorldToScreenPoint({0, 0, 0})));
    EXPECT_NEAR(rt->ScreenPosition().x, 540, 0.01f);
    EXPECT_NEAR(rt->ScreenPosition().y, 960, 0.01f);
}

}  // namespace
}  // namespace lumette
