/*
 * Opens the god-head page over a scripted set of roles and checks what it draws and how it answers
 * touches, scrolling and replies. Each test describes its heroes as Role values; roleList turns
 * them into a protobuf reply, and openPage feeds that in after the hero list, sets the selected
 * hero and then shows the page. Checks read the page's members by name, its strip offset and the
 * toasts above it. The god-head data and the hero selection live in shared managers, so a test
 * that opens the page twice has to clear the data in between.
 */
#include "scene_heroinfo/HeroInfoFixture.h"

#include "AppShell/DataInfoFile.h"

#include "Data/GodHead.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GodHead/GodHeadDetails.h"
#include "Scene/GodHead/SubSceneRoleGodHead.h"
#include "Scene/HeroInfo/HeroInfoGodHeadLayer.h"
#include "Scene/UI/CUITableView.h"

#include "support/GodHeadReplies.h"
#include "support/Toasts.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

#include "engine/base/Retained.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::TouchInjector;

// One inlaid stone. The name doubles as the uuid and is the root of the description, so "green" is
// described as "about green"; slot counts from 0.
struct Stone {
    std::string name;
    int slot;
    int quality;
    int level;
};

// A hero's god-head entry in short form. The field opened is the number of open slots, counted
// from slot 0, and openLevels may be shorter than the slot row or empty.
struct Role {
    std::string heroId;
    int opened;
    std::vector<Stone> stones;
    std::vector<int> openLevels;
};

class HeroInfoGodHeadLayerTest : public HeroInfoFixture {
protected:
    // The viewed player's god-head list with roles for the ones given.
    static GodHeadResponse roleList(const std::vector<Role>& roles)
    {
        GodHeadResponse list = godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
        for (const Role& role : roles) {
            RoleGodheadBuf* buf = godheadtest::addHero(list, role.heroId);
            buf->set_heroname("hero " + role.heroId);
            buf->set_layinused(role.opened);
            // Level and power both follow from the open slots so that titles tell the roles apart:
            // 3 open slots give level 23 and power 300, 8 give level 28 and power 800.
            buf->set_level(20 + role.opened);
            buf->set_godpower(100 * role.opened);
            for (const Stone& stone : role.stones) {
                GodheadLayout* entry = buf->add_godheadlayout();
                entry->set_index(stone.slot);
                GodHeadBuf* inlaid = entry->mutable_godheadbuf();
                inlaid->set_uuid(stone.name);
                inlaid->set_name(stone.name);
                inlaid->set_quality(stone.quality);
                inlaid->set_level(stone.level);
                inlaid->set_des("about " + stone.name);
            }
            // The position in openLevels becomes the slot index. In kThreeOpen entry 5 is 40,
            // which is the level the lock of slot 5 must announce.
            for (std::size_t i = 0; i < role.openLevels.size(); ++i) {
                GodHeadOpenLevelBuf* open = buf->add_openlevel();
                open->set_index(static_cast<int>(i));
                open->set_openleve(role.openLevels[i]);
            }
        }
        return list;
    }
    // The page on a plain running scene over the heroes h0, h1 and h2, hero `selectedHero`
    // selected as the viewer leaves it.
    HeroInfoGodHeadLayer* openPage(int selectedHero, const std::vector<Role>& roles)
    {
        // Both lists and the selection must be in place before the page is loaded, because the
        // tests expect it to open on the selected hero's role without further calls. These two
        // fetches are also the two requests that the touch test counts.
        fetchForeignList(foreignList(3));
        fetchGodHeads(roleList(roles));
        partners().setSelectHero(selectedHero);
        return show(HeroInfoGodHeadLayerLoader::load());
    }
    static GodHeadData& godHeads() { return *GameDataManager::shareManager()->getGodHeadData(); }
    static std::string labelText(engine::Ref* screen, const std::string& name)
    {
        // A missing label yields a marker instead of an empty string, since some tests expect an
        // empty title and would otherwise pass without any label.
        engine::Label* label = member<engine::Label>(screen, name.c_str());
        return label ? label->getString() : std::string("<no label>");
    }
    // Whether the sprite shows the package picture of the path.
    static bool shows(engine::Sprite* sprite, const std::string& path)
    {
        engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
        const std::string shown = frame && frame->getTexture() ? frame->getTexture()->getPath() : "";
        // Only the end of the texture's path is compared, so whatever directory stands before the
        // package path does not matter. The size check comes first because the unsigned
        // subtraction would wrap around for a shorter path.
        return shown.size() >= path.size() && shown.compare(shown.size() - path.size(), path.size(), path) == 0;
    }
    static std::string text(const char* key)
    {
        DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
        texts->loadChineseInfoData();
        // An unknown key comes back as an empty string, so a caller that builds expected toasts
        // from the text should first assert that it is not empty.
        const char* found = texts->getChineseNameAtKey(key);
        return found ? found : "";
    }

    static engine::Sprite* sprite(HeroInfoGodHeadLayer* page, const std::string& name)
    {
        return member<engine::Sprite>(page, name.c_str());
    }
    // What each slot shows: "-" for nothing, "lock", or the stone's name.
    static std::vector<std::string> slotsOf(HeroInfoGodHeadLayer* page)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < SubSceneRoleGodHead::kSlots; ++i) {
            engine::Sprite* stone = sprite(page, "m_RoleSprite" + std::to_string(i));
            // A drawn stone carries its GodHead as user object, and the cast gives null when there
            // is none. Visibility is tested first, so a hidden sprite counts as "-" whatever it
            // still carries.
            auto* carried = dynamic_cast<GodHead*>(stone->getUserObject());
            shown.push_back(!stone->isVisible() ? "-" : carried ? carried->name : "lock");
        }
        return shown;
    }
    static std::string titleOf(HeroInfoGodHeadLayer* page) { return labelText(page, "m_HeroPower"); }
    void offsetTo(HeroInfoGodHeadLayer* page, float x)
    {
        // Callers read the selected role and the title straight after this, without stepping a
        // frame, so the page has to switch roles within the call.
        page->getRoleStrip()->setContentOffset(engine::Point(x, 0.0f), false);
    }
};

// The stones are listed out of slot order, 2 before 0, so they must be placed by index and not by
// position. Slot 1 is open but empty, and slots 3 to 7 are locked with open levels 30 to 50.
const Role kThreeOpen = {"h0", 3, {{"green", 2, 2, 4}, {"white", 0, 1, 1}}, {0, 0, 0, 30, 35, 40, 45, 50}};
// All eight slots are open with one stone in the last, the opposite of kThreeOpen, so stones or
// locks left over from the other role would show up after a switch.
const Role kAllOpen = {"h1", 8, {{"red", 7, 8, 9}}, {}};

TEST_F(HeroInfoGodHeadLayerTest, TheSlotsShowStonesEmptyOpenSlotsAndLocks)
{
    HeroInfoGodHeadLayer* page = openPage(0, {kThreeOpen, kAllOpen});
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("hero h0Lv23", titleOf(page));
    EXPECT_EQ("命力 300", labelText(page, "m_HeroLevel"));
    EXPECT_FALSE(member<engine::Label>(page, "m_HeroName")->isVisible());

    struct Slot {
        std::string shows;
        bool openFrame;
        std::string name;
    };
    // With three slots open, slots 0 to 2 have the open frame whether or not they hold a stone,
    // and the rest have the closed frame and a lock. Only stones get a name line, made of name and
    // level.
    const std::vector<Slot> expected = {
        {"white", true, "whiteLv1"}, {"-", true, ""},     {"green", true, "greenLv4"}, {"lock", false, ""},
        {"lock", false, ""},         {"lock", false, ""}, {"lock", false, ""},         {"lock", false, ""},
    };
    std::vector<std::string> shown = slotsOf(page);
    for (int i = 0; i < SubSceneRoleGodHead::kSlots; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const Slot& slot = expected[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i);
        EXPECT_EQ(slot.shows, shown[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(shows(sprite(page, "m_RoleBGSprite" + n),
                          slot.openFrame ? "Texture/NEW/icon_ShenGe.PNG" : "Texture/NEW/icon_ShenGe_AN.PNG"));
        engine::Sprite* stone = sprite(page, "m_RoleSprite" + n);
        EXPECT_EQ(slot.shows == "lock", shows(stone, "Texture/NEW/icon_Suo_02.PNG"));
        // A stone turns and pulses; a lock stands still.
        EXPECT_EQ(slot.shows != "lock", stone->getNumberOfRunningActions() > 0);
        auto* name = member<engine::Label>(page, ("m_RoleName" + n).c_str());
        EXPECT_EQ(!slot.name.empty(), name->isVisible());
        EXPECT_EQ(!slot.name.empty(), sprite(page, "m_RoleNameBG" + n)->isVisible());
        if (!slot.name.empty()) {
            EXPECT_EQ(slot.name, name->getString());
        }
    }
    // Slot 2 holds the stone of quality 2, whose name must be pure green.
    const engine::Color3B green = member<engine::Label>(page, "m_RoleName2")->getColor();
    EXPECT_EQ(0, green.r);
    EXPECT_EQ(255, green.g);
    EXPECT_EQ(0, green.b);
}

TEST_F(HeroInfoGodHeadLayerTest, ThePageOpensOnTheViewersHeroWithRoleZeroAtTheLeftEnd)
{
    // The roles come in another order than the heroes: hero h1 is role 0, hero h0 role 1.
    HeroInfoGodHeadLayer* page = openPage(0, {kAllOpen, kThreeOpen});
    ASSERT_NE(nullptr, page);
    CUITableView* strip = page->getRoleStrip();
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(2u, page->numberOfCellsInTableView(strip));
    // Role 1 sits one portrait of 200 points to the left, hence -200. Taking the hero index 0 for
    // the role index would leave the strip at 0 and show h1.
    EXPECT_FLOAT_EQ(-200.0f, strip->getContentOffset().x);
    EXPECT_EQ(1, page->getSelectedRoleIndex());
    EXPECT_EQ("hero h0Lv23", titleOf(page));
    EXPECT_EQ("h0", page->getRole()->heroId);

    // The strip is one portrait wide, centred on the frame.
    const engine::Point frame = sprite(page, "m_RoleContentBG")->getPosition();
    // Half of the 200-point portrait is taken off each coordinate, because the strip is placed by
    // its corner and the frame by its centre.
    EXPECT_FLOAT_EQ(frame.x - 100.0f, strip->getPosition().x);
    EXPECT_FLOAT_EQ(frame.y - 100.0f, strip->getPosition().y);
}

TEST_F(HeroInfoGodHeadLayerTest, PagingSwitchesAtWholePortraitsAndStaysInsideTheRoleList)
{
    HeroInfoGodHeadLayer* page = openPage(0, {kThreeOpen, kAllOpen});
    ASSERT_NE(nullptr, page);
    struct Step {
        float offset;
        int role;
        const char* title;
    };
    // The role is the number of whole portraits scrolled, held within the list: 199.9 / 200 gives
    // 0 and 399 / 200 gives 1. An offset of -1000 would be role 5 and stays at the last role, 1,
    // while a positive offset stays at 0.
    const std::vector<Step> steps = {
        {-199.0f, 0, "hero h0Lv23"}, {-200.0f, 1, "hero h1Lv28"}, {-399.0f, 1, "hero h1Lv28"},
        {-199.9f, 0, "hero h0Lv23"}, {-1000.0f, 1, "hero h1Lv28"}, {250.0f, 0, "hero h0Lv23"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("offset " + std::to_string(step.offset));
        offsetTo(page, step.offset);
        EXPECT_EQ(step.role, page->getSelectedRoleIndex());
        EXPECT_EQ(step.title, titleOf(page));
        EXPECT_TRUE(page->getRoleStrip()->isTouchEnabled());
    }
    // Moves to role 1 first, so that the stones of h0 must vanish from slots 0 and 2 and the
    // following scrollTo has a real distance to cover.
    offsetTo(page, -200.0f);
    EXPECT_EQ((std::vector<std::string>{"-", "-", "-", "-", "-", "-", "-", "red"}), slotsOf(page));

    // The id forms go to the first role of the hero and ignore a hero without one.
    page->scrollTo("h0");
    EXPECT_FLOAT_EQ(0.0f, page->getRoleStrip()->getContentOffset().x);
    EXPECT_EQ("hero h0Lv23", titleOf(page));
    // h2 is in the hero list but has no god-head entry, so neither call may move the strip or
    // change the title.
    page->scrollTo("h2");
    page->updateGodHead(std::string("h2"));
    EXPECT_EQ("hero h0Lv23", titleOf(page));
    EXPECT_FLOAT_EQ(0.0f, page->getRoleStrip()->getContentOffset().x);
}

TEST_F(HeroInfoGodHeadLayerTest, AStoneOpensItsDescriptionAndALockTellsItsOpenLevel)
{
    HeroInfoGodHeadLayer* page = openPage(0, {kThreeOpen, {"h1", 2, {}, {0, 0, 60}}});
    ASSERT_NE(nullptr, page);
    TouchInjector::tap(centreOf(sprite(page, "m_RoleSprite2")));
    auto* details = newestOnRunningScene<GodHeadDetails>();
    ASSERT_NE(nullptr, details);
    EXPECT_EQ("about green", details->m_Des->getString());
    // The description has to go before the next touches, which expect to find none on the scene.
    details->removeFromParent();

    const std::string opens = text("CopyScene_Level_Open");
    ASSERT_FALSE(opens.empty());
    struct Touch {
        const char* where;
        std::string slot;
        std::vector<std::string> toasts;
    };
    // Toasts pile up across the rows, so each row lists all seen so far in order of appearance.
    // The open empty slot comes first, while the list is still empty.
    const std::vector<Touch> touches = {
        {"an open empty slot", "m_RoleBGSprite1", {}},
        {"the lock of slot 5", "m_RoleSprite5", {"40" + opens}},
        {"the frame of slot 3", "m_RoleBGSprite3", {"40" + opens, "30" + opens}},
    };
    for (const Touch& touch : touches) {
        SCOPED_TRACE(touch.where);
        TouchInjector::tap(centreOf(sprite(page, touch.slot)));
        EXPECT_EQ(nullptr, newestOnRunningScene<GodHeadDetails>());
        EXPECT_EQ(touch.toasts, testsupport::toastsOver(page));
    }
    // Inside the band but on no slot.
    TouchInjector::tap(engine::Point(240.0f, 200.0f));
    EXPECT_EQ(2u, testsupport::toastsOver(page).size());

    // Hero h1's list of open levels ends at slot 2, so his lock at slot 4 tells nothing.
    offsetTo(page, -200.0f);
    TouchInjector::tap(centreOf(sprite(page, "m_RoleSprite4")));
    TouchInjector::tap(centreOf(sprite(page, "m_RoleSprite2")));
    EXPECT_EQ((std::vector<std::string>{"40" + opens, "30" + opens, "60" + opens}), testsupport::toastsOver(page));
    EXPECT_EQ(2u, server().requestCount()) << "the page sends nothing beyond the two lists it reads";
}

TEST_F(HeroInfoGodHeadLayerTest, OnlyTouchesStrictlyInsideTheBandAreThePagesAndSwallowed)
{
    HeroInfoGodHeadLayer* page = openPage(0, {kThreeOpen});
    ASSERT_NE(nullptr, page);
    // Counts the touches that the page lets through, which shows whether a touch was swallowed.
    testsupport::TouchCatcher below(10);
    struct Case {
        float y;
        bool claimed;
    };
    for (const Case& c : std::vector<Case>{{160.0f, false}, {160.5f, true}, {565.5f, true}, {566.0f, false},
                                             {100.0f, false}, {700.0f, false}}) {
        SCOPED_TRACE("y " + std::to_string(c.y));
        const int before = below.caught();
        TouchInjector::tap(engine::Point(20.0f, c.y));
        // A touch claimed by the page leaves the count as it was; any other raises it by exactly
        // one. The band's limits 160 and 566 themselves do not belong to the page.
        EXPECT_EQ(c.claimed ? before : before + 1, below.caught());
    }
}

TEST_F(HeroInfoGodHeadLayerTest, AHeroWithoutARoleOrAnEmptyListDrawsNothingAndTouchesSayNothing)
{
    struct Case {
        const char* name;
        int selectedHero;
        std::vector<Role> roles;
    };
    const std::vector<Case> cases = {
        {"hero h2 has no role", 2, {kThreeOpen, kAllOpen}},
        {"no roles at all", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The god-head data outlives the page, so the roles of the first case would otherwise
        // still be there in the second.
        godHeads().cleanGodHeadData();
        // Keeps the page alive beyond its removal from the scene at the end of the round.
        engine::Retained<HeroInfoGodHeadLayer> page;
        page = openPage(c.selectedHero, c.roles);
        ASSERT_NE(nullptr, page.get());
        EXPECT_EQ(nullptr, page->getRole());
        EXPECT_EQ("", titleOf(page));
        TouchInjector::tap(centreOf(sprite(page, "m_RoleBGSprite6")));
        TouchInjector::tap(centreOf(sprite(page, "m_RoleSprite0")));
        EXPECT_EQ(std::vector<std::string>{}, testsupport::toastsOver(page));
        EXPECT_EQ(nullptr, newestOnRunningScene<GodHeadDetails>());
        // An offset of three portraits is held at the last role, so in the first case h1 appears
        // although the page opened on nobody. With no roles there is nothing to pick and the title
        // stays empty.
        offsetTo(page, -600.0f);
        EXPECT_EQ(c.roles.empty() ? "" : "hero h1Lv28", titleOf(page));
        page->removeFromParent();
    }
}

TEST_F(HeroInfoGodHeadLayerTest, AReplyOnlyTakesTheLoadingAwayAndAnErrorShowsItsTextInABox)
{
    HeroInfoGodHeadLayer* page = openPage(0, {kThreeOpen});
    ASSERT_NE(nullptr, page);
    ScenesManager::shareManage()->showLoading("...");
    // The body cannot be decoded on purpose: the page must drop the loading layer and keep its
    // title whatever the content is.
    page->onExecuteHttpReceiveData(ResponseHeader(), "not a reply");
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    EXPECT_EQ("hero h0Lv23", titleOf(page));

    // The loading layer is put up again so that its removal by the error path is checked on its
    // own.
    ScenesManager::shareManage()->showLoading("...");
    page->onExecuteHttpError(-2, "server away");
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    auto* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, box->getMessageLabel());
    EXPECT_EQ("server away", box->getMessageLabel()->getString());
}

} // namespace
