/*
 * Checks the order in which stacked SubLayer pop-ups and their buttons receive touches.
 * ScenesManager lists the pop-ups, TouchDispatcher serves lower priority numbers first, and a
 * catching layer underneath counts the touches that no pop-up claimed. A pop-up lifts its button
 * one frame after it is shown, so tests that press a button must step a frame before they tap.
 */
#include "support/CatchingLayer.h"
#include "support/EngineHarness.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/scene/Scene.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Point;
using engine::Size;
using testsupport::TouchInjector;

namespace {

// A pop-up of the size given, at the origin, with two buttons: the first is lifted above the
// pop-up on the frame after it is shown, the second is not. It records what reaches it and may
// close itself on a touch up, as pop-ups do.
class RecordingPopup : public SubLayer {
public:
    static RecordingPopup* create(const Size& size)
    {
        RecordingPopup* popup = engine::createAutoreleased<RecordingPopup>();
        if (popup) popup->setUp(size);
        return popup;
    }

    // One less than the pop-up's own number puts the button ahead of it, for example -130 against
    // -129. A button left out of this step stays behind the pop-up, which then takes its touches.
    void onSubItemsPriorityUpdate(float) override
    {
        ++m_lifts;
        engine::TouchDispatcher::instance().setPriority(getTouchPriority() - 1, m_lifted);
    }
    void onTouchDown(engine::Touch*) override { m_events.push_back("down"); }
    void onTouchMove(engine::Touch*) override { m_events.push_back("move"); }
    void onTouchUp(engine::Touch*) override
    {
        m_events.push_back("up");
        if (m_closeOnTouchUp) ScenesManager::shareManage()->removeSubLayer(this); // may free this at the frame's end
        // Written whether or not the pop-up closed, so a touch up adds two entries. Its presence
        // shows that the handler ran to its end.
        m_events.push_back("after close");
    }
    void pressed(engine::Ref* sender, unsigned int)
    {
        m_events.push_back(sender == m_lifted ? "lifted pressed" : "blocked pressed");
    }

    engine::ControlButton* m_lifted = nullptr;
    engine::ControlButton* m_blocked = nullptr;
    std::vector<std::string> m_events;
    int m_lifts = 0;
    bool m_closeOnTouchUp = false;

private:
    // The constructor is private, so the engine's factory template needs this friendship. It takes
    // no arguments, which is why the size and buttons come later, through setUp.
    friend RecordingPopup* engine::createAutoreleased<RecordingPopup>();
    RecordingPopup() = default;

    void setUp(const Size& size)
    {
        setContentSize(size);
        m_lifted = addButton(Point(50, 50));
        m_blocked = addButton(Point(150, 50));
    }
    engine::ControlButton* addButton(const Point& at)
    {
        engine::ControlButton* button = engine::ControlButton::create("OK", "Arial", 20);
        button->setPosition(at);
        // The cast fits the member function to the engine's selector type, so pressed has to keep
        // its parameter list.
        button->addTargetWithActionForControlEvents(
            this, static_cast<engine::ControlSelector>(&RecordingPopup::pressed), engine::kControlEventTouchUpInside);
        addChild(button);
        return button;
    }
};

class SubLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scene = m_engine.runScene(engine::Scene::create());
        m_screen = testsupport::CatchingLayer::create();
        m_scene->addChild(m_screen);
    }
    // The default size covers every point that the tests tap; a smaller one is passed where a
    // touch must fall outside.
    RecordingPopup* show(const Size& size = Size(480, 720))
    {
        RecordingPopup* popup = RecordingPopup::create(size);
        ScenesManager::shareManage()->addSubLayer(popup);
        return popup;
    }

    testsupport::EngineHarness m_engine;
    engine::Scene* m_scene = nullptr;
    testsupport::CatchingLayer* m_screen = nullptr;
};

// The number is fixed at creation from the count of listed pop-ups: -129 less 10 for each. With
// two listed it is -149, and a pop-up that is created but not shown does not count, so the next
// gets -149 as well. Removing the first of three leaves two, and the later one gets -149 again,
// equal to one still listed.
TEST_F(SubLayerTest, EachNewPopUpIsTenPrioritiesAheadOfTheListedOnes)
{
    RecordingPopup* first = show();
    RecordingPopup* second = show();
    EXPECT_EQ(-129, first->getTouchPriority());
    EXPECT_EQ(-139, second->getTouchPriority());
    RecordingPopup* notShown = RecordingPopup::create(Size(10, 10));
    EXPECT_EQ(-149, notShown->getTouchPriority());
    EXPECT_EQ(-149, show()->getTouchPriority());

    ScenesManager::shareManage()->removeSubLayer(first);
    RecordingPopup* later = show();
    EXPECT_EQ(-149, later->getTouchPriority());
    EXPECT_TRUE(engine::TouchDispatcher::instance().isRegistered(later));
}

TEST_F(SubLayerTest, OnlyTouchesThatBeginInsideAreClaimed)
{
    RecordingPopup* popup = show(Size(240, 360));
    m_engine.stepFrame();

    TouchInjector::tap(Point(400, 600));
    EXPECT_EQ(1, m_screen->touches());
    EXPECT_TRUE(popup->m_events.empty());

    // The press begins inside the 240 by 360 pop-up and ends outside it. The claim made at the
    // press holds for the whole touch, so the moves and the release still go to the pop-up and the
    // screen's count stays at 1.
    TouchInjector::pressMoveRelease(Point(100, 200), Point(300, 500), 2);
    EXPECT_EQ(1, m_screen->touches());
    EXPECT_EQ((std::vector<std::string>{"down", "move", "move", "up", "after close"}), popup->m_events);
}

TEST_F(SubLayerTest, OnlyLiftedChildrenTakeTouchesAndOnlyFromTheNextFrame)
{
    RecordingPopup* popup = show();
    EXPECT_EQ(0, popup->m_lifts);
    // No frame has passed, so the button is not lifted yet and the pop-up itself takes the tap.
    TouchInjector::tap(Point(50, 50));
    EXPECT_EQ((std::vector<std::string>{"down", "up", "after close"}), popup->m_events);

    m_engine.stepFrame();
    EXPECT_EQ(1, popup->m_lifts);
    EXPECT_EQ(-130, engine::TouchDispatcher::instance().getPriority(popup->m_lifted));
    popup->m_events.clear();
    TouchInjector::tap(Point(50, 50));
    TouchInjector::tap(Point(150, 50));
    // The first tap goes to the lifted button and leaves no down in the pop-up. The second, on the
    // other button, ends at the pop-up, which stands ahead of it.
    EXPECT_EQ((std::vector<std::string>{"lifted pressed", "down", "up", "after close"}), popup->m_events);
    m_engine.stepFrames(3);
    EXPECT_EQ(1, popup->m_lifts);
    EXPECT_EQ(0, m_screen->touches());
}

TEST_F(SubLayerTest, TheNewestOfTwoEqualPrioritiesIsServedFirst)
{
    RecordingPopup* first = show();
    RecordingPopup* second = show();
    // With one pop-up left in the list, the third gets -139, the same as the second. Their lifted
    // buttons tie as well, at -140, so the last tap checks the same rule for the children.
    ScenesManager::shareManage()->removeSubLayer(first);
    RecordingPopup* third = show();
    ASSERT_EQ(second->getTouchPriority(), third->getTouchPriority());
    m_engine.stepFrame();

    TouchInjector::tap(Point(300, 300));
    EXPECT_EQ((std::vector<std::string>{"down", "up", "after close"}), third->m_events);
    EXPECT_TRUE(second->m_events.empty());
    TouchInjector::tap(Point(50, 50));
    EXPECT_EQ("lifted pressed", third->m_events.back());
}

TEST_F(SubLayerTest, APopUpClosingItselfInItsHandlerFinishesTheHandler)
{
    RecordingPopup* popup = show();
    popup->m_closeOnTouchUp = true;
    m_engine.stepFrame();
    TouchInjector::tap(Point(300, 300));
    // These reads come before the next frame, at whose end the pop-up may be freed; after that
    // step the test leaves the pointer alone.
    EXPECT_EQ("after close", popup->m_events.back());
    EXPECT_EQ(nullptr, popup->getParent());
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
    EXPECT_FALSE(engine::TouchDispatcher::instance().isRegistered(popup));
    m_engine.stepFrame();
    TouchInjector::tap(Point(300, 300));
    // The count of one is this second tap. The first was claimed by the pop-up and did not fall
    // through to the screen when it closed.
    EXPECT_EQ(1, m_screen->touches());
}

} // namespace
