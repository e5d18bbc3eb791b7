/*
 * Shows one checkpoint's requirements and rewards, and sends the requests its buttons stand for.
 * The layout is loaded first, then setCopyMessageAt fills the labels and keeps the record and its
 * ids for later requests. Each send notes a PendingAction, and the reply handler uses it to pick
 * the decoder and the next step: a battle, a raid screen, a reset question or a reset notice. The
 * same button serves raids on the normal map and the reset on the elite map, decided by
 * mapRequestType. The action also decides on exit whether the shared checkpoint data is released.
 */
#include "Scene/Copy/CopyEnterMessage.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Copy/CopyGoodsSlots.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

// The raids button is offered from this level on.
constexpr int kHighestLevelWithoutRaids = 11;

// Labels come from the layout and may be absent; such a number is skipped.
void setNumber(engine::Label* label, int value)
{
    if (label) label->setString(std::to_string(value).c_str());
}

} // namespace

CopyEnterMessage::CopyEnterMessage()
    : m_CopyData(GameDataManager::shareManager()->getCopyDataManager())
{
}

CopyEnterMessage* CopyEnterMessage::create()
{
    return engine::createAutoreleased<CopyEnterMessage>();
}

// Fills the dialog from the checkpoint record at index; an index past the end or a missing record
// leaves the texts as they are. It needs the layout loaded, since onNodeLoaded prepares the goods
// arrays used here.
void CopyEnterMessage::setCopyMessageAt(int index)
{
    if (index >= m_CopyData->getCopyMapSize()) return;
    m_CurrentRecord = m_CopyData->getCopyMapIndexAt(index);
    if (!m_CurrentRecord) return;
    setNumber(m_Level, m_CurrentRecord->minLevel);
    setNumber(m_CombPower, m_CurrentRecord->combatPower);
    setNumber(m_Power, m_CurrentRecord->power);
    setNumber(m_PracticeAdd, m_CurrentRecord->practicePointAdd);
    setNumber(m_CouponAdd, m_CurrentRecord->couponAdd);
    setNumber(m_ExpAdd, m_CurrentRecord->expAdd);
    if (m_Name) m_Name->setString(m_CurrentRecord->name.c_str());
    // These ids go out with the fight and reset requests and are handed to the raid screens, so
    // they have to match the record on display.
    m_CurrentCheckPointId = m_CurrentRecord->id;
    m_CurrentNodeId = m_CurrentRecord->nodeId;
    // Clears every slot first, so a record with fewer goods than the one before leaves none of the
    // old pictures behind.
    hideGoods(m_GoodsPictures, m_GoodsFrames, m_GoodsCounts);
    for (int slot = 0; slot < recordCount(m_CurrentRecord->goodsList); ++slot) {
        setGoodsForIndex(index, slot, m_GoodsPictures, m_GoodsFrames, m_GoodsCounts);
    }
    if (isEliteMap()) turnRaidsIntoReset();
}

// Shows one entry of the goods list in the slot of the same number; entries from kGoodsSlots on
// are left out. It also sets m_CurrentRecord but not the two ids. They agree because
// setCopyMessageAt passes on its own index.
void CopyEnterMessage::setGoodsForIndex(int index, int slot, engine::Array* pictures, engine::Array* frames,
                                        engine::Array* counts)
{
    if (index >= m_CopyData->getCopyMapSize()) return;
    m_CurrentRecord = m_CopyData->getCopyMapIndexAt(index);
    if (!m_CurrentRecord || slot >= kGoodsSlots) return;
    const CopyGetGoods* goods = recordAt<CopyGetGoods>(m_CurrentRecord->goodsList, slot);
    if (goods) showGoodsInSlot(*goods, slot, pictures, frames, counts);
}

void CopyEnterMessage::hideGoods(engine::Array* pictures, engine::Array* frames, engine::Array* counts)
{
    hideGoodsSlots(pictures, frames, counts);
}

// Rebuilds the raids button in place as the reset button. The new title takes font, size and
// colour from the old one, or size 20 with an empty font name if there was no title label. If the
// new label cannot be made, the method returns before the button is changed.
void CopyEnterMessage::turnRaidsIntoReset()
{
    if (!m_OnRaidsPressed) return;
    engine::ControlButton* button = m_OnRaidsPressed;
    const engine::Label* title = dynamic_cast<engine::Label*>(button->getTitleLabel());
    engine::NineSliceSprite* background = button->getBackgroundSprite();
    const std::string text = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Copy_Elite_Button_Name");
    engine::Label* label = engine::Label::create(text.c_str(), title ? title->getFontName() : std::string(),
                                                 title ? title->getFontSize() : 20.0f);
    if (!label) return;
    if (title) label->setColor(title->getColor());
    // The button's children are removed below, which could free the background with them; this
    // reference keeps it alive until the button is initialised with it again.
    engine::Retained<engine::NineSliceSprite> keptBackground;
    keptBackground = background;
    // Anchor, position and size are read now and put back after the second initialisation, so the
    // button keeps its place in the layout.
    const engine::Point anchor = button->getAnchorPoint();
    const engine::Point position = button->getPosition();
    const engine::Size size = button->getPreferredSize();
    button->removeAllChildren();
    button->initWithLabelAndBackgroundSprite(label, keptBackground);
    button->setPosition(position);
    button->setAnchorPoint(anchor);
    button->setPreferredSize(size);
    // A new button: the raids handler of the layout goes with the old one.
    button->removeTargetWithActionForControlEvents(this, engine::controlSelector(&CopyEnterMessage::onRaidsPressed),
                                                   engine::kControlEventTouchUpInside);
    // The reset asks for its price as soon as a touch goes down on it.
    button->addTargetWithActionForControlEvents(this, engine::controlSelector(&CopyEnterMessage::onRaidsPressed),
                                                engine::kControlEventTouchDown);
}

bool CopyEnterMessage::isEliteMap() const
{
    return m_CopyData->mapRequestType == MapEnum_MapRequestType_ELITECOPY_MAP_INDEX;
}

// The common path for every request of this dialog. A reply is interpreted by m_PendingAction
// alone, which holds the latest send, so it is set before the request goes out.
void CopyEnterMessage::send(PendingAction action, int type, const std::string& first, const std::string& second)
{
    m_PendingAction = action;
    ScenesManager::shareManage()->showLoading("......");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, static_cast<MapEnum_MapRequestType>(type), first, second, 0);
}

// The map type picks the action as well as the request: both fights decode alike, but playFight
// treats kEliteFight differently.
void CopyEnterMessage::onEnterPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (isEliteMap()) {
        send(kEliteFight, MapEnum_MapRequestType_ELITECOPY_FIGHT, m_CurrentCheckPointId, m_CurrentNodeId);
    } else {
        send(kNormalFight, MapEnum_MapRequestType_NORMALCOPY_FIGHT, m_CurrentCheckPointId, m_CurrentNodeId);
    }
}

// On the elite map this is the first of three reset steps: ask for the price, confirm it in a
// YesNoBox, then send the reset. On the normal map it asks for the raid state without ids;
// showRaidScreen supplies them once the reply is in.
void CopyEnterMessage::onRaidsPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (isEliteMap()) {
        send(kResetPrice, MapEnum_MapRequestType_ELITECOPY_TO_RESET, m_CurrentCheckPointId, m_CurrentNodeId);
    } else {
        send(kRaidState, MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, "", "");
    }
}

void CopyEnterMessage::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Must be set before the removal, because onExit reads it: kClosed keeps the checkpoint data
    // for the map underneath, while any other action releases it.
    m_PendingAction = kClosed;
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

// The question is the text decoded from the price reply. Nothing is reset here; the box is given
// sendResetEliteCountReuqest as its callback, and without a box no reset is sent.
void CopyEnterMessage::confirmResetPage(std::string question)
{
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(question);
    box->setRequestCmd(YesNoBox::kCopyResetEliteCount);
    box->setAskingObject(this, engine::callFuncSelector(&CopyEnterMessage::sendResetEliteCountReuqest));
    ScenesManager::shareManage()->addSubLayer(box);
}

void CopyEnterMessage::sendResetEliteCountReuqest()
{
    send(kReset, MapEnum_MapRequestType_ELITECOPY_RESET, m_CurrentCheckPointId, "");
}

// Starts the battle from the first decoded result and does nothing if there is none. The callback
// for the end of the battle belongs to CopySceneManager and not to this dialog, which is gone with
// the replaced scene by then.
void CopyEnterMessage::playFight()
{
    if (m_CopyData->getCopyMapResultSize() < 1) return;
    // The result is fetched after this release, so the code relies on fight results outliving the
    // checkpoint data.
    if (m_PendingAction == kEliteFight) m_CopyData->releaseCopyMapData();
    CopyFightResult* result = m_CopyData->getCopyMapResultIndexAt(0);
    if (!result) return;
    // Replaces the scene, and this dialog with it.
    if (ScenesManager::shareManage()->showBattleScene(
            result->battles, CopySceneManager::shareManager(),
            engine::callFuncSelector(&CopySceneManager::showCopyResultScene), 0)) {
        // The music state changes only if the battle scene was really shown.
        MusicUtil::shareManager()->setBattle();
    }
}

// The ids and the power are handed over first, since showing either screen closes this dialog and
// onExit then releases the checkpoint data. One result or a positive end time is enough for the
// result screen: 0 results with end time 300 leads there, 0 and 0 leads to the other one.
void CopyEnterMessage::showRaidScreen()
{
    m_CopyData->setNodeMapId(m_CurrentNodeId);
    m_CopyData->setMapId(m_CurrentCheckPointId);
    if (m_CurrentRecord) m_CopyData->setNeedPower(m_CurrentRecord->power);
    // Either replaces the map's content and closes every pop-up, this dialog with them.
    if (m_CopyData->getCopyMapResultSize() > 0 || m_CopyData->getEndTime() > 0) {
        CopySceneManager::shareManager()->showCopyModeResultScene();
    } else {
        CopySceneManager::shareManager()->showCopyModeScene();
    }
}

void CopyEnterMessage::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    // Starts as true so that an action without a case, such as kClosed, shows no error message.
    bool accepted = true;
    switch (m_PendingAction) {
    case kNormalFight:
    case kEliteFight:
        accepted = m_CopyData->decodeGetCopyMapFight(content);
        if (accepted) playFight();
        break;
    case kRaidState:
        accepted = m_CopyData->decodeGetCopyMapOnHook(content);
        if (accepted) showRaidScreen();
        break;
    // The braces give price its own scope; without them the later case labels would jump over its
    // initialisation, which C++ rejects.
    case kResetPrice: {
        std::string price;
        accepted = m_CopyData->decodeGetCopyMapEliteToReSet(content, price);
        if (accepted) confirmResetPage(price);
        break;
    }
    case kReset:
        accepted = m_CopyData->decodeGetCopyMapEliteIndexReSet(content);
        if (accepted) {
            WindowsTips* box = WindowsTipsNodeLoader::load();
            // The limit is lifted on the held record itself, without asking for the checkpoints
            // again, and whether or not the notice box loads.
            if (m_CurrentRecord) m_CurrentRecord->isAttackLimit = false;
            if (box) {
                box->setMessage(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(
                    "Copy_Elite_Result_Content"));
                ScenesManager::shareManage()->addSubLayer(box);
            }
        }
        break;
    default: break;
    }
    // Reached with accepted still true after a battle or raid screen has taken over, so the
    // message appears only for a reply that failed to decode.
    if (!accepted) PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
}

void CopyEnterMessage::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CopyEnterMessage::onEnter()
{
    SubLayer::onEnter();
    // Applies to the normal map alone; on the elite map the button is the reset and stays at any
    // level. Level 11 hides it, level 12 leaves it visible.
    if (m_CopyData->mapRequestType == MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX && m_OnRaidsPressed &&
        GameDataManager::shareManager()->getPlayerInfo()->level <= kHighestLevelWithoutRaids) {
        m_OnRaidsPressed->setVisible(false);
    }
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void CopyEnterMessage::onExit()
{
    m_GoodsPictures = nullptr;
    m_GoodsFrames = nullptr;
    m_GoodsCounts = nullptr;
    // Leaving by any way but the close button drops the checkpoint data, for instance when a
    // battle or raid screen replaces the dialog.
    if (m_PendingAction != kClosed) m_CopyData->releaseCopyMapData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

// Gives the buttons a priority one less than the dialog's current one, for example -131 when the
// dialog has -130, so they have to be set again when the dialog's own value changes.
void CopyEnterMessage::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    if (m_OnEnterPressed) dispatcher.setPriority(getTouchPriority() - 1, m_OnEnterPressed);
    if (m_OnRaidsPressed) dispatcher.setPriority(getTouchPriority() - 1, m_OnRaidsPressed);
    if (m_CloseMenu) dispatcher.setPriority(getTouchPriority() - 1, m_CloseMenu);
}

const engine::LayoutBindingTable& CopyEnterMessage::layoutBindings() const
{
    // The names must match those in the layout file. The onRaidsPressed control bound here is the
    // one turnRaidsIntoReset later moves to touch-down.
    static const auto table = engine::LayoutBindings<CopyEnterMessage>()
                                  .row("m_GetGoods", &CopyEnterMessage::m_GetGoods, 1)
                                  .row("m_GetGoodsBG", &CopyEnterMessage::m_GetGoodsBG, 1)
                                  .row("m_GetGoodsCount", &CopyEnterMessage::m_GetGoodsCount, 1)
                                  .member("m_Level", &CopyEnterMessage::m_Level)
                                  .member("m_Name", &CopyEnterMessage::m_Name)
                                  .member("m_CombPower", &CopyEnterMessage::m_CombPower)
                                  .member("m_Power", &CopyEnterMessage::m_Power)
                                  .member("m_PracticeAdd", &CopyEnterMessage::m_PracticeAdd)
                                  .member("m_CouponAdd", &CopyEnterMessage::m_CouponAdd)
                                  .member("m_ExpAdd", &CopyEnterMessage::m_ExpAdd)
                                  .member("m_OnEnterPressed", &CopyEnterMessage::m_OnEnterPressed)
                                  .member("m_OnRaidsPressed", &CopyEnterMessage::m_OnRaidsPressed)
                                  .member("m_CloseMenu", &CopyEnterMessage::m_CloseMenu)
                                  .menu("onClosePressed", &CopyEnterMessage::onClosePressed)
                                  .control("onEnterPressed", &CopyEnterMessage::onEnterPressed)
                                  .control("onRaidsPressed", &CopyEnterMessage::onRaidsPressed);
    return table;
}

// Gathers the bound goods rows into the arrays that the slot functions take, then hides them all,
// so the slots stay empty until setCopyMessageAt is called.
void CopyEnterMessage::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    m_GoodsPictures = presentNodes(m_GetGoods);
    m_GoodsFrames = presentNodes(m_GetGoodsBG);
    m_GoodsCounts = presentNodes(m_GetGoodsCount);
    hideGoods(m_GoodsPictures, m_GoodsFrames, m_GoodsCounts);
}

CopyEnterMessageLoader* CopyEnterMessageLoader::loader()
{
    return engine::createAutoreleased<CopyEnterMessageLoader>();
}

CopyEnterMessage* CopyEnterMessageLoader::load()
{
    return LayoutLoader::load<CopyEnterMessage>(loader());
}
