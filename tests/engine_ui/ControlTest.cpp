/*
 * Exercises buttons and sliders on a running scene with injected touches, checking their looks,
 * sizes, values and the control events they report. Controls register with the touch dispatcher
 * when they go on stage, turn touches into events and call the targets added to them; here that is
 * mostly the Screen layer, which stores events and senders for comparison. Images are written to a
 * temporary directory for each test, and their sizes fix the numbers expected below. Several tests
 * remove controls or targets in the middle of an event, to pin down what may still be called.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"
#include "support/EngineHarness.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

using engine::ControlButton;
using engine::ControlSlider;
using engine::Label;
using engine::NineSliceSprite;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::TouchDispatcher;
using testsupport::TouchInjector;

namespace {
namespace controltest {

// The screen: records the control events its controls report.
class Screen : public engine::Layer {
public:
    static Screen* create() { return engine::createAutoreleased<Screen>(); }

    // The event is recorded before the removal, so the lists are complete even when the sender
    // leaves the stage.
    void onEvent(engine::Ref* sender, unsigned int event)
    {
        events.push_back(event);
        senders.push_back(sender);
        if (removeSenderOnEvent) static_cast<engine::Node*>(sender)->removeFromParent();
    }

    std::vector<unsigned int> events;
    // Plain pointers that keep nothing alive, meant for comparing with a control the test still
    // holds.
    std::vector<engine::Ref*> senders;
    bool removeSenderOnEvent = false;
};

// Has the nine lowest bits set. It serves both to subscribe a target and to drop it again for
// every event at once.
constexpr unsigned int kAllEvents = 0x1FF;

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"bg.png", "bg_down.png", "thumb.png"}) {
            ASSERT_TRUE(testsupport::ImageFiles::writePng(m_dir.file(name), 30, 30));
        }
        // The width of 200 fixes the slider arithmetic: with a range of 0 to 10, one unit is 20
        // points of travel.
        ASSERT_TRUE(testsupport::ImageFiles::writePng(m_dir.file("track.png"), 200, 20));
        engine::Scene* scene = m_harness.runScene(engine::Scene::create());
        m_screen = Screen::create();
        scene->addChild(m_screen);
    }
    // Touches are cancelled while the controls still exist. The texture cache is shared by all
    // tests, so its entries are dropped along with the files they came from.
    void TearDown() override
    {
        TouchDispatcher::instance().cancelAllTouches();
        engine::TextureCache::instance().removeAllTextures();
    }

    // The inner rectangle leaves borders of 10 on each side of the 30 x 30 image.
    NineSliceSprite* background(const char* name)
    {
        return NineSliceSprite::create(m_dir.file(name), Rect(0, 0, 30, 30), Rect(10, 10, 10, 10));
    }
    // Centred on (240, 360), the point most tests tap. With its 44 x 29 size it spans 218 to 262
    // across and 345.5 to 374.5 up.
    ControlButton* addButton()
    {
        ControlButton* button = ControlButton::create(Label::create("OK", "Helvetica", 20), background("bg.png"));
        button->setPosition(Point(240, 360));
        button->addTargetWithActionForControlEvents(m_screen, engine::controlSelector(&Screen::onEvent), kAllEvents);
        m_screen->addChild(button);
        return button;
    }
    ControlSlider* addSlider()
    {
        ControlSlider* slider =
            ControlSlider::create(m_dir.file("track.png"), m_dir.file("track.png"), m_dir.file("thumb.png"));
        slider->setPosition(Point(240, 360));
        m_screen->addChild(slider);
        return slider;
    }
    // The cast holds because the buttons here are built with a Label as their title.
    std::string titleShown(ControlButton* button)
    {
        return static_cast<Label*>(button->getTitleLabel())->getString();
    }

    testsupport::EngineHarness m_harness;
    testsupport::TempDir m_dir;
    Screen* m_screen = nullptr;
};

TEST_F(ControlTest, ButtonShowsThePerStateLookWithTheNormalOneAsFallback)
{
    ControlButton* button = addButton();
    NineSliceSprite* pressed = background("bg_down.png");
    button->setTitleForState("Go", engine::kControlStateHighlighted);
    button->setTitleColorForState(engine::Color3B(255, 0, 0), engine::kControlStateHighlighted);
    button->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
    EXPECT_EQ(titleShown(button), "OK");
    // A sprite set for another state must stay hidden until that state is in effect.
    EXPECT_FALSE(pressed->isVisible());

    button->setHighlighted(true);
    EXPECT_EQ(titleShown(button), "Go");
    EXPECT_EQ(static_cast<Label*>(button->getTitleLabel())->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(button->getBackgroundSprite(), pressed);
    EXPECT_TRUE(pressed->isVisible());

    button->setHighlighted(false);
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), engine::kControlStateDisabled);
    EXPECT_EQ(titleShown(button), "OK");
    // No title was given for the selected or disabled state, so both answer with the normal one.
    EXPECT_EQ(button->getTitleForState(engine::kControlStateSelected), "OK");
    EXPECT_FALSE(pressed->isVisible());

    // Re-initialised after every child went, it builds again from the new pair.
    button->removeAllChildren();
    button->initWithLabelAndBackgroundSprite(Label::create("Again", "", 20), background("bg.png"));
    // Just the new title and background count as children. The "Go" set earlier for the
    // highlighted state is forgotten too, so that state now falls back to "Again".
    EXPECT_EQ(button->getChildrenCount(), 2u);
    EXPECT_EQ(button->getTitleForState(engine::kControlStateHighlighted), "Again");
}

TEST_F(ControlTest, ASelectedButtonShowsItsSelectedLookBelowTheHighlightedOne)
{
    ControlButton* button = addButton();
    NineSliceSprite* chosen = background("bg_down.png");
    button->setTitleForState("On", engine::kControlStateSelected);
    button->setBackgroundSpriteForState(chosen, engine::kControlStateSelected);
    button->setTitleForState("Go", engine::kControlStateHighlighted);

    button->setSelected(true);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(button->getState(), engine::kControlStateSelected);
    EXPECT_EQ(titleShown(button), "On");
    EXPECT_EQ(button->getBackgroundSprite(), chosen);
    EXPECT_TRUE(chosen->isVisible());

    // Selected and highlighted hold at the same time here, and the highlighted look wins. Its
    // title is "Go", and since it has no background of its own, the selected one must be hidden.
    button->setHighlighted(true);
    EXPECT_EQ(titleShown(button), "Go");
    EXPECT_FALSE(chosen->isVisible());
    button->setHighlighted(false);
    button->setSelected(false);
    EXPECT_EQ(titleShown(button), "OK");
    EXPECT_FALSE(chosen->isVisible());
}

TEST_F(ControlTest, ButtonSizeFollowsTitlePreferredSizeAndTheAdjustSwitch)
{
    ControlButton* button = addButton();
    // "OK" at 20 points measures 20 x 25; margins 12 and 2 on each side.
    EXPECT_EQ(button->getContentSize(), Size(44, 29));
    button->setPreferredSize(Size(100, 40));
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    EXPECT_EQ(button->getBackgroundSprite()->getContentSize(), Size(100, 40));
    // An empty preferred size lifts the 100 x 40 set above. With adjusting off, the button then
    // takes the background's own 30 x 30, and the title sits at its middle, (15, 15).
    button->setPreferredSize(Size());
    button->setAdjustBackgroundImage(false);
    EXPECT_EQ(button->getContentSize(), Size(30, 30));
    EXPECT_EQ(button->getTitleLabel()->getPosition(), Point(15, 15));
}

TEST_F(ControlTest, ButtonReportsEveryControlEventOfATouch)
{
    ControlButton* button = addButton();
    EXPECT_EQ(TouchDispatcher::instance().getPriority(button), engine::Control::kDefaultTouchPriority);
    EXPECT_EQ(engine::Control::kDefaultTouchPriority, -128);

    // The press and the first move lie inside the button, 400 and 410 outside it, and the last
    // move is back in. Crossing the edge reports exit or enter once, and further moves on the same
    // side report a drag.
    TouchInjector::press(Point(245, 362));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    TouchInjector::move(Point(246, 362));
    TouchInjector::move(Point(400, 362));
    EXPECT_FALSE(button->isHighlighted());
    TouchInjector::move(Point(410, 362));
    TouchInjector::move(Point(240, 360));
    TouchInjector::release(Point(240, 360));
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_FALSE(button->isHighlighted());
    using namespace engine;
    // Six steps give six events. The return to the button ends in an inside release, although the
    // finger had left in between.
    EXPECT_EQ(m_screen->events,
              (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchDragInside,
                                         kControlEventTouchDragExit, kControlEventTouchDragOutside,
                                         kControlEventTouchDragEnter, kControlEventTouchUpInside}));
    EXPECT_EQ(m_screen->senders.front(), button);

    m_screen->events.clear();
    button->setZoomOnTouchDown(false);
    TouchInjector::press(Point(240, 360));
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    // No move comes before this release, so its own position decides: it reports up outside with
    // no drag exit first.
    TouchInjector::release(Point(10, 10));
    TouchInjector::press(Point(240, 360));
    TouchInjector::cancel(Point(240, 360));
    EXPECT_EQ(m_screen->events, (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchUpOutside,
                                                           kControlEventTouchDown, kControlEventTouchCancel}));

    // Hidden between down and up: the release does not count as inside.
    m_screen->events.clear();
    TouchInjector::press(Point(240, 360));
    button->setVisible(false);
    TouchInjector::release(Point(240, 360));
    EXPECT_EQ(m_screen->events, (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchUpOutside}));
}

TEST_F(ControlTest, HiddenOrDisabledButtonsTakeNoTouchAndTargetsCanGo)
{
    // Sits at priority 0, behind the button's -128, and so counts the touches that the button lets
    // through.
    testsupport::TouchCatcher beneath(0);
    ControlButton* button = addButton();

    button->setEnabled(false);
    TouchInjector::tap(Point(240, 360));
    button->setEnabled(true);
    // Hides the parent while the button's own flag stays visible: the button has to look at its
    // ancestors as well.
    m_screen->setVisible(false);
    TouchInjector::tap(Point(240, 360));
    m_screen->setVisible(true);
    TouchInjector::tap(Point(100, 100));
    // The three taps hit a disabled button, a hidden one and a point outside it. None may be
    // swallowed or reported.
    EXPECT_EQ(beneath.caught(), 3);
    EXPECT_TRUE(m_screen->events.empty());

    // Takes away the touch-down bit alone. The same target and action stay subscribed to the rest,
    // so the next tap still reports its up inside, and the button swallows it.
    button->removeTargetWithActionForControlEvents(m_screen, engine::controlSelector(&Screen::onEvent),
                                                   engine::kControlEventTouchDown);
    TouchInjector::tap(Point(240, 360));
    EXPECT_EQ(beneath.caught(), 3);
    EXPECT_EQ(m_screen->events, (std::vector<unsigned int>{engine::kControlEventTouchUpInside}));

    button->setTouchPriority(-130);
    EXPECT_EQ(TouchDispatcher::instance().getPriority(button), -130);
}

// The touch-down event already triggers the removal, so the button leaves the stage inside its own
// touch call and the rest of the tap arrives without it.
TEST_F(ControlTest, AnActionMayRemoveItsButton)
{
    ControlButton* button = addButton();
    m_screen->removeSenderOnEvent = true;
    TouchInjector::tap(Point(240, 360));
    EXPECT_EQ(button->getParent(), nullptr);
    EXPECT_FALSE(TouchDispatcher::instance().isRegistered(button));
    // One more frame has to run with the button gone.
    m_harness.stepFrame();
}

TEST_F(ControlTest, AButtonThatLeavesTheStageMidPressComesBackInItsOwnLookAndTakesTouches)
{
    ControlButton* button = addButton();
    // Unequal scales on the two axes reveal a reset that would write one value to both.
    button->setScaleY(0.5f);
    TouchInjector::press(Point(240, 360));
    ASSERT_TRUE(button->isPushed());
    engine::Director::instance().pushScene(engine::Scene::create());
    // The pushed scene takes over in this frame, so the release below happens while the button is
    // off stage and cannot end its press.
    m_harness.stepFrame();
    TouchInjector::release(Point(240, 360));
    engine::Director::instance().popScene();
    m_harness.stepFrame();

    // Leaving the stage must itself end the press. Otherwise the button would return zoomed to 1.1
    // by 0.55 and still count as pushed.
    EXPECT_FALSE(button->isPushed());
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.5f);
    m_screen->events.clear();
    TouchInjector::tap(Point(240, 360));
    EXPECT_EQ(m_screen->events,
              (std::vector<unsigned int>{engine::kControlEventTouchDown, engine::kControlEventTouchUpInside}));

    // Taken off and put back mid-press, as a table cell is.
    TouchInjector::press(Point(240, 360));
    // This reference bridges the gap between the two parents. It can be given back once the screen
    // holds the button again.
    button->retain();
    button->removeFromParent(engine::Cleanup::No);
    m_screen->addChild(button);
    button->release();
    // Ends the finger that is still down from the press, and the clear below drops whatever that
    // reported. The tap then has to give its own two events.
    TouchInjector::cancel(Point(240, 360));
    m_screen->events.clear();
    TouchInjector::tap(Point(240, 360));
    EXPECT_EQ(m_screen->events.size(), 2u);
}

TEST_F(ControlTest, TheZoomOfAPressKeepsAndRestoresBothAxes)
{
    ControlButton* button = addButton();
    button->setScaleX(1.0f);
    button->setScaleY(0.5f);
    TouchInjector::press(Point(240, 360));
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
    // The zoom multiplies each axis by 1.1, so 0.5 becomes 0.55 and the proportions are kept.
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.55f);
    // Switched off mid-press, the zoom the press made is still undone.
    button->setZoomOnTouchDown(false);
    TouchInjector::release(Point(240, 360));
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.5f);
}

// A target that, on its event, removes another target from the control and frees it.
class FreeingTarget : public engine::Ref {
public:
    // The victim is unsubscribed before it is released, so the control holds no pointer to a freed
    // object. Clearing the field makes later calls count only.
    void onEvent(engine::Ref* sender, unsigned int)
    {
        ++calls;
        if (!victim) return;
        static_cast<engine::Control*>(sender)->removeTargetWithActionForControlEvents(victim, nullptr, kAllEvents);
        victim->release();
        victim = nullptr;
    }

    FreeingTarget* victim = nullptr;
    int calls = 0;
};

// Both targets listen to touch down, and the first frees the second while that event is being
// delivered. The control must therefore check that a target is still subscribed just before
// calling it, even if it went through a list taken at the start.
TEST_F(ControlTest, ATargetRemovedAndFreedByAnEarlierOneOfTheSameEventIsNotCalled)
{
    ControlButton* button = addButton();
    auto* first = new FreeingTarget();
    auto* second = new FreeingTarget();
    first->victim = second;
    const auto action = engine::controlSelector(&FreeingTarget::onEvent);
    button->addTargetWithActionForControlEvents(first, action, engine::kControlEventTouchDown);
    button->addTargetWithActionForControlEvents(second, action, engine::kControlEventTouchDown);
    TouchInjector::tap(Point(240, 360));
    EXPECT_EQ(first->calls, 1);
    // The screen, added before both, heard the whole tap.
    EXPECT_EQ(m_screen->events.size(), 2u);
    TouchInjector::tap(Point(240, 360));
    EXPECT_EQ(first->calls, 2);
    // Made with new, so the test owns it. It has to leave the button, which lives on, before its
    // reference is given up.
    button->removeTargetWithActionForControlEvents(first, nullptr, kAllEvents);
    first->release();
}

// The screen is moved 100 to the right, which puts the button at 340 in the window. Comparing raw
// window points with its position would get both answers wrong.
TEST_F(ControlTest, IsTouchInsideUsesTheBoundingBoxInTheParentsSpace)
{
    ControlButton* button = addButton();
    m_screen->setPosition(Point(100, 0));
    engine::Touch* inside = engine::Touch::create(0, Point(340, 360));
    engine::Touch* outside = engine::Touch::create(1, Point(240, 360));
    EXPECT_TRUE(button->isTouchInside(inside));
    EXPECT_FALSE(button->isTouchInside(outside));
}

TEST_F(ControlTest, SliderSetValueClampsAndFiresEveryTimeOnceATargetExists)
{
    ControlSlider* slider = addSlider();
    ASSERT_NE(slider, nullptr);
    // Set before any target exists, so this change does not appear in the count below.
    slider->setValue(0.3f);
    slider->addTargetWithActionForControlEvents(m_screen, engine::controlSelector(&Screen::onEvent),
                                                engine::kControlEventValueChanged);
    slider->setMaximumValue(10.0f);
    slider->setValue(5.0f);
    slider->setValue(5.0f);
    slider->setValue(50.0f);
    EXPECT_FLOAT_EQ(slider->getValue(), 10.0f);
    slider->setValue(-1.0f);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    // The four calls with 5, 5, 50 and -1 each fire, including the repeated value and the two that
    // are clamped to 10 and 0. Changing the maximum reports nothing.
    EXPECT_EQ(m_screen->events.size(), 4u);
    EXPECT_EQ(m_screen->senders.back(), slider);

    slider->setValue(2.5f);
    // 2.5 of 10 is a quarter of the 200-point track, so the thumb stands at 50, halfway up the
    // height of 20. The progress image is cut to the same 50.
    EXPECT_EQ(slider->getThumbSprite()->getPosition(), Point(50, 10));
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getTextureRect().size.width, 50.0f);
    // A missing image makes create return null instead of a half-built slider.
    EXPECT_EQ(ControlSlider::create(m_dir.file("none.png"), m_dir.file("track.png"), m_dir.file("thumb.png")),
              nullptr);
}

TEST_F(ControlTest, SliderFollowsTheFingerWithinItsRange)
{
    ControlSlider* slider = addSlider();
    slider->setMaximumValue(10.0f);
    slider->addTargetWithActionForControlEvents(m_screen, engine::controlSelector(&Screen::onEvent),
                                                engine::kControlEventValueChanged);
    EXPECT_EQ(TouchDispatcher::instance().getPriority(slider), -128);
    // The track spans 140 to 340 in the window, so 190 is 50 points along it: 50 / 200 * 10 = 2.5.
    TouchInjector::press(Point(190, 360));
    EXPECT_FLOAT_EQ(slider->getValue(), 2.5f);
    // The finger is now 60 points below the slider but still steers it: once the touch is claimed,
    // only the horizontal position matters. Past the right end the value stops at 10.
    TouchInjector::move(Point(290, 300));
    EXPECT_FLOAT_EQ(slider->getValue(), 7.5f);
    TouchInjector::move(Point(500, 300));
    EXPECT_FLOAT_EQ(slider->getValue(), 10.0f);
    TouchInjector::release(Point(500, 300));
    // One event for the press and one for each move. The release adds none.
    EXPECT_EQ(m_screen->events.size(), 3u);

    // No range: the value stays at the minimum and touches change nothing; set value still fires.
    slider->setMaximumValue(0.0f);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    TouchInjector::tap(Point(300, 360));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    slider->setValue(3.0f);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    // Only the setValue call adds to the three earlier events; neither the new maximum nor the tap
    // reports anything.
    EXPECT_EQ(m_screen->events.size(), 4u);

    slider->setVisible(false);
    // The range is opened again so that a tap taken by mistake would show: at 300 it would set the
    // value to 8.
    slider->setMaximumValue(10.0f);
    TouchInjector::tap(Point(300, 360));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
}

} // namespace controltest
} // namespace
