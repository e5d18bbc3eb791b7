/*
 * Tests the frame around the main screens: its home item, highlights, draw order, tips strip and
 * clouds, and whether other layouts leave room for it. The request tests script a hero reply,
 * press home and step until the hub, a message box or a reset page appears. The layout tests read
 * screens straight from the package's files, gather their visible parts and compare rectangles in
 * screen coordinates with the strip or the bar. showFrameWithScreen gives most tests a frame
 * holding an empty layer, with no page chosen yet.
 */
#include "HubFixture.h"

#include "support/GameReplies.h"
#include "support/LayoutFiles.h"
#include "support/PackageRoot.h"

#include "Scene/CommonItem/LoadingLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUIScrollView.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The node's own rectangle on the screen.
engine::Rect screenRect(const engine::Node& node)
{
    // All four corners are converted because a scaled or turned node can swap left and right or
    // top and bottom. The result is the upright box around them. For a node 40 by 20 mirrored
    // sideways about its origin at (100, 50), the corners lie at x 100 and 60 and y 50 and 70,
    // which gives Rect(60, 50, 40, 20).
    const engine::Size& size = node.getContentSize();
    const engine::Point corners[] = {node.convertToWorldSpace(engine::Point(0, 0)),
                                     node.convertToWorldSpace(engine::Point(size.width, 0)),
                                     node.convertToWorldSpace(engine::Point(0, size.height)),
                                     node.convertToWorldSpace(engine::Point(size.width, size.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Point& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// Whether two rectangles share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b)
{
    // The comparisons are strict, so touching is no overlap: spans 0 to 10 and 10 to 20 fail at 10
    // < 10. Both axes must overlap for the result to be true.
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// The shown nodes below the node that draw something, or only its buttons and menu items.
void collectShown(engine::Node* node, bool buttonsOnly, std::vector<engine::Node*>& shown)
{
    for (engine::Node* child : node->getChildren()) {
        // A hidden child is skipped together with everything below it, even if those nodes are
        // marked visible themselves, since they are not drawn either.
        if (!child->isVisible()) continue;
        const bool button = dynamic_cast<engine::MenuItem*>(child) || dynamic_cast<engine::ControlButton*>(child);
        const engine::Size& size = child->getContentSize();
        // The conditional binds more loosely than the &&, so the size test belongs to the second
        // branch alone: with buttonsOnly set, a button of zero size is still collected. The
        // starting node itself is never added, and a parent comes before its children.
        if (buttonsOnly ? button : size.width > 0 && size.height > 0) shown.push_back(child);
        collectShown(child, buttonsOnly, shown);
    }
}

// The screen a layout file of the package builds with the engine's own node kinds, quietly.
engine::Node* readScreen(const std::string& file)
{
    // setLogSink hands back the sink it replaces. That one is put back once the file is read, so
    // the silence covers the reading alone and later tests log as before.
    const engine::LogSink previous =
        engine::setLogSink([](engine::LogPriority, const std::string&, const std::string&) {});
    engine::LayoutReader* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::createDefault());
    engine::Node* screen = reader->readNodeGraphFromFile(file);
    // The reader is released here while the node it built is returned for further use. The result
    // can be null, which callers have to check.
    reader->release();
    engine::setLogSink(previous);
    return screen;
}

class GameMainSceneTest : public HubFixture {
protected:
    // A frame around a feature screen, as after a bar item's screen opened.
    GameMainScene* showFrameWithScreen()
    {
        // The empty layer stands in the content place without belonging to a bar item, so the
        // frame starts on kNoPage and a press on home has something to load.
        ScenesManager::shareManage()->showWithGameBackground(engine::Layer::create());
        m_engine.stepFrame();
        return frame();
    }
    void pressHome(GameMainScene* shown)
    {
        // The item is tapped like a player's touch, so a box covering the bar would stop it; tests
        // that need to go past such a box call onMainMenuItemPressed directly.
        tap(member<engine::MenuItemImage>(shown, "m_MainMenuItem"));
    }
    static bool highlighted(GameMainScene* shown, const char* name)
    {
        return member<engine::Sprite>(shown, name)->isVisible();
    }
};

TEST_F(GameMainSceneTest, HomeAsksForTheLineUpWithItsLoadingTextAndItsReplyShowsTheHub)
{
    replyWith(RequestEnum_Command_Hero, lineUp({"A", "B"}));
    GameMainScene* shown = showFrameWithScreen();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(GameMainScene::kNoPage, shown->getSelectPage());

    pressHome(shown);
    // The page changes at the press, before any reply is in, and the loading layer is up
    // meanwhile. A failed or ignored reply therefore has to set the page back to kNoPage, as the
    // next two tests check.
    EXPECT_EQ(GameMainScene::kHubPage, shown->getSelectPage());
    EXPECT_NE(nullptr, dynamic_cast<LoadingLayer*>(ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag)));
    ASSERT_TRUE(stepUntil([this] { return hub() != nullptr; }));

    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    // The frame is the same object as before: the hub replaces its content and not the frame
    // around it.
    EXPECT_EQ(shown, frame());
    EXPECT_EQ(GameMainScene::kHubPage, shown->getSelectPage());
    EXPECT_TRUE(highlighted(shown, "m_MainBG"));
    for (const char* other : {"m_EquipmentBG", "m_StoreBG", "m_CliqueBG", "m_MallBG"}) {
        EXPECT_FALSE(highlighted(shown, other)) << other;
    }
    // Two heroes in the scripted line-up, "A" and "B", make two cells in the partner strip.
    EXPECT_EQ(2u, hub()->numberOfCellsInTableView(hub()->getPartnerStrip()));
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));

    // The hub is shown: home and every back-to-hub call send nothing more.
    const std::size_t sent = requestsOf(RequestEnum_Command_Hero);
    pressHome(shown);
    shown->onMainMenuItemPressed(nullptr);
    // A few frames pass before counting, so that a request sent late would be seen.
    m_engine.stepFrames(5);
    EXPECT_EQ(sent, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(GameMainSceneTest, AReplyOfAnotherCommandKeepsTheContentAndFreesTheItem)
{
    const HeroResponse reply = lineUp({"A"});
    const std::string content = testsupport::contentOf(reply);
    // The content is a valid line-up and the header alone names another command, so a hub that
    // appeared here would mean the header was not looked at.
    replyWithBytes(RequestEnum_Command_Hero,
                   testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_ShopService), &content));
    GameMainScene* shown = showFrameWithScreen();
    engine::Node* screen = shown->getContentLayer();
    pressHome(shown);
    // The return to kNoPage is the sign that the reply was handled, as neither a hub nor a message
    // box is expected to wait for.
    ASSERT_TRUE(stepUntil([&] { return shown->getSelectPage() == GameMainScene::kNoPage; }));
    EXPECT_EQ(screen, shown->getContentLayer());
    EXPECT_EQ(nullptr, shownOverHub<WindowsTips>());

    // Pressed again, home asks again.
    replyWith(RequestEnum_Command_Hero, reply);
    pressHome(shown);
    ASSERT_TRUE(stepUntil([this] { return hub() != nullptr; }));
    // One request was answered under the wrong command and one properly, which makes two.
    EXPECT_EQ(2u, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(GameMainSceneTest, AFailureShowsTheMessageBoxAndTheItemSendsAgain)
{
    // Here the header carries the right command but the code "500" and no content, so this is a
    // failure and not a foreign reply: a message box is expected, where the foreign reply shows
    // none.
    replyWithBytes(RequestEnum_Command_Hero,
                   testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_Hero, "500"), nullptr));
    GameMainScene* shown = showFrameWithScreen();
    pressHome(shown);
    ASSERT_TRUE(stepUntil([this] { return shownOverHub<WindowsTips>() != nullptr; }));
    EXPECT_EQ(GameMainScene::kNoPage, shown->getSelectPage());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));

    // The box covers the bar; the back-to-hub call of a screen asks again.
    replyWith(RequestEnum_Command_Hero, lineUp({"A"}));
    shown->onMainMenuItemPressed(nullptr);
    ASSERT_TRUE(stepUntil([this] { return hub() != nullptr; }));
    EXPECT_EQ(2u, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(GameMainSceneTest, EnteringLightsHomeAndLiftsTheBarAndBorders)
{
    GameMainScene* shown = showFrameWithScreen();
    // Positions count from 1 for home, and 5 lights m_MallBG. Lighting one puts out the one
    // before; 6 serves to show that home goes dark when another position is given.
    shown->lightOnNavigationItemAt(5);
    EXPECT_TRUE(highlighted(shown, "m_MallBG"));
    shown->lightOnNavigationItemAt(1);
    EXPECT_FALSE(highlighted(shown, "m_MallBG"));
    EXPECT_TRUE(highlighted(shown, "m_MainBG"));
    shown->lightOnNavigationItemAt(6);
    EXPECT_FALSE(highlighted(shown, "m_MainBG"));

    // The menu at 101 lies over the borders and highlights at 100, so a highlight does not hide
    // its item. The upper right piece at 90 lies below both.
    EXPECT_EQ(101, member<engine::Menu>(shown, "m_FunctionMenu")->getZOrder());
    for (const char* border : {"m_WindowsUp", "m_WIndowsLeft", "m_WindowsRight", "m_WindowsDown", "m_MainBG", "m_MallBG"}) {
        EXPECT_EQ(100, member<engine::Sprite>(shown, border)->getZOrder()) << border;
    }
    EXPECT_EQ(90, member<engine::Sprite>(shown, "m_WindowsRightUp")->getZOrder());
    // The panel starts 90 points up and is 580 high, so it spans y from 90 to 670 over the width
    // of 480.
    EXPECT_EQ(engine::Rect(0, 90, 480, 580), shown->getMainPannelRect());
}

TEST_F(GameMainSceneTest, TheTipsStripIsMadeOnceAndTwentyCloudsDriftBehindTheContent)
{
    GameMainScene* shown = showFrameWithScreen();
    CUIScrollView* tips = shown->getTipsWindow();
    ASSERT_NE(nullptr, tips);
    EXPECT_EQ(GameMainScene::kTipsZOrder, tips->getZOrder());
    EXPECT_EQ(member<engine::Node>(shown, "m_TitleRect")->getContentSize(), tips->getViewSize());
    // A second call must keep the strip that exists; the unchanged pointer below shows that no new
    // one took its place.
    shown->initTipsRollView();
    EXPECT_EQ(tips, shown->getTipsWindow());

    int clouds = 0;
    for (engine::Node* child : shown->getChildren()) {
        auto* cloud = dynamic_cast<engine::Sprite*>(child);
        // Clouds have no name to look them up by, so they are told apart by being sprites at
        // z-order 0 with exactly one running action. Giving another such sprite of the frame an
        // action would change the count.
        if (!cloud || cloud->getZOrder() != 0 || cloud->getNumberOfRunningActions() != 1) continue;
        ++clouds;
    }
    EXPECT_EQ(GameMainScene::kCloudCount, clouds);

    // Every cloud starts half its width off the left edge on one of the three heights.
    m_engine.stepFrame();
    for (engine::Node* child : shown->getChildren()) {
        auto* cloud = dynamic_cast<engine::Sprite*>(child);
        if (!cloud || cloud->getZOrder() != 0 || cloud->getNumberOfRunningActions() != 1) continue;
        const float y = cloud->getPosition().y;
        // The heights are 540, 360 and about 288. They are compared exactly, which works as long
        // as the scene multiplies by the same float factors.
        EXPECT_TRUE(y == 720 * 0.75f || y == 720 * 0.5f || y == 720 * 0.4f) << y;
        EXPECT_LT(cloud->getPosition().x, 0.0f);
    }
}

// The strip lies over every screen the frame holds: it must leave the hub's name, level and
// power readable and every screen's buttons (a close or return at the top right) free to tap.
TEST_F(GameMainSceneTest, TheTipsStripCoversNeitherThePlayersSummaryNorAnyScreensButton)
{
    // Six wide characters and a three-digit level make the labels long, which is the harder case
    // for keeping them clear of the strip.
    player().name = "云中客云中客";
    player().level = 100;
    MainLayer* layer = showHub();
    ASSERT_NE(nullptr, layer);
    CUIScrollView* tips = frame()->getTipsWindow();
    ASSERT_NE(nullptr, tips);
    const engine::Point corner = tips->convertToWorldSpace(engine::Point(0, 0));
    // The strip's rectangle uses the view size, the extent of the window itself, where screenRect
    // would take the content size.
    const engine::Rect strip(corner.x, corner.y, tips->getViewSize().width, tips->getViewSize().height);
    for (const char* name : {"m_Name", "m_Level", "m_WholePower", "m_Profession"}) {
        engine::Node* shown = member<engine::Node>(layer, name);
        ASSERT_NE(nullptr, shown) << name;
        const engine::Rect place = screenRect(*shown);
        EXPECT_FALSE(overlap(strip, place)) << name << " at " << place.getMidX() << "," << place.getMidY();
    }

    // Every screen the size of the frame, as its layout file places it; the developer tools'
    // overlays lie over scenes without the frame.
    for (const std::string& file : testsupport::layoutFilesUnder(testsupport::packageRoot())) {
        // rfind with position 0 can match at the very start alone, so this tests for a prefix
        // without searching the rest of the path.
        const bool screenOrPart = file.rfind("Layer/", 0) == 0 || file.rfind("Part/", 0) == 0;
        if (!screenOrPart || file == "Layer/DebugLayer.layout" || file == "Layer/BattleDebugLayer.layout") continue;
        engine::Node* screen = readScreen(file);
        // The screen read from a file has no parent, so its world coordinates are its own. They
        // can be compared with the strip only for a screen as large as the frame; files that give
        // no node or another size are passed over.
        if (!screen || screen->getContentSize() != frame()->getContentSize()) continue;
        std::vector<engine::Node*> buttons;
        collectShown(screen, true, buttons);
        for (engine::Node* button : buttons) {
            const engine::Rect place = screenRect(*button);
            EXPECT_FALSE(overlap(strip, place)) << file << ": a button at " << place.getMidX() << "," << place.getMidY();
        }
    }
}

// The partner screens (inheritance included) and the hero viewer keep their buttons and their
// return's box on the frame's panel, above the bar and its border.
TEST_F(GameMainSceneTest, ThePartnerScreensAndTheViewerStandAboveTheBar)
{
    GameMainScene* shown = showFrameWithScreen();
    // The top edge of the lower border is the limit: parts may touch it, as the check below allows
    // equality, but not reach under it.
    const float barTop = screenRect(*member<engine::Sprite>(shown, "m_WindowsDown")).getMaxY();
    for (const char* file : {"Layer/HuoBan_01.layout", "Layer/HuoBan_02.layout", "Layer/HuoBan_03.layout",
                             "Layer/HuoBan_04.layout", "Layer/HuoBan_07.layout", "Layer/ChaKanJueSeXinXi_01.layout"}) {
        engine::Node* screen = readScreen(file);
        ASSERT_NE(nullptr, screen) << file;
        std::vector<engine::Node*> parts;
        // With buttonsOnly off, pictures and labels are gathered as well as buttons, so a
        // decoration reaching into the bar fails the test too.
        collectShown(screen, false, parts);
        for (engine::Node* part : parts) {
            // Menus span the whole screen and draw nothing of their own.
            if (part->getContentSize() == screen->getContentSize()) continue;
            const engine::Rect place = screenRect(*part);
            EXPECT_GE(place.getMinY(), barTop) << file << ": a part at " << place.getMidX() << "," << place.getMidY();
        }
    }
}

} // namespace
