/*
 * Drives the god-head exchange screen the way a player reaches it, from the hunting screen through
 * an ExchangeIndex reply. Each test scripts a server reply, then taps a row or calls a handler,
 * and steps the engine until the reply has been handled. It then compares the request the server
 * received with what the labels, toasts and current content show. Wallet values live in the shared
 * player data, so a test changes them there and watches whether the labels follow.
 */
#include "scene_godhead/GodHeadFixture.h"

#include "Scene/GodHead/GodHeadExchangeLayer.h"
#include "Scene/GodHead/GodHeadExchangeListItem.h"
#include "Scene/GodHead/GodHeadScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

using godheadtest::addCfg;
using godheadtest::godHeadReply;

class GodHeadExchangeLayerTest : public GodHeadFixture {
protected:
    // The exchange screen reached from the hunting screen, with offers c0.. of values 100, 110, ...
    GodHeadExchangeLayer* openExchange(int offers)
    {
        // The hunting screen is filled by decoding this reply directly, so the exchange index
        // asked for below is the first request the server sees.
        GodHeadScene* hunting = openWith<GodHeadScene>(huntIndex({"s0"}, {1, 1, 1, 1, 1}));
        if (!hunting) return nullptr;
        GodHeadResponse index = godHeadReply(GodHeadEnum_GodHeadRequestType_ExchangeIndex);
        index.set_fragment(50);
        for (int i = 0; i < offers; ++i) addCfg(index, "c" + std::to_string(i), 100 + 10 * i);
        replyWith(kGodHead, index);
        hunting->onExchangePressed(nullptr, 0);
        // The content changes only after the reply has been handled. A timeout returns null, which
        // the callers catch with ASSERT_NE.
        if (!stepUntil([] { return content<GodHeadExchangeLayer>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<GodHeadExchangeLayer>();
    }

    // Null when the table has no cell at the index or the cell's first child is of another type.
    static GodHeadExchangeListItem* row(GodHeadExchangeLayer* screen, unsigned int index)
    {
        CUITableViewCell* cell = screen->getList()->cellAtIndex(index);
        return cell ? dynamic_cast<GodHeadExchangeListItem*>(cell->getFirstChild()) : nullptr;
    }
};

TEST_F(GodHeadExchangeLayerTest, RowsShowEveryOfferTopDownAndTheLabelsTheValues)
{
    // Set before opening, because no later reply in this test could refill the labels.
    player().coupon = 4321;
    player().shenbi = 8;
    GodHeadExchangeLayer* screen = openExchange(4);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(4u, screen->numberOfCellsInTableView(screen->getList()));
    EXPECT_EQ(engine::Size(460, 100), screen->tableCellSizeForIndex(screen->getList(), 2));
    for (unsigned int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        GodHeadExchangeListItem* shown = row(screen, i);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ("c" + std::to_string(i), labelText(shown, "m_Name"));
        EXPECT_EQ("Attack+" + std::to_string(100 + 10 * i), labelText(shown, "m_PropertyAdded"));
    }
    // The y axis points up, so the earlier row must have the larger y.
    EXPECT_GT(centreOf(row(screen, 0)).y, centreOf(row(screen, 1)).y) << "row 0 at the top";
    EXPECT_EQ("4321", labelText(screen, "m_Silver"));
    EXPECT_EQ("8", labelText(screen, "m_Ingot"));
    EXPECT_EQ("50", labelText(screen, "m_Fragment"));
}

TEST_F(GodHeadExchangeLayerTest, TappingRowThreeExchangesItsOfferAndASuccessRefillsTheLabels)
{
    GodHeadExchangeLayer* screen = openExchange(5);
    ASSERT_NE(nullptr, screen);
    GodHeadResponse exchanged = godHeadReply(GodHeadEnum_GodHeadRequestType_ExchangeGodhead);
    // Differs from the 50 of the index reply, so a label reading 20 must have been refilled by
    // this reply.
    exchanged.set_fragment(20);
    exchanged.set_failreason("Exchanged");
    replyWith(kGodHead, exchanged);
    player().shenbi = 3;
    // Taken before the tap, so the index request already counted cannot satisfy the wait below.
    const std::size_t before = server().requestCount();
    tap(row(screen, 3));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before && !loadingShown(); }));
    const GodHeadRequest sent = lastGodHeadRequest();
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_ExchangeGodhead, sent.requesttype());
    EXPECT_EQ("c3", sent.godheadcfgid());
    EXPECT_TRUE(lastAskedForUserInfo());
    ASSERT_NE(nullptr, toast());
    EXPECT_EQ("Exchanged", toast()->getString());
    EXPECT_EQ("20", labelText(screen, "m_Fragment"));
    EXPECT_EQ("3", labelText(screen, "m_Ingot"));
    EXPECT_EQ(screen, content<GodHeadExchangeLayer>());
}

TEST_F(GodHeadExchangeLayerTest, AFailedExchangeOnlyToastsAndAnotherCommandIsIgnored)
{
    GodHeadExchangeLayer* screen = openExchange(2);
    ASSERT_NE(nullptr, screen);
    GodHeadResponse refused = godHeadReply(GodHeadEnum_GodHeadRequestType_ExchangeGodhead, GodHeadEnum_GodHeadResultTypeBuf_Fail);
    refused.set_failreason("Not enough fragments");
    // A refusal that was applied by mistake would turn the fragment label from 50 to 1.
    refused.set_fragment(1);
    replyWith(kGodHead, refused);
    tap(row(screen, 0));
    ASSERT_TRUE(stepUntil([&] { return toast() != nullptr; }));
    EXPECT_EQ("Not enough fragments", toast()->getString());
    EXPECT_EQ("50", labelText(screen, "m_Fragment"));
    // toast() returns the text label, so its parent is what has to go. Otherwise the null check at
    // the end would find this old toast.
    toast()->getParent()->removeFromParent();

    // The same refusal under the Store command. Had the screen handled it, its reason would rise
    // as a second toast.
    replyWithBytes(kGodHead, testsupport::okReply(RequestEnum_Command_Store, testsupport::contentOf(refused)));
    const std::size_t before = server().requestCount();
    tap(row(screen, 1));
    ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before && !loadingShown(); }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, toast());
}

TEST_F(GodHeadExchangeLayerTest, ReturnAsksTheHuntIndexAndOpensTheHuntingScreenOnlyOnASuccess)
{
    GodHeadExchangeLayer* screen = openExchange(1);
    ASSERT_NE(nullptr, screen);
    GodHeadResponse refused = godHeadReply(GodHeadEnum_GodHeadRequestType_HuntIndex, GodHeadEnum_GodHeadResultTypeBuf_Fail);
    refused.set_failreason("Busy");
    replyWith(kGodHead, refused);
    pressAndAwaitReply([&] { screen->onReturnPressed(nullptr); });
    const GodHeadRequest sent = lastGodHeadRequest();
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_HuntIndex, sent.requesttype());
    EXPECT_EQ(0, sent.isonekey());
    EXPECT_TRUE(lastAskedForUserInfo());
    EXPECT_EQ(screen, content<GodHeadExchangeLayer>());
    ASSERT_NE(nullptr, toast());
    EXPECT_EQ("Busy", toast()->getString());

    // The stone has a new uuid, so finding "back" in the holder proves that this reply was decoded
    // and the "s0" from the opening is no longer first.
    replyWith(kGodHead, huntIndex({"back"}, {1, 1, 1, 1, 1}));
    screen->onReturnPressed(nullptr);
    ASSERT_TRUE(stepUntil([] { return content<GodHeadScene>() != nullptr; }));
    EXPECT_EQ("back", data().getGodHeadAt(0)->uuid);
}

} // namespace
