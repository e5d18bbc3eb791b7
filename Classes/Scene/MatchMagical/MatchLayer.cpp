/*
 * Runs the duel opponent list: it asks for random or advanced opponents, shows them in a table and
 * starts a fight with the row that is tapped. Requests share one reply handler, so
 * m_PendingRequest is set before sending and tells the handler how to read the answer. Replies are
 * decoded into the shared match data, from which the table and its rows are then filled. Entering
 * builds the table, writes the header and schedules the guide check; leaving cancels the check and
 * detaches the layer from the connector.
 */
#include "Scene/MatchMagical/MatchLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/MatchData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MatchMagical/MatchItem.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "MatchService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kScreenZOrder = 99;
// Used both for the table's cells and for the guide's hole over the first row, so the hole follows
// when the row size changes.
const engine::Size kRowSize(460.0f, 100.0f);

// A guide step with the size and corner of the hole shown for it.
struct GuideHole {
    int step;
    float width;
    float height;
    engine::Point corner;
};
// The bar's main item, which leads home.
const GuideHole kHomeGuideHole = {23, 72.0f, 65.0f, engine::Point(5.0f, 0.0f)};
// The first opponent's row is fought at this step: its hole is the row wherever the list lies.
constexpr int kFirstRowGuideStep = 21;

} // namespace

MatchLayer* MatchLayer::create()
{
    return engine::createAutoreleased<MatchLayer>();
}

bool MatchLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_MatchData = GameDataManager::shareManager()->getMatchData();
    return true;
}

// The kind is noted in the match data as well as sent, so that onRefreshPressed() can ask for the
// same list again.
void MatchLayer::onRandomMatchPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_MatchData->matchRequestType = MatchEnum_MatchRequestType_MATCH_RANDOM_INDEX;
    sendList(kRandomList, MatchEnum_MatchRequestType_MATCH_RANDOM_INDEX, "loading...");
}

void MatchLayer::onAdvancedMatchPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_MatchData->matchRequestType = MatchEnum_MatchRequestType_MATCH_HIGH_GRADE_INDEX;
    sendList(kAdvancedList, MatchEnum_MatchRequestType_MATCH_HIGH_GRADE_INDEX, "loading...");
}

void MatchLayer::onRefreshPressed(engine::Ref*)
{
    // The pending kind is worked out from the list type last asked for, because m_PendingRequest
    // may still be kFight from a tapped row. Left at that, the reply with the new list would be
    // handled as a fight.
    PendingRequest pending = m_PendingRequest;
    if (m_MatchData->matchRequestType == MatchEnum_MatchRequestType_MATCH_RANDOM_INDEX) pending = kRandomList;
    if (m_MatchData->matchRequestType == MatchEnum_MatchRequestType_MATCH_HIGH_GRADE_INDEX) pending = kAdvancedList;
    sendList(pending, m_MatchData->matchRequestType, "loading...");
}

// The type is checked before anything else happens, so an invalid one neither shows the loading
// display nor changes m_PendingRequest, and the later cast to the enum only sees valid values.
void MatchLayer::sendList(PendingRequest pending, int requestType, const char* loadingText)
{
    // No list kind chosen yet: nothing to ask again.
    if (!MatchEnum_MatchRequestType_IsValid(requestType)) return;
    m_PendingRequest = pending;
    ScenesManager::shareManage()->showLoading(loadingText);
    HttpConnectManager::shareConnectManager()->sendMatchRequest(static_cast<MatchEnum_MatchRequestType>(requestType), this);
}

void MatchLayer::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showMatchMagicalMainScene(); // replaces this list
}

unsigned int MatchLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_MatchData->getMatchUserSize());
}

engine::Size MatchLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

// The table is given two functions: one to load a row and one to fill it for this position. The
// index is captured by value.
CUITableViewCell* MatchLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    return table->dequeueRowCell(MatchItemNodeLoader::load,
                                 [idx](MatchItem* row) { row->updateTitleAtIndex(static_cast<int>(idx)); });
}

void MatchLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    // The cell's index is looked up in the current match data; no cell, or an index without an
    // opponent, sends nothing.
    const MatchUser* opponent = cell ? m_MatchData->getMatchUserAt(static_cast<int>(cell->getIdx())) : nullptr;
    if (!opponent) return;
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingRequest = kFight;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendMatchFightRequest(opponent->userId, this);
}

void MatchLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Loading is dismissed before any check, so every early return below leaves the screen usable.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MatchService, header)) return;
    // With no request pending the reply is dropped before it is decoded, so it cannot alter the
    // match data. The content is moved away here and must not be read afterwards.
    if (m_PendingRequest == kNoRequest || !m_MatchData->decodeMatchProtoData(std::move(content))) return;
    const MatchFightResult& outcome = *m_MatchData->fightResult;
    const bool success = outcome.resultType == MatchEnum_MatchResultType_Success;
    // A list reply reloads the table even when the result is a refusal; the reason is then shown
    // on top.
    if (m_PendingRequest != kFight) {
        if (m_Table) m_Table->reloadData();
        if (!success) PopTipsView::showPopMessage(this, outcome.failReason.c_str());
        return;
    }
    if (!success) {
        PopTipsView::showPopMessage(this, outcome.failReason.c_str());
        return;
    }
    // The navigator is also the target of the callback that shows the result, since this layer
    // does not outlast the switch to the battle. The arena music call is made only if the battle
    // scene was really shown.
    ScenesManager* navigator = ScenesManager::shareManage();
    // A won fight replaces the scene, and this list with it.
    if (navigator->showBattleScene(outcome.battles, navigator, engine::callFuncSelector(&ScenesManager::showMatchResultScene), 0)) {
        MusicUtil::shareManager()->setArena();
    }
}

void MatchLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

// Touches stay off until the check has run, so the player cannot press anything before the guide
// appears. A delay of 0 means the next frame.
void MatchLayer::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&MatchLayer::checkPlayerGuide), 0.0f);
}

void MatchLayer::checkPlayerGuide(float)
{
    if (GameDataManager::shareManager()->getPlayerInfo()->guideType == 0) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    // Reached for every guide type, so that touches come back even when no step is shown.
    setTouchEnabled(true);
}

// Returns whether the step belongs to this screen and was shown. Step 21 takes its hole from the
// list's top row; if m_ContentBG is not bound it falls through to the test for step 23 and gives
// false.
bool MatchLayer::checkPlayerGuideStep(int step)
{
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    if (step == kFirstRowGuideStep && m_ContentBG) {
        const engine::Rect row = PlayerGuideManager::topRowOf(PlayerGuideManager::holeOf(*m_ContentBG), kRowSize);
        guide->newShowActionGuide(row.size.width, row.size.height, row.origin, false);
        return true;
    }
    if (step != kHomeGuideHole.step) return false;
    guide->newShowActionGuide(kHomeGuideHole.width, kHomeGuideHole.height, kHomeGuideHole.corner, false);
    return true;
}

void MatchLayer::onEnter()
{
    engine::Layer::onEnter();
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // Entering again keeps the existing table, while the header is rewritten each time. If no
    // table could be made, the next entry tries again.
    if (!m_Table) createTable();
    setZOrder(kScreenZOrder);
    writeHeader();
    checkPlayerGuideInTheFuture();
}

// The table takes its size, anchor and position from m_ContentBG and so covers exactly that area.
// The reload comes last, once direction and fill order are set.
void MatchLayer::createTable()
{
    if (!m_ContentBG) return;
    m_Table = CUITableView::create(this, m_ContentBG->getContentSize());
    if (!m_Table) return;
    m_Table->setDelegate(this);
    m_Table->setDirection(kCUIScrollViewDirectionVertical);
    m_Table->setAnchorPoint(m_ContentBG->getAnchorPoint());
    m_Table->setPosition(m_ContentBG->getPosition());
    m_Table->setVerticalFillOrder(kCUITableViewFillTopDown);
    addChild(m_Table);
    m_Table->setVerticalShowInAnimation(true);
    m_Table->enableScrollBar();
    m_Table->reloadData();
}

void MatchLayer::writeHeader()
{
    // A realmExp of 0 counts as having no realm and hides both the number and the realm picture.
    // The label m_TotalCombatPower shows realmExp here.
    const bool hasRealm = m_MatchData->realmExp != 0;
    if (m_TotalCombatPower) {
        m_TotalCombatPower->setVisible(hasRealm);
        if (hasRealm) m_TotalCombatPower->setString(std::to_string(m_MatchData->realmExp).c_str());
    }
    if (m_JingJieSprite) m_JingJieSprite->setVisible(hasRealm);
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (m_Exp) m_Exp->setString(std::to_string(player.exp).c_str());
    if (m_Power) m_Power->setString(std::to_string(player.power).c_str());
}

// Both steps keep later calls from reaching a layer that may already be freed: the guide check
// still waiting for its frame, and the reply to a request still under way.
void MatchLayer::onExit()
{
    unschedule(engine::scheduleSelector(&MatchLayer::checkPlayerGuide));
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& MatchLayer::layoutBindings() const
{
    using T = MatchLayer;
    // Menu handlers take only the sender, control handlers also the event, so each must be
    // registered with the call that fits its signature.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_Return", &T::m_Return)
                                  .member("m_TotalCombatPower", &T::m_TotalCombatPower)
                                  .member("m_Exp", &T::m_Exp)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_JingJieSprite", &T::m_JingJieSprite)
                                  .menu("onReturnPressed", &T::onReturnPressed)
                                  .menu("onRefreshPressed", &T::onRefreshPressed)
                                  .control("onRandomMatchPressed", &T::onRandomMatchPressed)
                                  .control("onAdvancedMatchPressed", &T::onAdvancedMatchPressed);
    return table;
}

MatchLayerLoader* MatchLayerLoader::loader()
{
    return engine::createAutoreleased<MatchLayerLoader>();
}

MatchLayer* MatchLayerLoader::load()
{
    return LayoutLoader::load<MatchLayer>(loader());
}
