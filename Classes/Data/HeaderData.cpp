/*
 * Applies a parsed reply header to the client's state in a fixed order: per-header lists are
 * emptied first, then player values, task, announcements, tips and menus are taken in. The kinds
 * of state last differently. Task parameters and activity menus belong to one header, tips pile up
 * in a queue, and announcements sit in a bounded deque where system messages are replaced as a
 * group. Player values and the rest of the task change only where the header carries the field.
 */
#include "Data/HeaderData.h"

#include "Data/CurrentTask.h"
#include "Data/GameAOPTips.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/base/Array.h"

#include "responseheader.pb.h"
#include "TaskService.pb.h"

#include <algorithm>

namespace {

// Returns null when no record could be created, and the caller then skips that tip. Name, task id
// and star are read without a presence check, so an absent one becomes its protobuf default; a
// guarded field keeps the value the new record started with.
GameAOPTips* tipFromHeader(const ResponseHeader_AOPTips& source)
{
    GameAOPTips* tip = GameAOPTips::create();
    if (!tip) return nullptr;
    if (source.has_type()) tip->type = source.type();
    tip->name = source.name();
    tip->taskId = source.taskid();
    tip->star = source.star();
    tip->delay = source.has_delay() && source.delay();
    if (source.has_tipsupgrage()) {
        const auto& upgrade = source.tipsupgrage();
        if (upgrade.has_before()) tip->upgrade->before = upgrade.before();
        if (upgrade.has_after()) tip->upgrade->after = upgrade.after();
    }
    if (source.has_tipsvipupgrage()) {
        const auto& vip = source.tipsvipupgrage();
        if (vip.has_before()) tip->vipUpgrade->before = vip.before();
        if (vip.has_after()) tip->vipUpgrade->after = vip.after();
        if (vip.has_desc()) tip->vipUpgrade->desc = vip.desc();
        // A VIP level-up waits for a battle result, whatever the header says.
        tip->delay = true;
    }
    if (source.has_tipscombatpower()) {
        const auto& combatPower = source.tipscombatpower();
        if (combatPower.has_before()) tip->combatPower->before = combatPower.before();
        if (combatPower.has_after()) tip->combatPower->after = combatPower.after();
        if (combatPower.has_type()) tip->combatPower->type = combatPower.type();
    }
    if (source.has_tipsfunctionopen()) {
        const auto& opened = source.tipsfunctionopen();
        for (int function : opened.functionopen()) tip->functionOpen->functionOpen.push_back(function);
        if (opened.has_desc()) tip->functionOpen->desc = opened.desc();
    }
    for (const auto& good : source.tipsgood()) {
        GameTipsGoods* goods = GameTipsGoods::create();
        if (!goods) continue;
        if (good.has_count()) goods->count = good.count();
        if (good.has_sprinteid()) goods->spriteId = good.sprinteid();
        tip->goodsList->addObject(goods);
    }
    return tip;
}

} // namespace

HeaderData* HeaderData::create()
{
    return engine::createAutoreleased<HeaderData>();
}

bool HeaderData::init()
{
    tipsList = engine::Array::create();
    currentTask = CurrentTask::create();
    if (!tipsList || !currentTask) return false;
    // The members are plain pointers, so each needs a reference of its own here; the destructor
    // gives both back.
    tipsList->retain();
    currentTask->retain();
    return true;
}

HeaderData::~HeaderData()
{
    if (tipsList) tipsList->release();
    if (currentTask) currentTask->release();
}

bool HeaderData::decodeResponseHeaderProtoData(const ResponseHeader& header)
{
    // Must come first: the task parameters and activity menus are filled by appending, so without
    // it those of the previous header would stay in front of the new ones.
    cleanHeaderData();
    updateUserInfo(header);
    updateTips(header);
    updateActivityMenus(header);
    return true;
}

void HeaderData::cleanHeaderData()
{
    // Only the parameters go; the task's command, state and id stay until a header brings new
    // ones. Queued tips and announcements are not touched either.
    currentTask->params.clear();
    activityMenus.clear();
}

void HeaderData::updateUserInfo(const ResponseHeader& header)
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    if (header.has_level()) player->level = header.level();
    if (header.has_exp()) player->exp = header.exp();
    if (header.has_coupon()) player->coupon = header.coupon();
    if (header.has_shenbi()) player->shenbi = header.shenbi();
    if (header.has_reputation()) player->reputation = header.reputation();
    if (header.has_power()) player->power = header.power();
    if (header.has_totalcombatpower()) player->totalCombatPower = header.totalcombatpower();
    // Negative flags are ignored because -1 marks "no guide" in guideType and an empty slot in
    // pendingGuideTypes.
    if (header.has_rookieflag() && header.rookieflag() >= 0) checkPlayerGuidte(player, header.rookieflag());
    if (header.has_vipspriteid()) player->vipSpriteId = header.vipspriteid();
    updateCurrentTask(header);
    updateAnnouncements(header);
}

// With guideType at -1, flag 5 starts at once. A following 7 goes into the first free slot and is
// noted in queuedGuideTypes, so a repeated 7 is ignored even after its slot has been emptied, as
// long as the note remains.
void HeaderData::checkPlayerGuidte(UserInfo* player, int flag)
{
    if (player->guideType == -1) {
        player->guideType = flag;
        return;
    }
    auto& queued = player->queuedGuideTypes;
    if (std::find(queued.begin(), queued.end(), flag) != queued.end()) return;
    for (std::int32_t& slot : player->pendingGuideTypes) {
        if (slot == -1) {
            slot = flag;
            // Noted only once a slot is found: a flag dropped for lack of room stays unknown and
            // can be filed when a later header repeats it.
            queued.push_back(flag);
            return;
        }
    }
    // Both slots are taken: the guide keeps two waiting types, and this one is dropped.
}

void HeaderData::updateTips(const ResponseHeader& header)
{
    // Tips are appended even while older ones wait: a delayed tip must not cost the later ones.
    for (const auto& source : header.aoptips()) {
        if (GameAOPTips* tip = tipFromHeader(source)) tipsList->addObject(tip);
    }
}

void HeaderData::updateActivityMenus(const ResponseHeader& header)
{
    for (const auto& entry : header.activitymenubuf()) {
        ActivityMenu menu;
        menu.type = entry.type();
        menu.count = entry.count();
        menu.enabled = entry.enabled();
        activityMenus.push_back(menu);
    }
}

void HeaderData::updateCurrentTask(const ResponseHeader& header)
{
    // A header without a task leaves command, state and id as they were, though cleanHeaderData()
    // has already emptied the parameters.
    if (!header.has_taskcfgbuf()) return;
    const auto& task = header.taskcfgbuf();
    if (task.has_redirectaction()) {
        const auto& redirect = task.redirectaction();
        if (redirect.has_taskcommand()) currentTask->command = redirect.taskcommand();
        for (const std::string& param : redirect.taskparam()) currentTask->params.push_back(param);
    }
    if (task.has_state()) currentTask->state = task.state();
    if (task.has_id()) currentTask->id = task.id();
}

void HeaderData::updateAnnouncements(const ResponseHeader& header)
{
    // Without new announcements the old ones stay, system messages and their count included.
    if (header.headerannoucementlist_size() == 0) return;
    // The previous header's system announcements give way to the new ones; player announcements
    // stay until the marquee has shown them.
    headerAnnouncements.erase(std::remove_if(headerAnnouncements.begin(), headerAnnouncements.end(),
                                             [](const AnnouncementMsg& message) { return message.isSys; }),
                              headerAnnouncements.end());
    // Every system message has just been erased, so counting restarts from zero.
    systemAnnouncementCount = 0;
    // Later entries are newer; those beyond the bound would be dropped at once.
    const int count = header.headerannoucementlist_size();
    // With 305 entries first is 5, so entries 5 to 304 are taken; with 300 or fewer it is 0.
    const int first = count > static_cast<int>(kMaxAnnouncements) ? count - static_cast<int>(kMaxAnnouncements) : 0;
    for (int index = first; index < count; ++index) {
        const auto& entry = header.headerannoucementlist(index);
        AnnouncementMsg message;
        for (const auto& segment : entry.content()) {
            AnnouncementMsgPart part;
            part.content = segment.content();
            part.color = segment.color();
            message.parts.push_back(part);
        }
        message.isSys = entry.issys();
        // Pushing to the front turns the header's order round: its last entry ends up at index 0.
        headerAnnouncements.push_front(message);
        // The trim below cannot take a message counted here: at most kMaxAnnouncements were
        // pushed, all in front of the older ones, and it removes from the back.
        if (message.isSys) ++systemAnnouncementCount;
    }
    while (headerAnnouncements.size() > kMaxAnnouncements) headerAnnouncements.pop_back();
}
