/*
 * Opens the realm screen on scripted realm lists and checks what it draws, what it sends and which
 * screen follows. openRealm decodes a list into the shared realm data, shows the screen on a hero
 * and waits for it; the tests then tap or call the screen and read its labels, tables and stars.
 * Wire realms count from 1 while rows and config indices count from 0, so a hero sent at realm 2
 * stands on row 1, named "realm 1". The last test depends on no list having been decoded.
 */
#include "scene_realm/RealmFixture.h"

#include "Scene/MainScene/MainLayer.h"
#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/Realm/RealmAddAttribute.h"
#include "Scene/Realm/RealmScene.h"
#include "Scene/Realm/RealmSceneManager.h"
#include "Scene/Realm/RealmSelectPartner.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include <gtest/gtest.h>

namespace {

class RealmSceneTest : public RealmFixture {
protected:
    // Decodes the list as the more menu does and opens the realm screen on the hero.
    RealmScene* openRealm(const RealmResponse& list, int hero = 0)
    {
        // The list has to be decoded before the screen is shown, since a screen opened without one
        // builds no tables. EXPECT is used because a fatal ASSERT cannot stand in a function that
        // returns a value; callers check the returned pointer instead.
        EXPECT_TRUE(data().decodeGetRealmListData(testsupport::contentOf(list)));
        RealmSceneManager::shareManager()->showRealmSceneBySelectHero(hero);
        return awaitContent<RealmScene>();
    }

    // The names do not tell the two buttons apart: m_TransitButton2 is the one for an upgrade,
    // m_TransitButton the one for a crossing.
    static engine::ControlButton* upgrade(RealmScene* screen) { return member<engine::ControlButton>(screen, "m_TransitButton2"); }
    static engine::ControlButton* cross(RealmScene* screen) { return member<engine::ControlButton>(screen, "m_TransitButton"); }

    // The background of a realm row and the picture it is drawn from.
    static engine::NineSliceSprite* rowBackground(RealmScene* screen, unsigned int row)
    {
        // The table may hold no cell for a row, and the row past the last realm has a cell without
        // a background; both come back as null, which the helpers below accept.
        CUITableViewCell* cell = screen->getRealmTable()->cellAtIndex(row);
        return cell ? dynamic_cast<engine::NineSliceSprite*>(cell->getFirstChild()) : nullptr;
    }
    static std::string rowPicture(RealmScene* screen, unsigned int row)
    {
        engine::NineSliceSprite* background = rowBackground(screen, row);
        return background && background->getSpriteFrame() ? background->getSpriteFrame()->getTexture()->getPath() : "<none>";
    }
    static std::string rowName(RealmScene* screen, unsigned int row)
    {
        engine::NineSliceSprite* background = rowBackground(screen, row);
        auto* label = background ? dynamic_cast<engine::Label*>(background->getFirstChild()) : nullptr;
        return label ? label->getString() : "<none>";
    }
    static bool rowHasArrow(RealmScene* screen, unsigned int row)
    {
        engine::NineSliceSprite* background = rowBackground(screen, row);
        // The name label is the first child, so a second child is taken as the arrow. The count is
        // exact: another child added to the background would make this false for the current row.
        return background && background->getChildren().size() == 2;
    }
    static bool hubShown() { return content<MainLayer>() != nullptr; }
};

TEST_F(RealmSceneTest, StarsAreSixLevelsEachThenAPartOfOne)
{
    // The level is the row index. Full stars are level / 6, at most five, and the rest gives the
    // width of the part: 13 is two full stars and 1 left, 10 points wide. At 6 the rest is 0 and a
    // part of width 0 is still made, while 0 gives no star; at 30 and 40 all five are full and no
    // part follows.
    struct Case {
        int level;
        int full;
        bool partial;
        float partialWidth;
    };
    // The star picture is 60 points wide: a sixth is 10.
    const Case cases[] = {{0, 0, false, 0}, {5, 0, true, 50}, {6, 1, true, 0}, {13, 2, true, 10}, {30, 5, false, 0}, {40, 5, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The wire realm is one above the row index, and two more configs than the index leave a
        // next realm after the hero's.
        RealmScene* screen = openRealm(realmList({c.level + 1}, c.level + 2));
        ASSERT_NE(nullptr, screen);
        const std::vector<engine::Sprite*>& stars = screen->getStars();
        ASSERT_EQ(static_cast<std::size_t>(c.full + (c.partial ? 1 : 0)), stars.size());
        for (int k = 0; k < c.full; ++k) {
            engine::Sprite* place = member<engine::Sprite>(screen, ("m_Star" + std::to_string(k + 1)).c_str());
            EXPECT_EQ(place->getPosition(), stars[static_cast<std::size_t>(k)]->getPosition());
            EXPECT_FLOAT_EQ(0.3f, stars[static_cast<std::size_t>(k)]->getScale());
            EXPECT_EQ(60.0f, stars[static_cast<std::size_t>(k)]->getTextureRect().size.width);
        }
        if (!c.partial) continue;
        engine::Sprite* part = stars.back();
        engine::Sprite* place = member<engine::Sprite>(screen, ("m_Star" + std::to_string(c.full + 1)).c_str());
        EXPECT_FLOAT_EQ(c.partialWidth, part->getTextureRect().size.width);
        EXPECT_FLOAT_EQ(60.0f, part->getTextureRect().size.height);
        EXPECT_EQ(engine::Point(0, 0), part->getAnchorPoint());
        const engine::Size placeSize = place->getContentSize();
        // The part is anchored at its corner so that cropping the width keeps its left edge in
        // place. Its position is therefore the place's position less half the size at scale 0.3,
        // which is the factor 0.15.
        EXPECT_NEAR(place->getPosition().x - placeSize.width * 0.15f, part->getPosition().x, 1e-3);
        EXPECT_NEAR(place->getPosition().y - placeSize.height * 0.15f, part->getPosition().y, 1e-3);
    }
}

TEST_F(RealmSceneTest, RealmRowsRunToTheNextRealmAndLaterRealmsOpenScrolled)
{
    struct Case {
        int level;
        bool scrolled;
    };
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{5, true}}) {
        SCOPED_TRACE(c.level);
        RealmScene* screen = openRealm(realmList({c.level + 1}, 8));
        ASSERT_NE(nullptr, screen);
        CUITableView* realms = screen->getRealmTable();
        ASSERT_NE(nullptr, realms);
        EXPECT_TRUE(realms->isVisible());
        // Rows stop at the realm after the hero's, whatever the number of configs: row 2 gives 4
        // rows although 8 realms were sent.
        EXPECT_EQ(static_cast<unsigned int>(c.level + 2), screen->numberOfCellsInTableView(realms));
        EXPECT_EQ(engine::Size(195, 50), screen->tableCellSizeForIndex(realms, 0));
        // Unscrolled, the first row stands at the top of the view.
        const float topRowAtTop = realms->getViewSize().height - realms->getContentSize().height;
        // From row 3 on the offset is a flat 200, the same for 3 and 5, rather than one worked out
        // from the row count.
        EXPECT_EQ(c.scrolled ? 200.0f : topRowAtTop, realms->getContentOffset().y);
        EXPECT_EQ(0.0f, realms->getContentOffset().x);
        EXPECT_EQ(c.level, screen->getShownRow());
        for (int row = 0; row < c.level + 2; ++row) {
            SCOPED_TRACE(row);
            // Rows out of view may have no cell, so they are passed over; the row count above is
            // what covers them.
            if (!realms->cellAtIndex(static_cast<unsigned int>(row))) continue;
            // The picture depends on where the row stands against the hero's: for row 2, rows 0
            // and 1 take the first picture, row 2 the second and row 3 the third.
            const char* picture = row < c.level    ? "Texture/NEW/TP_JingJie_01.PNG"
                                  : row == c.level ? "Texture/NEW/TP_JingJie_01_GL.PNG"
                                                   : "Texture/NEW/TP_JingJie_01_AN.PNG";
            EXPECT_TRUE(isPicture(rowPicture(screen, static_cast<unsigned int>(row)), picture)) << rowPicture(screen, static_cast<unsigned int>(row));
            EXPECT_EQ("realm " + std::to_string(row), rowName(screen, static_cast<unsigned int>(row)));
            EXPECT_EQ(row == c.level, rowHasArrow(screen, static_cast<unsigned int>(row)));
        }
    }
}

TEST_F(RealmSceneTest, TheDetailsShowTheRealmAndItsConditionsAtEquality)
{
    // The cases stand exactly on both limits, one below both, above both with an experience that
    // does not fit in 32 bits, and on the level limit with no experience, so each condition is
    // also seen to fail alone or together.
    struct Case {
        int playerLevel;
        std::int64_t exp;
        bool levelMet;
        bool expMet;
    };
    // Realm 1 needs level 20 and 200 experience.
    const Case cases[] = {{20, 200, true, true}, {19, 199, false, false}, {21, 5000000000LL, true, true}, {20, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerLevel);
        // The level condition reads the player's level, not the hero's: the hero is at level 30 in
        // every case, yet 19 leaves the condition unmet. It is set before the screen opens, so the
        // details are built from it.
        player().level = c.playerLevel;
        RealmScene* screen = openRealm(realmList({2}, 4, 2, c.exp));
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ("realm 1", labelText(screen, "m_Process"));
        EXPECT_EQ(std::to_string(c.exp), labelText(screen, "m_RealmPoint1"));
        EXPECT_EQ("200", labelText(screen, "m_RealmPoint2"));
        EXPECT_EQ("Lv.20", labelText(screen, "m_Level"));
        engine::Label* levelCondition = member<engine::Label>(screen, "m_Condition1");
        engine::Label* expCondition = member<engine::Label>(screen, "m_Condition2");
        EXPECT_EQ(c.levelMet ? "已达成" : "未达成", levelCondition->getString());
        EXPECT_EQ(c.levelMet ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0), levelCondition->getColor());
        EXPECT_EQ(c.expMet ? "已达成" : "未达成", expCondition->getString());
        EXPECT_EQ(c.expMet ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0), expCondition->getColor());
    }
}

TEST_F(RealmSceneTest, OnlyTheCurrentRealmOffersItsUpgradeOrCrossing)
{
    // Realm 1 is an upgrade, realm 2 a crossing.
    RealmScene* screen = openRealm(realmList({2, 3}, 5));
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(upgrade(screen)->isVisible());
    EXPECT_FALSE(cross(screen)->isVisible());

    // Realm 0 is itself an upgrade in the config, so the button is hidden because the hero stands
    // elsewhere. Showing another row moves the details and the arrow but not the hero.
    screen->setMessage(0);
    EXPECT_FALSE(upgrade(screen)->isVisible());
    EXPECT_FALSE(cross(screen)->isVisible());
    EXPECT_EQ("realm 0", labelText(screen, "m_Process"));
    EXPECT_TRUE(rowHasArrow(screen, 0));
    EXPECT_FALSE(rowHasArrow(screen, 1));

    // The second hero stands at the crossing realm 2; its head lights up and the first one's dims.
    CUITableView* heroes = screen->getRoleTable();
    ASSERT_NE(nullptr, heroes);
    EXPECT_EQ(2u, screen->numberOfCellsInTableView(heroes));
    EXPECT_EQ(engine::Size(104, 78), screen->tableCellSizeForIndex(heroes, 0));
    tapRow(heroes, 1);
    m_engine.stepFrame();
    EXPECT_EQ(1, screen->getSelectHero());
    EXPECT_FALSE(upgrade(screen)->isVisible());
    EXPECT_TRUE(cross(screen)->isVisible());
    // The table is fetched from the screen again after the change of hero, and its rows now follow
    // the second hero: row 2 plus 2 makes 4.
    EXPECT_EQ(4u, screen->numberOfCellsInTableView(screen->getRealmTable()));
    EXPECT_EQ("realm 2", labelText(screen, "m_Process"));
}

TEST_F(RealmSceneTest, TouchingTheSelectedHeroChangesNothing)
{
    RealmScene* screen = openRealm(realmList({2, 3}, 5));
    ASSERT_NE(nullptr, screen);
    // The details are first moved off the hero's own realm 1; had the tap selected the hero
    // afresh, they would jump back to it and the last check would fail.
    screen->setMessage(0);
    tapRow(screen->getRoleTable(), 0);
    m_engine.stepFrame();
    EXPECT_EQ(0, screen->getSelectHero());
    EXPECT_EQ("realm 0", labelText(screen, "m_Process"));
}

TEST_F(RealmSceneTest, TheRowPastTheLastRealmAndARealmWithOneGainGoBackToTheHub)
{
    // The hero stands at the last of three realms: a fourth, empty row follows.
    RealmScene* screen = openRealm(realmList({3}, 3));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(4u, screen->numberOfCellsInTableView(screen->getRealmTable()));
    EXPECT_EQ(nullptr, rowBackground(screen, 3));
    screen->setMessage(3);
    ASSERT_TRUE(stepUntil([] { return hubShown(); }));

    EXPECT_TRUE(data().decodeGetRealmListData(testsupport::contentOf(realmList({1}, 3, 1))));
    RealmSceneManager::shareManager()->showRealmScene();
    // The screen does come up first and leaves on a later frame. openRealm is not used here
    // because it steps a frame, after which the hub may already be showing.
    EXPECT_NE(nullptr, content<RealmScene>());
    ASSERT_TRUE(stepUntil([] { return hubShown(); }));
}

TEST_F(RealmSceneTest, AHeroWithoutARealmShowsNoDetailsAndOffersNothing)
{
    // A wire realm 0 reads as position -1: no row to show, and nothing to send.
    RealmScene* screen = openRealm(realmList({0}, 3));
    ASSERT_NE(nullptr, screen);
    // The usual count of position plus 2 still holds: -1 gives a single row.
    EXPECT_EQ(1u, screen->numberOfCellsInTableView(screen->getRealmTable()));
    EXPECT_FALSE(upgrade(screen)->isVisible());
    EXPECT_FALSE(cross(screen)->isVisible());
    EXPECT_TRUE(screen->getStars().empty());
    // One more frame shows that the screen stays, unlike the cases above where it gives way to the
    // hub.
    m_engine.stepFrame();
    EXPECT_EQ(screen, content<RealmScene>());
}

TEST_F(RealmSceneTest, AnUpgradeAsksForAFreshListOnTheNextFrameUnderTheSameOverlay)
{
    RealmScene* screen = openRealm(realmList({2}, 5));
    ASSERT_NE(nullptr, screen);
    // Both replies are scripted before the single tap, since the list request follows the
    // upgrade's reply without another touch.
    answer(RealmEnum_RealmRequestType_UPGRADE, realmReply(RealmEnum_RealmRequestType_UPGRADE));
    answer(RealmEnum_RealmRequestType_REALMINDEX, realmList({3}, 5, 2, 900));
    const std::size_t before = realmRequests().size();
    tap(upgrade(screen));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return realmRequests().size() == before + 2; }));
    EXPECT_TRUE(loadingShown()) << "the overlay stays up for the fresh list";
    ASSERT_TRUE(stepUntil([&] { return !loadingShown(); }));
    const std::vector<RealmRequest> sent = realmRequests();
    EXPECT_EQ(RealmEnum_RealmRequestType_UPGRADE, sent[before].requesttype());
    EXPECT_EQ("h0", sent[before].roleid());
    EXPECT_FALSE(sent[before].has_helproleid());
    EXPECT_EQ(RealmEnum_RealmRequestType_REALMINDEX, sent[before + 1].requesttype());
    // The fresh list is asked for as a whole, so its request names no hero.
    EXPECT_FALSE(sent[before + 1].has_roleid());

    // The new list: the details, the arrow and the action move to the raised hero's new realm, a
    // crossing.
    EXPECT_EQ("900", labelText(screen, "m_RealmPoint1"));
    EXPECT_EQ("realm 2", labelText(screen, "m_Process"));
    // Wire realm 3 is config 2, which needs 100 * 3 experience and level 10 * 3; as 2 is 2 mod 3
    // it is a crossing, so the buttons swap.
    EXPECT_EQ("300", labelText(screen, "m_RealmPoint2"));
    EXPECT_EQ("Lv.30", labelText(screen, "m_Level"));
    EXPECT_EQ(2, screen->getShownRow());
    EXPECT_FALSE(upgrade(screen)->isVisible());
    EXPECT_TRUE(cross(screen)->isVisible());
    EXPECT_EQ(4u, screen->numberOfCellsInTableView(screen->getRealmTable()));
    EXPECT_TRUE(rowHasArrow(screen, 2));
    EXPECT_FALSE(rowHasArrow(screen, 1));
    EXPECT_EQ(engine::Point(0, 200), screen->getRealmTable()->getContentOffset());
    EXPECT_EQ(screen, content<RealmScene>());
}

TEST_F(RealmSceneTest, ARefusedUpgradeShowsItsReasonAndAnotherCommandKeepsTheOverlay)
{
    RealmScene* screen = openRealm(realmList({2}, 5));
    ASSERT_NE(nullptr, screen);
    RealmResponse refused = realmReply(RealmEnum_RealmRequestType_UPGRADE, RealmEnum_RealmResulttType_REALMEXPNEED);
    refused.set_resultreason("more realm experience needed");
    answer(RealmEnum_RealmRequestType_UPGRADE, refused);
    std::size_t before = realmRequests().size();
    tap(upgrade(screen));
    ASSERT_TRUE(awaitRealmReply(before));
    // An accepted upgrade sends its list request on the next frame, so this extra frame would let
    // one out; the count of one request shows that a refusal sends none.
    m_engine.stepFrame();
    EXPECT_EQ("more realm experience needed", messageBoxText());
    EXPECT_EQ(before + 1, realmRequests().size());
    ScenesManager::shareManage()->removeAllSubLayer();

    // The body is a successful upgrade, so only the hero command sets it apart from a reply the
    // screen would act on.
    answerBytes(RealmEnum_RealmRequestType_UPGRADE,
                testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(realmReply(RealmEnum_RealmRequestType_UPGRADE))));
    before = realmRequests().size();
    tap(upgrade(screen));
    ASSERT_TRUE(stepUntil([&] { return realmRequests().size() > before; }));
    // Thirty frames leave time for the reply to arrive and be passed over: it neither takes the
    // overlay down nor triggers the list request.
    for (int frame = 0; frame < 30; ++frame) m_engine.stepFrame();
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(before + 1, realmRequests().size());
}

TEST_F(RealmSceneTest, CrossingAsksForTheCrossingHeroAndOpensTheHelperScreen)
{
    // Hero 1 stands at realm 2, a crossing into realm 3.
    RealmScene* screen = openRealm(realmList({2, 3}, 5), 1);
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(cross(screen)->isVisible());
    RealmResponse crossing = realmReply(RealmEnum_RealmRequestType_BEFORESELECTHELPER);
    // The reply gives the role id and the pictures but sets no level. The level 31 checked below
    // matches the realm list, where hero 1 has 30 + 1.
    CrossingDisasterBuf* hero = crossing.add_crossingdisaster();
    hero->set_roleid("h1");
    hero->set_headspriteid(11);
    hero->set_highlightspriteid(21);
    answer(RealmEnum_RealmRequestType_BEFORESELECTHELPER, crossing);
    tap(cross(screen));
    EXPECT_TRUE(loadingShown());
    RealmSelectPartner* helpers = awaitContent<RealmSelectPartner>();
    ASSERT_NE(nullptr, helpers);
    // The first request is read, not the newest, because the helper screen has a crossing record
    // here and may have sent a request of its own by now.
    const RealmRequest asked = realmRequests().front();
    EXPECT_EQ(RealmEnum_RealmRequestType_BEFORESELECTHELPER, asked.requesttype());
    EXPECT_EQ("h1", asked.roleid());
    EXPECT_EQ("realm 2", data().getSelectHeroCurRealmName());
    EXPECT_EQ("realm 3", data().getSelectHeroNextRealmName());
    EXPECT_EQ("realm 2", labelText(helpers, "m_UserNowRealm"));
    EXPECT_EQ("realm 3", labelText(helpers, "m_UserNextRealm"));
    EXPECT_EQ("LV.31", labelText(helpers, "m_UserLevel"));
    // The realm list sets no hero name, so the label is empty rather than missing, which would
    // read "<no label>".
    EXPECT_EQ("", labelText(helpers, "m_UserName"));
    ASSERT_NE(nullptr, helpers->getRealmCross());
    EXPECT_EQ("h1", helpers->getRealmCross()->roleId);
    EXPECT_EQ(11, helpers->getRealmCross()->headSpriteId);
    EXPECT_EQ(31, helpers->getRealmCross()->level);
}

TEST_F(RealmSceneTest, ACrossingReplyWithoutTheHeroOrRefusedKeepsTheRealmScreen)
{
    RealmScene* screen = openRealm(realmList({3}, 5));
    ASSERT_NE(nullptr, screen);
    RealmResponse refused = realmReply(RealmEnum_RealmRequestType_BEFORESELECTHELPER, RealmEnum_RealmResulttType_LEVENEED);
    refused.set_resultreason("level too low");
    // The first reply succeeds but names no crossing hero, the second is refused. The refusal
    // comes last so that its reason is in the newest message box after the loop.
    for (const RealmResponse& reply : {realmReply(RealmEnum_RealmRequestType_BEFORESELECTHELPER), refused}) {
        answer(RealmEnum_RealmRequestType_BEFORESELECTHELPER, reply);
        const std::size_t before = realmRequests().size();
        tap(cross(screen));
        // The wait also needs the overlay gone, so both replies are seen to take it down.
        ASSERT_TRUE(awaitRealmReply(before));
        m_engine.stepFrame();
        EXPECT_EQ(screen, content<RealmScene>());
    }
    EXPECT_EQ("level too low", messageBoxText());
}

TEST_F(RealmSceneTest, ReturnGoesToTheMoreMenuAndATransportErrorShowsItsText)
{
    RealmScene* screen = openRealm(realmList({2}, 5));
    ASSERT_NE(nullptr, screen);
    screen->onExecuteHttpError(500, "the server is busy");
    EXPECT_EQ("the server is busy", messageBoxText());
    // The message box is cleared away so that it cannot stand between the tap and the return item.
    ScenesManager::shareManage()->removeAllSubLayer();
    m_engine.stepFrame();
    tap(member<engine::MenuItemImage>(screen, "m_ReturnMenuItem"));
    ASSERT_TRUE(stepUntil([] { return content<MainMoreLayer>() != nullptr; }));
}

TEST_F(RealmSceneTest, TheGainsListShowsTheShownRealmAndKeepsItsScrollPosition)
{
    RealmScene* screen = openRealm(realmList({2}, 5, 6));
    ASSERT_NE(nullptr, screen);
    RealmAddAttribute* gains = screen->getAddAttribute();
    ASSERT_NE(nullptr, gains);
    CUITableView* table = gains->getTableView();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(6u, gains->numberOfCellsInTableView(table));
    EXPECT_EQ(engine::Size(200, 37), gains->tableCellSizeForIndex(table, 0));
    CUITableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(nullptr, cell);
    // Rows fill bottom-up, and the rows that came into the empty list show from its top.
    ASSERT_NE(nullptr, table->cellAtIndex(5));
    EXPECT_TRUE(table->isNodeVisible(table->cellAtIndex(5)));
    engine::Node* row = cell->getFirstChild();
    ASSERT_EQ(2u, row->getChildren().size());
    auto* name = dynamic_cast<engine::Label*>(row->getChildren()[0]);
    auto* amount = dynamic_cast<engine::Label*>(row->getChildren()[1]);
    ASSERT_TRUE(name && amount);
    // The row is gain 0 of realm 1, whose amount is 10 * 1 + 0.
    EXPECT_EQ("gain 1.0", name->getString());
    EXPECT_EQ(engine::Color3B(254, 251, 0), name->getColor());
    EXPECT_EQ("10", amount->getString());
    EXPECT_EQ(engine::Color3B(0, 251, 0), amount->getColor());
    EXPECT_EQ(100.0f, amount->getPosition().x);
    EXPECT_EQ(engine::Point(0, 7.5f), row->getPosition());

    // The offset is moved by 40 from where the table opened, so a list that went back to its
    // starting position on the change of realm would be noticed.
    const engine::Point scrolled(0, table->getContentOffset().y + 40);
    table->setContentOffset(scrolled, false);
    screen->setMessage(0);
    EXPECT_EQ(scrolled, table->getContentOffset());
    // The cell is fetched again after the change, since the one read earlier may no longer be the
    // table's.
    EXPECT_EQ("gain 0.0", dynamic_cast<engine::Label*>(table->cellAtIndex(0)->getFirstChild()->getChildren()[0])->getString());

    // An index past the realms keeps the rows shown.
    gains->updateTableViewMessage(5);
    // Five realms give indices 0 to 4, so 5 is the first one past the end; the shown config stays
    // that of realm 0, set by setMessage above.
    EXPECT_EQ(data().getRealmDataIndexAt(0)->getConfigAt(0), gains->getShownConfig());
}

TEST_F(RealmSceneTest, WithoutARealmListTheScreenShowsItsBareLayout)
{
    // openRealm would decode a list, so the screen is opened directly. The gains list object
    // exists even then, but like the screen it has no table.
    RealmSceneManager::shareManager()->showRealmScene();
    RealmScene* screen = awaitContent<RealmScene>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(nullptr, screen->getRealmTable());
    EXPECT_EQ(nullptr, screen->getRoleTable());
    EXPECT_EQ(nullptr, screen->getAddAttribute()->getTableView());
}

} // namespace
