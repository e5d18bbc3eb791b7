/*
 * Adds the elite chapter's begin and return requests and a second kind of list to
 * CopyModeProgress, which drives the countdown, the early finish and the result rows. On entry
 * enterRaidState picks a running countdown, finished results or the raidable checkpoints from what
 * m_CopyData holds. Begin sends the raid request, its reply is handled here, and a scheduled poll
 * then brings the state that handlePollReply shows. m_ListMode decides which list the table
 * callbacks serve, so it must be set before addResultTable, which loads the rows at once.
 */
#include "Scene/Copy/CopyModeForElite.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Copy/CopyGoodsSlots.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

// The list's frame takes this height when no countdown is shown above it.
constexpr float kFullListHeight = 380.0f;
constexpr float kCheckPointRowHeight = 20.0f;
constexpr float kCheckPointFontSize = 18.0f;
const char* const kCheckPointFont = "Helvetica";
const engine::Color3B kCheckPointColour(0, 255, 0);

// Null labels or a null frame are skipped, so a caller can hide labels alone, as initResultList
// does by passing no frame.
void setShown(engine::Array* labels, engine::Node* frame, bool shown)
{
    if (labels) {
        for (std::size_t i = 0; i < labels->count(); ++i) {
            static_cast<engine::Node*>(labels->objectAtIndex(i))->setVisible(shown);
        }
    }
    if (frame) frame->setVisible(shown);
}

} // namespace

CopyModeForElite* CopyModeForElite::create()
{
    return engine::createAutoreleased<CopyModeForElite>();
}

bool CopyModeForElite::init()
{
    if (!CopyModeProgress::init()) return false;
    setTouchEnabled(true);
    return true;
}

void CopyModeForElite::onBeginRaidsPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_EliteNodeMapId.empty()) {
        ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
        return;
    }
    ScenesManager::shareManage()->showLoading("");
    send(kBegin, MapEnum_MapRequestType_ELITECOPY_ONHOOK, m_EliteNodeMapId, m_EliteNodeMapId);
}

void CopyModeForElite::onReturnMenu(engine::Ref*)
{
    if (m_EliteNodeMapId.empty()) {
        ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
        return;
    }
    ScenesManager::shareManage()->showLoading("");
    // This request bypasses send, which otherwise records the kind, so it is set by hand; without
    // it the reply would go to the handler of the previous request.
    m_PendingRequestKind = kReturn;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
}

void CopyModeForElite::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The base switch does nothing for a begin reply, so it has to be caught here before the base
    // sees it.
    if (m_PendingRequestKind != kBegin) {
        CopyModeProgress::onExecuteHttpReceiveData(header, content);
        return;
    }
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    handleBeginReply(content);
}

// A refusal shows its reason and leaves the list as it was; an acceptance only leads to a poll,
// whose reply decides what is shown.
void CopyModeForElite::handleBeginReply(const std::string& content)
{
    if (!m_CopyData->decodeGetCopyMapOnHook(content)) {
        ScenesManager::shareManage()->dimissLoading();
        toast(m_CopyData->getErrorMessage());
        return;
    }
    // The overlay stays up until the poll's reply.
    m_PendingRequestKind = kPoll;
    scheduleOnce(engine::scheduleSelector(&CopyModeForElite::sendGetOnHookRequest), 0.0f);
}

void CopyModeForElite::handleReturnReply(const std::string& content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (m_CopyData->decodeGetCopyMapEliteList(content)) {
        CopySceneManager::shareManager()->showCopyScene(); // replaces this screen
    } else {
        toast(m_CopyData->getErrorMessage());
    }
}

void CopyModeForElite::handlePollReply(const std::string& content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!m_CopyData->decodeGetCopyMapOnHook(content)) {
        toast(m_CopyData->getErrorMessage());
        return;
    }
    // An end time above zero means the raid still runs: the list makes way for the countdown,
    // which showEndTime then ticks down.
    if (m_CopyData->getEndTime() > 0) {
        showMessageBG(m_TipsLabels, m_ShowTimeBG);
        removeResultTable();
        startCountdown();
        return;
    }
    // The order matters: showRaidOver grows the frame whose height initResultList measures, and
    // the old table must go before addResultTable overwrites the pointer to it.
    showRaidOver();
    removeResultTable();
    initResultList();
    if (revealsByTime()) startReveal();
}

void CopyModeForElite::enterRaidState()
{
    m_TipsLabels = presentNodes({m_Tips[0], m_Tips[1], m_Tips[2], m_Cycle});
    if (m_CopyData->getEndTime() > 0) {
        showMessageBG(m_TipsLabels, m_ShowTimeBG);
        startCountdown();
        initResultList();
        return;
    }
    showRaidOver();
    if (m_CopyData->getCopyMapResultSize() > 0) {
        initResultList();
        if (revealsByTime()) startReveal();
    } else {
        intitMonster();
    }
}

void CopyModeForElite::showRaidOver()
{
    if (m_ShowMessageBG) {
        m_ShowMessageBG->setContentSize(engine::Size(m_ShowMessageBG->getContentSize().width, kFullListHeight));
    }
    hideMessageBG(m_TipsLabels, m_ShowTimeBG);
}

YesNoBox::YesNoBoxEnum CopyModeForElite::finishRequestCode() const
{
    return YesNoBox::kCopyEliteOver;
}

void CopyModeForElite::initResultList()
{
    // Set even when there is nothing to list, so the table callbacks answer for results from here
    // on.
    m_ListMode = kResults;
    if (!hasRaidResults() || !m_ShowMessageBG) return;
    setShown(presentNodes(m_Tips), nullptr, false);
    const engine::Size frame = m_ShowMessageBG->getContentSize();
    const engine::Point corner = m_ShowMessageBG->getPosition();
    // The bottom edge stays 375 below the frame's corner whatever the frame's height. At the full
    // 380 the view is 375 high and its top meets the corner; at 300 it is 295 high and ends 80
    // below it.
    addResultTable(engine::Size(frame.width, frame.height - 5),
                   engine::Point(corner.x, corner.y - kFullListHeight + 5));
}

// Collects the positions of the raidable checkpoints, so that rows map back to the full list: if
// only positions 1 and 3 of five qualify, m_RaidableIndexes is {1, 3} and row 1 shows checkpoint
// 3. With no checkpoints at all it returns before changing the mode.
void CopyModeForElite::intitMonster()
{
    if (m_CopyData->getCopyMapSize() == 0 || !m_ShowMessageBG) return;
    m_ListMode = kRaidableCheckPoints;
    setShown(presentNodes(m_Tips), nullptr, false);
    m_RaidableIndexes.clear();
    m_RaidableCount = 0;
    for (int i = 0; i < m_CopyData->getCopyMapSize(); ++i) {
        const CopyMapNormal* checkPoint = m_CopyData->getCopyMapIndexAt(i);
        if (checkPoint && !checkPoint->isAttackLimit && checkPoint->canOnHook && checkPoint->isOpen) {
            m_RaidableIndexes.push_back(i);
            ++m_RaidableCount;
        }
    }
    const engine::Size frame = m_ShowMessageBG->getContentSize();
    const engine::Point corner = m_ShowMessageBG->getPosition();
    // Measured from the frame's current height, so enterRaidState calls showRaidOver first: at 380
    // the view is 370 high, from 375 to 5 below the corner.
    addResultTable(engine::Size(frame.width, frame.height - 10),
                   engine::Point(corner.x + 10, corner.y - frame.height + 5));
}

float CopyModeForElite::resultCellWidth() const
{
    return m_ShowMessageBG ? m_ShowMessageBG->getContentSize().width : 0.0f;
}

bool CopyModeForElite::showsAttributes() const
{
    return false;
}

CUITableViewCell* CopyModeForElite::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    if (m_ListMode == kResults) return CopyModeProgress::tableCellAtIndex(table, idx);
    CUITableViewCell* cell = emptyCell(table);
    if (!cell) return nullptr;
    // A row past the collected indexes, or a checkpoint that cannot be found, gives a cell with an
    // empty label rather than reading out of range.
    const CopyMapNormal* checkPoint =
        idx < m_RaidableIndexes.size() ? m_CopyData->getCopyMapIndexAt(m_RaidableIndexes[idx]) : nullptr;
    engine::Label* name = engine::Label::create(checkPoint ? checkPoint->name.c_str() : "", kCheckPointFont,
                                                kCheckPointFontSize);
    if (name) {
        name->setColor(kCheckPointColour);
        name->setAnchorPoint(engine::Point(0, 0));
        cell->addChild(name);
    }
    return cell;
}

unsigned int CopyModeForElite::numberOfCellsInTableView(CUITableView* table)
{
    if (m_ListMode == kResults) return CopyModeProgress::numberOfCellsInTableView(table);
    return m_RaidableCount > 0 ? static_cast<unsigned int>(m_RaidableCount) : 0u;
}

engine::Size CopyModeForElite::tableCellSizeForIndex(CUITableView* table, unsigned int idx)
{
    if (m_ListMode == kResults) return CopyModeProgress::tableCellSizeForIndex(table, idx);
    return engine::Size(resultCellWidth(), kCheckPointRowHeight);
}

void CopyModeForElite::onExit()
{
    // The positions in m_RaidableIndexes refer to the data released here, so they mean nothing
    // until intitMonster fills them again.
    m_CopyData->releaseCopyMapData();
    CopyModeProgress::onExit();
}

void CopyModeForElite::showMessageBG(engine::Array* labels, engine::Node* frame)
{
    setShown(labels, frame, true);
}

void CopyModeForElite::hideMessageBG(engine::Array* labels, engine::Node* frame)
{
    setShown(labels, frame, false);
}

const engine::LayoutBindingTable& CopyModeForElite::layoutBindings() const
{
    // Built on the first call and shared by all instances, since it names handlers and not
    // objects.
    static const auto table = progressBindings<CopyModeForElite>()
                                  .menu("onReturnMenu", &CopyModeForElite::onReturnMenu)
                                  .control("onBeginButton", &CopyModeForElite::onBeginRaidsPressed);
    return table;
}

CopyModeForEliteLoader* CopyModeForEliteLoader::loader()
{
    return engine::createAutoreleased<CopyModeForEliteLoader>();
}

CopyModeForElite* CopyModeForEliteLoader::load()
{
    return LayoutLoader::load<CopyModeForElite>(loader());
}
