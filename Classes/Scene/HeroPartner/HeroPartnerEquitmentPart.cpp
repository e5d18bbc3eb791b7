/*
 * Runs the actions on one item shown in a detail pop-up, which is this panel's parent and holds
 * the item record, the selected partner and the mode. Strip, enhance and sell each note the
 * awaited reply in m_RequestType and send a request with this panel as receiver; the reply handler
 * then branches on that note. Strip replies and transport errors are handed on to the pop-up,
 * while enhance and sale replies are decoded here through the shared EquipmentData. The parent is
 * looked up anew for each step, because a reply or a confirmation arrives later than the tap that
 * caused it.
 */
#include "Scene/HeroPartner/HeroPartnerEquitmentPart.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/EquimentItem.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPartnerEquipIndex.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Equipment/EquipmentEnhanceLayer.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/NewStore/NewStoreLayer.h"
#include "Scene/NewStore/StoreManager.h"

#include "engine/base/Array.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "EquipmentEnhanceService.pb.h"
#include "EquipmentService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

#include <cstring>

namespace {

// While the new player learns to equip, the strip button must not take the item off again.
constexpr int kGuideType = 0;
constexpr int kGuideNoStripStep = 13;
constexpr const char* kSoldKey = "HeroPartnerEquitmentPart_Sell_Success_Tips";

} // namespace

HeroPartnerEquitmentPart* HeroPartnerEquitmentPart::create()
{
    return engine::createAutoreleased<HeroPartnerEquitmentPart>();
}

bool HeroPartnerEquitmentPart::init()
{
    if (!engine::Layer::init()) return false;
    m_EquipmentData = GameDataManager::shareManager()->getEquipmentData();
    // Failing here when there is no equipment data lets the reply handlers use m_EquipmentData
    // without a test.
    return m_EquipmentData != nullptr;
}

HeroPartnerEquitment* HeroPartnerEquitmentPart::popup() const
{
    // Gives null while the panel has no parent or sits under a node of another type, so callers
    // test the result.
    return dynamic_cast<HeroPartnerEquitment*>(getParent());
}

void HeroPartnerEquitmentPart::setMessage()
{
    HeroPartnerEquitment* parent = popup();
    // The record is tested together with the pop-up because the reference below is bound straight
    // to it.
    if (!parent || !parent->getEquipIndex()) {
        ScenesManager::shareManage()->showPartnerScene(0); // replaces the scene's content
        return;
    }
    const HeroPartnerEquipIndex& item = *parent->getEquipIndex();
    const std::string text = m_NeedCaption + " :" + m_Careers.describe(item.careers) + "     " +
                             std::to_string(item.needLevel) + m_LevelCaption;
    if (m_EquipCondition) m_EquipCondition->setString(text.c_str());
}

void HeroPartnerEquitmentPart::onSubItemsPriorityUpdate(float priority)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The fraction is cut off before one is taken away: a priority of -128.0 puts the buttons at
    // -129.
    const int ahead = static_cast<int>(priority) - 1;
    for (engine::ControlButton* button : {m_onInheritanceButton.get(), m_OnShowButton.get(), m_OnStripButton.get(),
                                          m_OnSellButton.get()}) {
        if (button) dispatcher.setPriority(ahead, button);
    }
}

void HeroPartnerEquitmentPart::onStripButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    // The tap is still heard, but the method ends before a request kind is set or a loading screen
    // is shown.
    if (player.guideType == kGuideType && player.guideStep == kGuideNoStripStep) return;
    HeroPartnerEquitment* parent = popup();
    if (!parent) return;
    // A partner or item no longer listed is not sent for.
    HeroPartner* partner = GameDataManager::shareManager()->getHeroPartnerDataManager()->getHeroPartnerAt(parent->getSelectHero());
    const int index = parent->getEquitmentIndex();
    // These tests stand before the request kinds and the loading screen, so a stale selection
    // leaves no state behind and no loading screen waiting for a reply. The sign is checked before
    // the index is cast to an unsigned size.
    if (!partner || index < 0 || static_cast<std::size_t>(index) >= partner->equipmentList->count()) return;
    auto* item = static_cast<EquimentItem*>(partner->equipmentList->objectAtIndex(static_cast<std::size_t>(index)));
    // The pop-up must know the kind as well, because the strip reply is passed on to it by
    // onExecuteHttpReceiveData.
    parent->setRequestType(HeroPartnerEquitment::kStripRequest);
    ScenesManager::shareManage()->showLoading("");
    // Set before sending, since this value picks the branch that will read the reply. There is one
    // such slot for the panel, and a later request overwrites it.
    m_RequestType = kStrip;
    HttpConnectManager::shareConnectManager()->sendHeroPartnerEquitListRequest(
        this, EquipmentEnum_RequestType_STRIP, static_cast<EquipmentEnum_EquipmentTypeBuf>(parent->getEquitmentType()),
        item->id, partner->id, -1);
}

void HeroPartnerEquitmentPart::onInheritanceButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    HeroPartnerEquitment* parent = popup();
    if (!parent) {
        ScenesManager::shareManage()->showPartnerScene(0); // replaces the scene's content
        return;
    }
    // From here on the reply is read as an enhance index and goes to handleEnhanceReply.
    m_RequestType = kEnhance;
    ScenesManager::shareManage()->showLoading(kLoadingText);
    HttpConnectManager::shareConnectManager()->sendEquipmentEnhanceListRequest(parent->getEquipIndex()->id, this);
}

void HeroPartnerEquitmentPart::onSellButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kSellSureKey));
    box->setRequestCmd(YesNoBox::kHeroEquipmentSell);
    // Nothing is sent yet. The box holds the callback, and sendSellRequest does the work once the
    // question is answered in favour of the sale.
    box->setAskingObject(this, engine::callFuncSelector(&HeroPartnerEquitmentPart::sendSellRequest));
    ScenesManager::shareManage()->addSubLayer(box);
}

void HeroPartnerEquitmentPart::sendSellRequest()
{
    // Looked up again rather than carried over from onSellButton, because the pop-up may have gone
    // while the question was open.
    HeroPartnerEquitment* parent = popup();
    if (!parent) {
        ScenesManager::shareManage()->showPartnerScene(0); // replaces the scene's content
        return;
    }
    m_RequestType = kSell;
    ScenesManager::shareManage()->showLoading(kLoadingText);
    HttpConnectManager::shareConnectManager()->sendGoodsRequest(StoreEnum_StoreRequestType_Recycle,
                                                               StoreEnum_GoodsTypeBuf_EQUIPMENT,
                                                               parent->getEquipIndex()->id, 1, this);
}

void HeroPartnerEquitmentPart::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    // The kind noted at sending decides who reads the content; the header is then checked against
    // the command that belongs to that kind.
    switch (m_RequestType) {
    case kStrip:
        // The pop-up may close and take this panel with it.
        if (HeroPartnerEquitment* parent = popup()) parent->onExecuteHttpReceiveData(std::move(header), std::move(content));
        break;
    case kEnhance:
        // Dismissed before the header check, so a reply to another command, which is then ignored,
        // does not leave the loading screen up.
        ScenesManager::shareManage()->dimissLoading();
        if (connection->checkCommandForHeader(RequestEnum_Command_EquipmentEnhance, header)) handleEnhanceReply(content);
        break;
    case kSell:
        ScenesManager::shareManage()->dimissLoading();
        if (connection->checkCommandForHeader(RequestEnum_Command_Store, header)) handleSaleReply(content);
        break;
    case kNone: break;
    }
}

void HeroPartnerEquitmentPart::handleEnhanceReply(const std::string& content)
{
    std::string reason;
    // Decoding has to come first: it fills the reason, and the result tested below is read from
    // the shared equipment data rather than returned. Content that does not decode ends here
    // without a message.
    if (!m_EquipmentData->decodeEquipmentEnhanceListProtoData(content, reason)) return;
    // Only an accepted index leads to the enhance screen; a refusal says why and stays.
    if (m_EquipmentData->enhanceResultType != EquipmentEnhanceEnum_ResulttType_Success) {
        WindowsTips::showMessageBox(reason.c_str());
        return;
    }
    HeroPartnerEquitment* parent = popup();
    EquipmentEnhanceLayer* screen = EquipmentEnhanceLayerLoader::load();
    // With either one missing nothing is opened and the pop-up stays as it is.
    if (!parent || !screen) return;
    screen->setPosition(getPosition());
    // A worn item goes back to its partner, one of the bag to the bag.
    if (parent->getSelectHero() >= 0) {
        screen->setSelectHero(parent->getSelectHero());
        screen->setEquipmentEnhanceLayerReturnType(EquipmentEnhanceLayer::RETURN_TYPE_PARTNER);
    } else {
        screen->setEquipmentEnhanceLayerReturnType(EquipmentEnhanceLayer::RETURN_TYPE_STORE);
    }
    ScenesManager::shareManage()->showEquipmentEnhanceLayer(screen); // replaces the scene's content and this pop-up
}

void HeroPartnerEquitmentPart::handleSaleReply(const std::string& content)
{
    // Starts as a failure, so a result the decoder does not set counts as a refusal and the item
    // stays.
    StoreEnum_StoreResulttType result = StoreEnum_StoreResulttType_Fail;
    std::string reason;
    if (!m_EquipmentData->decodeEquipmentSaleProtoData(content, result, reason)) return;
    // Only a sale the server confirms takes the item away.
    if (result != StoreEnum_StoreResulttType_Success) {
        WindowsTips::showMessageBox(reason.c_str());
        return;
    }
    HeroPartnerEquitment* parent = popup();
    if (!parent) return;
    // An item sold from the bag leaves the bag's lists, and the bag says so.
    if (auto* bag = dynamic_cast<NewStoreLayer*>(parent->getNewStoreLayer())) {
        bag->getStoreManager()->removeGoodsWithId(parent->getEquipIndex()->id, StoreEnum_StoreGoodsType_EQUIPMENT_Type);
        const std::string text = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kSoldKey);
        // The message is hung on the bag and not on the pop-up, which is removed just below and
        // would take it along.
        PopTipsView::showPopMessage(bag, text.c_str());
    }
    // Comes last because the item id and the bag are reached through the pop-up.
    ScenesManager::shareManage()->removeSubLayer(parent); // deletes this panel at the end of the frame
}

void HeroPartnerEquitmentPart::onExecuteHttpError(int code, const char* text)
{
    // Covers all three kinds of request, since the error is passed on without a look at
    // m_RequestType. Without a pop-up it is dropped.
    if (HeroPartnerEquitment* parent = popup()) parent->onExecuteHttpError(code, text);
}

void HeroPartnerEquitmentPart::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    // A delay of 0 still waits for the scheduler's next pass, so touches stay off until then. If
    // the panel leaves the stage earlier, onExit cancels the call, and the next onEnter schedules
    // it again.
    scheduleOnce(engine::scheduleSelector(&HeroPartnerEquitmentPart::checkPlayerGuide), 0.0f);
}

void HeroPartnerEquitmentPart::checkPlayerGuide(float)
{
    setTouchEnabled(true);
}

void HeroPartnerEquitmentPart::onEnter()
{
    engine::Layer::onEnter();
    HeroPartnerEquitment* parent = popup();
    if (!parent) return;
    const bool worn = parent->getSelectModeType();
    // A worn item can be stripped and one from the bag sold, so one of these two buttons is shown
    // and the other hidden.
    if (m_OnStripButton) m_OnStripButton->setVisible(worn);
    if (m_OnSellButton) m_OnSellButton->setVisible(!worn);
    // Must follow the two lines above, which would otherwise show strip or sell again. This is the
    // one place that reads m_ShowWho, so setShowWho has to be called before the panel enters the
    // stage.
    if (!m_ShowWho) {
        for (engine::ControlButton* button : {m_onInheritanceButton.get(), m_OnShowButton.get(), m_OnStripButton.get(),
                                              m_OnSellButton.get()}) {
            if (button) button->setVisible(false);
        }
    }
    checkPlayerGuideInTheFuture();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void HeroPartnerEquitmentPart::onExit()
{
    // Undoes the registration made in onEnter, before the base class takes the panel off the
    // stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    unscheduleAllSelectors();
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPartnerEquitmentPart::layoutBindings() const
{
    using T = HeroPartnerEquitmentPart;
    // The table is built on the first call and shared by all panels. The strings are the names
    // looked for in the layout, so renaming a member here does not call for changing its string.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_OnShowButton", &T::m_OnShowButton)
                                  .member("m_OnStripButton", &T::m_OnStripButton)
                                  .member("m_onInheritanceButton", &T::m_onInheritanceButton)
                                  .member("m_OnSellButton", &T::m_OnSellButton)
                                  .member("m_EquipCondition", &T::m_EquipCondition)
                                  .control("onStripButton", &T::onStripButton)
                                  .control("onInheritanceButton", &T::onInheritanceButton)
                                  .control("onSellButton", &T::onSellButton);
    return table;
}

bool HeroPartnerEquitmentPart::assignCustomProperty(engine::Ref* target, const char* name,
                                                    const engine::LayoutPropertyValue& value)
{
    // Properties set on other nodes are reported as accepted without being read.
    if (target != this) return true;
    if (std::strcmp(name, "needName") == 0) {
        m_NeedCaption = value.stringValue();
        return true;
    }
    if (std::strcmp(name, "levelName") == 0) {
        m_LevelCaption = value.stringValue();
        return true;
    }
    // The two captions of this panel are matched first; any other name goes to the career
    // captions, whose answer decides whether it is accepted.
    return m_Careers.assign(name, value);
}

HeroPartnerEquitmentPartLoader* HeroPartnerEquitmentPartLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerEquitmentPartLoader>();
}

HeroPartnerEquitmentPart* HeroPartnerEquitmentPartLoader::load()
{
    return LayoutLoader::load<HeroPartnerEquitmentPart>(loader());
}
