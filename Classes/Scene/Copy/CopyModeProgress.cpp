/*
 * Carries a raid from countdown to results for the screens derived from it, which supply the entry
 * state and the handling of return and poll replies. Requests made through send record their kind,
 * and onExecuteHttpReceiveData uses the latest kind to pick the reply's handler. showEndTime ticks
 * the end time held in m_CopyData down to zero and then polls; finishing early goes through a
 * question, a yes/no box and a finish request to the same poll. The table callbacks draw the
 * results, either all at once or one more each second.
 */
#include "Scene/Copy/CopyModeProgress.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/StringUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cmath>
#include <string>

namespace {

// The server counts the raid in milliseconds; the screen ticks once a second.
constexpr std::int64_t kTickMilliseconds = 1000;
// Has to match kTickMilliseconds: showEndTime takes that much off once per tick, so changing one
// alone would make the countdown run fast or slow.
constexpr float kTickSeconds = 1.0f;
// Above this VIP level the results appear one a second.
constexpr int kHighestVipSeeingAllAtOnce = 2;
constexpr float kRowHeight = 20.0f;
constexpr float kResultNodeWidth = 470.0f;
constexpr float kResultFontSize = 18.0f;
const char* const kResultFont = "Helvetica";
// A light blue: pure blue barely reads on the dark results frame.
const engine::Color3B kTitleColour(110, 150, 255);
const engine::Color3B kNameColour(255, 255, 255);
const engine::Color3B kGainColour(0, 255, 0);
const engine::Color3B kAwardColour(250, 190, 0);

void setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

// Hours run on past a day: a raid of 25 h left shows "25:00:00".
std::string countdownText(std::int64_t milliseconds)
{
    std::string text;
    StringUtil::getDownTimeString(milliseconds, text);
    return text;
}

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

// A result line with its top-left corner at the position.
void addLine(engine::Node* parent, const std::string& text, const engine::Color3B& colour, float x, float y)
{
    engine::Label* line = engine::Label::create(text.c_str(), kResultFont, kResultFontSize);
    if (!line) return;
    line->setAnchorPoint(engine::Point(0, 1));
    line->setPosition(engine::Point(x, y));
    line->setColor(colour);
    parent->addChild(line);
}

} // namespace

CopyModeProgress::CopyModeProgress()
    : m_CopyData(GameDataManager::shareManager()->getCopyDataManager())
{
}

// Only asks; the raid goes on until the player confirms in the box that handleFinishQuestionReply
// opens, which leads to sendOverRequest.
void CopyModeProgress::onOverButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    send(kFinishQuestion, MapEnum_MapRequestType_BEFORE_HARVEST_ONHOOK_OVER_IMMEDIATLY, "", "");
}

void CopyModeProgress::sendOverRequest()
{
    ScenesManager::shareManage()->showLoading("");
    send(kFinish, MapEnum_MapRequestType_HARVEST_ONHOOK_OVER_IMMEDIATLY, "", "");
}

void CopyModeProgress::showEndTime(float)
{
    // A result list may have hidden the tips while the countdown runs, as the elite screen's does,
    // so each tick shows them again.
    for (const auto& tip : m_Tips) setShown(tip, true);
    const std::int64_t left = m_CopyData->getEndTime() - kTickMilliseconds;
    m_CopyData->setEndTime(left);
    if (left > 0) {
        if (m_OnOverButton && !m_OnOverButton->isVisible()) {
            setShown(m_OnBeginButton, false);
            setShown(m_OnOverButton, true);
        }
        // A started minute counts as a whole one: 61000 ms left shows 2, 60000 ms shows 1.
        const float minutes = static_cast<float>(left) / 60000.0f;
        setText(m_Cycle, std::to_string(static_cast<int>(std::ceil(minutes))));
        setText(m_Tips[0], countdownText(left));
        return;
    }
    // Without this the next tick would go below zero and send another poll every second.
    unscheduleAllSelectors();
    showTimeUp();
    send(kPoll, MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, "", "");
}

void CopyModeProgress::showTimeUp()
{
    if (m_OnOverButton && m_OnOverButton->isVisible()) {
        setShown(m_OnBeginButton, true);
        setShown(m_OnOverButton, false);
    }
    setText(m_Cycle, "0");
    setText(m_Tips[0], countdownText(0));
}

// The count is raised before the table updates because numberOfCellsInTableView returns it. With
// three results, ticks one to three each add a row; the fourth reaches 4, stops the timer and
// steps back to 3, so the row count again matches the results.
void CopyModeProgress::showMessageIndexByTime(float)
{
    ++m_RevealCount;
    if (m_RevealCount > m_CopyData->getCopyMapResultSize()) {
        unscheduleAllSelectors();
        --m_RevealCount;
        return;
    }
    if (m_ResultTable) m_ResultTable->updateData();
}

void CopyModeProgress::sendGetOnHookRequest(float)
{
    send(kPoll, MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, "", "");
}

bool CopyModeProgress::touchBegan(engine::Touch* touch)
{
    return getBoundingBox().containsPoint(touch->getLocation());
}

void CopyModeProgress::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    switch (m_PendingRequestKind) {
    case kReturn: handleReturnReply(content); break;
    case kBegin: break;
    case kPoll: handlePollReply(content); break;
    case kFinishQuestion: handleFinishQuestionReply(content); break;
    case kFinish: handleFinishReply(content); break;
    }
}

void CopyModeProgress::handleFinishQuestionReply(const std::string& content)
{
    if (!m_CopyData->decodeGetCopyMapOverOnHook(content)) {
        toast(m_CopyData->getErrorMessage());
        return;
    }
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    // The server words the price of finishing in the accepted reply's reason.
    box->setQuestion(m_CopyData->getErrorMessage());
    box->setRequestCmd(finishRequestCode());
    box->setAskingObject(this, engine::callFuncSelector(&CopyModeProgress::sendOverRequest));
    ScenesManager::shareManage()->addSubLayer(box);
}

void CopyModeProgress::handleFinishReply(const std::string& content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!m_CopyData->decodeGetCopyMapOverOnHook(content)) {
        toast(m_CopyData->getErrorMessage());
        return;
    }
    // An early finish brings the screen to where a run-out countdown leaves it: no time left, no
    // timer running, the begin button back.
    m_CopyData->setEndTime(0);
    unscheduleAllSelectors();
    showTimeUp();
    m_PendingRequestKind = kPoll;
    // Scheduled after unscheduleAllSelectors, which would otherwise cancel this poll as well.
    scheduleOnce(engine::scheduleSelector(&CopyModeProgress::sendGetOnHookRequest), 0.0f);
}

void CopyModeProgress::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    toast(text);
}

CUITableViewCell* CopyModeProgress::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = emptyCell(table);
    if (!cell) return nullptr;
    if (engine::Node* node = createResultNode(static_cast<int>(idx))) cell->addChild(node);
    return cell;
}

CUITableViewCell* CopyModeProgress::emptyCell(CUITableView* table)
{
    return table->dequeueEmptyCell();
}

unsigned int CopyModeProgress::numberOfCellsInTableView(CUITableView*)
{
    const int count = revealsByTime() ? m_RevealCount : m_CopyData->getCopyMapResultSize();
    return count > 0 ? static_cast<unsigned int>(count) : 0u;
}

// Every row takes the height worked out from the first result: five heroes make three rows, so 3 *
// 20 + 80 = 140, which is 20 more than the node createResultNode builds for them. Without a first
// result it is 80.
engine::Size CopyModeProgress::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    const CopyHookResult* first = m_CopyData->getCopyMapHookResultIndexAt(0);
    const int rows = first ? heroRows(recordCount(first->heroList)) : 0;
    return engine::Size(resultCellWidth(), rows * kRowHeight + 80);
}

// Lines are placed by their top edge, with y growing upwards from the goods line at 20 and the
// coupon line at 40. Heroes stand two to a row above them: with five, the pairs are at 60 and 80,
// the fifth at 100 and the title at 120. An index without an entry gives an empty node.
engine::Node* CopyModeProgress::createResultNode(int index)
{
    const CopyHookResult* entry = m_CopyData->getCopyMapHookResultIndexAt(index);
    engine::Node* node = engine::Node::create();
    if (!node || !entry) return node;
    const int heroes = recordCount(entry->heroList);
    const float top = heroRows(heroes) * kRowHeight + 60;
    node->setAnchorPoint(engine::Point(0, 0));
    node->setPosition(engine::Point(0, 0));
    node->setContentSize(engine::Size(kResultNodeWidth, top));
    // The last result carries m_ModeAll instead of a number: of four, the first three are titled 1
    // to 3 between m_ModeNo and m_ModeNoName.
    const bool last = index + 1 == m_CopyData->getCopyMapResultSize();
    addLine(node, last ? m_ModeAll : m_ModeNo + std::to_string(index + 1) + m_ModeNoName, kTitleColour, 20, top);
    // Every hero of an entry shows the entry's own gain.
    const std::string gain = m_ExpAddName + "+" + std::to_string(entry->expAdd);
    for (int j = 0; j < heroes; ++j) {
        const CopyHeroIndex* hero = recordAt<CopyHeroIndex>(entry->heroList, j);
        if (!hero) continue;
        const float y = (j / 2 + 1) * kRowHeight + 40;
        const float x = j % 2 == 0 ? 20 : 180;
        addLine(node, hero->name, kNameColour, x, y);
        addLine(node, gain, kGainColour, x + 70, y);
    }
    if (showsAttributes()) {
        addLine(node, m_AttrName + " " + m_CoupAddName + "+" + std::to_string(entry->couponAdd), kAwardColour, 20, 40);
    }
    std::string goods = m_CopyGoodsName;
    for (int g = 0; g < recordCount(entry->goodsList); ++g) {
        if (const CopyGetGoods* award = recordAt<CopyGetGoods>(entry->goodsList, g)) {
            goods += "    " + award->name + "*" + std::to_string(award->count);
        }
    }
    addLine(node, goods, kAwardColour, 20, 20);
    return node;
}

void CopyModeProgress::onEnter()
{
    // Runs before the layer's own entry, so a table it adds is already a child by then.
    enterRaidState();
    engine::Layer::onEnter();
}

void CopyModeProgress::onExit()
{
    // Unregisters the screen so that a late reply is not delivered to it after it has left.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

// Fills the captions that createResultNode joins into its lines. Names are compared exactly, case
// included, and an unknown one returns false with nothing stored.
bool CopyModeProgress::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    const std::string property = name;
    std::string* caption = nullptr;
    if (property == "expAddName") caption = &m_ExpAddName;
    if (property == "attrName") caption = &m_AttrName;
    if (property == "practiceAddName") caption = &m_PracticeAddName;
    if (property == "coupAddName") caption = &m_CoupAddName;
    if (property == "copyGoodsName") caption = &m_CopyGoodsName;
    if (property == "MODE_NO_NAME") caption = &m_ModeNoName;
    if (property == "MODE_NO") caption = &m_ModeNo;
    if (property == "MODE_ALL") caption = &m_ModeAll;
    if (!caption) return false;
    *caption = value.stringValue();
    return true;
}

void CopyModeProgress::send(PendingRequestKind kind, int type, const std::string& first, const std::string& second)
{
    // Set before the request goes out, so that the kind is in place whenever the reply comes.
    m_PendingRequestKind = kind;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, static_cast<MapEnum_MapRequestType>(type), first, second, 0);
}

void CopyModeProgress::startCountdown()
{
    schedule(engine::scheduleSelector(&CopyModeProgress::showEndTime), kTickSeconds);
}

void CopyModeProgress::startReveal()
{
    m_RevealCount = 0;
    schedule(engine::scheduleSelector(&CopyModeProgress::showMessageIndexByTime), kTickSeconds);
}

bool CopyModeProgress::hasRaidResults() const
{
    // The first entry is checked too, because tableCellSizeForIndex takes the row height from it.
    return m_CopyData->getCopyMapResultSize() > 0 && m_CopyData->getCopyMapHookResultIndexAt(0);
}

void CopyModeProgress::addResultTable(const engine::Size& viewSize, const engine::Point& position)
{
    m_ResultTable = CUITableView::create(this, viewSize);
    if (!m_ResultTable) return;
    m_ResultTable->setDelegate(this);
    m_ResultTable->setDirection(kCUIScrollViewDirectionVertical);
    m_ResultTable->setTouchEnabled(true);
    // Asks this object for its rows, so whatever the callbacks read has to be set before
    // addResultTable is called.
    m_ResultTable->reloadData();
    m_ResultTable->setAnchorPoint(engine::Point(0, 0));
    m_ResultTable->setPosition(position);
    addChild(m_ResultTable);
}

void CopyModeProgress::removeResultTable()
{
    if (m_ResultTable) m_ResultTable->removeFromParent(engine::Cleanup::Yes);
    // Cleared so that showMessageIndexByTime and a repeated removal skip the table that is gone.
    m_ResultTable = nullptr;
}

bool CopyModeProgress::revealsByTime() const
{
    return GameDataManager::shareManager()->getPlayerInfo()->vipLevel > kHighestVipSeeingAllAtOnce;
}

void CopyModeProgress::toast(const char* text)
{
    PopTipsView::showPopMessage(this, text);
}

int CopyModeProgress::heroRows(int heroes)
{
    // Two heroes share a row and an odd one takes its own: 5 / 2 + 5 % 2 = 3.
    return heroes / 2 + heroes % 2;
}
