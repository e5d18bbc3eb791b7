/*
 * Drives the screen that holds the drug and card tabs, from the ways into it to leaving it again,
 * and checks which content it shows and which requests it sends. The drug tab needs one list
 * request; the card tab needs two in a row, the white recipes and then the card kinds, and the
 * drug screen stays up until both have been answered. The tests script replies first, tap, step
 * frames until the traffic settles, and then compare the tab state, the selected menu items and
 * the recorded requests.
 */
#include "scene_synthesis/SynthesisFixture.h"

#include "Data/MaterialData.h"
#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/Material/MaterialSubLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include "MaterialService.pb.h"

#include <gtest/gtest.h>

namespace {

using synthesistest::cardKinds;
using synthesistest::recipePage;

class SynthesisSceneTest : public SynthesisFixture {
protected:
    // The scripts every test starts from. A test that needs something else scripts the same key
    // again, which replaces the reply for later requests.
    SynthesisSceneTest()
    {
        answerList(kWhite, recipePage(kWhite, 1, 3, "w"));
        answer(kJadeIndex, kWhite, 1, cardKinds({6, 2}));
        answerList(kForce, recipePage(kForce, 1, 2, "f"));
    }

    static engine::MenuItemImage* drugTab(SynthesisScene* screen) { return member<engine::MenuItemImage>(screen, "m_OnDrugMenu"); }
    static engine::MenuItemImage* cardTab(SynthesisScene* screen) { return member<engine::MenuItemImage>(screen, "m_OnCardMenu"); }
    // Whether the drug tab is shown chosen and the card tab not, or the reverse.
    static bool drugTabShown(SynthesisScene* screen)
    {
        // The tabs are separate menu items, so both are read; checking one alone would miss two
        // selected at once.
        return drugTab(screen)->isSelected() && !cardTab(screen)->isSelected();
    }
    static bool cardTabShown(SynthesisScene* screen)
    {
        return cardTab(screen)->isSelected() && !drugTab(screen)->isSelected();
    }
    // The one content child of the screen.
    static std::size_t contentChildren(SynthesisScene* screen)
    {
        std::size_t count = 0;
        for (engine::Node* child : screen->getChildren()) {
            if (dynamic_cast<SynthesisDrugScene*>(child) || dynamic_cast<SynthesisCardScene*>(child)) ++count;
        }
        return count;
    }
    // The card tab's two requests answered: the card screen is the content.
    SynthesisCardScene* openCards(SynthesisScene* screen)
    {
        // Counts from the requests already sent, so the helper works at any point in a test.
        // Waiting for both matters because the second request goes out only after the first reply,
        // with a gap in which nothing may be in flight.
        const std::size_t before = requestsOf(kSynthesis);
        tap(cardTab(screen));
        if (!awaitSynthesisReplies(before + 2)) return nullptr;
        return screen->getCardScene();
    }
};

TEST_F(SynthesisSceneTest, TheMoreMenusButtonAsksForTheForceDrugsAndOpensTheScreenOnlyOnAList)
{
    ScenesManager::shareManage()->showMainMoreLayer();
    ASSERT_TRUE(stepUntil([] { return content<MainMoreLayer>() != nullptr; }));
    MainMoreLayer* menu = content<MainMoreLayer>();
    m_engine.stepFrame();
    answerList(kForce, recipePage(kForce, 1, 0));
    tap(member<engine::ControlButton>(menu, "m_OnSynthesisPressed"));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(awaitSynthesisReplies(1));
    EXPECT_EQ(menu, content<MainMoreLayer>()) << "a list without a recipe opens nothing";
    EXPECT_EQ(nullptr, newestOnRunningScene<WindowsTips>());
    const SythesisRequest sent = synthesisRequest(0);
    EXPECT_EQ(kIndex, sent.requesttype());
    EXPECT_EQ(kForce, sent.synthetizetype());
    EXPECT_EQ("", sent.synthesisid());
    EXPECT_EQ(1, sent.pageno());

    answerList(kForce, recipePage(kForce, 1, 2, "f"));
    // The same menu is tapped again, so the empty list must have left it usable.
    tap(member<engine::ControlButton>(menu, "m_OnSynthesisPressed"));
    ASSERT_TRUE(stepUntil([] { return content<SynthesisScene>() != nullptr; }));
    m_engine.stepFrame();
    SynthesisScene* screen = content<SynthesisScene>();
    EXPECT_EQ(engine::Point(0, 0), screen->getPosition());
    EXPECT_EQ(SynthesisScene::kDrugTab, screen->getTabState());
    EXPECT_TRUE(drugTabShown(screen));
    ASSERT_NE(nullptr, screen->getDrugScene());
    EXPECT_EQ(1u, contentChildren(screen));
    EXPECT_EQ("f0", page()->getDstAt(0)->id);
    EXPECT_FALSE(loadingShown());
}

TEST_F(SynthesisSceneTest, TheCardTabAsksForTheCardKindsOnTheNextFrameWithTheOverlayKeptUp)
{
    SynthesisScene* screen = openSynthesis(recipePage(kForce, 1, 2, "f"));
    ASSERT_NE(nullptr, screen);
    // Holding the second reply freezes the moment between the two, where the state, overlay and
    // content can be examined.
    answer(kJadeIndex, kWhite, 1, cardKinds({6, 2}), true);
    tap(cardTab(screen));
    EXPECT_TRUE(cardTabShown(screen));
    EXPECT_EQ(SynthesisScene::kCardRecipes, screen->getTabState());
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kSynthesis) == 2; }));
    const SythesisRequest recipes = synthesisRequest(0);
    EXPECT_EQ(kIndex, recipes.requesttype());
    EXPECT_EQ(kWhite, recipes.synthetizetype());
    EXPECT_EQ(1, recipes.pageno());
    const SythesisRequest kinds = synthesisRequest(1);
    EXPECT_EQ(kJadeIndex, kinds.requesttype());
    EXPECT_EQ(kWhite, kinds.synthetizetype());
    EXPECT_EQ(1, kinds.pageno());
    // The recipes came; the card kinds are held at the server.
    EXPECT_EQ(SynthesisScene::kCardKinds, screen->getTabState());
    EXPECT_TRUE(loadingShown());
    EXPECT_NE(nullptr, screen->getDrugScene()) << "the drug screen stands in meanwhile";
    // The shared page already holds the white recipes although the drug screen is still the
    // content.
    EXPECT_EQ("w0", page()->getDstAt(0)->id);

    server().releaseHeldReplies();
    ASSERT_TRUE(awaitSynthesisReplies(2));
    ASSERT_NE(nullptr, screen->getCardScene());
    EXPECT_EQ(nullptr, screen->getDrugScene());
    EXPECT_EQ(1u, contentChildren(screen));
    EXPECT_EQ(2, data().getSynthesisCardsSize());
    EXPECT_TRUE(cardTabShown(screen));
}

TEST_F(SynthesisSceneTest, TheShownDrugTabSendsNothingAndTheShownCardTabStartsOver)
{
    SynthesisScene* screen = openSynthesis(recipePage(kForce, 1, 2, "f"));
    ASSERT_NE(nullptr, screen);
    SynthesisDrugScene* first = screen->getDrugScene();
    tap(drugTab(screen));
    EXPECT_TRUE(drugTabShown(screen));
    EXPECT_TRUE(nothingSentSince(kSynthesis, 0));
    EXPECT_EQ(first, screen->getDrugScene());

    SynthesisCardScene* cards = openCards(screen);
    ASSERT_NE(nullptr, cards);
    EXPECT_EQ(SynthesisScene::kCardKinds, screen->getTabState());
    SynthesisCardScene* again = openCards(screen);
    ASSERT_NE(nullptr, again);
    EXPECT_NE(cards, again) << "a fresh card screen";
    // Two openings of two requests each, so the second opening begins at index 2.
    ASSERT_EQ(4u, requestsOf(kSynthesis));
    EXPECT_EQ(kIndex, synthesisRequest(2).requesttype());
    EXPECT_EQ(kJadeIndex, synthesisRequest(3).requesttype());

    tap(drugTab(screen));
    // From the card tab the drug tab has to fetch its list again, as the last list fetched into
    // the shared page was the white one.
    ASSERT_TRUE(awaitSynthesisReplies(5));
    EXPECT_EQ(kForce, synthesisRequest(4).synthetizetype());
    EXPECT_EQ(SynthesisScene::kDrugTab, screen->getTabState());
    ASSERT_NE(nullptr, screen->getDrugScene());
    EXPECT_EQ(nullptr, screen->getCardScene());
    EXPECT_TRUE(drugTabShown(screen));
}

TEST_F(SynthesisSceneTest, AnEmptyWhiteRecipeListLetsEitherTabAskAgain)
{
    SynthesisScene* screen = openSynthesis(recipePage(kForce, 1, 2, "f"));
    ASSERT_NE(nullptr, screen);
    answerList(kWhite, recipePage(kWhite, 1, 0));
    tap(cardTab(screen));
    // One request only: without a recipe the card kinds are not asked for.
    ASSERT_TRUE(awaitSynthesisReplies(1));
    EXPECT_FALSE(loadingShown());
    // An empty list counts as failed even though no message is shown, and either tab can ask again
    // from that state.
    EXPECT_EQ(SynthesisScene::kFailed, screen->getTabState());
    EXPECT_NE(nullptr, screen->getDrugScene());
    EXPECT_EQ(nullptr, newestOnRunningScene<WindowsTips>());

    answerList(kWhite, recipePage(kWhite, 1, 3, "w"));
    ASSERT_NE(nullptr, openCards(screen)) << "the card tab asks again";
    EXPECT_EQ(3u, requestsOf(kSynthesis));
}

TEST_F(SynthesisSceneTest, AFailureShowsItsTextAndBothTabsAskAgain)
{
    SynthesisScene* screen = openSynthesis(recipePage(kForce, 1, 2, "f"));
    ASSERT_NE(nullptr, screen);
    answerBytes(kIndex, kWhite, 1, serverError());
    tap(cardTab(screen));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(SynthesisScene::kFailed, screen->getTabState());
    EXPECT_NE("<none>", messageBoxText());
    ScenesManager::shareManage()->removeAllSubLayer();

    // The drug screen is still the content here, yet the tap sends a request, unlike a tap on the
    // shown drug tab while nothing has failed.
    tap(drugTab(screen));
    ASSERT_TRUE(awaitSynthesisReplies(2));
    EXPECT_EQ(kForce, synthesisRequest(1).synthetizetype());
    EXPECT_EQ(SynthesisScene::kDrugTab, screen->getTabState());

    // The force list now fails, so a card tab that asked for it on the way would not reach the
    // card screen.
    answerBytes(kIndex, kForce, 1, serverError());
    answerList(kWhite, recipePage(kWhite, 1, 3, "w"));
    tap(cardTab(screen));
    // Four in all: the failed white list, the force list, the white list and the card kinds.
    ASSERT_TRUE(awaitSynthesisReplies(4));
    EXPECT_EQ(kJadeIndex, synthesisRequest(3).requesttype());
    EXPECT_NE(nullptr, screen->getCardScene());
}

TEST_F(SynthesisSceneTest, AReplyOfAnotherCommandIsIgnoredWithTheOverlayKept)
{
    SynthesisScene* screen = openSynthesis(recipePage(kForce, 1, 2, "f"));
    ASSERT_NE(nullptr, screen);
    // The content is a valid white list under a different command in the header, so only the
    // command can be the reason for ignoring it.
    answerBytes(kIndex, kWhite, 1,
                testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(recipePage(kWhite, 1, 3, "w"))));
    tap(cardTab(screen));
    // awaitSynthesisReplies() would not do here, since it waits for the overlay to go and the
    // overlay is meant to stay.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kSynthesis) == 1 && !engine::HttpClient::instance().hasRequestsInFlight(); }));
    // The card kinds would be asked for on the frame after an accepted list, so two more frames
    // give a wrong acceptance time to show.
    m_engine.stepFrames(2);
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(SynthesisScene::kCardRecipes, screen->getTabState());
    EXPECT_EQ("f0", page()->getDstAt(0)->id);
    EXPECT_EQ(1u, requestsOf(kSynthesis));
}

TEST_F(SynthesisSceneTest, AMaterialThatOnlyCardsYieldOpensTheScreenOnItsCardTab)
{
    MaterialResponse places;
    places.mutable_request()->set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
    places.set_result(MaterialEnum_MaterialResultType_Success);
    PlaceToObtain* place = places.add_placetoobtain();
    place->set_desc("exchanged for cards");
    place->set_copytype(MaterialEnum_MaterialCopyType_NORMAL_COPY);
    place->set_mapid("");
    place->set_checkpointid("");
    place->set_cango(true);
    auto* materials = GameDataManager::shareManager()->getMaterialData();
    ASSERT_TRUE(materials->decodeMaterialProtoData(testsupport::contentOf(places), nullptr));
    ScenesManager::shareManage()->showGameMainScene();
    ASSERT_TRUE(stepUntil([] { return ScenesManager::shareManage()->getGameMainScene() != nullptr; }));
    ASSERT_TRUE(stepUntilRepliesHandled());
    ScenesManager::shareManage()->showMaterialSubLayer();
    m_engine.stepFrame();
    MaterialSubLayer* popup = newestOnRunningScene<MaterialSubLayer>();
    ASSERT_NE(nullptr, popup);

    answer(kJadeIndex, kWhite, 1, cardKinds({6, 2}), true);
    popup->onGetPressed(nullptr, 0);
    // No frame is stepped after the button, so the screen must already be the content when the
    // handler returns.
    SynthesisScene* screen = content<SynthesisScene>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(SynthesisScene::kCardRecipes, screen->getTabState());
    EXPECT_TRUE(cardTabShown(screen));
    EXPECT_NE(nullptr, screen->getDrugScene()) << "a drug screen stands in";
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kSynthesis) == 2; }));
    EXPECT_EQ(nullptr, newestOnRunningScene<MaterialSubLayer>());
    EXPECT_TRUE(loadingShown());
    server().releaseHeldReplies();
    ASSERT_TRUE(awaitSynthesisReplies(2));
    EXPECT_NE(nullptr, screen->getCardScene());
    EXPECT_TRUE(cardTabShown(screen));
}

TEST_F(SynthesisSceneTest, ReturnOpensTheMoreMenuAndLeavingReleasesThePagesByTheMark)
{
    struct Case {
        bool replacedBeforeOpening;
        int pagesLeft;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.replacedBeforeOpening);
        // Leaving in the second case keeps a page and only takes off the mark, so a single release
        // may not empty the data. Releasing twice gives both cases the same empty start.
        data().releaseSynthesisGoodsData();
        data().releaseSynthesisGoodsData();
        if (c.replacedBeforeOpening) {
            // Opening now decodes over an existing page; leaving then keeps one page and the mark
            // is gone, whereas with no page beforehand none is left.
            ASSERT_TRUE(data().decodeGetSynthesisListData(testsupport::contentOf(recipePage(kForce, 1, 1))));
        }
        SynthesisScene* screen = openSynthesis(recipePage(kForce, 1, 2, "f"));
        ASSERT_NE(nullptr, screen);
        // The return item is reached as the last child of the menu that holds the card tab, so the
        // order of the menu's items matters here.
        tap(member<engine::Node>(screen, "m_OnCardMenu")->getParent()->getChildren().back());
        ASSERT_TRUE(stepUntil([] { return content<MainMoreLayer>() != nullptr; }));
        EXPECT_EQ(c.pagesLeft, data().getSynthesisGoodsSize());
        EXPECT_FALSE(data().isKeptMarked());
    }
}

} // namespace
