/*
 * Presses the hub's god head button and follows the hunt index from request to screen. A good
 * reply fills the shared god head data and puts the hunting screen into the main frame, while a
 * reply that can't be used leaves the hub in place. Replies are queued before the press, since the
 * press sends the request.
 */
#include "HubFixture.h"

#include "support/GameReplies.h"
#include "support/GodHeadReplies.h"

#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GodHead/GodHeadScene.h"

#include "engine/ui/ControlButton.h"

#include "GodHeadService.pb.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGodHead = RequestEnum_Command_GodHead;

class MainLayerGodHeadTest : public HubFixture {
protected:
    GodHeadData& godHeads() { return *GameDataManager::shareManager()->getGodHeadData(); }
    // After the hub's first frame, whose online-gift index takes the remembered command.
    void pressGodHeads(MainLayer* layer)
    {
        m_engine.stepFrame();
        tap(member<engine::ControlButton>(layer, "m_GodHeadButton"));
    }
    GodHeadScene* huntingScreen()
    {
        GameMainScene* shown = frame();
        // Yields null until the hunting screen is the content layer, which is the condition the
        // first test steps on.
        return shown ? dynamic_cast<GodHeadScene*>(shown->getContentLayer()) : nullptr;
    }
};

TEST_F(MainLayerGodHeadTest, TheGodHeadButtonAsksTheHuntIndexAndOpensTheHuntingScreen)
{
    player().guideType = -1;
    MainLayer* layer = showHub();
    ASSERT_NE(nullptr, layer);
    GodHeadResponse index = godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_HuntIndex);
    // The stone's name comes back below as the uuid of the one listed god head.
    godheadtest::addStone(index, "hunted");
    godheadtest::addPlace(index, "sea", 1);
    replyWith(kGodHead, index);

    pressGodHeads(layer);
    ASSERT_TRUE(stepUntil([&] { return huntingScreen() != nullptr; }));
    const GodHeadRequest sent = lastRequest<GodHeadRequest>(kGodHead);
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_HuntIndex, sent.requesttype());
    // The index request must not carry the one-key flag, yet its header must ask for the user
    // info.
    EXPECT_EQ(0, sent.isonekey());
    EXPECT_TRUE(lastHeader(kGodHead).needuerinfo());
    // Asserted, because the next line reads entry 0.
    ASSERT_EQ(1, godHeads().getGodHeadListSize());
    EXPECT_EQ("hunted", godHeads().getGodHeadAt(0)->uuid);
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

TEST_F(MainLayerGodHeadTest, AnUnreadableForeignOrFailedReplyKeepsTheHub)
{
    // A readable index, so in the foreign case only the command in the header is wrong.
    const std::string index =
        testsupport::contentOf(godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_HuntIndex));
    // The unreadable case has the right command and an okay header; only its content fails to
    // parse.
    expectHubKept(kGodHead, {
        {"unreadable", testsupport::okReply(kGodHead, "not a reply"), false},
        {"another command", testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_ShopService), &index),
         false},
        {"server error", testsupport::replyBytes(testsupport::replyHeader(kGodHead, "500"), nullptr), true},
    }, [this](MainLayer* layer) { pressGodHeads(layer); });
}

} // namespace
