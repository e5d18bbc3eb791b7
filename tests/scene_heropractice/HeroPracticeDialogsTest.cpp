/*
 * Drives the two pop-ups of a practice place, the one that clears a cooldown and the one that
 * unlocks the place, from the button press to the confirmed, refused or failed reply. A test opens
 * four places, scripts the tips reply, taps the place's button through openDialog and then scripts
 * a second reply for the sure button. Checks are made on the request sent, the dialog's labels,
 * the toasts and the place state held by HeroPracticeSceneBLL. Each reply has to be scripted
 * before the tap that asks for it.
 */
#include "scene_heropractice/PracticeFixture.h"

#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneItemProObj.h"
#include "Data/HeroPracticeIndexData.h"
#include "Scene/HeroPractice/HeroPracticeCleanTime.h"
#include "Scene/HeroPractice/HeroPracticeSceneItem.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"
#include "Scene/HeroPractice/HeroPracticeUnLock.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

namespace {
namespace heropracticedialogstest {

constexpr auto kIdle = HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE;
constexpr auto kCooling = HeroPracticeEnum_HeroPracticeVacancyStateType_COOLING;
constexpr auto kLock = HeroPracticeEnum_HeroPracticeVacancyStateType_LOCK;

// Places are counted in two ways here. Widgets, placeAt and getSelectItem use an index from 0,
// while the order in requests and tips starts at 1, so the cooling place is index 1 and order 2.
class HeroPracticeDialogsTest : public PracticeFixture {
protected:
    // Places: 1 free, 2 cooling for an hour, 3 locked for a payment, 4 locked to level 40.
    HeroPracticeScene* openPlaces()
    {
        // In a row the second number is the cooldown in milliseconds, 3600000 being one hour, and
        // the last is the level that opens a locked place. The third place has level 0, so it is
        // opened by payment.
        return openPractice(indexReply({{kIdle, 0, 0, 0},
                                        {kCooling, 3600000, 10001, 0},
                                        {kLock, 0, 0, 0},
                                        {kLock, 0, 0, 40}}));
    }
    static HeroPracticeSceneItemProObj* widgets(HeroPracticeScene* screen, std::size_t index)
    {
        // The index is not checked, so it must be below the number of places the reply listed,
        // four after openPlaces.
        return screen->getPlaceItems()[index]->getWidgets();
    }
    static HeroPracticeResponse cooldownTips(int order, std::int64_t countdown, int cost)
    {
        HeroPracticeResponse reply = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD);
        ClearCooldownTips* tips = reply.mutable_clearcooldowntips();
        tips->set_order(order);
        // The countdown is in milliseconds: 3599000 is shown as 00:59:59.
        tips->set_countdown(countdown);
        tips->set_cost(cost);
        return reply;
    }
    static HeroPracticeResponse unlockTips(int order, int cost)
    {
        HeroPracticeResponse reply = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_TO_UNLOCK_VACANCY);
        reply.mutable_unlockvacancytips()->set_order(order);
        reply.mutable_unlockvacancytips()->set_cost(cost);
        return reply;
    }
    static HeroPracticeResponse confirmation(HeroPracticeEnum_HeroPracticeRequestType type, const std::string& reason)
    {
        // The confirmation is given a type and a reason but no order, so the screen has to know by
        // itself which place was confirmed.
        HeroPracticeResponse reply = practiceReply(type);
        reply.set_reason(reason);
        return reply;
    }

    // Presses the button and waits for the dialog its tips open.
    template <class Dialog>
    Dialog* openDialog(engine::ControlButton* button, const HeroPracticeResponse& tips)
    {
        replyWith(kPractice, tips);
        tap(button);
        // Waits for the dialog and for the end of the loading display, as a tap made while that is
        // up might not reach the dialog. A null result means the dialog did not come, which the
        // callers catch with ASSERT_NE.
        if (!m_engine.stepTimelessFramesUntil([] { return newestOnRunningScene<Dialog>() != nullptr && !loadingShown(); })) return nullptr;
        m_engine.stepFrame();
        return newestOnRunningScene<Dialog>();
    }
    static std::vector<std::string> sceneToasts()
    {
        return testsupport::toastsOver(engine::Director::instance().getRunningScene());
    }
};

TEST_F(HeroPracticeDialogsTest, TheCoolingButtonAsksItsPlacesTipsAndTheDialogShowsThem)
{
    HeroPracticeScene* screen = openPlaces();
    ASSERT_NE(nullptr, screen);
    auto* dialog = openDialog<HeroPracticeCleanTime>(widgets(screen, 1)->m_OnCoolingButton, cooldownTips(2, 3599000, 25));
    ASSERT_NE(nullptr, dialog);
    const HeroPracticeRequest sent = lastPracticeRequest();
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD, sent.requesttype());
    // The button of index 1 asks for order 2. The two checks after it make sure that the parts
    // belonging to other request types are left unset.
    EXPECT_EQ(2, sent.clearcooldowntips().order());
    EXPECT_FALSE(sent.has_practice());
    EXPECT_FALSE(sent.has_unlockvacancytips());
    EXPECT_EQ(1, practice().getSelectItem());
    EXPECT_EQ(screen->getPlaceItems()[1], HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneItem());
    EXPECT_EQ("00:59:59", labelText(dialog, "m_Time"));
    EXPECT_EQ("25", labelText(dialog, "m_Count"));
    // A running clock would read 00:59:57 after these two seconds.
    m_engine.stepSeconds(2.0);
    EXPECT_EQ("00:59:59", labelText(dialog, "m_Time")) << "a snapshot, not a countdown";
}

TEST_F(HeroPracticeDialogsTest, TheCoolDownDialogShowsTheTimeLeftOfTheTipsAndTheirCost)
{
    HeroPracticeScene* screen = openPlaces();
    ASSERT_NE(nullptr, screen);
    struct Case {
        std::int64_t countdown;
        int cost;
        const char* time;
        const char* count;
    };
    // The hours are not wrapped at a day: 90000000 ms / 3600000 = 25, shown as 25:00:00 and not as
    // 01:00:00. A cost of 0 is still written out.
    const Case cases[] = {
        {0, 10, "00:00:00", "10"},
        {3600000, 0, "01:00:00", "0"},
        {86400000, 5, "24:00:00", "5"},
        {90000000, 5, "25:00:00", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        // Decoding puts the tips straight into the data without a request, and it has to come
        // first because the dialog takes its texts from there when it is shown.
        ASSERT_TRUE(practice().decodeGetHeroPracticeCleanTime(testsupport::contentOf(cooldownTips(2, c.countdown, c.cost))));
        HeroPracticeSceneManager::shareManager()->showHeroPracticeCleanTime();
        auto* dialog = newestOnRunningScene<HeroPracticeCleanTime>();
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(c.time, labelText(dialog, "m_Time"));
        EXPECT_EQ(c.count, labelText(dialog, "m_Count"));
        // The pop-up is removed before the next case, so that the next lookup cannot find this
        // one.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(HeroPracticeDialogsTest, AConfirmedClearingLeavesThePlaceCoolingAtZeroToastsTheTextAndClosesEveryPopUp)
{
    HeroPracticeScene* screen = openPlaces();
    ASSERT_NE(nullptr, screen);
    auto* dialog = openDialog<HeroPracticeCleanTime>(widgets(screen, 1)->m_OnCoolingButton, cooldownTips(2, 3599000, 25));
    ASSERT_NE(nullptr, dialog);
    replyWith(kPractice, confirmation(HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_CLEAR_CD, "Cleared"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(dialog, "m_OnSureButton")); });
    const HeroPracticeRequest sent = lastPracticeRequest();
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_CLEAR_CD, sent.requesttype());
    EXPECT_EQ(2, sent.clearcooldowntips().order());
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPracticeCleanTime>());
    EXPECT_EQ(std::vector<std::string>{"Cleared"}, sceneToasts());
    // The confirmation sets the cooldown to 0 but leaves the state alone. Both checks must come
    // before the clock is stepped, since the tick is what turns the place idle.
    EXPECT_EQ(0, HeroPracticeSceneBLL::placeAt(1)->cd);
    EXPECT_EQ(kCooling, HeroPracticeSceneBLL::placeAt(1)->state);

    m_engine.stepSeconds(1.0);
    EXPECT_EQ(kIdle, HeroPracticeSceneBLL::placeAt(1)->state) << "the next tick frees it";
    EXPECT_TRUE(widgets(screen, 1)->m_OnPracticeButton->isVisible());
    EXPECT_FALSE(widgets(screen, 1)->m_OnCoolingButton->isVisible());
}

TEST_F(HeroPracticeDialogsTest, AConfirmedUnlockFreesThePlaceAtOnceAndKeepsAHiddenLabelHidden)
{
    HeroPracticeScene* screen = openPlaces();
    ASSERT_NE(nullptr, screen);
    auto* dialog = openDialog<HeroPracticeUnLock>(widgets(screen, 2)->m_OnUnLockButton, unlockTips(3, 50));
    ASSERT_NE(nullptr, dialog);
    HeroPracticeRequest sent = lastPracticeRequest();
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_TO_UNLOCK_VACANCY, sent.requesttype());
    EXPECT_EQ(3, sent.unlockvacancytips().order());
    EXPECT_FALSE(sent.has_clearcooldowntips());
    // The dialog shows the order from the tips, 3, for the place at index 2.
    EXPECT_EQ("3", labelText(dialog, "m_Place"));
    EXPECT_EQ("50", labelText(dialog, "m_Count"));

    replyWith(kPractice, confirmation(HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY, "Opened"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(dialog, "m_OnSureButton")); });
    sent = lastPracticeRequest();
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY, sent.requesttype());
    EXPECT_EQ(3, sent.unlockvacancytips().order());
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
    EXPECT_EQ(std::vector<std::string>{"Opened"}, sceneToasts());
    // Unlike the cleared cooldown, the unlock sets the state itself, so no seconds are stepped
    // before this check.
    EXPECT_EQ(kIdle, HeroPracticeSceneBLL::placeAt(2)->state);
    EXPECT_TRUE(widgets(screen, 2)->m_OnPracticeButton->isVisible());
    EXPECT_FALSE(widgets(screen, 2)->m_OnUnLockButton->isVisible());
    // This place was locked with level 0 and had no level text to show. Unlocking must not bring
    // the empty label up.
    EXPECT_FALSE(widgets(screen, 2)->m_Time->isVisible());
    // The expected text is put together from the level and the same text table the game reads, so
    // a change of wording there does not break the test.
    EXPECT_EQ("40" + GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("CopyScene_Level_Open"),
              widgets(screen, 3)->m_Time->getString())
        << "the other locked place is untouched";
}

TEST_F(HeroPracticeDialogsTest, RefusalsToastTheReasonAndAConfirmationsRefusalKeepsTheDialogOpen)
{
    HeroPracticeScene* screen = openPlaces();
    ASSERT_NE(nullptr, screen);
    replyWith(kPractice, refusal(HeroPracticeEnum_HeroPracticeRequestType_TO_UNLOCK_VACANCY, "Not yet"));
    pressAndAwaitReply([&] { tap(widgets(screen, 3)->m_OnUnLockButton); });
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPracticeUnLock>());
    EXPECT_EQ(std::vector<std::string>{"Not yet"}, sceneToasts());

    // The tips say 1000 ms while the place itself has an hour left. The two differ on purpose, so
    // that a place overwritten by its tips would show up in the cooldown check below.
    auto* dialog = openDialog<HeroPracticeCleanTime>(widgets(screen, 1)->m_OnCoolingButton, cooldownTips(2, 1000, 3));
    ASSERT_NE(nullptr, dialog);
    replyWith(kPractice, refusal(HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_CLEAR_CD, "No gold"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(dialog, "m_OnSureButton")); });
    EXPECT_EQ(dialog, newestOnRunningScene<HeroPracticeCleanTime>());
    EXPECT_EQ("No gold", sceneToasts().back());
    // Of 3600000 ms at most ten seconds may have gone, which leaves room for the ticks during the
    // steps but not for a cleared or replaced cooldown.
    EXPECT_GT(HeroPracticeSceneBLL::placeAt(1)->cd, 3590000) << "only the ticks changed it";
    EXPECT_EQ(kCooling, HeroPracticeSceneBLL::placeAt(1)->state);

    // The content is a valid clearing confirmation, but the envelope names the store command. If
    // the command were not compared, this reply would set the cooldown to 0 and close the dialog.
    replyWithBytes(kPractice, testsupport::okReply(RequestEnum_Command_Store,
                                                   testsupport::contentOf(confirmation(
                                                       HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_CLEAR_CD, "x"))));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(dialog, "m_OnSureButton")); });
    EXPECT_EQ(dialog, newestOnRunningScene<HeroPracticeCleanTime>()) << "another command is ignored";
    EXPECT_NE(0, HeroPracticeSceneBLL::placeAt(1)->cd);
}

TEST_F(HeroPracticeDialogsTest, CloseOnlyClosesAndATransportErrorToastsOverTheDialog)
{
    HeroPracticeScene* screen = openPlaces();
    ASSERT_NE(nullptr, screen);
    auto* dialog = openDialog<HeroPracticeUnLock>(widgets(screen, 2)->m_OnUnLockButton, unlockTips(3, 50));
    ASSERT_NE(nullptr, dialog);
    // The header carries the practice command with code 500 and there is no content, hence no
    // reason from the server; the toast is the client's own text.
    replyWithBytes(kPractice, testsupport::replyBytes(testsupport::replyHeader(kPractice, "500"), nullptr));
    tap(member<engine::ControlButton>(dialog, "m_OnSureButton"));
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(dialog).empty(); }));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ("网络繁忙，请稍后重试", testsupport::toastsOver(dialog).back());

    // Counted before the close button is tapped, to prove that closing sends nothing.
    const std::size_t requests = practiceRequestCount();
    engine::Menu* close = member<engine::Menu>(dialog, "m_OnCloseMenu");
    ASSERT_NE(nullptr, close);
    // The tap goes to the item inside the menu, as the menu is just its container.
    tap(close->getChildren().front());
    m_engine.stepFrames(2);
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPracticeUnLock>());
    EXPECT_EQ(requests, practiceRequestCount());
    EXPECT_EQ(kLock, HeroPracticeSceneBLL::placeAt(2)->state);
}

TEST_F(HeroPracticeDialogsTest, WithoutPlacesTheDialogKeepsItsLayoutTextsAndStillConfirmsTheSelectedPlace)
{
    // No practice screen is opened here, so index 4 points at no place. The request is built from
    // the index alone and still asks for order 5.
    practice().setSelectItem(4);
    HeroPracticeSceneManager::shareManager()->showHeroPracticeUnLock();
    auto* dialog = newestOnRunningScene<HeroPracticeUnLock>();
    ASSERT_NE(nullptr, dialog);
    m_engine.stepFrame();
    EXPECT_EQ("0", labelText(dialog, "m_Place"));
    replyWith(kPractice, confirmation(HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY, "Opened"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(dialog, "m_OnSureButton")); });
    EXPECT_EQ(5, lastPracticeRequest().unlockvacancytips().order());
    EXPECT_EQ(dialog, newestOnRunningScene<HeroPracticeUnLock>()) << "no place to open, nothing closes";
    // Even the reason of a successful reply is not toasted when there is no place to open.
    EXPECT_TRUE(sceneToasts().empty());
}

} // namespace heropracticedialogstest
} // namespace
