/*
 * Checks the manager's list of pop-ups, which has to agree with what is really on stage. Adding a
 * node both lists it and makes it a child of the running scene; removing takes it off both, by
 * node, by tag, from the top or all at once. Look-ups by tag and removals act on the scene being
 * shown, while entries of a scene covered by a pushed one wait in the list until it is back.
 * Entries whose scene was replaced or that were detached by hand drop out. A closing asked too
 * early is remembered until the next frame.
 */
#include "support/EngineHarness.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

#include "AppShell/ScenesManager.h"
#include "Scene/CommonItem/LoadingLayer.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Node;

namespace {

// A pop-up with nothing to show: it closes itself as it enters the stage, before it is listed.
class ClosesOnEnter : public engine::Layer {
public:
    static ClosesOnEnter* create() { return engine::createAutoreleased<ClosesOnEnter>(); }
    void onEnter() override
    {
        // The base class goes first, so the layer has entered the stage by the time it asks to be
        // closed.
        engine::Layer::onEnter();
        ScenesManager::shareManage()->removeSubLayer(this);
    }

private:
    // The constructor is private, so the factory needs friendship to build the object, and other
    // code has to go through create().
    friend ClosesOnEnter* engine::createAutoreleased<ClosesOnEnter>();
    ClosesOnEnter() = default;
};

// Gives each test its own engine, while the manager is one shared object that outlives them.
class SubLayerListTest : public ::testing::Test {
protected:
    // A pop-up stand-in: the list only cares for nodes, their tags and parents.
    static Node* popup(int tag)
    {
        Node* node = engine::Layer::create();
        node->setTag(tag);
        return node;
    }
    engine::Scene* runNewScene() { return m_engine.runScene(engine::Scene::create()); }

    testsupport::EngineHarness m_engine;
    ScenesManager* m_manager = ScenesManager::shareManage();
};

TEST_F(SubLayerListTest, NothingIsListedBeforeTheFirstScene)
{
    // With no scene to hold it, the node is neither listed nor given a parent, and there is no top
    // to remove.
    Node* node = popup(0);
    m_manager->addSubLayer(node);
    EXPECT_EQ(0, m_manager->getSubLayerCount());
    EXPECT_EQ(nullptr, node->getParent());
    EXPECT_EQ(nullptr, m_manager->getSubLayerByTag(0));
    EXPECT_FALSE(m_manager->removeSubLayerAtTop());
}

TEST_F(SubLayerListTest, AddRemoveTopTagAndAll)
{
    engine::Scene* scene = runNewScene();
    // Two of the three share tag 5, which makes the order of look-ups visible.
    Node* first = popup(5);
    Node* second = popup(7);
    Node* third = popup(5);
    for (Node* node : {first, second, third}) m_manager->addSubLayer(node);
    EXPECT_EQ(3, m_manager->getSubLayerCount());
    EXPECT_EQ(scene, third->getParent());
    EXPECT_TRUE(third->isRunning());

    // Look-ups and removals by tag take the oldest entry.
    EXPECT_EQ(first, m_manager->getSubLayerByTag(5));
    m_manager->removeSubLayerByTag(5);
    EXPECT_EQ(nullptr, first->getParent());
    // With the first gone, the same tag now finds the third node.
    EXPECT_EQ(third, m_manager->getSubLayerByTag(5));
    EXPECT_EQ(nullptr, m_manager->getSubLayerByTag(8));

    // A new node that merely shares tag 7 with a listed one. Removal goes by the node itself, so
    // the listed one must stay; the frame step gives a postponed closing the chance to show up.
    m_manager->removeSubLayer(popup(7));
    m_engine.stepFrame();
    EXPECT_EQ(2, m_manager->getSubLayerCount());

    // The top is the entry added last, here the third node.
    EXPECT_TRUE(m_manager->removeSubLayerAtTop());
    EXPECT_EQ(nullptr, third->getParent());
    EXPECT_EQ(second, m_manager->getSubLayerByTag(7));

    Node* fourth = popup(0);
    m_manager->addSubLayer(fourth);
    // Removes an entry that is not on top: the second node lies beneath the fourth.
    m_manager->removeSubLayer(second);
    EXPECT_EQ(1, m_manager->getSubLayerCount());
    m_manager->removeAllSubLayer();
    EXPECT_EQ(0, m_manager->getSubLayerCount());
    EXPECT_EQ(nullptr, fourth->getParent());
    EXPECT_FALSE(m_manager->removeSubLayerAtTop());
    EXPECT_EQ(0u, scene->getChildrenCount());
}

TEST_F(SubLayerListTest, ListedNodesLiveAsLongAsTheyAreListedAndNoLonger)
{
    runNewScene();
    Node* node = popup(3);
    // The test's own reference keeps the node readable after the manager lets go of it.
    node->retain();
    m_manager->addSubLayer(node);
    m_engine.stepFrame();
    // Three holders: the test, the scene as parent and the list. The reference from creation was
    // given back during the frame step.
    EXPECT_EQ(3u, node->getReferenceCount());
    m_manager->removeSubLayer(node);
    m_engine.stepFrame();
    // Just the test's reference is left. A higher number would mean that the scene or the list
    // still held the node.
    EXPECT_EQ(1u, node->getReferenceCount());
    node->release();
}

TEST_F(SubLayerListTest, AReplacedSceneLeavesNoStaleEntryBehind)
{
    runNewScene();
    Node* stale = popup(ScenesManager::kLoadingTag);
    m_manager->addSubLayer(stale);
    engine::Scene* next = runNewScene();
    // The old pop-up went with its scene, although nobody removed it from the list.
    EXPECT_EQ(0, m_manager->getSubLayerCount());
    EXPECT_EQ(nullptr, m_manager->getSubLayerByTag(ScenesManager::kLoadingTag));

    // The overlay of the new scene is the one a dismissal takes.
    Node* screen = Node::create();
    next->addChild(screen);
    // Has the same tag as the stale pop-up. Tags match the oldest entry first, so a stale one left
    // in the list would be taken instead and this overlay would stay on screen.
    Node* overlay = popup(ScenesManager::kLoadingTag);
    m_manager->addSubLayer(overlay);
    m_manager->removeSubLayerByTag(ScenesManager::kLoadingTag);
    EXPECT_EQ(nullptr, overlay->getParent());
    m_manager->removeAllSubLayer();
    EXPECT_EQ(next, screen->getParent());
}

TEST_F(SubLayerListTest, APopUpRemovedByHandIsNoLongerListed)
{
    runNewScene();
    Node* kept = popup(1);
    Node* removed = popup(1);
    m_manager->addSubLayer(kept);
    m_manager->addSubLayer(removed);
    // Bypasses the manager, so the list has to notice by itself that the node lost its parent.
    removed->removeFromParent();
    EXPECT_EQ(1, m_manager->getSubLayerCount());
    // Must reach the remaining pop-up; stopping at the detached entry would leave it open.
    m_manager->removeSubLayerAtTop();
    EXPECT_EQ(nullptr, kept->getParent());
}

TEST_F(SubLayerListTest, AClosingAskedBeforeThePopUpWasShownTakesEffectNextFrame)
{
    engine::Scene* scene = runNewScene();
    Node* node = popup(4);
    // Keeps the node alive past the frame step that closes it, so its parent can still be read.
    node->retain();
    // The order is reversed on purpose: the closing comes first and is remembered. Adding still
    // puts the node on stage, and the next frame carries the closing out.
    m_manager->removeSubLayer(node);
    m_manager->addSubLayer(node);
    EXPECT_EQ(scene, node->getParent());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, node->getParent());
    EXPECT_EQ(0, m_manager->getSubLayerCount());
    node->release();

    // A node that never gets listed is left alone.
    Node* child = Node::create();
    // On stage but never listed, so the remembered request finds no entry and must not detach it.
    scene->addChild(child);
    m_manager->removeSubLayer(child);
    m_engine.stepFrame();
    EXPECT_EQ(scene, child->getParent());
}

TEST_F(SubLayerListTest, APopUpClosingAsItEntersGoesOnTheNextFrame)
{
    engine::Scene* scene = runNewScene();
    ClosesOnEnter* popup = ClosesOnEnter::create();
    popup->retain();
    // The closing is asked from inside this very call, as entering the stage comes before listing.
    // The pop-up is therefore still on the scene when the call returns.
    m_manager->addSubLayer(popup);
    EXPECT_EQ(scene, popup->getParent());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, popup->getParent());
    EXPECT_EQ(0, m_manager->getSubLayerCount());
    popup->release();
}

TEST_F(SubLayerListTest, ThePopUpsOfACoveredSceneStayListedAndCloseWhenItIsBack)
{
    engine::Scene* covered = runNewScene();
    Node* shown = popup(1);
    Node* coveredOverlay = popup(ScenesManager::kLoadingTag);
    m_manager->addSubLayer(shown);
    m_manager->addSubLayer(coveredOverlay);
    // Pushing covers the running scene without destroying it; the switch happens in the following
    // step.
    engine::Director::instance().pushScene(engine::Scene::create());
    m_engine.stepFrame();
    engine::Scene* pushed = engine::Director::instance().getRunningScene();
    ASSERT_NE(covered, pushed);

    // Tag look-ups take the overlay of the scene shown.
    EXPECT_EQ(nullptr, m_manager->getSubLayerByTag(ScenesManager::kLoadingTag));
    // The covered scene's overlay has the same tag and is older, so oldest-first alone would pick
    // it. Looking at the shown scene first makes this one the match.
    Node* overlay = popup(ScenesManager::kLoadingTag);
    m_manager->addSubLayer(overlay);
    // The count includes the two entries of the covered scene.
    EXPECT_EQ(3, m_manager->getSubLayerCount());
    m_manager->removeSubLayerByTag(ScenesManager::kLoadingTag);
    EXPECT_EQ(nullptr, overlay->getParent());
    EXPECT_EQ(covered, coveredOverlay->getParent());

    engine::Director::instance().popScene();
    m_engine.stepFrame();
    m_manager->removeSubLayerByTag(ScenesManager::kLoadingTag);
    // Being uncovered makes both old entries reachable again, by tag and by node.
    m_manager->removeSubLayer(shown);
    EXPECT_EQ(nullptr, coveredOverlay->getParent());
    EXPECT_EQ(nullptr, shown->getParent());
    EXPECT_EQ(0, m_manager->getSubLayerCount());
}

TEST_F(SubLayerListTest, ClosingPopUpsOfAPushedSceneLeavesTheCoveredScenesListed)
{
    engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
    engine::Scene* covered = runNewScene();
    Node* shown = popup(1);
    m_manager->addSubLayer(shown);
    m_manager->showLoading("covered");
    // The overlay is made inside the manager, so the tag is the way to get hold of it for the
    // later checks.
    Node* coveredOverlay = m_manager->getSubLayerByTag(ScenesManager::kLoadingTag);
    ASSERT_NE(nullptr, coveredOverlay);
    engine::Director::instance().pushScene(engine::Scene::create());
    m_engine.stepFrame();

    // The pushed screen closes its own pop-ups, top first and then all of them.
    Node* pushedFirst = popup(2);
    Node* pushedTop = popup(3);
    m_manager->addSubLayer(pushedFirst);
    m_manager->addSubLayer(pushedTop);
    EXPECT_TRUE(m_manager->removeSubLayerAtTop());
    EXPECT_EQ(nullptr, pushedTop->getParent());
    m_manager->removeAllSubLayer();
    EXPECT_EQ(nullptr, pushedFirst->getParent());
    // Two entries are still listed, but they belong to the covered scene, so there is no top to
    // close here.
    EXPECT_FALSE(m_manager->removeSubLayerAtTop());
    EXPECT_EQ(2, m_manager->getSubLayerCount());

    // Back on the covered scene, its pop-ups still close through the list.
    engine::Director::instance().popScene();
    m_engine.stepFrame();
    ASSERT_EQ(covered, coveredOverlay->getParent());
    // The overlay goes first, which leaves the older pop-up as the top entry for the next call.
    m_manager->dimissLoading();
    EXPECT_EQ(nullptr, coveredOverlay->getParent());
    EXPECT_TRUE(m_manager->removeSubLayerAtTop());
    EXPECT_EQ(nullptr, shown->getParent());
    EXPECT_EQ(0u, covered->getChildrenCount());
}

TEST_F(SubLayerListTest, ALoadingOverlayCoveredByAPushedSceneStillRemovesItselfOnceBack)
{
    engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
    engine::Scene* covered = runNewScene();
    m_manager->showLoading("covered");
    engine::Director::instance().pushScene(engine::Scene::create());
    m_engine.stepFrame();
    // Must pass over the covered overlay, or its entry would be lost while the overlay itself was
    // still on its scene.
    m_manager->removeAllSubLayer();
    engine::Director::instance().popScene();
    m_engine.stepFrame();
    ASSERT_EQ(1u, covered->getChildrenCount());
    // One second more than the overlay's own delay, so its self-removal is due; scene and list
    // must both end up empty.
    m_engine.stepSeconds(LoadingLayer::kSelfRemovalDelay + 1.0);
    EXPECT_EQ(0u, covered->getChildrenCount());
    EXPECT_EQ(0, m_manager->getSubLayerCount());
}

TEST(SubLayerListWithoutSceneTest, TheTopAndAllRemovalsStillShrinkTheList)
{
    ScenesManager* manager = ScenesManager::shareManage();
    // Held by pointer because the test has to destroy the engine midway, which the fixture's
    // member would not allow.
    auto engine = std::make_unique<testsupport::EngineHarness>();
    engine->runScene(engine::Scene::create());
    for (int tag : {1, 2, 3}) {
        Node* node = engine::Layer::create();
        node->setTag(tag);
        manager->addSubLayer(node);
    }
    // The director goes with its scenes: the entries stay listed with nothing running.
    engine.reset();
    // A new engine in which no scene has been run, so the old entries have no running scene to
    // belong to.
    testsupport::EngineHarness idle;
    ASSERT_EQ(nullptr, engine::Director::instance().getRunningScene());
    EXPECT_EQ(3, manager->getSubLayerCount());
    EXPECT_EQ(nullptr, manager->getSubLayerByTag(1));
    // Without a running scene a tag matches nothing, so the list keeps its three entries.
    manager->removeSubLayerByTag(1);
    EXPECT_EQ(3, manager->getSubLayerCount());
    // The answer is false because nothing was closed on screen, yet the entry is dropped: 3
    // becomes 2. Code that repeats this call until the list is empty has to watch the count, not
    // the answer.
    EXPECT_FALSE(manager->removeSubLayerAtTop());
    EXPECT_EQ(2, manager->getSubLayerCount());
    manager->removeAllSubLayer();
    EXPECT_EQ(0, manager->getSubLayerCount());
}

TEST_F(SubLayerListTest, CleaningTheImageCachesKeepsWhatLiveNodesUse)
{
    testsupport::TempDir dir;
    // Plain file names resolve against the resource root, so the two images are written there.
    engine::FileUtils::instance().setResourceRoot(dir.path());
    ASSERT_TRUE(testsupport::ImageFiles::writePng(dir.file("shown.png"), 2, 2));
    ASSERT_TRUE(testsupport::ImageFiles::writePng(dir.file("gone.png"), 2, 2));
    engine::Scene* scene = runNewScene();
    engine::Sprite* sprite = engine::Sprite::create("shown.png");
    ASSERT_NE(nullptr, sprite);
    scene->addChild(sprite);
    // Loaded into the cache without a node using it, unlike the first image.
    ASSERT_NE(nullptr, engine::TextureCache::instance().addImage("gone.png"));

    m_manager->cleanUICache();
    // The cache lets go of both images. The sprite holds its own reference, so its texture
    // survives and still has the written width of 2.
    EXPECT_EQ(0u, engine::TextureCache::instance().getTextureCount());
    ASSERT_NE(nullptr, sprite->getTexture());
    EXPECT_EQ(2, sprite->getTexture()->getPixelsWide());
}

} // namespace
