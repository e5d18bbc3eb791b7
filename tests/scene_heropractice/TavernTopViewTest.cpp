/*
 * Drives the tavern frame through its tab strip and checks the chosen tab, its icons, the requests
 * sent and the content shown. A test starts either with openPractice, which goes through the
 * navigator and lands on the practice tab, or with openOnTavernTab, which sends no practice
 * request, and then taps. The reply has to be set before the tap, since the tap sends the request.
 * A good index reply puts a practice screen under the tavern; a refusal or transport error leaves
 * a toast there and no practice screen.
 */
#include "scene_heropractice/PracticeFixture.h"

#include "support/ChildrenOf.h"
#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

class TavernTopViewTest : public PracticeFixture {
protected:
    // The tavern as the navigator makes it, on its tavern tab.
    TavernTopView* openOnTavernTab()
    {
        TavernTopView* tavern = TavernTopViewLoader::load();
        if (!tavern) return nullptr;
        ScenesManager::shareManage()->replaceMainSceneLayer(tavern);
        if (!stepUntil([] { return content<TavernTopView>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<TavernTopView>();
    }

    static engine::Sprite* tabIcon(TavernTopView* tavern, unsigned int tab)
    {
        // The cell is looked up on every call, so a test reads the icon as it stands after the
        // latest tap; a tab without a cell gives null.
        CUITableViewCell* cell = tavern->getTabTable()->cellAtIndex(tab);
        return cell ? dynamic_cast<engine::Sprite*>(cell->getFirstChild()) : nullptr;
    }
    static std::string tabImage(TavernTopView* tavern, unsigned int tab) { return imageOf(tabIcon(tavern, tab)); }
};

TEST_F(TavernTopViewTest, ShowTypeTwoChoosesThePracticeTabAsksTheIndexAndShowsThePlaces)
{
    HeroPracticeScene* places = openPractice(idlePlaces(5));
    ASSERT_NE(nullptr, places);
    TavernTopView* tavern = content<TavernTopView>();
    EXPECT_EQ(99, tavern->getZOrder());
    EXPECT_EQ(TavernTopView::kPracticeTab, tavern->getSelectedTab());
    // The chosen tab wears the _GL picture and the other two the plain one. The comparison minds
    // letter case, and tab 0 alone ends in .PNG.
    EXPECT_EQ("Texture/NEW/button_icon_DongFu_GL.png", tabImage(tavern, 2));
    EXPECT_EQ("Texture/NEW/button_icon_JiuGuan.PNG", tabImage(tavern, 0));
    EXPECT_EQ("Texture/NEW/button_icon_ShenMiShangDian.png", tabImage(tavern, 1));
    EXPECT_EQ(places->getParent(), tavern);

    // An index request carries its type and none of the three optional parts.
    const HeroPracticeRequest sent = lastPracticeRequest();
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_INDEX, sent.requesttype());
    EXPECT_FALSE(sent.has_practice());
    EXPECT_FALSE(sent.has_clearcooldowntips());
    EXPECT_FALSE(sent.has_unlockvacancytips());
    EXPECT_EQ(1u, practiceRequestCount());
}

TEST_F(TavernTopViewTest, TheStripHasThreeTabsOfAHundredPointsAlongTheContentPlace)
{
    TavernTopView* tavern = openOnTavernTab();
    ASSERT_NE(nullptr, tavern);
    CUITableView* strip = tavern->getTabTable();
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(3u, tavern->numberOfCellsInTableView(strip));
    EXPECT_EQ(engine::Size(100, 100), tavern->tableCellSizeForIndex(strip, 1));
    engine::Node* place = member<engine::Node>(tavern, "m_ContentBG");
    ASSERT_NE(nullptr, place);
    EXPECT_EQ(place->getPosition(), strip->getPosition());
    EXPECT_EQ(place->getContentSize(), strip->getViewSize());
    EXPECT_EQ(TavernTopView::kTavernTab, tavern->getSelectedTab());
    EXPECT_EQ("Texture/NEW/button_icon_JiuGuan_GL.PNG", tabImage(tavern, 0));
    EXPECT_EQ(engine::Point(0, 0), tabIcon(tavern, 0)->getAnchorPoint());
    // 3 and -1 lie just outside the tabs 0 to 2 and give null instead of a sprite.
    EXPECT_EQ(nullptr, TavernTopView::createSpriteByInd(3, false));
    EXPECT_EQ(nullptr, TavernTopView::createSpriteByInd(-1, true));
    EXPECT_EQ(0u, practiceRequestCount()) << "the tavern tab asks nothing";
}

TEST_F(TavernTopViewTest, ThePracticeTabIsDrawnChosenBeforeItsReplyAndEachTouchReplacesThePracticeScreen)
{
    TavernTopView* tavern = openOnTavernTab();
    ASSERT_NE(nullptr, tavern);
    replyWith(kPractice, idlePlaces(5));
    tap(tabIcon(tavern, 2));
    // The overlay is still up, so the reply has not been handled: the chosen tab and both icons
    // change on the touch itself.
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(TavernTopView::kPracticeTab, tavern->getSelectedTab());
    EXPECT_EQ("Texture/NEW/button_icon_DongFu_GL.png", tabImage(tavern, 2));
    EXPECT_EQ("Texture/NEW/button_icon_JiuGuan.PNG", tabImage(tavern, 0));
    ASSERT_TRUE(stepUntil([] { return practiceScreen() != nullptr && !loadingShown(); }));
    // Kept for comparing addresses; the second tap may destroy this screen.
    HeroPracticeScene* first = practiceScreen();

    tap(tabIcon(tavern, 2));
    // The null check matters: if the old screen goes before the new one comes, the result is null
    // for a while, which also differs from first.
    ASSERT_TRUE(stepUntil([&] { return practiceScreen() != first && practiceScreen() != nullptr; }));
    EXPECT_EQ(2u, practiceRequestCount());
    int shown = 0;
    for (engine::Node* child : tavern->getChildren()) shown += dynamic_cast<HeroPracticeScene*>(child) ? 1 : 0;
    EXPECT_EQ(1, shown) << "one content screen at a time";
}

TEST_F(TavernTopViewTest, ARefusedIndexToastsTheReasonAndAnotherCommandIsIgnored)
{
    TavernTopView* tavern = openOnTavernTab();
    ASSERT_NE(nullptr, tavern);
    replyWith(kPractice, refusal(HeroPracticeEnum_HeroPracticeRequestType_INDEX, "Too low"));
    pressAndAwaitReply([&] { tap(tabIcon(tavern, 2)); });
    EXPECT_EQ(std::vector<std::string>{"Too low"}, testsupport::toastsOver(tavern));
    EXPECT_EQ(nullptr, practiceScreen());
    EXPECT_EQ(TavernTopView::kPracticeTab, tavern->getSelectedTab()) << "the touched tab stays chosen";
    // Cleared so that the empty check at the end sees just what the second reply brings.
    for (PopTipsView* toast : testsupport::childrenOf<PopTipsView>(tavern)) toast->removeFromParent();

    // The content is a good index reply and the command alone is a different one, so a missing
    // screen can be put down to that.
    replyWithBytes(kPractice, testsupport::okReply(RequestEnum_Command_Store, testsupport::contentOf(idlePlaces(5))));
    pressAndAwaitReply([&] { tap(tabIcon(tavern, 2)); });
    EXPECT_EQ(nullptr, practiceScreen());
    EXPECT_TRUE(testsupport::toastsOver(tavern).empty());
}

TEST_F(TavernTopViewTest, ATransportErrorToastsItsTextOrTheTimeOutText)
{
    TavernTopView* tavern = openOnTavernTab();
    ASSERT_NE(nullptr, tavern);
    ResponseHeader noText = testsupport::replyHeader(kPractice);
    GameDataManager::shareManager()->getDataInfo()->updateResProperty(DataInfoFile::kFullLevelResKey, false);
    // The flag must be set before cases is filled, because the reply bytes are made from noText
    // there.
    noText.set_needsourcepack(true);
    const std::string timeOut = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("NetWork_TimeOut");
    ASSERT_FALSE(timeOut.empty());
    struct Case {
        const char* what;
        std::string reply;
        std::string text;
    };
    const Case cases[] = {
        {"busy server", testsupport::replyBytes(testsupport::replyHeader(kPractice, "500"), nullptr), "网络繁忙，请稍后重试"},
        {"no text", testsupport::replyBytes(noText, nullptr), timeOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyWithBytes(kPractice, c.reply);
        tap(tabIcon(tavern, 2));
        ASSERT_TRUE(stepUntil([&] {
            const std::vector<std::string> shown = testsupport::toastsOver(tavern);
            // A toast of the first case may still be up in the second, so the newest one is
            // compared; the empty check keeps back() off an empty vector.
            return !shown.empty() && shown.back() == c.text;
        }));
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(nullptr, practiceScreen());
    }
}

} // namespace
