/*
 * Runs layers on a live stage and checks which of them hear touches and the back key, and in what
 * order. Each test layer appends "name:event" to one global journal, and the tests compare that
 * journal with the order they expect. Input goes in through the real dispatcher singletons, so a
 * registration made by a layer as it enters or leaves the scene is what decides the result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "support/EngineHarness.h"
#include "support/TouchInjector.h"

using engine::KeypadDispatcher;
using engine::Point;
using engine::TouchDispatcher;
using testsupport::TouchInjector;

namespace {

// Global so that entries of different layers fall into one sequence. It outlives each test, hence
// the clear in SetUp.
std::vector<std::string> g_journal;

// Claims every touch and notes it; the registration hook can be overridden per instance.
class JournalLayer : public engine::Layer {
public:
    static JournalLayer* create(const std::string& name)
    {
        JournalLayer* layer = engine::createAutoreleased<JournalLayer>();
        layer->m_name = name;
        return layer;
    }

    bool touchBegan(engine::Touch*) override
    {
        g_journal.push_back(m_name + ":began");
        return true;
    }
    // The note is written first and the removal comes last, because removal may drop the last
    // reference to this layer and no member is read after it.
    void keyBackClicked() override
    {
        g_journal.push_back(m_name + ":back");
        if (removeOnBack) removeFromParent();
    }
    // With a hook priority the layer registers itself as swallowing. With null the base class
    // registers it, and that path uses the priority stored by setTouchPriority.
    void registerWithTouchDispatcher() override
    {
        if (hookPriority) {
            TouchDispatcher::instance().addTargetedDelegate(this, *hookPriority, true);
        } else {
            Layer::registerWithTouchDispatcher();
        }
    }

    // Borrowed pointer: the int must still exist when the layer registers, which happens on
    // entering the stage and not when this is set.
    const int* hookPriority = nullptr;
    bool removeOnBack = false;

private:
    std::string m_name;
};

class LayerInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_journal.clear();
        m_scene = engine::Scene::create();
        m_harness.runScene(m_scene);
    }
    // Some tests press without releasing. The dispatcher is shared by the whole process, so a
    // touch left active here would carry over into the next test.
    void TearDown() override { TouchDispatcher::instance().cancelAllTouches(); }

    testsupport::EngineHarness m_harness;
    engine::Scene* m_scene = nullptr;
};

// Registration needs both the switch and a place on stage: enabling an unattached layer does
// nothing yet, and adding it to the running scene completes the registration.
TEST_F(LayerInputTest, TouchSwitchRegistersOnlyWhileOnStage)
{
    JournalLayer* layer = JournalLayer::create("screen");
    layer->setTouchEnabled(true);
    EXPECT_FALSE(TouchDispatcher::instance().isRegistered(layer));
    m_scene->addChild(layer);
    EXPECT_TRUE(TouchDispatcher::instance().isRegistered(layer));
    EXPECT_EQ(TouchDispatcher::instance().getPriority(layer), 0);

    layer->setTouchEnabled(false);
    EXPECT_FALSE(TouchDispatcher::instance().isRegistered(layer));
    layer->setTouchEnabled(true);
    EXPECT_TRUE(TouchDispatcher::instance().isRegistered(layer));

    // Removal gives up the parent's reference. This one keeps the layer alive, so the silence
    // after the tap comes from the missing registration and not from a destroyed object.
    layer->retain();
    layer->removeFromParent();
    EXPECT_FALSE(TouchDispatcher::instance().isRegistered(layer));
    TouchInjector::tap(Point(10, 10));
    EXPECT_TRUE(g_journal.empty());
    layer->release();
}

// The popup at -129 is asked before the screen at 0, and its swallowing claim ends the search, so
// one tap leaves a single entry.
TEST_F(LayerInputTest, RegistrationHookPicksPriorityAndSwallowing)
{
    static const int kPopup = -129;
    JournalLayer* screen = JournalLayer::create("screen");
    screen->setTouchEnabled(true);
    m_scene->addChild(screen);
    JournalLayer* popup = JournalLayer::create("popup");
    popup->hookPriority = &kPopup;
    popup->setTouchEnabled(true);
    m_scene->addChild(popup);
    EXPECT_EQ(TouchDispatcher::instance().getPriority(popup), -129);
    TouchInjector::tap(Point(10, 10));
    EXPECT_EQ(g_journal, (std::vector<std::string>{"popup:began"}));
}

TEST_F(LayerInputTest, StoredPriorityIsUsedAtRegistrationAndChangesLive)
{
    JournalLayer* layer = JournalLayer::create("rows");
    layer->setTouchPriority(-120);
    layer->setTouchEnabled(true);
    m_scene->addChild(layer);
    EXPECT_EQ(TouchDispatcher::instance().getPriority(layer), -120);
    // The layer is already registered here, so the new value has to reach the dispatcher's entry
    // and not just the stored field.
    layer->setTouchPriority(-140);
    EXPECT_EQ(TouchDispatcher::instance().getPriority(layer), -140);
}

// Both layers enter the stage together at equal priority. Both entries appear because neither
// default registration swallows the touch.
TEST_F(LayerInputTest, ChildIsServedBeforeItsLayerAtEqualPriority)
{
    JournalLayer* parent = JournalLayer::create("parent");
    JournalLayer* child = JournalLayer::create("child");
    parent->setTouchEnabled(true);
    child->setTouchEnabled(true);
    parent->addChild(child);
    m_scene->addChild(parent);
    TouchInjector::press(Point(10, 10));
    EXPECT_EQ(g_journal, (std::vector<std::string>{"child:began", "parent:began"}));
}

// The first key reaches the dialog, which removes itself, and then still reaches the screen. The
// second finds the screen alone. The third layer is enabled but never added, so it stays silent.
TEST_F(LayerInputTest, BackKeyReachesRunningKeypadLayersNewestFirst)
{
    JournalLayer* screen = JournalLayer::create("screen");
    JournalLayer* dialog = JournalLayer::create("dialog");
    JournalLayer* offStage = JournalLayer::create("off");
    for (JournalLayer* layer : {screen, dialog, offStage}) layer->setKeypadEnabled(true);
    dialog->removeOnBack = true;
    m_scene->addChild(screen);
    m_scene->addChild(dialog);
    KeypadDispatcher::instance().dispatchKey(KeypadDispatcher::Key::Back);
    KeypadDispatcher::instance().dispatchKey(KeypadDispatcher::Key::Back);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"dialog:back", "screen:back", "screen:back"}));
    screen->setKeypadEnabled(false);
    EXPECT_FALSE(KeypadDispatcher::instance().isRegistered(screen));
}

TEST_F(LayerInputTest, NoTouchStartsWhileATransitionPlays)
{
    engine::Scene* next = engine::Scene::create();
    JournalLayer* layer = JournalLayer::create("next");
    layer->setTouchEnabled(true);
    next->addChild(layer);
    engine::Director::instance().replaceScene(next, engine::SceneTransition::tiledFade(1.0f));
    m_harness.stepFrame();
    ASSERT_TRUE(engine::Director::instance().isInTransition());
    TouchInjector::tap(Point(10, 10));
    EXPECT_TRUE(g_journal.empty());
    // The transition lasts one second, so 1.1 seconds carries the clock past its end and the same
    // tap now gets through.
    m_harness.stepSeconds(1.1);
    TouchInjector::tap(Point(10, 10));
    EXPECT_EQ(g_journal, (std::vector<std::string>{"next:began"}));
}

} // namespace
