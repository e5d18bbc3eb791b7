/*
 * Tests the guild's soul screen, its rows and the detail dialog in which a soul is practised.
 * openSouls reaches the screen from the map, openDetail opens the dialog from a row, and the cases
 * then check labels, buttons, tabs and the requests sent. An accepted practise is followed by a
 * second request for the list, and that list refills both the rows and the dialog. Cases that need
 * both answers therefore script them by request type, while the simpler ones set one reply for the
 * next tap.
 */
#include "scene_clique/CliqueFunctionFixture.h"

#include "Business/CliqueBLL/CliqueSoulItemProObj.h"
#include "Business/CliqueBLL/CliqueSoulMenuObj.h"
#include "Business/CliqueBLL/CliqueSoulPartProObj.h"
#include "Scene/Clique/CliqueSoul.h"
#include "Scene/Clique/CliqueSoulItem.h"
#include "Scene/Clique/CliqueSoulPart.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

// One soul in short form, which soulList expands into the server's message.
struct Soul {
    std::string id;
    std::string name;
    int level;
    CliqueEnum_CliqueSoulStatusBuf status;
    // The default stays below ten thousand, so it is shown as plain digits; a case that wants the
    // shortened form passes a larger need.
    int need = 2000;
};

class CliqueSoulTest : public CliqueFunctionFixture {
protected:
    // Builds a complete list reply. With a failing result and a reason it doubles as the server's
    // refusal.
    static CliqueResponse soulList(const std::vector<Soul>& souls, int contribution = 123456,
                                   CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                                   const std::string& reason = "")
    {
        CliqueResponse response = reply(CliqueEnum_CliqueRequestType_SOUL_BUILDING, result, reason);
        for (const Soul& s : souls) {
            CliqueUserSoulBuf* soul = response.add_cliqueusersoul();
            soul->set_id(s.id);
            soul->set_name(s.name);
            soul->set_level(s.level);
            soul->set_canpra(s.status);
            soul->set_spriteid(27201);
            // Both bonuses follow from the level, so a case can predict its labels: level 3 gives
            // 30 now and 40 next.
            soul->set_currentadd(s.level * 10);
            soul->set_nextadd(s.level * 10 + 10);
            soul->set_needcontribution(s.need);
        }
        // The player's contribution travels in a user entry of its own, so it arrives even when
        // the list of souls is empty.
        response.add_cliqueuser()->set_contribution(contribution);
        return response;
    }
    static std::vector<Soul> threeSouls()
    {
        // One soul per status, so each of the three row buttons is shown by exactly one row. The
        // first needs 250000 to bring out the shortened number.
        return {{"s1", "攻击", 3, CliqueEnum_CliqueSoulStatusBuf_ENOUGH, 250000},
                {"s2", "防御", 1, CliqueEnum_CliqueSoulStatusBuf_NOTENOUGH},
                {"s3", "生命", 10, CliqueEnum_CliqueSoulStatusBuf_FULL_LEVEL}};
    }
    // The soul screen on its magic souls, reached from the map as a player reaches it.
    CliqueSoul* openSouls(const std::vector<Soul>& souls = threeSouls())
    {
        CliqueIndexScene* map = openMap();
        if (!map) return nullptr;
        // Scripted once the map is up, so that it answers the tap on the pavilion.
        replyWith(kClique, soulList(souls));
        tap(member<engine::MenuItemImage>(map, "m_CliquePavilionItem"));
        return awaitContent<CliqueSoul>();
    }
    static CliqueSoulItem* rowOf(CliqueSoul* screen, unsigned int index)
    {
        CUITableViewCell* cell = screen->getTableView() ? screen->getTableView()->cellAtIndex(index) : nullptr;
        // The row is the first child of its table cell. Null comes back when there is no table, no
        // cell at that index, or a child of another type.
        return cell ? dynamic_cast<CliqueSoulItem*>(cell->getFirstChild()) : nullptr;
    }
    static bool tabSelected(CliqueSoul* screen, const char* name)
    {
        engine::MenuItemImage* tab = member<engine::MenuItemImage>(screen, name);
        // A missing tab counts as not selected, so a false result alone does not prove the tab is
        // there; the cases pair it with a true one for the other tab.
        return tab && tab->isSelected();
    }
    // Which of the not-open, soul and full buttons show.
    static std::string buttonsShown(engine::Ref* owner)
    {
        std::string shown;
        for (const char* name : {"m_OnNotOpenButton", "m_OnSoulButton", "m_OnFullButton"}) {
            engine::ControlButton* button = member<engine::ControlButton>(owner, name);
            // One digit per button in the order above, so "010" means that only m_OnSoulButton
            // shows. A missing button reads as 0. Rows and the detail use the same member names,
            // so this serves both.
            shown += button && button->isVisible() ? "1" : "0";
        }
        return shown;
    }
    // The detail dialog a row's button opened.
    CliqueSoulPart* openDetail(CliqueSoul* screen, unsigned int index, const char* button = "m_OnSoulButton")
    {
        CliqueSoulItem* row = rowOf(screen, index);
        if (!row) return nullptr;
        tap(member<engine::ControlButton>(row, button));
        // The frame lets the tap take effect before the dialog is looked up. Null is a valid
        // outcome too: it is how a case sees that a button opens nothing.
        m_engine.stepFrame();
        return newestOnRunningScene<CliqueSoulPart>();
    }
    void tapTab(CliqueSoul* screen, const char* name) { tap(member<engine::MenuItemImage>(screen, name)); }
};

TEST_F(CliqueSoulTest, ThePavilionShowsTheMagicSoulsWithOneButtonByStateAndThePlainContribution)
{
    CliqueSoul* screen = openSouls();
    ASSERT_NE(nullptr, screen);
    // The pavilion's request is expected to be the first guild request on record.
    const CliqueRequest sent = requestOf<CliqueRequest>(kClique, 0);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_SOUL_BUILDING, sent.requesttype());
    EXPECT_EQ(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, sent.soulbuildingtype());
    EXPECT_EQ(99, screen->getZOrder());
    EXPECT_TRUE(tabSelected(screen, "m_OnMagicMenu"));
    EXPECT_FALSE(tabSelected(screen, "m_OnKnackMenu"));
    // The screen shows the contribution in full, unlike the needs in the rows and the amounts in
    // the detail.
    EXPECT_EQ("123456", labelText(screen, "m_Contribution"));
    struct Case {
        unsigned int index;
        std::string name, level, current, next, need, buttons;
    };
    // The unit stands for ten thousand: a need of 250000 reads as 25 followed by the unit, while
    // 2000 stays in digits.
    const std::string unit = text("ToolsUtil_Coupion_Name_One");
    for (const Case& c : {Case {0, "攻击", "Lv.3", "+30", "+40", "25" + unit, "010"},
                          Case {1, "防御", "Lv.1", "+10", "+20", "2000", "100"},
                          Case {2, "生命", "Lv.10", "+100", "+110", "2000", "001"}}) {
        SCOPED_TRACE(c.index);
        CliqueSoulItem* row = rowOf(screen, c.index);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.name, labelText(row, "m_TypeName"));
        EXPECT_EQ(c.level, labelText(row, "m_Level"));
        EXPECT_EQ(c.current, labelText(row, "m_CurrentAdd"));
        EXPECT_EQ(c.next, labelText(row, "m_NextAdd"));
        EXPECT_EQ(c.need, labelText(row, "m_Contribution"));
        EXPECT_EQ(c.buttons, buttonsShown(row));
    }
}

TEST_F(CliqueSoulTest, ATabShowsItsKindOnlyOnceTheServerGivesItsList)
{
    CliqueSoul* screen = openSouls();
    ASSERT_NE(nullptr, screen);
    // The refusal carries an empty list and a contribution of 10, and its list must not replace
    // the souls on show.
    replyWith(kClique, soulList({}, 10, CliqueEnum_CliqueResulttType_FAIL, "武魂殿尚未建成"));
    bool overlay = false;
    const CliqueRequest refused = sentBy([&] {
        tapTab(screen, "m_OnKnackMenu");
        // Read inside the recording, straight after the tap, since the overlay goes once the
        // refusal is handled.
        overlay = loadingShown();
    });
    EXPECT_TRUE(overlay);
    EXPECT_EQ(CliqueEnum_CliqueSoulBuildingBuf_KNACK_TYPE, refused.soulbuildingtype());
    ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
    EXPECT_EQ(std::vector<std::string>{"武魂殿尚未建成"}, sceneToasts());
    // The selection must follow the kind on show and not the tap, so the magic tab stays selected
    // after the refusal.
    EXPECT_TRUE(tabSelected(screen, "m_OnMagicMenu"));
    EXPECT_FALSE(tabSelected(screen, "m_OnKnackMenu"));
    EXPECT_EQ(Clique_Soul_Magic_Index, screen->getShownKind());
    EXPECT_EQ("攻击", labelText(rowOf(screen, 0), "m_TypeName"));

    // A practise after the refused tab refreshes the magic souls still shown.
    CliqueSoulPart* detail = openDetail(screen, 0);
    ASSERT_NE(nullptr, detail);
    // One tap on practise causes two requests, so a single scripted reply would not do: the first
    // asks to practise, the second fetches the list again.
    answerByType({{CliqueEnum_CliqueRequestType_SOUL_PRA, reply(CliqueEnum_CliqueRequestType_SOUL_PRA)},
                  {CliqueEnum_CliqueRequestType_SOUL_BUILDING, soulList(threeSouls())}});
    const std::size_t before = requestsOf(kClique);
    tap(member<engine::ControlButton>(detail, "m_OnSoulButton"));
    // Position `before` is the practise and `before + 1` the list. The list must be asked for as
    // magic, although the knack tab was the last one tapped.
    EXPECT_EQ(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, requestOf<CliqueRequest>(kClique, before + 1).soulbuildingtype());
    ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
    // The detail's first menu item closes it, and the frame after that lets it go before the tab
    // behind it is tapped.
    tap(menuItemsOf(detail).at(0));
    m_engine.stepFrame();

    answerByType({{CliqueEnum_CliqueRequestType_SOUL_BUILDING,
                   soulList({{"k1", "暴击", 2, CliqueEnum_CliqueSoulStatusBuf_ENOUGH}}, 99)}});
    pressAndAwaitReply([&] { tapTab(screen, "m_OnKnackMenu"); });
    EXPECT_TRUE(tabSelected(screen, "m_OnKnackMenu"));
    EXPECT_FALSE(tabSelected(screen, "m_OnMagicMenu"));
    EXPECT_EQ(Clique_Soul_Knack_Index, screen->getShownKind());
    // The table held three magic souls, so a count of one shows that it now reads the new kind's
    // list.
    EXPECT_EQ(1u, screen->numberOfCellsInTableView(screen->getTableView()));
    EXPECT_EQ("暴击", labelText(rowOf(screen, 0), "m_TypeName"));
    EXPECT_EQ("99", labelText(screen, "m_Contribution"));
}

TEST_F(CliqueSoulTest, AnotherKindsListKeepsTheScrollOffsetAndAnEmptyListShowsNoRows)
{
    // Eight rows of each kind, twice the frame's height.
    auto eight = [](const std::string& prefix) {
        // The prefix goes into both id and name, so a row's label tells which kind it was filled
        // from.
        std::vector<Soul> souls;
        for (int i = 0; i < 8; ++i) {
            const std::string name = prefix + std::to_string(i);
            souls.push_back({name, name, 1, CliqueEnum_CliqueSoulStatusBuf_ENOUGH});
        }
        return souls;
    };
    CliqueSoul* screen = openSouls(eight("magic"));
    ASSERT_NE(nullptr, screen);
    CUITableView* table = screen->getTableView();
    ASSERT_NE(nullptr, table);
    // Set without animation, so the offset is in force at once and can be compared after the
    // reload.
    table->setContentOffset(engine::Point(0.0f, -210.0f), false);
    answerByType({{CliqueEnum_CliqueRequestType_SOUL_BUILDING, soulList(eight("knack"), 77)}});
    pressAndAwaitReply([&] { tapTab(screen, "m_OnKnackMenu"); });
    EXPECT_EQ(Clique_Soul_Knack_Index, screen->getShownKind());
    EXPECT_FLOAT_EQ(-210.0f, table->getContentOffset().y);
    // The fourth row must carry the new kind's name: the offset is kept, but the cells are filled
    // anew.
    EXPECT_EQ("knack3", labelText(rowOf(screen, 3), "m_TypeName"));

    // This empty list is a success, unlike the refused one in the tab case, so it is taken over:
    // no rows remain and the contribution changes to 88.
    answerByType({{CliqueEnum_CliqueRequestType_SOUL_BUILDING, soulList({}, 88)}});
    pressAndAwaitReply([&] { tapTab(screen, "m_OnMagicMenu"); });
    EXPECT_EQ(0u, screen->numberOfCellsInTableView(table));
    EXPECT_EQ("88", labelText(screen, "m_Contribution"));
}

TEST_F(CliqueSoulTest, BothRowButtonsOpenTheDetailNamedAndInUnits)
{
    CliqueSoul* screen = openSouls();
    ASSERT_NE(nullptr, screen);
    const std::string unit = text("ToolsUtil_Coupion_Name_One");
    struct Case {
        unsigned int index;
        const char* button;
        std::string current, need, buttons;
    };
    // The detail joins the soul's name and its current bonus in one label, where the row keeps
    // them apart.
    for (const Case& c : {Case {0, "m_OnSoulButton", "攻击+30", "25" + unit, "010"},
                          Case {1, "m_OnNotOpenButton", "防御+10", "2000", "100"}}) {
        SCOPED_TRACE(c.index);
        CliqueSoulPart* detail = openDetail(screen, c.index, c.button);
        ASSERT_NE(nullptr, detail);
        EXPECT_EQ(detail, CliqueSceneManager::shareManager()->getCliqueSoulPart());
        EXPECT_EQ(c.current, labelText(detail, "m_CurrentAdd"));
        EXPECT_EQ(c.need, labelText(detail, "m_NeedContribution"));
        // 123456 becomes 12 units: whole ten-thousands are kept and the remaining 3456 is dropped,
        // not rounded.
        EXPECT_EQ("12" + unit, labelText(detail, "m_CanUseContribution"));
        EXPECT_EQ(c.buttons, buttonsShown(detail));
        // The dialog must hold the id of the soul in the tapped row, since a later refill looks
        // the soul up by it.
        EXPECT_EQ(threeSouls()[c.index].id, detail->getSoulId());
        tap(menuItemsOf(detail).at(0));
        // The dialog has to leave the scene first; one more frame is then stepped before the
        // manager's pointer is expected to be null, and the next round opens a new dialog.
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<CliqueSoulPart>() == nullptr; }));
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, CliqueSceneManager::shareManager()->getCliqueSoulPart());
    }
}

TEST_F(CliqueSoulTest, AnAcceptedPractiseKeepsTheOverlayAndRefillsTheDetailByItsSoul)
{
    CliqueSoul* screen = openSouls();
    ASSERT_NE(nullptr, screen);
    CliqueSoulPart* detail = openDetail(screen, 0);
    ASSERT_NE(nullptr, detail);
    // The practised soul comes back second, at level 4 and short of contribution now.
    std::vector<Soul> after = {{"s2", "防御", 1, CliqueEnum_CliqueSoulStatusBuf_NOTENOUGH},
                               {"s1", "攻击", 4, CliqueEnum_CliqueSoulStatusBuf_NOTENOUGH, 300000}};
    testsupport::ScriptedReply practised;
    practised.body = bytesOf(reply(CliqueEnum_CliqueRequestType_SOUL_PRA));
    testsupport::ScriptedReply list;
    list.body = bytesOf(soulList(after, 5000));
    // Holding the list back opens a gap between the two replies in which the overlay can be
    // checked.
    list.held = true;
    // The replies are captured by value, so the responder has its own copies for as long as the
    // server keeps it.
    server().setResponder([practised, list](const testsupport::GameRequest& request) {
        CliqueRequest sent;
        sent.ParseFromString(request.content());
        return sent.requesttype() == CliqueEnum_CliqueRequestType_SOUL_PRA ? practised : list;
    });
    const std::size_t before = requestsOf(kClique);
    tap(member<engine::ControlButton>(detail, "m_OnSoulButton"));
    // The practise names its soul by id, not by its place in the list.
    const CliqueRequest sent = requestOf<CliqueRequest>(kClique, before);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_SOUL_PRA, sent.requesttype());
    EXPECT_EQ("s1", sent.id());
    const CliqueRequest again = requestOf<CliqueRequest>(kClique, before + 1);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_SOUL_BUILDING, again.requesttype());
    EXPECT_EQ(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, again.soulbuildingtype());
    EXPECT_TRUE(loadingShown()) << "the practise's overlay waits for the list";
    // The list is handled from here on, and the overlay may come down.
    server().releaseHeldReplies();
    ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
    m_engine.stepFrame();
    EXPECT_EQ("Lv.4", labelText(detail, "m_Level"));
    // The button follows the new status: "010" before the practise, "100" now that the
    // contribution falls short.
    EXPECT_EQ("100", buttonsShown(detail));
    // 5000 is less than one unit, so the detail shows it in full, just like the screen does.
    EXPECT_EQ("5000", labelText(detail, "m_CanUseContribution"));
    // The practised soul sits in the second row now, so the row's buttons are read there.
    EXPECT_EQ("100", buttonsShown(rowOf(screen, 1)));
    EXPECT_EQ("5000", labelText(screen, "m_Contribution"));
}

TEST_F(CliqueSoulTest, AGoneSoulARefusedPractiseAndAStaleIndexLeaveTheDetail)
{
    CliqueSoul* screen = openSouls();
    ASSERT_NE(nullptr, screen);
    CliqueSoulPart* detail = openDetail(screen, 2, "m_OnFullButton");
    EXPECT_EQ(nullptr, detail) << "the full button opens nothing";
    // The dialog is opened on the second soul, so it keeps index 1; the last step of this case
    // depends on that.
    detail = openDetail(screen, 1, "m_OnNotOpenButton");
    ASSERT_NE(nullptr, detail);

    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_SOUL_PRA, CliqueEnum_CliqueResulttType_FAIL, "贡献不足"));
    // The not-open button in the detail sends a practise as well; it is the server that turns it
    // down.
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(detail, "m_OnNotOpenButton")); });
    EXPECT_EQ(std::vector<std::string>{"贡献不足"}, sceneToasts());
    EXPECT_EQ("Lv.1", labelText(detail, "m_Level"));

    // The practise is taken, but the list that follows no longer holds the soul: old values stay.
    answerByType({{CliqueEnum_CliqueRequestType_SOUL_PRA, reply(CliqueEnum_CliqueRequestType_SOUL_PRA)},
                  {CliqueEnum_CliqueRequestType_SOUL_BUILDING,
                   soulList({{"s9", "闪避", 7, CliqueEnum_CliqueSoulStatusBuf_ENOUGH}})}});
    const std::size_t before = requestsOf(kClique);
    tap(member<engine::ControlButton>(detail, "m_OnNotOpenButton"));
    // Both conditions are needed: the count shows that practise and list were sent, the hidden
    // overlay that the list has been handled.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kClique) == before + 2 && !loadingShown(); }));
    m_engine.stepFrame();
    EXPECT_EQ("防御", labelText(detail, "m_TypeName"));
    EXPECT_EQ("Lv.1", labelText(detail, "m_Level"));
    // The screen behind takes the new list even though the dialog found no soul to refill from.
    EXPECT_EQ("闪避", labelText(rowOf(screen, 0), "m_TypeName"));

    // The list is shorter than the kept index now: nothing is sent.
    EXPECT_EQ(1, detail->getIndex());
    tap(member<engine::ControlButton>(detail, "m_OnNotOpenButton"));
    // Counted from `before + 2` because the practise and its list are already on record.
    EXPECT_TRUE(nothingSentSince(kClique, before + 2));
}

TEST_F(CliqueSoulTest, TransportErrorsToastOverTheScreenAndOverTheDetail)
{
    CliqueSoul* screen = openSouls();
    ASSERT_NE(nullptr, screen);
    // The error stays scripted for the rest of the case, so it meets the tab's request and the
    // practise alike.
    replyWithBytes(kClique, serverError());
    pressAndAwaitReply([&] { tapTab(screen, "m_OnKnackMenu"); });
    EXPECT_EQ(1u, toasts(screen).size());
    EXPECT_TRUE(tabSelected(screen, "m_OnMagicMenu"));
    CliqueSoulPart* detail = openDetail(screen, 0);
    ASSERT_NE(nullptr, detail);
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(detail, "m_OnSoulButton")); });
    // The toast belongs to the dialog this time, where the tab's error was shown on the screen
    // itself.
    EXPECT_EQ(1u, toasts(detail).size());
    // After an accepted practise the overlay waits for the list; a failed one has to lift it as
    // well, or the dialog would stay covered.
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ("Lv.3", labelText(detail, "m_Level"));
}

TEST_F(CliqueSoulTest, KnackFromTheMoreMenuThenMagicAfterLeaving)
{
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    // The way in decides the kind: this entry of the more menu asks for knack, whereas the
    // pavilion on the map asks for magic.
    replyWith(kClique, soulList({{"k1", "暴击", 2, CliqueEnum_CliqueSoulStatusBuf_ENOUGH}}));
    const CliqueRequest knack = sentBy([&] { tap(titled(more, "武魂殿")); });
    EXPECT_EQ(CliqueEnum_CliqueSoulBuildingBuf_KNACK_TYPE, knack.soulbuildingtype());
    CliqueSoul* screen = awaitContent<CliqueSoul>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(Clique_Soul_Knack_Index, screen->getShownKind());
    EXPECT_TRUE(tabSelected(screen, "m_OnKnackMenu"));
    EXPECT_FALSE(tabSelected(screen, "m_OnMagicMenu"));

    replyWith(kClique, moreReply());
    EXPECT_EQ(CliqueEnum_CliqueRequestType_MORE, sentBy([&] { tap(returnItemOf(screen)); }).requesttype());
    CliqueMore* back = awaitContent<CliqueMore>();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(nullptr, CliqueSceneManager::shareManager()->getCliqueSoul());
    // Asked with the has-method because getCliqueSoulBLL makes a new logic when there is none,
    // which would hide the fact that leaving cleared it.
    EXPECT_FALSE(CliqueSceneManager::shareManager()->hasCliqueSoulBLL());

    replyWith(kClique, soulList(threeSouls()));
    const CliqueRequest magic = sentBy([&] { tap(titled(back, "法魂殿")); });
    EXPECT_EQ(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, magic.soulbuildingtype());
    CliqueSoul* magicScreen = awaitContent<CliqueSoul>();
    ASSERT_NE(nullptr, magicScreen);
    // The earlier visit ended on knack, so opening on magic shows that no kind was carried over
    // from it.
    EXPECT_EQ(Clique_Soul_Magic_Index, magicScreen->getShownKind());
    EXPECT_TRUE(tabSelected(magicScreen, "m_OnMagicMenu"));

    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_INDEX));
    tap(returnItemOf(magicScreen));
    ASSERT_NE(nullptr, awaitContent<CliqueMore>()) << "opened from the more menu again";
}

} // namespace
