/*
 * Checks how the scene manager puts content on stage: inside a lasting game frame that is reused
 * from swap to swap, or on a separate login background. Handing over content while a frame runs
 * replaces the frame's content at once and updates its section code. With no frame running, a new
 * scene is built, which takes over at the next frame step, so these tests step the engine before
 * they look at the running scene. Building a frame also starts the main tune, and a frame whose
 * files cannot be read leaves the old scene in place.
 */
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/PackageDamageNotice.h"
#include "AppShell/ScenesManager.h"
#include "Scene/Login/LoginScene.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using engine::Node;

namespace {

// Uses the package's real resources, since the frame and the login scene are built from them. The
// root is set again before each test because one test points it elsewhere.
class FrameSwapTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR); }
    void TearDown() override { engine::AudioEngine::end(); }
    // Asked for afresh each time, as the running scene changes with a frame step.
    engine::Scene* running() const { return engine::Director::instance().getRunningScene(); }
    // A feature screen: any layer that is not the hub.
    static Node* screen() { return engine::Layer::create(); }

    // Members are initialised in the order they are declared, so the engine stands before the
    // manager is fetched.
    testsupport::EngineHarness m_engine;
    ScenesManager* m_manager = ScenesManager::shareManage();
};

TEST_F(FrameSwapTest, TheFirstContentBuildsTheFrameWithTheMainTune)
{
    // Music has to be on for a tune to change at all. The login tune is put on first so that
    // finding the main tune at the end proves that building the frame started it.
    MusicUtil::shareManager()->setBackgroundVolume(0.5);
    MusicUtil::shareManager()->playLoginBackgroundMusic();
    Node* hub = MainLayer::create();
    m_manager->replaceMainSceneLayer(hub);
    m_engine.stepFrame();

    GameMainScene* frame = m_manager->getGameMainScene();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(frame, running()->getFirstChild());
    EXPECT_EQ(hub, frame->getContentLayer());
    EXPECT_EQ(frame, hub->getParent());
    // Building the frame sets no section code, even for the hub; codes come with later swaps.
    EXPECT_EQ(GameMainScene::kNoPage, frame->getSelectPage());
    EXPECT_EQ("Audio/main_background.mp3", engine::AudioEngine::instance().getBackgroundMusicFile());
}

TEST_F(FrameSwapTest, ContentSwapsSetTheSectionCode)
{
    m_manager->showWithGameBackground(screen());
    m_engine.stepFrame();
    GameMainScene* frame = m_manager->getGameMainScene();
    ASSERT_NE(nullptr, frame);
    engine::Scene* scene = running();

    // One swap: the code set by hand beforehand, the kind of content handed over, and the code
    // expected afterwards.
    struct Step {
        bool hub;
        int codeBefore;
        int codeAfter;
    };
    // The hub sets 30 whatever was there, for example 48 becomes 30. Another screen turns 30 into
    // 31 and leaves other codes alone, so 14 stays 14 and 31 stays 31.
    const Step steps[] = {
        {false, 14, 14}, // one equipment screen after another keeps the section
        {true, 14, 30},  // the hub after anything
        {false, 30, 31}, // another screen after the hub
        {false, 31, 31},
        {true, 48, 30},
    };
    // Taken while one content layer is in place. Each swap removes one layer and adds one, so the
    // total must not move; a growing number would mean old content piling up.
    const std::size_t frameChildren = frame->getChildrenCount();
    for (const Step& step : steps) {
        frame->setSelectPage(step.codeBefore);
        Node* old = frame->getContentLayer();
        Node* next = step.hub ? MainLayer::create() : screen();
        m_manager->replaceMainSceneLayerNotSetPosition(next);
        EXPECT_EQ(step.codeAfter, frame->getSelectPage());
        EXPECT_EQ(next, frame->getContentLayer());
        EXPECT_EQ(nullptr, old->getParent());
        // The old content went; the frame's own children stay.
        EXPECT_EQ(frameChildren, frame->getChildrenCount());
    }
    m_engine.stepFrame();
    // Swaps inside the frame do not replace the scene, even after a frame step.
    EXPECT_EQ(scene, running());
    // Null content is ignored and the layer in place stays.
    m_manager->replaceMainSceneLayerNotSetPosition(nullptr);
    EXPECT_NE(nullptr, frame->getContentLayer());
}

TEST_F(FrameSwapTest, TheContentKeepsThePositionItsCallerGave)
{
    m_manager->showWithGameBackground(screen());
    m_engine.stepFrame();
    Node* next = screen();
    // Set before the hand-over, so the check would fail if the swap placed the layer itself.
    next->setPosition(engine::Point(0, 95));
    m_manager->replaceMainSceneLayerNotSetPosition(next);
    EXPECT_EQ(engine::Point(0, 95), next->getPosition());
}

TEST_F(FrameSwapTest, ASwapClosesThePopUpsOfTheSceneOnlyThroughTheList)
{
    m_manager->showWithGameBackground(screen());
    m_engine.stepFrame();
    // Two nodes sit on the same scene, but just the first goes through the manager's list. The
    // swap closes listed pop-ups and must not clear the scene's other children.
    Node* popup = engine::Layer::create();
    m_manager->addSubLayer(popup);
    Node* kept = Node::create();
    running()->addChild(kept);
    m_manager->replaceMainSceneLayer(screen());
    EXPECT_EQ(nullptr, popup->getParent());
    EXPECT_EQ(running(), kept->getParent());
    EXPECT_EQ(0, m_manager->getSubLayerCount());
}

TEST_F(FrameSwapTest, OutsideTheFrameAContentBuildsANewOneWithTheMainTune)
{
    MusicUtil::shareManager()->setBackgroundVolume(0.5);
    MusicUtil::shareManager()->playLoginBackgroundMusic();
    m_manager->showBackGroundSceneWithNode(screen());
    m_engine.stepFrame();
    // The login background leaves the music as it was; it is the frame built further down that
    // changes the tune.
    EXPECT_EQ("Audio/login_background.mp3", engine::AudioEngine::instance().getBackgroundMusicFile());
    EXPECT_EQ(nullptr, m_manager->getGameMainScene());
    LoginScene* background = dynamic_cast<LoginScene*>(running()->getFirstChild());
    ASSERT_NE(nullptr, background);
    ASSERT_NE(nullptr, background->getContentNode());
    EXPECT_EQ(background, background->getContentNode()->getParent());

    Node* next = screen();
    m_manager->replaceMainSceneLayerNotSetPosition(next);
    // The switch takes effect in the next frame; until then the login scene runs.
    EXPECT_EQ(nullptr, m_manager->getGameMainScene());
    m_engine.stepFrame();
    GameMainScene* frame = m_manager->getGameMainScene();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(next, frame->getContentLayer());
    EXPECT_EQ(GameMainScene::kNoPage, frame->getSelectPage());
    EXPECT_EQ("Audio/main_background.mp3", engine::AudioEngine::instance().getBackgroundMusicFile());
}

TEST_F(FrameSwapTest, TheGameMainSceneIsOnlyARunningFirstChildFrame)
{
    EXPECT_EQ(nullptr, m_manager->getGameMainScene());
    // Three cases without a frame, each answered with null: no scene at all, a scene without
    // children, and a scene whose first child is some other layer.
    m_engine.runScene(engine::Scene::create());
    EXPECT_EQ(nullptr, m_manager->getGameMainScene());
    running()->addChild(engine::Layer::create());
    EXPECT_EQ(nullptr, m_manager->getGameMainScene());

    // Null is accepted here, unlike in a swap: the login background still appears, with no content
    // and no children.
    m_manager->showBackGroundSceneWithNode(nullptr);
    m_engine.stepFrame();
    LoginScene* background = dynamic_cast<LoginScene*>(running()->getFirstChild());
    ASSERT_NE(nullptr, background);
    EXPECT_EQ(nullptr, background->getContentNode());
    EXPECT_EQ(0u, background->getChildrenCount());
}

TEST_F(FrameSwapTest, AFrameThatDoesNotReadLeavesTheRunningScreenAndTellsThePlayer)
{
    // The scene and its layer go on stage before the resource root is broken, so there is
    // something to fall back to.
    engine::Scene* before = m_engine.runScene(engine::Scene::create());
    Node* shown = screen();
    before->addChild(shown);
    engine::FileUtils::instance().setResourceRoot("/nonexistent/");
    // Listening starts before the call, as the message is written while the frame is being built
    // or in the step after it.
    testsupport::LogCapture log;
    m_manager->showWithGameBackground(screen());
    m_engine.stepFrame();
    // An empty scene would leave nothing to press; the host's box asks to reinstall.
    EXPECT_EQ(before, running());
    EXPECT_EQ(shown, running()->getFirstChild());
    EXPECT_EQ(nullptr, m_manager->getGameMainScene());
    EXPECT_EQ(1u, log.countMentions(PackageDamageNotice::kMessage));
}

} // namespace
