/*
 * Carries a purchase through two requests in turn: the purchase itself and, once that is accepted,
 * a fresh partner list that leads back to the partner screen. Both replies arrive in the same
 * receive handler, so buyRequestKind records which request was sent last and decides how the
 * content is read. The item on offer and the selected partner are not stored here but read from
 * the shared managers when needed. Leaving the stage withdraws the prompt as a reply receiver and
 * cancels a list request that is still scheduled.
 */
#include "Scene/HeroPartner/HeroPartnerBuyEquiTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPartnerScaleItem.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroPartner/HeroPartnerSceneManager.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "EquipmentService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

HeroPartnerBuyEquiTips* HeroPartnerBuyEquiTips::create()
{
    return engine::createAutoreleased<HeroPartnerBuyEquiTips>();
}

// Each widget is tested on its own, so a layout that lacks one still gets the others filled.
void HeroPartnerBuyEquiTips::updateMessage()
{
    HeroPartnerScaleItem* item = GameDataManager::shareManager()->getHeroPartnerDataManager()->getSalesItemData();
    if (m_Image) m_Image->setDisplayFrame(ToolsUtil::createSpriteFromPng(item->spriteId)->displayFrame());
    if (m_Name) m_Name->setString(item->name.c_str());
    if (m_Coupion) m_Coupion->setString(std::to_string(item->currentPrice.coupon).c_str());
    if (m_Desc) m_Desc->setString(item->title.c_str());
}

void HeroPartnerBuyEquiTips::onBuyButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A purchase that went through is not bought again when only the list was refused.
    if (m_Purchased) {
        // The argument is the time step of a scheduler callback and is ignored. This call can be
        // direct because no reply is being handled at this point.
        sendHeroPartnerIndexRequest(0.0f);
        return;
    }
    sendPurchase();
}

void HeroPartnerBuyEquiTips::sendPurchase()
{
    HeroPartnerDataManager* partners = GameDataManager::shareManager()->getHeroPartnerDataManager();
    HeroPartnerSceneManager* partnerScreen = HeroPartnerSceneManager::shareManager();
    HeroPartner* partner = partners->getHeroPartnerAt(partnerScreen->getSelectHero());
    // Leaves before the overlay is raised, so with no partner at the selected index there is
    // nothing to dismiss and the prompt stays usable.
    if (!partner) return;
    const std::string itemId = partners->getSalesItemData()->id;
    ScenesManager::shareManage()->showLoading("");
    // Set before sending, so that the reply is read as a purchase and not as a partner list.
    buyRequestKind = kPurchase;
    HttpConnectManager::shareConnectManager()->sendHeroPartnerEquitListRequest(
        this, EquipmentEnum_RequestType_BUY_EQUIP,
        static_cast<EquipmentEnum_EquipmentTypeBuf>(partnerScreen->getCurrentEquipType()), itemId, partner->id, 0);
}

void HeroPartnerBuyEquiTips::onCancelButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroPartnerBuyEquiTips::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

// Serves both the first attempt, run by the scheduler after a purchase, and each retry from the
// buy button.
void HeroPartnerBuyEquiTips::sendHeroPartnerIndexRequest(float)
{
    ScenesManager::shareManage()->showLoading("");
    buyRequestKind = kPartnerList;
    HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
}

void HeroPartnerBuyEquiTips::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    HeroPartnerDataManager* partners = GameDataManager::shareManager()->getHeroPartnerDataManager();
    if (buyRequestKind == kPurchase) {
        // The overlay stays for a reply of another command: it goes after its own time-out.
        if (!connection->checkCommandForHeader(RequestEnum_Command_Equipment, header)) return;
        // A refused purchase leaves m_Purchased false, so pressing buy again sends the purchase
        // again.
        if (!partners->decodeGetBuyEquipmentResult(content)) {
            navigator->dimissLoading();
            return;
        }
        // Recorded before the list is asked for: should that request fail, the item is already
        // bought and buy must not pay twice.
        m_Purchased = true;
        PopTipsView::showPopMessage(nullptr, kPurchased);
        // The overlay stays up until the partner list arrives.
        scheduleOnce(engine::scheduleSelector(&HeroPartnerBuyEquiTips::sendHeroPartnerIndexRequest), 0.0f);
        return;
    }
    // From here on the reply belongs to the list request. The overlay goes before the checks, so a
    // refused list leaves the prompt open and buy can ask again.
    navigator->dimissLoading();
    if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    if (!partners->decodeGetHeroPartnerList(content)) return;
    // Removes every pop-up, this prompt included, which lives on until the end of the frame.
    navigator->showPartnerScene(HeroPartnerSceneManager::shareManager()->getSelectHero());
}

// Neither m_Purchased nor buyRequestKind changes here, so the next press of buy repeats the step
// that is still open: the purchase if none was accepted, otherwise the list.
void HeroPartnerBuyEquiTips::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(nullptr, text);
}

void HeroPartnerBuyEquiTips::onEnter()
{
    // Filled before the scale action starts, so the prompt pops in with the item's data already in
    // place.
    updateMessage();
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void HeroPartnerBuyEquiTips::onExit()
{
    // Without this the connector could hand a late reply to a prompt that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    // Closing the prompt just after an accepted purchase drops the list request that was waiting
    // for the scheduler.
    unscheduleAllSelectors();
    SubLayer::onExit();
}

void HeroPartnerBuyEquiTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The controls take a value one below that of the prompt, for example -129 when the prompt has
    // -128, so they do not share a priority with the layer they lie on.
    const int priority = getTouchPriority() - 1;
    if (m_OnBuyButton) dispatcher.setPriority(priority, m_OnBuyButton);
    if (m_OnCancelButton) dispatcher.setPriority(priority, m_OnCancelButton);
    if (m_OnCloseMenu) dispatcher.setPriority(priority, m_OnCloseMenu);
}

const engine::LayoutBindingTable& HeroPartnerBuyEquiTips::layoutBindings() const
{
    using T = HeroPartnerBuyEquiTips;
    // Built on the first call and shared by all prompts. The quoted names are the keys for the
    // layout, so a C++ member can be renamed freely but its string cannot.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Image", &T::m_Image)
                                  .member("m_Desc", &T::m_Desc)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Coupion", &T::m_Coupion)
                                  .member("m_OnCloseMenu", &T::m_OnCloseMenu)
                                  .member("m_OnBuyButton", &T::m_OnBuyButton)
                                  .member("m_OnCancelButton", &T::m_OnCancelButton)
                                  .menu("onCloseMenu", &T::onCloseMenu)
                                  .control("onBuyButton", &T::onBuyButton)
                                  .control("onCancelButton", &T::onCancelButton);
    return table;
}

bool HeroPartnerBuyEquiTips::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

HeroPartnerBuyEquiTipsLoader* HeroPartnerBuyEquiTipsLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerBuyEquiTipsLoader>();
}

HeroPartnerBuyEquiTips* HeroPartnerBuyEquiTipsLoader::load()
{
    return LayoutLoader::load<HeroPartnerBuyEquiTips>(loader());
}
