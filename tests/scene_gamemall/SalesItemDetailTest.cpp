/*
 * Drives the mall's buy dialog through real taps, from opening it on a price to the server's
 * answer to a purchase. The mall is set up once for each test from a page decoded on the spot, so
 * the first shop request a test sees comes from the dialog itself. A test opens the dialog by item
 * index, moves the slider, scripts the reply and then confirms. It then reads the sent request,
 * the labels and the toasts. The mall and the last opened dialog are shared through the fixture's
 * members.
 */
#include "scene_gamemall/MallFixture.h"

#include "AppShell/ToolsUtil.h"
#include "Scene/GameMall/SalesItemDetail.h"

#include "engine/base/Retained.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr auto kBuy = ShopEnum_ShopRequestType_BUY;

// The buy dialog as an item cell's buy button opens it over the mall.
class SalesItemDetailTest : public MallFixture {
protected:
    // The mall over three items: "coupon" at 300 coupon, "shenbi" at 40 shenbi, "dear" at
    // 300,000,000 coupon, for a player with 3280 shenbi.
    void SetUp() override
    {
        // Set before the mall opens, since the refusal test later expects this very amount still
        // on the mall's label.
        player().shenbi = 3280;
        // Zero items give a page with only its echoed request and categories, so the three items
        // added next sit at indexes 0, 1 and 2.
        ShopResponse first = page(0, 1, 0);
        addItem(first, "coupon", 300, 0);
        addItem(first, "shenbi", 0, 40);
        addItem(first, "dear", 300000000, 0);
        m_Mall = openMall(first);
        // A fatal failure in SetUp keeps the test body from running, so the tests use m_Mall
        // without a check.
        ASSERT_NE(nullptr, m_Mall);
    }
    // Taps the buy button of item `index`; the dialog shown, one frame past its entering.
    SalesItemDetail* openDialog(unsigned int index)
    {
        MallListItem* item = itemAt(m_Mall, index);
        if (!item) return nullptr;
        tap(buyButtonOf(item));
        m_Dialog = newestOnRunningScene<SalesItemDetail>();
        // Runs only when a dialog came up; a null result is left to the caller's assertion.
        if (m_Dialog) m_engine.stepSeconds(0.2);
        return m_Dialog;
    }
    // The cell's one button, which the cell binds no member to.
    static engine::ControlButton* buyButtonOf(MallListItem* item)
    {
        for (engine::Node* child : item->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) return button;
        }
        return nullptr;
    }
    void press(const char* button) { tap(member<engine::ControlButton>(m_Dialog, button)); }
    // A closed dialog is still held by m_Dialog, which is why its missing parent can be read after
    // it has left the scene.
    bool dialogOpen() const { return m_Dialog && m_Dialog->getParent() != nullptr; }
    // The buy reply with the result and reason, and the player's values in its header.
    static std::string buyReply(ShopEnum_ShopResultTypeBuf result, const std::string& reason, int shenbi = 0,
                                std::int64_t coupon = 0)
    {
        ShopResponse reply;
        reply.mutable_request()->set_requesttype(kBuy);
        reply.set_result(result);
        reply.set_reason(reason);
        // The player's amounts travel in the header, not in the ShopResponse. Amounts of 0 are
        // left unset, so a refusal built with the defaults carries no new currency values.
        ResponseHeader header = testsupport::replyHeader(kShop);
        if (shenbi > 0) header.set_shenbi(shenbi);
        if (coupon > 0) header.set_coupon(coupon);
        // Needs a name of its own because replyBytes takes its address.
        const std::string content = testsupport::contentOf(reply);
        return testsupport::replyBytes(header, &content);
    }

    GameMallLayer* m_Mall = nullptr;
    engine::Retained<SalesItemDetail> m_Dialog;
};

TEST_F(SalesItemDetailTest, OpensOnOneWithTheItemsNameAndPriceAndTheSliderFromOneToTen)
{
    ASSERT_NE(nullptr, openDialog(0));
    EXPECT_EQ("name coupon", labelText(m_Dialog, "m_Name"));
    EXPECT_EQ("1", labelText(m_Dialog, "m_Count"));
    EXPECT_EQ("300  铜钱", labelText(m_Dialog, "m_Price"));
    engine::ControlSlider* slider = m_Dialog->getSlider();
    ASSERT_NE(nullptr, slider);
    EXPECT_FLOAT_EQ(1.0f, slider->getMinimumValue());
    EXPECT_FLOAT_EQ(10.0f, slider->getMaximumValue());
    EXPECT_EQ(engine::Point(120, 320), slider->getPosition());
    EXPECT_EQ(10, slider->getZOrder());
    const engine::TouchDispatcher& touches = engine::TouchDispatcher::instance();
    for (const char* button : {"m_Max", "m_Confirm", "m_Cancel"}) {
        // Compared with the dialog's own priority, not with a fixed number, so the buttons and the
        // slider have to follow when the dialog's priority changes.
        EXPECT_EQ(m_Dialog->getTouchPriority() - 1, touches.getPriority(member<engine::ControlButton>(m_Dialog, button)))
            << button;
    }
    EXPECT_EQ(m_Dialog->getTouchPriority() - 1, touches.getPriority(slider));
    // A baseline of 0 works because the mall's first page was decoded without asking the server.
    EXPECT_TRUE(nothingSentSince(kShop, 0));
}

TEST_F(SalesItemDetailTest, TheCountIsTheSlidersWholeValueAndThePriceThatManyTimesTheItemsInItsCurrency)
{
    // 3.7 is cut to 3, not rounded: 3 x 300 = 900 and 3 x 40 = 120. The last row gives 10 x
    // 300,000,000 = 3,000,000,000, which is past the signed 32-bit limit of 2,147,483,647, so the
    // total needs a wider type.
    const struct {
        unsigned int item;
        float value;
        bool max;
        const char* count;
        const char* price;
    } cases[] = {
        {0, 3.7f, false, "3", "900  铜钱"},
        {0, 1.0f, true, "10", "3000  铜钱"},
        {1, 3.7f, false, "3", "120  元宝"},
        {2, 1.0f, true, "10", "3000000000  铜钱"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        ASSERT_NE(nullptr, openDialog(c.item));
        m_Dialog->getSlider()->setValue(c.value);
        if (c.max) press("m_Max");
        EXPECT_EQ(c.count, labelText(m_Dialog, "m_Count"));
        EXPECT_EQ(c.price, labelText(m_Dialog, "m_Price"));
        // Each turn opens a dialog of its own, so this one has to be gone before the next item's
        // button is tapped.
        press("m_Cancel");
        m_engine.stepFrame();
        EXPECT_FALSE(dialogOpen());
    }
    EXPECT_TRUE(nothingSentSince(kShop, 0)) << "cancel sends nothing";
}

TEST_F(SalesItemDetailTest, APurchaseRewritesTheMallsCurrenciesAndClosesTheDialog)
{
    ASSERT_NE(nullptr, openDialog(0));
    m_Dialog->getSlider()->setValue(3.2f);
    // Scripted before the press, so that the answer is ready when the request arrives.
    replyWithBytes(kShop, buyReply(ShopEnum_ShopResultTypeBuf_SUCCESS, "购买成功", 150000, 1234567));
    pressAndAwaitReply([&] { press("m_Confirm"); });
    // Index 0 is the first shop request of the whole test. The slider's 3.2 goes out as a count of
    // 3.
    const ShopRequest sent = requestOf<ShopRequest>(kShop, 0);
    EXPECT_EQ(kBuy, sent.requesttype());
    EXPECT_EQ("coupon", sent.salesitemid());
    EXPECT_EQ(3, sent.count());
    EXPECT_TRUE(lastHeader(kShop).needuerinfo());
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ("150000", labelText(m_Mall, "m_ShenBi")) << "plain digits after a purchase";
    // The coupon goes through the unit conversion while the shenbi above does not, so the two
    // labels are expected in different forms.
    EXPECT_EQ(ToolsUtil::convertNumberToUnit(1234567), labelText(m_Mall, "m_Coupon"));
    EXPECT_EQ((std::vector<std::string>{"购买成功"}), sceneToasts());
}

// Each refusal is expected once over the dialog and once over the scene, with the mall's 3280
// shenbi untouched.
TEST_F(SalesItemDetailTest, ARefusedPurchaseIsToldTwiceAndKeepsTheDialogWithItsCount)
{
    for (const ShopEnum_ShopResultTypeBuf result :
         {ShopEnum_ShopResultTypeBuf_FAIL, ShopEnum_ShopResultTypeBuf_NO_FEE, ShopEnum_ShopResultTypeBuf_FULL_STORE}) {
        SCOPED_TRACE(result);
        ASSERT_NE(nullptr, openDialog(1));
        m_Dialog->getSlider()->setValue(4.0f);
        // The result's number makes the text differ in each turn, so a toast left from an earlier
        // refusal could not pass for this one.
        const std::string reason = "refused " + std::to_string(result);
        replyWithBytes(kShop, buyReply(result, reason));
        pressAndAwaitReply([&] { press("m_Confirm"); });
        EXPECT_TRUE(dialogOpen());
        EXPECT_EQ("4", labelText(m_Dialog, "m_Count"));
        EXPECT_EQ((std::vector<std::string>{reason}), toasts(m_Dialog));
        EXPECT_EQ((std::vector<std::string>{reason}), sceneToasts());
        EXPECT_EQ("3280", labelText(m_Mall, "m_ShenBi"));
        ScenesManager::shareManage()->removeAllSubLayer();
        // Gives the toasts time to go, since the next turn compares the scene's whole list with a
        // single reason.
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(SalesItemDetailTest, AnotherCommandsReplyShowsNothingAndAFailureItsMessageBoxOverTheOpenDialog)
{
    const struct {
        const char* name;
        std::string reply;
        bool messageBox;
    } cases[] = {
        {"another command", otherCommand(ShopResponse()), false},
        {"server error", serverError(kShop), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(nullptr, openDialog(0));
        replyWithBytes(kShop, c.reply);
        pressAndAwaitReply([&] { press("m_Confirm"); });
        EXPECT_TRUE(dialogOpen());
        EXPECT_TRUE(sceneToasts().empty());
        // The box is expected for the server error alone; the other command's reply has to leave
        // neither box nor toast.
        EXPECT_EQ(c.messageBox, newestOnRunningScene<WindowsTips>() != nullptr);
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace
