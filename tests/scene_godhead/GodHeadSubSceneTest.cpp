/*
 * Tests the backpack screen, where stones are dragged between a paged grid of ten slots and the
 * eight slots of the selected hero. A test decodes a backpack reply into the shared holder, opens
 * the screen, injects touches and checks the request sent and the state after the reply. A drag
 * hides its stone and hangs a drag sprite on the screen until a reply or an error puts things
 * right, and many checks follow that pair. Upgrades take two steps: the drop sends a preview, and
 * the confirmation in its box sends the upgrade with the same two stones. The remaining tests
 * cover paging, the hero strip, one-key devouring, the pop-ups, the ways back to hunting and the
 * guide steps.
 */
#include "scene_godhead/GodHeadFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/GodHead/GodHeadDetails.h"
#include "Scene/GodHead/GodHeadPackage.h"
#include "Scene/GodHead/GodHeadScene.h"
#include "Scene/GodHead/GodHeadSubScene.h"
#include "Scene/GodHead/GodHeadTools.h"
#include "Scene/GodHead/GodHeadUpgradeLayer.h"
#include "Scene/GodHead/RoleGodHeadItem.h"
#include "Scene/GodHead/SubSceneRoleGodHead.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"
#include "Scene/UI/CUITableView.h"

#include "support/TouchInjector.h"

#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using godheadtest::addHero;
using godheadtest::addStone;
using godheadtest::godHeadReply;
using testsupport::TouchInjector;

// For a backpack stone the index runs across the pages, ten to a page: 21 is page 2, slot 1. For
// an inlaid stone it is the hero's slot, 0 to 7. An index outside the slots shows nowhere.
struct Stone {
    std::string uuid;
    int index;
};

// layInUsed is the number of open slots, counted from slot 0. Entry i of openLevels is the level
// at which slot i opens; the list may end early, which leaves the later slots without a level.
struct Hero {
    std::string id;
    int layInUsed;
    std::vector<Stone> slots;
    std::vector<int> openLevels;
};

class GodHeadSubSceneTest : public GodHeadFixture {
protected:
    // A backpack reply of the type: the stones by index, each with the description "des of
    // <uuid>", and the heroes with their inlaid stones.
    static GodHeadResponse backpack(const std::vector<Stone>& stones, const std::vector<Hero>& heroes,
                                    GodHeadEnum_GodHeadRequestType type = GodHeadEnum_GodHeadRequestType_PackageIndex,
                                    GodHeadEnum_GodHeadResultTypeBuf result = GodHeadEnum_GodHeadResultTypeBuf_Success)
    {
        GodHeadResponse reply = godHeadReply(type, result);
        for (const Stone& stone : stones) {
            GodHeadBuf* buf = addStone(reply, stone.uuid);
            buf->set_index(stone.index);
            buf->set_des("des of " + stone.uuid);
        }
        for (const Hero& hero : heroes) {
            RoleGodheadBuf* buf = addHero(reply, hero.id);
            buf->set_layinused(hero.layInUsed);
            // Level and power are the same for each hero, so the tests expect "h0Lv7" or "h2Lv7"
            // and a power of 321.
            buf->set_level(7);
            buf->set_godpower(321);
            // Inlaid stones sit inside the hero's own entry and not in the backpack list, so their
            // fields are filled in here by hand.
            for (const Stone& inlaid : hero.slots) {
                GodheadLayout* entry = buf->add_godheadlayout();
                entry->set_index(inlaid.index);
                entry->mutable_godheadbuf()->set_uuid(inlaid.uuid);
                entry->mutable_godheadbuf()->set_name(inlaid.uuid);
                entry->mutable_godheadbuf()->set_quality(1);
                entry->mutable_godheadbuf()->set_level(1);
                entry->mutable_godheadbuf()->set_des("des of " + inlaid.uuid);
            }
            // The position in the list becomes the slot index, so levels can only be left out at
            // the end.
            for (std::size_t i = 0; i < hero.openLevels.size(); ++i) {
                GodHeadOpenLevelBuf* open = buf->add_openlevel();
                open->set_index(static_cast<int>(i));
                open->set_openleve(hero.openLevels[i]);
            }
        }
        return reply;
    }

    // The arrangement the drag cases start from: stones a (2) and b (3) on page 0, c (21) on
    // page 2; hero h0 with two open slots holding r0 and r1, and a second hero.
    static GodHeadResponse arranged(GodHeadEnum_GodHeadRequestType type = GodHeadEnum_GodHeadRequestType_PackageIndex,
                                    GodHeadEnum_GodHeadResultTypeBuf result = GodHeadEnum_GodHeadResultTypeBuf_Success)
    {
        // Hero h0 has slots 0 and 1 open and the other six locked. Stone c at 21 appears only on
        // page 2, in slot 1, so dragging it needs showPage first.
        return backpack({{"a", 2}, {"b", 3}, {"c", 21}},
                        {{"h0", 2, {{"r0", 0}, {"r1", 1}}, {}}, {"h1", 8, {}, {}}}, type, result);
    }

    GodHeadSubScene* openBackpack(const GodHeadResponse& reply)
    {
        // The holder must be filled before the screen is shown, since the screen draws from it. No
        // request is involved, so the tests count requests from after this point.
        EXPECT_TRUE(data().decodeGodHeadData(testsupport::contentOf(reply)));
        GodHeadSceneManager::showGodHeadSubLayer();
        if (!stepUntil([] { return content<GodHeadSubScene>() != nullptr; })) return nullptr;
        // Past the guide check, which holds the touches for one frame.
        m_engine.stepFrame();
        return content<GodHeadSubScene>();
    }

    // Takes a std::string because many callers build the member name from a slot number.
    static engine::Sprite* sprite(GodHeadSubScene* screen, const std::string& name)
    {
        return member<engine::Sprite>(screen, name.c_str());
    }

    // Empty for a null node and for a node without a stone. A visible hero slot with an empty
    // result is therefore one showing the lock.
    static std::string uuidOn(engine::Node* node)
    {
        auto* stone = node ? dynamic_cast<GodHead*>(node->getUserObject()) : nullptr;
        return stone ? stone->uuid : std::string();
    }

    // Goes forward only, and the page must exist: on the last page a press changes nothing and the
    // loop would not end.
    void showPage(GodHeadSubScene* screen, int page)
    {
        while (screen->getCurrentPage() < page) screen->onDownPressed(nullptr);
    }

    // The count must be taken before the gesture, or the wait could miss the request. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    void awaitReply(std::size_t requestsBefore)
    {
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > requestsBefore && !loadingShown(); }));
        m_engine.stepFrame();
    }

    // Steps a few frames in which any request would reach the server.
    void settle()
    {
        for (int i = 0; i < 10; ++i) m_engine.stepFrame();
    }
};

// One drag and the request it must cause. Source and target are the expected uuids; for drops
// other than a preview the source serves as a note, because the test reads that uuid from the
// dragged sprite.
struct DropCase {
    const char* name;
    int page;
    const char* from;
    const char* to;
    GodHeadEnum_GodHeadRequestType type;
    const char* source;
    const char* target;
    // A backpack index, or a hero slot, or neither (-1).
    int index;
    int heroSlot;
};

TEST_F(GodHeadSubSceneTest, EachDropSendsItsRequestAndTheReplyRedrawsOrPutsTheStoneBack)
{
    // The index sent counts across pages: background 4 on page 2 gives 2 * 10 + 4 = 24. In a
    // preview the source is the stone dropped on and the target the stone dragged, so a dropped on
    // b sends source b and target a.
    const std::vector<DropCase> cases = {
        {"move on page 2", 2, "m_Sprite1", "m_BGSprite4", GodHeadEnum_GodHeadRequestType_Move, "c", "", 24, -1},
        {"outlay", 0, "m_RoleSprite1", "m_BGSprite0", GodHeadEnum_GodHeadRequestType_Outlay, "r1", "", 0, -1},
        {"inlay into a locked slot", 0, "m_Sprite2", "m_RoleBGSprite2", GodHeadEnum_GodHeadRequestType_Inlay, "a", "", -1, 2},
        {"role move", 0, "m_RoleSprite1", "m_RoleBGSprite3", GodHeadEnum_GodHeadRequestType_RoleMove, "r1", "", -1, 3},
        {"stone on stone", 0, "m_Sprite2", "m_Sprite3", GodHeadEnum_GodHeadRequestType_BeforeUpgrade, "b", "a", -1, -1},
        {"hero stone on a backpack stone", 0, "m_RoleSprite1", "m_Sprite3", GodHeadEnum_GodHeadRequestType_BeforeUpgrade,
         "b", "r1", -1, -1},
        {"backpack stone on a hero stone", 0, "m_Sprite3", "m_RoleSprite0", GodHeadEnum_GodHeadRequestType_BeforeUpgrade,
         "r0", "b", -1, -1},
    };
    for (const DropCase& drop : cases) {
        for (GodHeadEnum_GodHeadResultTypeBuf result : {GodHeadEnum_GodHeadResultTypeBuf_Success, GodHeadEnum_GodHeadResultTypeBuf_Fail}) {
            SCOPED_TRACE(std::string(drop.name) + (result == GodHeadEnum_GodHeadResultTypeBuf_Success ? ", success" : ", fail"));
            // Opened anew for each result, so a stone left hidden by the last round cannot affect
            // this one.
            GodHeadSubScene* screen = openBackpack(arranged());
            ASSERT_NE(nullptr, screen);
            showPage(screen, drop.page);
            engine::Sprite* from = sprite(screen, drop.from);
            engine::Sprite* to = sprite(screen, drop.to);
            ASSERT_TRUE(from && to);
            // The server answers with the arrangement as it was, so every stone shows again.
            GodHeadResponse reply = arranged(drop.type, result);
            reply.set_failreason("server says");
            replyWith(kGodHead, reply);
            const std::size_t before = server().requestCount();

            // Kept from before the gesture, because the drag sprite is compared with it
            // afterwards.
            const engine::Point release = centreOf(to);
            TouchInjector::pressMoveRelease(centreOf(from), release);
            EXPECT_TRUE(loadingShown());
            EXPECT_FALSE(from->isVisible()) << "the dragged stone hides until the reply";
            // While the request is under way the drag sprite belongs to the screen and stays where
            // the finger let go.
            EXPECT_EQ(screen, screen->getDragSprite()->getParent());
            EXPECT_FLOAT_EQ(release.x, screen->getDragSprite()->getPosition().x);
            EXPECT_FLOAT_EQ(release.y, screen->getDragSprite()->getPosition().y);
            EXPECT_EQ(drop.type, screen->getPendingRequestType());

            awaitReply(before);
            const GodHeadRequest sent = lastGodHeadRequest();
            EXPECT_EQ(drop.type, sent.requesttype());
            // The selected hero is sent with each drop, even with a move inside the backpack that
            // does not touch the hero.
            EXPECT_EQ("h0", sent.wearerid());
            const bool preview = drop.type == GodHeadEnum_GodHeadRequestType_BeforeUpgrade;
            // Read after the reply, which brings back the starting arrangement, so the sprite
            // carries the same stone as before the drag.
            EXPECT_EQ(preview ? drop.source : uuidOn(from), sent.godheadsourceuuid());
            EXPECT_EQ(drop.target, sent.godheadtargeteuuid());
            // Presence is checked apart from the value because 0 is a real slot: the outlay case
            // drops on backpack slot 0. A preview must send neither index.
            EXPECT_EQ(drop.index >= 0, sent.has_index());
            if (drop.index >= 0) {
                EXPECT_EQ(drop.index, sent.index());
            }
            EXPECT_EQ(drop.heroSlot >= 0, sent.has_rolegodheadindex());
            if (drop.heroSlot >= 0) {
                EXPECT_EQ(drop.heroSlot, sent.rolegodheadindex());
            }

            // Success or refusal, the reply takes the drag sprite off the screen.
            EXPECT_EQ(nullptr, screen->getDragSprite()->getParent());
            auto* box = newestOnRunningScene<WindowsTips>();
            if (result == GodHeadEnum_GodHeadResultTypeBuf_Fail) {
                ASSERT_NE(nullptr, box);
                EXPECT_EQ("server says", box->getMessageLabel()->getString());
                EXPECT_TRUE(from->isVisible()) << "a refused drop puts the stone back";
            } else if (preview) {
                ASSERT_NE(nullptr, box) << "the preview asks for confirmation";
                EXPECT_EQ(WindowsTips::kTypeGodHeadUpgrade, box->getType());
                EXPECT_FALSE(from->isVisible()) << "the stone stays hidden until the upgrade's reply";
            } else {
                EXPECT_EQ(nullptr, box);
                EXPECT_TRUE(from->isVisible());
            }
            // Removed so that the next round's search cannot find this box, which matters most
            // where no box is expected.
            if (box) box->removeFromParent();
        }
    }
}

TEST_F(GodHeadSubSceneTest, TapsDragsBackOutsideEmptyStartsAndCancelsSendNothing)
{
    GodHeadSubScene* screen = openBackpack(arranged());
    ASSERT_NE(nullptr, screen);
    engine::Sprite* a = sprite(screen, "m_Sprite2");
    engine::Sprite* r1 = sprite(screen, "m_RoleSprite1");
    const std::size_t before = server().requestCount();

    struct Case {
        const char* name;
        std::function<void()> gesture;
        // The description the pop-up shows, or none.
        const char* description;
    };
    // A point that has to lie over no slot, neither of the backpack nor of the hero.
    const engine::Point outside(240.0f, 150.0f);
    // A gesture that ends on the stone it began on counts as a tap and opens the description, even
    // if the finger left in between. The other cases open nothing, and none of them may send a
    // request.
    const std::vector<Case> cases = {
        {"tap on a backpack stone", [&] { TouchInjector::tap(centreOf(a)); }, "des of a"},
        {"tap on a hero stone", [&] { TouchInjector::tap(centreOf(r1)); }, "des of r1"},
        {"dragged away and back", [&] {
             TouchInjector::press(centreOf(a));
             TouchInjector::move(outside);
             TouchInjector::release(centreOf(a));
         }, "des of a"},
        {"let go outside", [&] { TouchInjector::pressMoveRelease(centreOf(a), outside); }, nullptr},
        {"started on an empty slot", [&] {
             // The release lies over stone a, but the press found no stone to pick up, so there is
             // no drag and no tap.
             TouchInjector::pressMoveRelease(centreOf(sprite(screen, "m_BGSprite0")), centreOf(a));
         }, nullptr},
        {"cancelled", [&] {
             TouchInjector::press(centreOf(a));
             TouchInjector::move(outside);
             // A cancelled touch has to undo the drag like a release outside, with the stone
             // visible again and no pop-up.
             TouchInjector::cancel(outside);
         }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.gesture();
        settle();
        EXPECT_EQ(before, server().requestCount());
        EXPECT_FALSE(loadingShown());
        // Both stones are checked after each gesture, since any of the drags could have left its
        // stone hidden.
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(r1->isVisible());
        EXPECT_EQ(nullptr, screen->getDragSprite()->getParent());
        EXPECT_EQ(nullptr, toast());
        auto* details = newestOnRunningScene<GodHeadDetails>();
        if (!c.description) {
            EXPECT_EQ(nullptr, details);
            continue;
        }
        ASSERT_NE(nullptr, details);
        EXPECT_EQ(c.description, details->m_Des->getString());
        // The next case may expect no pop-up, so this one has to go.
        details->removeFromParent();
    }
}

TEST_F(GodHeadSubSceneTest, ATapOnALockedSlotToastsItsOpenLevelAndAnOpenOneSaysNothing)
{
    // Both heroes have slots 0 to 4 open. For h0 the list gives slot 5 the level 40; for h1 it
    // stops after slot 4.
    GodHeadSubScene* screen =
        openBackpack(backpack({}, {{"h0", 5, {}, {0, 0, 0, 0, 0, 40, 50, 60}}, {"h1", 5, {}, {0, 0, 0, 0, 0}}}));
    ASSERT_NE(nullptr, screen);
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    ASSERT_TRUE(texts->loadChineseInfoData());
    // The expected text uses the game's own wording after the level, so the test does not repeat
    // the wording.
    const std::string opens = texts->getChineseNameAtKey("CopyScene_Level_Open");

    TouchInjector::tap(centreOf(sprite(screen, "m_RoleBGSprite4")));
    EXPECT_EQ(nullptr, toast()) << "slot 4 is open";
    TouchInjector::tap(centreOf(sprite(screen, "m_RoleBGSprite5")));
    ASSERT_NE(nullptr, toast());
    EXPECT_EQ("40" + opens, toast()->getString());
    // Otherwise the last null check would see this toast instead of the missing one.
    toast()->getParent()->removeFromParent();

    // The second hero's list of levels ends before slot 5.
    screen->getHeroStrip()->setContentOffset(engine::Point(-200.0f, 0.0f), false);
    // Cells are 200 apart along the strip, so an offset of -200 brings the second hero into view
    // and selects it.
    ASSERT_EQ(1, screen->getSelectedHero());
    TouchInjector::tap(centreOf(sprite(screen, "m_RoleBGSprite5")));
    // Slot 5 of this hero is locked too, but no level is known for it, so the tap stays silent.
    EXPECT_EQ(nullptr, toast());
}

TEST_F(GodHeadSubSceneTest, ThePagesCoverTheHighestIndexAndTheArrowsAndDotsFollow)
{
    struct Case {
        const char* name;
        std::vector<Stone> stones;
        int pages;
        bool dotsShown;
    };
    // Gives stones with the indices 0 to count - 1 without a gap.
    auto run = [](int count) {
        std::vector<Stone> stones;
        for (int i = 0; i < count; ++i) stones.push_back({"s" + std::to_string(i), i});
        return stones;
    };
    // Ten stones in number, but the highest index is 19, so two pages are needed. Counting the
    // stones would give one page.
    std::vector<Stone> tenWithOneAt19 = run(9);
    tenWithOneAt19.push_back({"far", 19});
    const std::vector<Case> cases = {
        {"empty", {}, 0, true},
        {"ten", run(10), 1, false},
        {"eleven", run(11), 2, true},
        {"twenty-five", run(25), 3, true},
        {"ten with one at 19", tenWithOneAt19, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the holder so that the stones of the case before cannot add to this one's pages.
        data().cleanGodHeadData();
        GodHeadSubScene* screen = openBackpack(backpack(c.stones, {{"h0", 8, {}, {}}}));
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.pages, screen->calculatePageCount());
        GodHeadPackage* grid = screen->getPackage();
        EXPECT_EQ(static_cast<std::size_t>(c.pages), grid->getItemList()->count());
        // The dots are hidden for exactly one page. An empty backpack has no page and still shows
        // their background.
        EXPECT_EQ(c.dotsShown, grid->m_TipsBG->isVisible());
        // With no page at all the background's width must not become negative.
        EXPECT_GE(grid->m_TipsBG->getContentSize().width, 0.0f);
        auto* up = member<engine::MenuItemImage>(screen, "m_Up");
        auto* down = member<engine::MenuItemImage>(screen, "m_Down");
        EXPECT_FALSE(up->isVisible());
        // On the first page the down arrow is hidden only when there is exactly one page, so the
        // empty backpack shows it.
        EXPECT_EQ(c.pages != 1, down->isVisible());

        // Down to the last page, where only the up arrow shows and the last stone lies.
        for (int i = 0; i < c.pages + 1; ++i) screen->onDownPressed(nullptr);
        // The loop above presses once or more past the end, and the page has to stop at the last
        // one. With no pages it stays at 0.
        const int last = c.pages > 0 ? c.pages - 1 : 0;
        EXPECT_EQ(last, screen->getCurrentPage());
        EXPECT_EQ(last, grid->getCurrentPage());
        if (c.pages > 1) {
            EXPECT_TRUE(up->isVisible());
            EXPECT_FALSE(down->isVisible());
            // The last entry has the highest index in each list, because run() counts upward and
            // "far" is appended at 19.
            const Stone& highest = c.stones.back();
            // With eleven stones the last index is 10, which is slot 0 of page 1, and its label
            // m_Name0 reads "s10Lv1".
            engine::Node* slot = GodHeadTools::nodeAt(grid->getSpriteList(), highest.index % GodHeadPackage::kSlots);
            EXPECT_EQ(highest.uuid, uuidOn(slot));
            EXPECT_TRUE(slot->isVisible());
            EXPECT_EQ(highest.uuid + "Lv1", labelText(screen, ("m_Name" + std::to_string(highest.index % 10)).c_str()));
            // The same background stands for another index on each page. With twenty-five stones
            // the last page is 2, so background 3 gives 23.
            EXPECT_EQ(last * 10 + 3, grid->getBackgroundSpriteIndex(sprite(screen, "m_BGSprite3")));
        }
        // Again more presses than pages, to show that the page does not go below 0.
        for (int i = 0; i < c.pages + 1; ++i) screen->onUpPressed(nullptr);
        EXPECT_EQ(0, screen->getCurrentPage());
    }
}

TEST_F(GodHeadSubSceneTest, TheGridPlacesStonesByIndexAndALaterDuplicateWins)
{
    // Stones x and y share index 4, and y comes later. The stone at -1 belongs to no slot and the
    // one at 10 to the next page, so the first page shows y alone.
    GodHeadSubScene* screen = openBackpack(backpack({{"x", 4}, {"none", -1}, {"y", 4}, {"next", 10}}, {{"h0", 8, {}, {}}}));
    ASSERT_NE(nullptr, screen);
    std::vector<std::string> shown;
    for (engine::Ref* object : *screen->getPackage()->getSpriteList()) {
        auto* node = static_cast<engine::Node*>(object);
        // A hidden sprite is written as "-" whatever stone it may carry, so the list holds what
        // the player sees.
        shown.push_back(node->isVisible() ? uuidOn(node) : "-");
    }
    EXPECT_EQ((std::vector<std::string>{"-", "-", "-", "-", "y", "-", "-", "-", "-", "-"}), shown);
    // An empty slot hides its name and the name's background along with the stone.
    EXPECT_FALSE(member<engine::Label>(screen, "m_Name0")->isVisible());
    EXPECT_FALSE(member<engine::Sprite>(screen, "m_NameBG0")->isVisible());
    EXPECT_TRUE(member<engine::Sprite>(screen, "m_NameBG4")->isVisible());
}

TEST_F(GodHeadSubSceneTest, TheHeroSlotsShowOpenLockedAndInlaidStonesAndTheStripSelectsByOffset)
{
    // Hero h0 has three open slots and stones at 1, 5 and 9: one in an open slot, one beyond the
    // open ones and one beyond the eight slots there are.
    GodHeadSubScene* screen = openBackpack(backpack(
        {}, {{"h0", 3, {{"five", 5}, {"one", 1}, {"stray", 9}}, {}}, {"h1", 8, {}, {}}, {"h2", 1, {{"two", 0}}, {}}}));
    ASSERT_NE(nullptr, screen);
    SubSceneRoleGodHead* slots = screen->getRoleGodHead();
    // The name with the level stands in m_HeroPower and the power in m_HeroLevel, so the two
    // labels must be read crosswise.
    EXPECT_EQ("h0Lv7", labelText(screen, "m_HeroPower"));
    EXPECT_EQ("命力 321", labelText(screen, "m_HeroLevel"));
    EXPECT_FALSE(member<engine::Label>(screen, "m_HeroName")->isVisible());
    auto shown = [&] {
        std::vector<std::string> stones;
        for (int i = 0; i < SubSceneRoleGodHead::kSlots; ++i) {
            auto* stone = sprite(screen, "m_RoleSprite" + std::to_string(i));
            // A visible sprite without a stone is the lock picture, a hidden one an open and empty
            // slot.
            stones.push_back(!stone->isVisible() ? "-" : uuidOn(stone).empty() ? "lock" : uuidOn(stone));
        }
        return stones;
    };
    // Slots 0 and 2 are open and empty, and 3, 4, 6 and 7 are locked. The stone at 5 shows in
    // place of its lock, and the one at 9 is skipped.
    EXPECT_EQ((std::vector<std::string>{"-", "one", "-", "lock", "lock", "five", "lock", "lock"}), shown());
    // A lock cannot be picked up as a stone, but the background under it is still found. That is
    // what lets a stone be dropped on a locked slot and a tap there show its level.
    EXPECT_EQ(nullptr, slots->getSpriteByTouchPoint(centreOf(sprite(screen, "m_RoleSprite3"))));
    EXPECT_EQ(sprite(screen, "m_RoleBGSprite3"), slots->getBGSpriteByTouchPoint(centreOf(sprite(screen, "m_RoleSprite3"))));
    EXPECT_EQ(3, slots->getBackgroundSpriteIndex(sprite(screen, "m_RoleBGSprite3")));
    // A background of the backpack grid is not one of the hero's, and -1 says so. A drop uses this
    // to tell the two areas apart.
    EXPECT_EQ(-1, slots->getBackgroundSpriteIndex(sprite(screen, "m_BGSprite3")));

    // Cells show the heroes left to right, each 200 high.
    CUITableView* strip = screen->getHeroStrip();
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(strip));

    // With cells 200 wide, offsets of 450 and 500 both select hero 2, the last of the three.
    strip->setContentOffset(engine::Point(-450.0f, 0.0f), false);
    EXPECT_EQ(2, screen->getSelectedHero());
    EXPECT_EQ("h2Lv7", labelText(screen, "m_HeroPower"));
    EXPECT_EQ((std::vector<std::string>{"two", "lock", "lock", "lock", "lock", "lock", "lock", "lock"}), shown());
    strip->setContentOffset(engine::Point(-500.0f, 0.0f), false);
    EXPECT_EQ(2, screen->getSelectedHero());
    strip->setContentOffset(engine::Point(-200.0f, 0.0f), false);
    // Hero h1 has all eight slots open and no stones, so anything left over from h2's stone or
    // locks would show here.
    EXPECT_EQ((std::vector<std::string>(8, "-")), shown()) << "every slot is reset first";
}

TEST_F(GodHeadSubSceneTest, TheHeroPictureIsTwoHundredHighAndAMissingHeroLeavesIt)
{
    ASSERT_TRUE(data().decodeGodHeadData(testsupport::contentOf(backpack({}, {{"h0", 1, {}, {}}}))));
    // The item is never added to a parent, so this handle is what keeps it alive through the test.
    engine::Retained<RoleGodHeadItem> item;
    item = RoleGodHeadItem::create();
    item->updateRoleGodHeadAtIndex(0);
    // The drawn height is the picture's own height times its scale, so the result is 200 whatever
    // the size of the image.
    EXPECT_FLOAT_EQ(200.0f, item->getPicture()->getContentSize().height * item->getPicture()->getScaleY());
    EXPECT_FLOAT_EQ(100.0f, item->getPicture()->getPosition().x);
    // A scale the item would not choose by itself. There is no hero at index 1, so finding 0.5
    // afterwards shows that the picture was left alone.
    item->getPicture()->setScale(0.5f);
    item->updateRoleGodHeadAtIndex(1);
    EXPECT_FLOAT_EQ(0.5f, item->getPicture()->getScaleY());
}

TEST_F(GodHeadSubSceneTest, ThePreviewsSureSendsTheUpgradeWithTheSameStonesAndOnlyAfterThePreview)
{
    GodHeadSubScene* screen = openBackpack(arranged());
    ASSERT_NE(nullptr, screen);
    // Called before any drop: without a preview as the pending request there is nothing to
    // confirm, so nothing is sent and the pending type stays 0.
    screen->sendRequest();
    settle();
    const std::size_t idle = server().requestCount();
    EXPECT_EQ(0, screen->getPendingRequestType());

    GodHeadResponse preview = arranged(GodHeadEnum_GodHeadRequestType_BeforeUpgrade);
    preview.set_failreason("devour b into a?");
    replyWith(kGodHead, preview);
    // Dragging a onto b sends the preview with source b and target a. The screen has to keep this
    // pair for the upgrade.
    TouchInjector::pressMoveRelease(centreOf(sprite(screen, "m_Sprite2")), centreOf(sprite(screen, "m_Sprite3")));
    awaitReply(idle);
    auto* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("devour b into a?", box->getMessageLabel()->getString());

    // A late reply of another service changes nothing: the sure still sends the upgrade.
    screen->onExecuteHttpReceiveData(ResponseHeader(), testsupport::contentOf(arranged()));
    // The stray reply must not replace the pending type either, because the confirmation works
    // only while that is BeforeUpgrade.
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_BeforeUpgrade, screen->getPendingRequestType());

    replyWith(kGodHead, arranged(GodHeadEnum_GodHeadRequestType_Upgrade));
    const std::size_t before = server().requestCount();
    tap(box->getSureButton());
    awaitReply(before);
    // The box passes no stones of its own in this test. The same hero, source and target as in the
    // preview come from the screen.
    const GodHeadRequest upgrade = lastGodHeadRequest();
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_Upgrade, upgrade.requesttype());
    EXPECT_EQ("h0", upgrade.wearerid());
    EXPECT_EQ("b", upgrade.godheadsourceuuid());
    EXPECT_EQ("a", upgrade.godheadtargeteuuid());
    EXPECT_TRUE(sprite(screen, "m_Sprite2")->isVisible());

    // Sure again, now that the upgrade was sent last: nothing.
    screen->sendRequest();
    settle();
    // One request more than before the confirmation. The upgrade replaced the preview as pending
    // type, so the second call finds nothing to confirm.
    EXPECT_EQ(before + 1, server().requestCount());
}

TEST_F(GodHeadSubSceneTest, ABoxLeftOpenAfterTheScreenWentRunsNothing)
{
    GodHeadSubScene* screen = openBackpack(arranged());
    ASSERT_NE(nullptr, screen);
    screen->onOneKeyMixturePressed(nullptr, 0);
    auto* box = newestOnRunningScene<YesNoBox>();
    ASSERT_NE(nullptr, box);
    // Keeps the box alive once the screen is gone, so that its button can still be pressed.
    engine::Retained<YesNoBox> kept;
    kept = box;
    screen->removeFromParent();
    settle();
    const std::size_t before = server().requestCount();
    // The box was opened for a screen that has been removed, so confirming must neither send the
    // devouring nor reach into that screen.
    box->onConfirmPressed(nullptr, 0);
    settle();
    EXPECT_EQ(before, server().requestCount());
}

TEST_F(GodHeadSubSceneTest, DevourAsksFirstAndNeedsTwoStones)
{
    // One stone in the backpack and none on the hero, one short of the two that devouring needs.
    GodHeadSubScene* screen = openBackpack(backpack({{"only", 0}}, {{"h0", 8, {}, {}}}));
    ASSERT_NE(nullptr, screen);
    const std::size_t before = server().requestCount();
    tap(member<engine::ControlButton>(screen, "m_OneKeyMixture"));
    ASSERT_NE(nullptr, toast());
    EXPECT_EQ("命格不足", toast()->getString());
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>());
    settle();
    EXPECT_EQ(before, server().requestCount());
    toast()->getParent()->removeFromParent();

    // Decoded into the holder behind the open screen. The button counts the holder's stones at the
    // press, so the screen need not be opened again.
    ASSERT_TRUE(data().decodeGodHeadData(testsupport::contentOf(arranged())));
    tap(member<engine::ControlButton>(screen, "m_OneKeyMixture"));
    auto* box = newestOnRunningScene<YesNoBox>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kGodHeadOneKeyUpgrade, box->getRequestCmd());
    EXPECT_EQ("自动吞噬背包里面所有的命格?", labelText(box, "m_Question"));

    // Only a is left in the backpack, so slot 3, where b lay, has to be empty after the redraw.
    GodHeadResponse devoured = backpack({{"a", 2}}, {{"h0", 2, {{"r0", 0}, {"r1", 1}}, {}}},
                                        GodHeadEnum_GodHeadRequestType_OnekeyUpgrage);
    devoured.set_failreason("devoured 2");
    replyWith(kGodHead, devoured);
    // The box lifts its buttons on the frame after it shows.
    m_engine.stepFrame();
    tap(member<engine::ControlButton>(box, "m_Confirm"));
    EXPECT_TRUE(loadingShown());
    // Still the count from the start of the test: neither the toast nor opening the box sent a
    // request, so the first one after it is the devouring.
    awaitReply(before);
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_OnekeyUpgrage, lastGodHeadRequest().requesttype());
    // Devouring is told by its request type alone. The one-key flag stays 0, unlike in the one-key
    // hunt.
    EXPECT_EQ(0, lastGodHeadRequest().isonekey());
    EXPECT_TRUE(lastAskedForUserInfo());
    ASSERT_NE(nullptr, toast());
    EXPECT_EQ("devoured 2", toast()->getString());
    EXPECT_FALSE(sprite(screen, "m_Sprite3")->isVisible());
}

TEST_F(GodHeadSubSceneTest, BothBackButtonsAskForHuntingWhoseReplyReplacesTheScreenUnlessRefused)
{
    for (const char* button : {"m_HuntLife", "m_ReturnMenuItem"}) {
        SCOPED_TRACE(button);
        GodHeadSubScene* screen = openBackpack(arranged());
        ASSERT_NE(nullptr, screen);
        // A full hunt index with only the result changed to Fail, so the refusal alone must keep
        // the backpack open.
        GodHeadResponse refused = huntIndex({"t0"}, {1, 1, 1, 1, 1});
        refused.set_result(GodHeadEnum_GodHeadResultTypeBuf_Fail);
        refused.set_failreason("not now");
        replyWith(kGodHead, refused);
        const std::size_t before = server().requestCount();
        tap(member<engine::Node>(screen, button));
        awaitReply(before);
        EXPECT_EQ(GodHeadEnum_GodHeadRequestType_HuntIndex, lastGodHeadRequest().requesttype());
        EXPECT_TRUE(lastAskedForUserInfo());
        EXPECT_EQ(screen, content<GodHeadSubScene>());
        ASSERT_NE(nullptr, newestOnRunningScene<WindowsTips>());
        // Taken away before the same button is tapped a second time.
        newestOnRunningScene<WindowsTips>()->removeFromParent();

        replyWith(kGodHead, huntIndex({"t0"}, {1, 1, 1, 1, 1}));
        tap(member<engine::Node>(screen, button));
        ASSERT_TRUE(stepUntil([] { return content<GodHeadScene>() != nullptr; }));
    }
}

TEST_F(GodHeadSubSceneTest, TheHuntingScreensBackpackButtonOpensTheBackpackOnItsReply)
{
    GodHeadScene* hunting = openWith<GodHeadScene>(huntIndex({"t0"}, {1, 1, 1, 1, 1}));
    ASSERT_NE(nullptr, hunting);
    // The reply is the one the other tests decode by hand. Here it travels through the server, and
    // the hunting screen has to decode it and open the backpack.
    replyWith(kGodHead, arranged());
    tap(member<engine::ControlButton>(hunting, "m_GodBackPack"));
    ASSERT_TRUE(stepUntil([] { return content<GodHeadSubScene>() != nullptr; }));
    m_engine.stepFrame();
    GodHeadSubScene* screen = content<GodHeadSubScene>();
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_PackageIndex, lastGodHeadRequest().requesttype());
    // Stone a has index 2, so it must lie in slot 2 of the first page.
    EXPECT_EQ("a", uuidOn(sprite(screen, "m_Sprite2")));
}

TEST_F(GodHeadSubSceneTest, ATransportErrorPutsTheDraggedStoneBackWithAMessageBox)
{
    GodHeadSubScene* screen = openBackpack(arranged());
    ASSERT_NE(nullptr, screen);
    engine::Sprite* a = sprite(screen, "m_Sprite2");
    TouchInjector::pressMoveRelease(centreOf(a), centreOf(sprite(screen, "m_BGSprite0")));
    ASSERT_FALSE(a->isVisible());
    // The error is handed to the screen directly, in place of a failing server, so its text is
    // known and can be compared with the box.
    screen->onExecuteHttpError(500, "no network");
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(nullptr, screen->getDragSprite()->getParent());
    ASSERT_NE(nullptr, newestOnRunningScene<WindowsTips>());
    EXPECT_EQ("no network", newestOnRunningScene<WindowsTips>()->getMessageLabel()->getString());
    // The error puts the stone back but leaves the pending type as it was.
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_Move, screen->getPendingRequestType());
}

TEST_F(GodHeadSubSceneTest, TheUpgradeDialogSendsForItsOwnerAndTakesItselfAway)
{
    GodHeadSubScene* screen = openBackpack(arranged());
    ASSERT_NE(nullptr, screen);
    for (const char* button : {"m_SureButton", "m_CancelButton", "m_CloseItem"}) {
        SCOPED_TRACE(button);
        GodHeadUpgradeLayer* dialog = GodHeadUpgradeLayerLoader::load();
        ASSERT_NE(nullptr, dialog);
        // The arguments are the owner, the hero, the source and the target. The dialog holds them
        // and sends through its owner, so the pending type is checked on the screen.
        dialog->setUpgrade(screen, "h0", "b", "a");
        screen->addChild(dialog);
        // Lets the dialog run for one frame before its buttons are tapped.
        m_engine.stepFrame();
        replyWith(kGodHead, arranged(GodHeadEnum_GodHeadRequestType_Upgrade));
        const std::size_t before = server().requestCount();
        tap(member<engine::Node>(dialog, button));
        EXPECT_EQ(nullptr, dialog->getParent());
        // Compared as a std::string, since two char pointers would be compared by address.
        if (button != std::string("m_SureButton")) {
            settle();
            // Cancel and close take the dialog away and must not send the upgrade.
            EXPECT_EQ(before, server().requestCount());
            continue;
        }
        EXPECT_EQ(GodHeadEnum_GodHeadRequestType_Upgrade, screen->getPendingRequestType());
        awaitReply(before);
        const GodHeadRequest sent = lastGodHeadRequest();
        EXPECT_EQ(GodHeadEnum_GodHeadRequestType_Upgrade, sent.requesttype());
        EXPECT_EQ("b", sent.godheadsourceuuid());
        EXPECT_EQ("a", sent.godheadtargeteuuid());
        EXPECT_EQ("h0", sent.wearerid());
    }
}

TEST_F(GodHeadSubSceneTest, TheDescriptionsCloseAndCancelTakeOnlyItAway)
{
    GodHeadSubScene* screen = openBackpack(arranged());
    ASSERT_NE(nullptr, screen);
    for (const char* button : {"m_CloseItem", "m_CancelButton"}) {
        SCOPED_TRACE(button);
        TouchInjector::tap(centreOf(sprite(screen, "m_Sprite2")));
        auto* details = newestOnRunningScene<GodHeadDetails>();
        ASSERT_NE(nullptr, details);
        // Gives the pop-up a frame before its own button is tapped, and the frame after the tap
        // lets it go.
        m_engine.stepFrame();
        tap(member<engine::Node>(details, button));
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, newestOnRunningScene<GodHeadDetails>());
        EXPECT_EQ(screen, content<GodHeadSubScene>());
        // Closing the pop-up must leave the backpack in place and ready for touches, or the next
        // round's tap on the stone would do nothing.
        EXPECT_TRUE(screen->isTouchEnabled());
    }
}

TEST_F(GodHeadSubSceneTest, GuideStepsSevenToElevenRunOneFrameAfterEntry)
{
    struct Case {
        int step;
        bool bubble;
        bool mask;
        int stepAfter;
        int typeAfter;
    };
    // Steps 7 and 9 show a bubble and wait, while 8 and 10 show a mask and move on by one. Step 11
    // shows the last bubble and ends this guide, and 12 does nothing.
    const std::vector<Case> cases = {
        {7, true, false, 7, 13}, {8, false, true, 9, 13}, {9, true, false, 9, 13},
        {10, false, true, 11, 13}, {11, true, false, 0, 4}, {12, false, false, 12, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        player().guideType = 13;
        player().guideStep = c.step;
        // The first place in the queue is empty, marked by -1, and the second holds guide 4. The
        // next guide must be found past the empty place.
        player().pendingGuideTypes[0] = -1;
        player().pendingGuideTypes[1] = 4;
        ASSERT_TRUE(data().decodeGodHeadData(testsupport::contentOf(arranged())));
        GodHeadSceneManager::showGodHeadSubLayer();
        ASSERT_TRUE(stepUntil([] { return content<GodHeadSubScene>() != nullptr; }));
        m_engine.stepFrame();
        EXPECT_TRUE(content<GodHeadSubScene>()->isTouchEnabled());
        EXPECT_EQ(c.bubble, newestOnRunningScene<TipsGuide>() != nullptr);
        EXPECT_EQ(c.mask, newestOnRunningScene<ActionGuide>() != nullptr);
        // At step 11 guide 13 is over: the step goes back to 0 and the type becomes 4, taken from
        // the queue.
        EXPECT_EQ(c.stepAfter, player().guideStep);
        EXPECT_EQ(c.typeAfter, player().guideType);
        if (c.step == 11) {
            // A guide taken from the queue frees its place, so it cannot be started a second time
            // from there.
            EXPECT_EQ(-1, player().pendingGuideTypes[1]);
        }
    }
}

} // namespace
