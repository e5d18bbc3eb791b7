#include "Data/CurrentTask.h"
#include "Data/GameAOPTips.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Data/UserInfo.h"

#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "TaskService.pb.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tips = ResponseHeader_AOPTips;

ResponseHeader okHeader()
{
    return testsupport::replyHeader(RequestEnum_Command_Login);
}

class HeaderDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }

    HeaderData* headerData() { return GameDataManager::shareManager()->getHeaderData(); }
    UserInfo* player() { return GameDataManager::shareManager()->getPlayerInfo(); }
    bool apply(const ResponseHeader& header)
    {
        return headerData()->decodeResponseHeaderProtoData(testsupport::overTheWire(header));
    }

    std::vector<int> queuedTypes()
    {
        std::vector<int> types;
        for (engine::Ref* tip : *headerData()->tipsList) types.push_back(static_cast<GameAOPTips*>(tip)->type);
        return types;
    }
    GameAOPTips* lastTip() { return static_cast<GameAOPTips*>(headerData()->tipsList->lastObject()); }
};

TEST_F(HeaderDataTest, PlayerValuesArePresentOnlyWhenTheHeaderCarriesThem)
{
    ResponseHeader header = okHeader();
    header.set_level(31);
    header.set_exp(5000000001LL);
    header.set_coupon(6000000002LL);
    header.set_shenbi(77);
    header.set_reputation(7000000003LL);
    header.set_power(88);
    header.set_totalcombatpower(9999);
    header.set_vipspriteid(4);
    header.set_viplevel(6);
    EXPECT_TRUE(apply(header));

    const UserInfo& expected = *player();
    EXPECT_EQ(31, expected.level);
    EXPECT_EQ(5000000001LL, expected.exp);
    EXPECT_EQ(6000000002LL, expected.coupon);
    EXPECT_EQ(77, expected.shenbi);
    EXPECT_EQ(7000000003LL, expected.reputation);
    EXPECT_EQ(88, expected.power);
    EXPECT_EQ(9999, expected.totalCombatPower);
    EXPECT_EQ(4, expected.vipSpriteId);
    // The header's VIP level is not the client's to take.
    EXPECT_EQ(0, expected.vipLevel);

    EXPECT_TRUE(apply(okHeader()));
    EXPECT_EQ(31, player()->level);
    EXPECT_EQ(5000000001LL, player()->exp);
    EXPECT_EQ(6000000002LL, player()->coupon);
    EXPECT_EQ(77, player()->shenbi);
    EXPECT_EQ(7000000003LL, player()->reputation);
    EXPECT_EQ(88, player()->power);
    EXPECT_EQ(9999, player()->totalCombatPower);
    EXPECT_EQ(4, player()->vipSpriteId);

    header = okHeader();
    header.set_level(0);
    header.set_power(0);
    apply(header);
    EXPECT_EQ(0, player()->level);
    EXPECT_EQ(0, player()->power);
    EXPECT_EQ(77, player()->shenbi);
}

TEST_F(HeaderDataTest, RookieFlagSequences)
{
    constexpr int kAbsent = -100;
    struct Case {
        const char* label;
        std::vector<int> flags;
        int guideType;
        int pending0;
        int pending1;
        std::vector<int> queued;
    };
    const Case cases[] = {
        {"absent", {kAbsent}, -1, -1, -1, {}},
        {"negative", {-1, -5}, -1, -1, -1, {}},
        {"first starts", {0}, 0, -1, -1, {}},
        {"running type queued once", {0, 0}, 0, 0, -1, {0}},
        {"third repeat changes nothing", {0, 0, 0}, 0, 0, -1, {0}},
        {"two wait", {3, 5, 7}, 3, 5, 7, {5, 7}},
        {"a third waiting type is dropped", {3, 5, 7, 9}, 3, 5, 7, {5, 7}},
        {"a queued type is not queued again", {3, 5, 5}, 3, 5, -1, {5}},
        {"negative between", {2, -1, 4}, 2, 4, -1, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UserInfo* record = player();
        *record = UserInfo();
        for (int flag : c.flags) {
            ResponseHeader header = okHeader();
            if (flag != kAbsent) header.set_rookieflag(flag);
            apply(header);
        }
        EXPECT_EQ(c.guideType, record->guideType);
        EXPECT_EQ(c.pending0, record->pendingGuideTypes[0]);
        EXPECT_EQ(c.pending1, record->pendingGuideTypes[1]);
        EXPECT_EQ(c.queued, std::vector<int>(record->queuedGuideTypes.begin(), record->queuedGuideTypes.end()));
        EXPECT_EQ(0, record->guideStep);
    }
}

TEST_F(HeaderDataTest, TipDelayByTypeAndHeaderFlag)
{
    struct Case {
        int type;
        std::optional<bool> delay;
        bool vipPart;
        bool expected;
    };
    std::vector<Case> cases;
    for (int type = Tips::TipsType_MIN; type <= Tips::TipsType_MAX; ++type) {
        const bool vip = type == Tips::VIP_UPGRADE;
        cases.push_back({type, std::nullopt, vip, vip});
        cases.push_back({type, false, vip, vip});
        cases.push_back({type, true, vip, true});
    }
    // Any tip that carries a VIP part waits, whatever its type says.
    cases.push_back({Tips::ROLE_UPGRADE, false, true, true});

    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " delay " +
                     (c.delay ? (*c.delay ? "true" : "false") : "absent") + (c.vipPart ? " vip" : ""));
        ResponseHeader header = okHeader();
        Tips* tip = header.add_aoptips();
        tip->set_type(static_cast<Tips::TipsType>(c.type));
        if (c.delay) tip->set_delay(*c.delay);
        if (c.vipPart) tip->mutable_tipsvipupgrage()->set_after(3);
        const std::size_t before = headerData()->tipsList->count();
        apply(header);
        ASSERT_EQ(before + 1, headerData()->tipsList->count());
        EXPECT_EQ(c.type, lastTip()->type);
        EXPECT_EQ(c.expected, lastTip()->delay);
    }
}

TEST_F(HeaderDataTest, EveryTipFieldReachesItsPart)
{
    ResponseHeader header = okHeader();
    Tips* full = header.add_aoptips();
    full->set_type(Tips::FUNCTION_OPEN);
    full->set_name("Trial");
    full->set_taskid("task-7");
    full->set_star(3);
    full->set_desc("not kept");
    full->mutable_tipsupgrage()->set_before(9);
    full->mutable_tipsupgrage()->set_after(10);
    full->mutable_tipscombatpower()->set_type(Tips::TipsCombatPower::COMPLETE);
    full->mutable_tipscombatpower()->set_before(100);
    full->mutable_tipscombatpower()->set_after(150);
    full->mutable_tipsfunctionopen()->add_functionopen(Tips::ARENA);
    full->mutable_tipsfunctionopen()->add_functionopen(Tips::EMBATTLE);
    full->mutable_tipsfunctionopen()->set_desc("Arena opens");
    Tips::TipsGood* firstGoods = full->add_tipsgood();
    firstGoods->set_count(2);
    firstGoods->set_sprinteid(501);
    full->add_tipsgood()->set_sprinteid(502);
    Tips* bare = header.add_aoptips();
    bare->set_type(Tips::ROLE_UPGRADE);
    header.add_aoptips();
    apply(header);

    ASSERT_EQ(3u, headerData()->tipsList->count());
    auto* tip = static_cast<GameAOPTips*>(headerData()->tipsList->objectAtIndex(0));
    EXPECT_EQ(Tips::FUNCTION_OPEN, tip->type);
    EXPECT_EQ("Trial", tip->name);
    EXPECT_EQ("task-7", tip->taskId);
    EXPECT_EQ(3, tip->star);
    EXPECT_FALSE(tip->delay);
    EXPECT_EQ(9, tip->upgrade->before);
    EXPECT_EQ(10, tip->upgrade->after);
    EXPECT_EQ(Tips::TipsCombatPower::COMPLETE, tip->combatPower->type);
    EXPECT_EQ(100, tip->combatPower->before);
    EXPECT_EQ(150, tip->combatPower->after);
    EXPECT_EQ((std::vector<std::int32_t>{Tips::ARENA, Tips::EMBATTLE}), tip->functionOpen->functionOpen);
    EXPECT_EQ("Arena opens", tip->functionOpen->desc);
    ASSERT_EQ(2u, tip->goodsList->count());
    auto* goods = static_cast<GameTipsGoods*>(tip->goodsList->objectAtIndex(0));
    EXPECT_EQ(2, goods->count);
    EXPECT_EQ(501, goods->spriteId);
    goods = static_cast<GameTipsGoods*>(tip->goodsList->objectAtIndex(1));
    EXPECT_EQ(0, goods->count);
    EXPECT_EQ(502, goods->spriteId);

    // A level-up tip still has its other parts, all empty.
    auto* levelUp = static_cast<GameAOPTips*>(headerData()->tipsList->objectAtIndex(1));
    EXPECT_EQ(Tips::ROLE_UPGRADE, levelUp->type);
    EXPECT_EQ(0, levelUp->combatPower->after);
    EXPECT_TRUE(levelUp->functionOpen->functionOpen.empty());
    EXPECT_EQ(0, levelUp->vipUpgrade->after);
    EXPECT_EQ(0u, levelUp->goodsList->count());

    auto* untyped = static_cast<GameAOPTips*>(headerData()->tipsList->objectAtIndex(2));
    EXPECT_EQ(0, untyped->type);
    EXPECT_EQ("", untyped->name);
}

TEST_F(HeaderDataTest, AWaitingVipTipDoesNotCostTheLaterTips)
{
    ResponseHeader vip = okHeader();
    vip.add_aoptips()->set_type(Tips::VIP_UPGRADE);
    vip.mutable_aoptips(0)->mutable_tipsvipupgrage()->set_after(2);
    apply(vip);

    ResponseHeader later = okHeader();
    for (Tips::TipsType type : {Tips::ROLE_UPGRADE, Tips::TASK_COMPLETED, Tips::FUNCTION_OPEN, Tips::TASK_OBTAIN})
        later.add_aoptips()->set_type(type);
    later.mutable_aoptips(1)->add_tipsgood()->set_count(5);
    apply(later);

    EXPECT_EQ((std::vector<int>{Tips::VIP_UPGRADE, Tips::ROLE_UPGRADE, Tips::TASK_COMPLETED, Tips::FUNCTION_OPEN,
                                Tips::TASK_OBTAIN}),
              queuedTypes());
    EXPECT_TRUE(static_cast<GameAOPTips*>(headerData()->tipsList->objectAtIndex(0))->delay);

    apply(okHeader());
    EXPECT_EQ(5u, headerData()->tipsList->count());
}

TEST_F(HeaderDataTest, CurrentTaskVariants)
{
    CurrentTask* task = headerData()->currentTask;
    EXPECT_EQ(CurrentTask::kUnset, task->state);
    EXPECT_EQ(CurrentTask::kUnset, task->command);

    struct Case {
        const char* label;
        void (*build)(ResponseHeader&);
        int command;
        int state;
        std::string id;
        std::vector<std::string> params;
    };
    const Case cases[] = {
        {"no task: parameters emptied, the rest kept", [](ResponseHeader&) {}, TaskEnum::COPY_ARMY_PASS,
         TaskEnum::UNDERWAY, "t0", {}},
        {"redirect with command and parameters",
         [](ResponseHeader& h) {
             RedirectActionBuf* redirect = h.mutable_taskcfgbuf()->mutable_redirectaction();
             redirect->set_taskcommand(TaskEnum::ELITE_COPY);
             redirect->add_taskparam("a");
             redirect->add_taskparam("b");
         },
         TaskEnum::ELITE_COPY, TaskEnum::UNDERWAY, "t0", {"a", "b"}},
        {"state and id only",
         [](ResponseHeader& h) {
             h.mutable_taskcfgbuf()->set_state(TaskEnum::DRAW_AWARD);
             h.mutable_taskcfgbuf()->set_id("t9");
         },
         TaskEnum::COPY_ARMY_PASS, TaskEnum::DRAW_AWARD, "t9", {}},
        {"redirect without command keeps the command",
         [](ResponseHeader& h) { h.mutable_taskcfgbuf()->mutable_redirectaction()->add_taskparam("c"); },
         TaskEnum::COPY_ARMY_PASS, TaskEnum::UNDERWAY, "t0", {"c"}},
        {"command zero without parameters",
         [](ResponseHeader& h) {
             h.mutable_taskcfgbuf()->mutable_redirectaction()->set_taskcommand(TaskEnum::NORMAL_COPY);
         },
         TaskEnum::NORMAL_COPY, TaskEnum::UNDERWAY, "t0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResponseHeader previous = okHeader();
        TaskCfgBuf* cfg = previous.mutable_taskcfgbuf();
        cfg->set_id("t0");
        cfg->set_state(TaskEnum::UNDERWAY);
        cfg->mutable_redirectaction()->set_taskcommand(TaskEnum::COPY_ARMY_PASS);
        cfg->mutable_redirectaction()->add_taskparam("old");
        apply(previous);
        ASSERT_EQ(std::vector<std::string>{"old"}, task->params);

        ResponseHeader header = okHeader();
        c.build(header);
        apply(header);
        EXPECT_EQ(c.command, task->command);
        EXPECT_EQ(c.state, task->state);
        EXPECT_EQ(c.id, task->id);
        EXPECT_EQ(c.params, task->params);
    }
}

// One announcement of a header: its segments as text and colour, and whether it is a system one.
struct Announcement {
    std::vector<std::pair<std::string, int>> segments;
    bool isSys;
};

void addAnnouncement(ResponseHeader& header, const Announcement& announcement)
{
    ResponseHeader_HeaderAnnoucement* entry = header.add_headerannoucementlist();
    entry->set_issys(announcement.isSys);
    for (const auto& [text, color] : announcement.segments) {
        auto* segment = entry->add_content();
        segment->set_content(text);
        segment->set_color(static_cast<ResponseHeader_HeaderAnnoucement_Color>(color));
    }
}

TEST_F(HeaderDataTest, AnnouncementsReplaceOnlyThePreviousSystemOnes)
{
    const Announcement a{{{"A1", ResponseHeader_HeaderAnnoucement::Red}, {"A2", ResponseHeader_HeaderAnnoucement::Blue}},
                         true};
    const Announcement b{{{"B", ResponseHeader_HeaderAnnoucement::White}}, false};
    const Announcement c{{{"C", ResponseHeader_HeaderAnnoucement::Green}}, true};
    const Announcement d{{{"D", ResponseHeader_HeaderAnnoucement::Pink}}, false};
    const Announcement e{{{"E", ResponseHeader_HeaderAnnoucement::Purple}}, false};
    struct Step {
        const char* label;
        std::vector<Announcement> header;
        std::vector<std::string> expectedFirstSegments;
        int expectedSystemCount;
    };
    const Step steps[] = {
        {"newest first", {a, b}, {"B", "A1"}, 1},
        {"the system one gives way, the player one stays", {c}, {"C", "B"}, 1},
        {"a header without announcements changes nothing", {}, {"C", "B"}, 1},
        {"player announcements only", {d, e}, {"E", "D", "B"}, 0},
        {"nothing is removed without system announcements", {c}, {"C", "E", "D", "B"}, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        ResponseHeader header = okHeader();
        for (const Announcement& announcement : step.header) addAnnouncement(header, announcement);
        apply(header);
        std::vector<std::string> firstSegments;
        for (const AnnouncementMsg& message : headerData()->headerAnnouncements)
            firstSegments.push_back(message.parts.front().content);
        EXPECT_EQ(step.expectedFirstSegments, firstSegments);
        EXPECT_EQ(step.expectedSystemCount, headerData()->systemAnnouncementCount);
    }

    const AnnouncementMsg& last = headerData()->headerAnnouncements.back();
    EXPECT_FALSE(last.isSys);
    ResponseHeader header = okHeader();
    addAnnouncement(header, a);
    apply(header);
    const AnnouncementMsg& front = headerData()->headerAnnouncements.front();
    EXPECT_TRUE(front.isSys);
    ASSERT_EQ(2u, front.parts.size());
    EXPECT_EQ("A1", front.parts[0].content);
    EXPECT_EQ(ResponseHeader_HeaderAnnoucement::Red, front.parts[0].color);
    EXPECT_EQ("A2", front.parts[1].content);
    EXPECT_EQ(ResponseHeader_HeaderAnnoucement::Blue, front.parts[1].color);
}

TEST_F(HeaderDataTest, AnnouncementsKeepOnlyTheNewestUpToTheBound)
{
    const std::size_t bound = HeaderData::kMaxAnnouncements;
    ResponseHeader earlier = okHeader();
    addAnnouncement(earlier, {{{"old", ResponseHeader_HeaderAnnoucement::White}}, false});
    apply(earlier);
    ResponseHeader flood = okHeader();
    for (std::size_t index = 0; index < bound + 5; ++index)
        addAnnouncement(flood, {{{std::to_string(index), ResponseHeader_HeaderAnnoucement::White}}, index % 2 == 0});
    apply(flood);
    const std::deque<AnnouncementMsg>& kept = headerData()->headerAnnouncements;
    ASSERT_EQ(bound, kept.size());
    EXPECT_EQ(std::to_string(bound + 4), kept.front().parts.front().content);
    EXPECT_EQ("5", kept.back().parts.front().content);
    // Entries 5 .. bound + 4 are kept; the even ones are the system ones.
    EXPECT_EQ(static_cast<int>(bound / 2), headerData()->systemAnnouncementCount);
}

TEST_F(HeaderDataTest, ActivityMenusFollowTheLatestHeader)
{
    using Menu = ResponseHeader_ActivityMenuBuf;
    ResponseHeader first = okHeader();
    Menu* charge = first.add_activitymenubuf();
    charge->set_type(Menu::CHARGE);
    charge->set_count(3);
    charge->set_enabled(true);
    first.add_activitymenubuf();
    Menu* boss = first.add_activitymenubuf();
    boss->set_type(Menu::BOSS);
    apply(first);

    const std::vector<ActivityMenu>& menus = headerData()->activityMenus;
    ASSERT_EQ(3u, menus.size());
    EXPECT_EQ(Menu::CHARGE, menus[0].type);
    EXPECT_EQ(3, menus[0].count);
    EXPECT_TRUE(menus[0].enabled);
    EXPECT_EQ(Menu::POWER, menus[1].type);
    EXPECT_EQ(0, menus[1].count);
    EXPECT_FALSE(menus[1].enabled);
    EXPECT_EQ(Menu::BOSS, menus[2].type);

    ResponseHeader second = okHeader();
    second.add_activitymenubuf()->set_type(Menu::CONSUMPTION);
    apply(second);
    ASSERT_EQ(1u, menus.size());
    EXPECT_EQ(Menu::CONSUMPTION, menus[0].type);

    apply(okHeader());
    EXPECT_TRUE(menus.empty());
}

} // namespace
