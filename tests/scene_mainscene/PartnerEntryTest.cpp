/*
 * Checks the two ways from the hub to the partner screen: the partner page, which opens on the
 * first hero, and a tap on a card of the line-up strip, which opens on that card's hero. Both ask
 * the server for the hero list and open the screen only when the answer arrives. Line-up data has
 * to be decoded before the hub is shown, and the canned reply set before the request goes out.
 */
#include "HubFixture.h"

#include "support/GameReplies.h"
#include "support/TouchInjector.h"

#include "Data/HeroPartnerDataManager.h"
#include "Scene/HeroPartner/HeroPartnerScene.h"
#include "Scene/HeroPartner/HeroPartnerSceneManager.h"
#include "Scene/UI/CUITableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PartnerEntryTest : public HubFixture {
protected:
    // Reuses the line-up reply and marks it as the answer to a list request, so the ids keep the
    // order in which they are given.
    static HeroResponse partnerList(const std::vector<std::string>& ids)
    {
        HeroResponse reply = lineUp(ids);
        reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
        return reply;
    }
    // A screen the manager holds counts only while it is running, so waiting on this waits for the
    // screen to be on the stage.
    static HeroPartnerScene* partnerScreen()
    {
        HeroPartnerScene* screen = HeroPartnerSceneManager::shareManager()->getHeroPartnerScene();
        return screen && screen->isRunning() ? screen : nullptr;
    }
};

TEST_F(PartnerEntryTest, ThePartnerPageAsksTheListAndOpensThePartnerScreenOnTheFirst)
{
    ASSERT_NE(nullptr, showHub());
    replyWith(RequestEnum_Command_Hero, partnerList({"A", "B"}));
    frame()->sendHeroPatnerRequest(0.0f);
    // The page is selected as soon as the request is sent, without waiting for the answer.
    EXPECT_EQ(GameMainScene::kPartnerPage, frame()->getSelectPage());
    ASSERT_TRUE(stepUntil([] { return partnerScreen() != nullptr; }));
    EXPECT_EQ(0, partnerScreen()->getSelectHero());
    EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    EXPECT_EQ(partnerScreen(), frame()->getContentLayer());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

// The hero request is answered with the map command. The wait for kNoPage is a real one, since
// sending has just selected the partner page.
TEST_F(PartnerEntryTest, APartnerPageReplyOfAnotherCommandFreesTheBarAndOpensNothing)
{
    ASSERT_NE(nullptr, showHub());
    replyWithBytes(RequestEnum_Command_Hero,
                   testsupport::okReply(RequestEnum_Command_MapService, testsupport::contentOf(partnerList({"A"}))));
    frame()->sendHeroPatnerRequest(0.0f);
    ASSERT_TRUE(stepUntil([&] { return frame()->getSelectPage() == GameMainScene::kNoPage; }));
    EXPECT_EQ(nullptr, partnerScreen());
}

TEST_F(PartnerEntryTest, ATapOnThePartnerCardsOpensThePartnerScreenOnTheCardShown)
{
    ASSERT_TRUE(GameDataManager::shareManager()->decodeMainScenePartnerData(testsupport::contentOf(lineUp({"A", "B", "C"}))));
    MainLayer* layer = showHub();
    ASSERT_NE(nullptr, layer);
    // The strip turned to its second page: line-up partner 1, B.
    layer->getPartnerStrip()->setContentOffset(engine::Point(-290, 0), false);
    replyWith(RequestEnum_Command_Hero, partnerList({"C", "B", "A"}));
    // The hub takes touches once its guide check has run.
    m_engine.stepFrame();
    testsupport::TouchInjector::tap(engine::Point(100, 450));
    ASSERT_TRUE(stepUntil([] { return partnerScreen() != nullptr; }));
    // B stands at index 1 both in the line-up A, B, C and in the reply C, B, A, so index and id
    // must name the same hero.
    EXPECT_EQ(1, partnerScreen()->getSelectHero());
    EXPECT_EQ("id-B", partnerScreen()->getCurrentHeroId());
}

TEST_F(PartnerEntryTest, ADraggedTouchOrOneOutsideTheCardsAsksNothing)
{
    ASSERT_TRUE(GameDataManager::shareManager()->decodeMainScenePartnerData(testsupport::contentOf(lineUp({"A"}))));
    ASSERT_NE(nullptr, showHub());
    m_engine.stepFrame();
    // Counted after the hub is up, so requests made while opening it do not matter.
    const std::size_t before = requestsOf(RequestEnum_Command_Hero);
    // The press begins on the card but moves by 10 before the release, which makes it a drag. The
    // two taps after it miss the cards, one by x and one by y.
    testsupport::TouchInjector::pressMoveRelease(engine::Point(100, 450), engine::Point(100, 460));
    testsupport::TouchInjector::tap(engine::Point(260, 450));
    testsupport::TouchInjector::tap(engine::Point(100, 299));
    // Gives a wrongly sent request a few frames to reach the server before the counts are
    // compared.
    m_engine.stepFrames(3);
    EXPECT_EQ(before, requestsOf(RequestEnum_Command_Hero));
}

} // namespace
