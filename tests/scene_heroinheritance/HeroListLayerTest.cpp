/*
 * Tests the picker in which the player chooses who receives the inheritance: its layout, how
 * touches change the row flags, what Sure and Cancel do, and how replies, errors and leaving the
 * stage are handled. The picker is built from shared game data, so openPicker decodes an index
 * reply and then the rows before asking the manager to show it. Most checks read the row flags as
 * one string, such as "0123", and follow it from touch to touch. A choice travels as a select
 * request with giver and chosen hero, and queued refusals keep the picker on stage so that a test
 * can go on using it.
 */
#include "InheritanceFixture.h"

#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "Data/HeroInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/base/Color.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include <string>
#include <vector>

namespace {

using inheritancetest::addDetail;
using inheritancetest::addHeroRow;
using inheritancetest::indexReply;
using inheritancetest::inheritReply;

// The receiver picker as the inheritance screen opens it: giver "g1" and receiver "r2" from the
// index reply, then the rows of a hero-list reply, over the loopback game server.
class HeroListLayerTest : public InheritanceFixture {
protected:
    // Rows g1 (the giver), r2 (the receiver), h3 and h4, which has already taken an inheritance.
    static HeroInheritResponse fourRows()
    {
        // The rows carry no detail records, so the giver and receiver of the index reply decoded
        // before them stay in force.
        HeroInheritResponse rows = inheritReply(HeroInheritEnum_HeroInheritRequestType_HEROLIST);
        addHeroRow(rows, "g1");
        addHeroRow(rows, "r2");
        addHeroRow(rows, "h3");
        addHeroRow(rows, "h4", HeroInheritEnum_HeroInheritStatus_HAD_ACCEPT);
        return rows;
    }
    HeroListLayer* openPicker(const HeroInheritResponse& rows)
    {
        // The order matters: giver and receiver must be in the data when the rows are built, as
        // the flags are worked out from them.
        decode(indexReply("g1", "r2"));
        decode(rows);
        manager().showHeroList();
        return awaitPicker();
    }
    // Each row's flag, in row order: "0" giver, "1" chosen, "2" not chosen, "3" already inherited.
    static std::string flags(HeroListLayer* picker)
    {
        // A row without a cell gives "?", so a table that has not built all its rows shows up in
        // the comparison. Four rows read "0123" at the start: giver, chosen, not chosen,
        // inherited.
        std::string shown;
        for (unsigned int i = 0; i < picker->numberOfCellsInTableView(picker->getTableView()); ++i) {
            HeroInheritanceItem* item = row(picker, i);
            shown += item ? std::to_string(item->getFlag()) : "?";
        }
        return shown;
    }
    // Fits touches that just change flags; a touch that sends a request needs tapAndAwait, which
    // also waits for the reply.
    void tapRow(HeroListLayer* picker, unsigned int index)
    {
        tap(row(picker, index));
        m_engine.stepFrame();
    }
    // Taps and, when that sends, waits for the reply to be handled.
    void tapAndAwait(engine::Node* widget)
    {
        // Sending nothing is fine here, unlike in a helper that waits for a new request: with no
        // reply due, the wait ends at once. Tests have to count the requests to tell the two
        // apart.
        tap(widget);
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
    }
    void expectSelectFor(const std::string& heroIdB)
    {
        // The giver stays "g1" whatever row is chosen; the touched hero goes into the second id.
        // The check reads the latest request, so the count is asserted first.
        const HeroInheritRequest sent = lastRequest<HeroInheritRequest>(kInherit);
        EXPECT_EQ(HeroInheritEnum_HeroInheritRequestType_SELECT, sent.requesttype());
        EXPECT_EQ(HeroInheritEnum_HeroInheritTyep_LOWE, sent.inherittyep());
        EXPECT_EQ("g1", sent.heroida());
        EXPECT_EQ(heroIdB, sent.heroidb());
        EXPECT_FALSE(sent.has_pageno());
    }
};

TEST_F(HeroListLayerTest, ThePickerIsBuiltInCodeWithOneRowOf456By100PerHero)
{
    replyWith(kInherit, inheritReply(HeroInheritEnum_HeroInheritRequestType_SELECT));
    HeroListLayer* picker = openPicker(fourRows());
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(picker, HeroInheritManager::shareManager()->getHeroList());
    EXPECT_EQ(99, picker->getZOrder());
    EXPECT_TRUE(picker->isTouchEnabled());

    CUITableView* table = picker->getTableView();
    EXPECT_EQ(picker, table->getParent());
    EXPECT_EQ(4u, picker->numberOfCellsInTableView(table));
    for (unsigned int i = 0; i < 4; ++i) {
        const engine::Size size = picker->tableCellSizeForIndex(table, i);
        EXPECT_FLOAT_EQ(456.0f, size.width);
        EXPECT_FLOAT_EQ(100.0f, size.height);
    }
    // As wide as the window, 90 points lower than the background picture.
    EXPECT_FLOAT_EQ(480.0f, table->getViewSize().width);
    // 500 is the height of the background picture, which leaves 410 for the table.
    EXPECT_FLOAT_EQ(500.0f - 90.0f, table->getViewSize().height);
    EXPECT_FLOAT_EQ(10.0f, table->getPosition().x);
    EXPECT_FLOAT_EQ(165.0f, table->getPosition().y);
    EXPECT_EQ("name h3", member<engine::Label>(row(picker, 2), "m_Name")->getString());
    // The receiver of the data comes up chosen, the giver and the inherited hero with their marks.
    EXPECT_EQ("0123", flags(picker));
    // The chosen row is also the selected item from the start, so Sure works before any touch.
    EXPECT_EQ(row(picker, 1), picker->getSelectedItem());

    struct Button {
        engine::ControlButton* button;
        const char* key;
        float x;
    };
    for (const Button& b : {Button{picker->getSureButton(), "SureTitle", 130.0f}, Button{picker->getCancelButton(), "CancelTitle", 350.0f}}) {
        SCOPED_TRACE(b.key);
        ASSERT_NE(nullptr, b.button);
        // Compared with the text found under the key, and then checked for not being empty, since
        // two missing texts would be equal too.
        EXPECT_EQ(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(b.key),
                  b.button->getTitleForState(engine::kControlStateNormal));
        EXPECT_FALSE(b.button->getTitleForState(engine::kControlStateNormal).empty());
        auto* title = dynamic_cast<engine::Label*>(b.button->getTitleLabel());
        ASSERT_NE(nullptr, title);
        EXPECT_EQ("Helvatica-Bold", title->getFontName());
        EXPECT_FLOAT_EQ(28.0f, title->getFontSize());
        EXPECT_TRUE(engine::Color3B(255, 255, 0) == b.button->getTitleColorForState(engine::kControlStateNormal));
        EXPECT_FLOAT_EQ(111.0f, b.button->getPreferredSize().width);
        EXPECT_FLOAT_EQ(52.0f, b.button->getPreferredSize().height);
        EXPECT_EQ(-130, engine::TouchDispatcher::instance().getPriority(b.button));
        EXPECT_FLOAT_EQ(b.x, b.button->getPosition().x);
        EXPECT_FLOAT_EQ(120.0f, b.button->getPosition().y);
        // Pressed and disabled looks have to be set one by one on a button built in code, so both
        // are checked for being there.
        EXPECT_NE(nullptr, b.button->getBackgroundSpriteForState(engine::kControlStateHighlighted));
        EXPECT_NE(nullptr, b.button->getBackgroundSpriteForState(engine::kControlStateDisabled));
    }
    ASSERT_NE(nullptr, picker->getReturnMenu());
    EXPECT_EQ(1u, picker->getReturnMenu()->getChildren().size());
    EXPECT_EQ(500, picker->getReturnMenu()->getZOrder());
    auto* back = dynamic_cast<engine::MenuItemImage*>(picker->getReturnMenu()->getFirstChild());
    ASSERT_NE(nullptr, back);
    auto* normal = dynamic_cast<engine::Sprite*>(back->getNormalImage());
    ASSERT_NE(nullptr, normal);
    EXPECT_EQ(engine::TextureCache::instance().addImage("Texture/NEW/UI_DL_FanHui_01.png"), normal->getTexture())
        << "the return reads 返回";
    // The return button's box must end within the 480 points of the screen's width.
    EXPECT_LE(worldBoxOf(back).getMaxX(), 480.0f);
}

TEST_F(HeroListLayerTest, SureSendsTheChoiceOnlyForARowMarkedChosen)
{
    // The refusal leaves the picker open. An accepted choice would replace it with the inheritance
    // screen and end the test after the first Sure.
    replyWith(kInherit, inheritReply(HeroInheritEnum_HeroInheritRequestType_SELECT, HeroInheritEnum_HeroInheritResultType_Fail, "No"));
    HeroListLayer* picker = openPicker(fourRows());
    ASSERT_NE(nullptr, picker);

    // The data's receiver is chosen from the start.
    tapAndAwait(picker->getSureButton());
    ASSERT_EQ(1u, inheritRequests());
    expectSelectFor("r2");

    // Cancel clears the mark; Sure then sends nothing.
    tap(picker->getCancelButton());
    m_engine.stepFrame();
    EXPECT_EQ("0223", flags(picker));
    EXPECT_FALSE(member<engine::Node>(row(picker, 1), "m_SelectTure")->isVisible());
    tap(picker->getSureButton());
    ASSERT_TRUE(stepUntilRepliesHandled());
    // Still the one request from before, since no row is marked chosen.
    EXPECT_EQ(1u, inheritRequests());

    // Another row is chosen, and chosen still on a second touch.
    tapRow(picker, 2);
    EXPECT_EQ("0213", flags(picker));
    tapRow(picker, 2);
    EXPECT_EQ("0213", flags(picker));
    tapAndAwait(picker->getSureButton());
    ASSERT_EQ(2u, inheritRequests());
    expectSelectFor("h3");
}

TEST_F(HeroListLayerTest, TheGiversRowIsClearedByAFirstTouchAndChosenByASecond)
{
    replyWith(kInherit, inheritReply(HeroInheritEnum_HeroInheritRequestType_SELECT, HeroInheritEnum_HeroInheritResultType_Fail, "No"));
    HeroListLayer* picker = openPicker(fourRows());
    ASSERT_NE(nullptr, picker);

    tapRow(picker, 0);
    // The touch takes away two marks: the giver's own, and that of r2, which was chosen until now.
    // So "0123" becomes "2223" and there is nothing for Sure to send.
    EXPECT_EQ("2223", flags(picker));
    EXPECT_FALSE(member<engine::Node>(row(picker, 0), "m_SelectTure")->isVisible());
    tap(picker->getSureButton());
    ASSERT_TRUE(stepUntilRepliesHandled());
    EXPECT_EQ(0u, inheritRequests());

    // Row 0 is now an ordinary row that is not chosen, so this touch chooses it like any other and
    // gives "1223".
    tapRow(picker, 0);
    EXPECT_EQ("1223", flags(picker));
    EXPECT_TRUE(member<engine::Node>(row(picker, 0), "m_SelectTure")->isVisible());
    // The server decides on the giver as its own receiver.
    tapAndAwait(picker->getSureButton());
    ASSERT_EQ(1u, inheritRequests());
    expectSelectFor("g1");
}

TEST_F(HeroListLayerTest, ATouchOnAnInheritedRowSendsItsChoiceAtOnce)
{
    replyWith(kInherit, inheritReply(HeroInheritEnum_HeroInheritRequestType_SELECT, HeroInheritEnum_HeroInheritResultType_Fail, "No"));
    HeroListLayer* picker = openPicker(fourRows());
    ASSERT_NE(nullptr, picker);
    // No Sure follows: the touch on a row flagged as inherited sends by itself, which is why the
    // reply is awaited here and tapRow is not used.
    tapAndAwait(row(picker, 3));
    ASSERT_EQ(1u, inheritRequests());
    expectSelectFor("h4");
}

TEST_F(HeroListLayerTest, ARefusedChoiceToastsTheReasonAndReloadsTheRowsFromTheData)
{
    HeroListLayer* picker = openPicker(fourRows());
    ASSERT_NE(nullptr, picker);
    struct Case {
        const char* what;
        bool newReceiver;
        const char* flags;
    };
    // Without detail records the previous receiver stays chosen; with them the new one is.
    for (const Case& c : {Case{"no details", false, "0123"}, Case{"new receiver h3", true, "0213"}}) {
        SCOPED_TRACE(c.what);
        HeroInheritResponse refusal =
            inheritReply(HeroInheritEnum_HeroInheritRequestType_SELECT, HeroInheritEnum_HeroInheritResultType_Fail, "Not this one");
        if (c.newReceiver) {
            addDetail(refusal, "g1");
            addDetail(refusal, "h3");
        }
        replyWith(kInherit, refusal);
        tapRow(picker, 2);
        tapAndAwait(picker->getSureButton());
        EXPECT_EQ(picker, HeroInheritManager::shareManager()->getHeroList());
        // The last toast is the one of this case; the one before may not have faded yet.
        EXPECT_EQ("Not this one", testsupport::toastsOver(picker).back());
        EXPECT_EQ(c.flags, flags(picker));
        EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    }
}

TEST_F(HeroListLayerTest, RepliesOfAnotherCommandOrUnreadableContentChangeNothing)
{
    HeroListLayer* picker = openPicker(fourRows());
    ASSERT_NE(nullptr, picker);
    struct Case {
        const char* what;
        std::string reply;
    };
    // If this content were read, h3 would become the receiver, the flags would turn to "0213" and
    // "x" would be toasted. Unchanged flags therefore prove that it was not.
    HeroInheritResponse emptied = inheritReply(HeroInheritEnum_HeroInheritRequestType_SELECT, HeroInheritEnum_HeroInheritResultType_Fail, "x");
    addDetail(emptied, "g1");
    addDetail(emptied, "h3");
    const Case cases[] = {
        {"another command", testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(emptied))},
        {"unreadable content", testsupport::okReply(kInherit, "\xff\xff\xff")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyWithBytes(kInherit, c.reply);
        // Sure can send without a touch before it, because r2 is chosen from the start. Both cases
        // count on the flags staying that way.
        tapAndAwait(picker->getSureButton());
        EXPECT_TRUE(testsupport::toastsOver(picker).empty());
        EXPECT_EQ("0123", flags(picker));
        EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    }
}

TEST_F(HeroListLayerTest, ATransportErrorShowsTheMessageBoxWithItsTextOrTheTimeOutText)
{
    HeroListLayer* picker = openPicker(fourRows());
    ASSERT_NE(nullptr, picker);
    replyWithBytes(kInherit, testsupport::replyBytes(testsupport::replyHeader(kInherit, "500"), nullptr));
    // The picker reports transport errors in a message box, while a refused choice gets a toast.
    tapAndAwait(picker->getSureButton());
    WindowsTips* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("网络繁忙，请稍后重试", box->getMessageLabel()->getString());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));

    // Clears away the first box, so that the one found next can only come from the call below.
    ScenesManager::shareManage()->removeAllSubLayer();
    picker->onExecuteHttpError(-1, nullptr);
    box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("NetWork_TimeOut"),
              box->getMessageLabel()->getString());
}

TEST_F(HeroListLayerTest, AnEmptyHeroListGivesNoRowsAndSureSendsNothing)
{
    HeroListLayer* picker = openPicker(inheritReply(HeroInheritEnum_HeroInheritRequestType_HEROLIST));
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(0u, picker->numberOfCellsInTableView(picker->getTableView()));
    // No row, so no selected item: Sure and Cancel both have to cope with null here.
    EXPECT_EQ(nullptr, picker->getSelectedItem());
    tap(picker->getSureButton());
    tap(picker->getCancelButton());
    ASSERT_TRUE(stepUntilRepliesHandled());
    EXPECT_EQ(0u, inheritRequests());
}

TEST_F(HeroListLayerTest, LeavingTheStageGivesBackTheReplySlotAndTheManagerForgetsThePicker)
{
    HeroListLayer* picker = openPicker(fourRows());
    ASSERT_NE(nullptr, picker);
    // Leaves a request under way, with the picker registered to receive the reply, when the stage
    // changes.
    picker->sendSelectRequest("h3");
    HttpConnector* connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    EXPECT_EQ(picker, connector->getHttpDelegate());
    ScenesManager::shareManage()->showGameMainScene();
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, HeroInheritManager::shareManager()->getHeroList());
    // The picker has left the stage and may be gone, so its address is compared and nothing is
    // called on it.
    EXPECT_NE(static_cast<HttpDelegate*>(picker), connector->getHttpDelegate());
    // The answer to the picker's request still arrives and has to be handled without a picker to
    // take it.
    ASSERT_TRUE(stepUntilRepliesHandled());
}

} // namespace
