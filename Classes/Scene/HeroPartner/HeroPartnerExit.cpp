/*
 * Shows the selected partner in a dialog and dismisses that partner on request. The partner is not
 * stored: it is found through the selection index in HeroPartnerSceneManager, both for display and
 * for sending, and the same index names the entry to delete when the reply comes. The exit button
 * sends the drop-out request, an accepted reply removes the partner from the local list, and the
 * partner screen is then shown anew. Closing the dialog without that button changes no data.
 */
#include "Scene/HeroPartner/HeroPartnerExit.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroPartner/HeroPartnerScene.h"
#include "Scene/HeroPartner/HeroPartnerSceneManager.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <iterator>
#include <string>

HeroPartnerExit* HeroPartnerExit::create()
{
    return engine::createAutoreleased<HeroPartnerExit>();
}

const char* HeroPartnerExit::qualityPicture(int quality)
{
    static constexpr const char* kPictures[] = {
        "Texture/NEW/ZT_Jiu_Huang.png", "Texture/NEW/ZT_Jiu_Xuan.png", "Texture/NEW/ZT_Jiu_Di.png",
        "Texture/NEW/ZT_Jiu_Tian.png",  "Texture/NEW/ZT_Jiu_Shen.png",
    };
    // The quality is the position in the table: 0 gives the first picture and 4 the last, while -1
    // or 5 gives null. A new quality needs its picture added at the matching place.
    if (quality < 0 || quality >= static_cast<int>(std::size(kPictures))) return nullptr;
    return kPictures[quality];
}

HeroPartner* HeroPartnerExit::selectedPartner() const
{
    // Looked up on each call, so the result follows the current selection and list; callers test
    // it for null.
    return GameDataManager::shareManager()->getHeroPartnerDataManager()->getHeroPartnerAt(
        HeroPartnerSceneManager::shareManager()->getSelectHero());
}

void HeroPartnerExit::updateMessage()
{
    HeroPartner* partner = selectedPartner();
    if (!partner) return;
    if (m_Image) m_Image->setDisplayFrame(ToolsUtil::createSpriteFromPng(partner->headSpriteId)->displayFrame());
    // A quality without a picture leaves the frame that the layout set.
    if (const char* picture = qualityPicture(partner->quality); picture && m_HeroQuality) {
        m_HeroQuality->setDisplayFrame(ToolsUtil::createSpriteFromPath(picture)->displayFrame());
    }
    if (m_Name) m_Name->setString(partner->careerName.c_str());
    if (m_Level) m_Level->setString(("Lv." + std::to_string(partner->level)).c_str());
    if (m_Power) m_Power->setString(std::to_string(partner->combatPower).c_str());
    if (m_Desc) {
        // INVITE 0 is an invitation; a task, a box or another place all gave a card.
        const char* key = partner->sourceType == HeroEnum_HeroSourceType_INVITE ? kFromInvitationKey : kFromCardKey;
        m_Desc->setString(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key).c_str());
    }
}

void HeroPartnerExit::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    engine::log("HeroPartnerExit [onCloseMenu]");
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroPartnerExit::onExitButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    HeroPartner* partner = selectedPartner();
    if (!partner) return;
    // The player's own role can stand in the partner list, where its id equals the user id. It is
    // turned away here, before the loading screen appears or a request is sent.
    if (partner->id == GameDataManager::shareManager()->getPlayerInfo()->userId) {
        PopTipsView::showPopMessage(this, HeroPartnerScene::kOwnRoleCannotLeave);
        return;
    }
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroDropOutRequest(partner->id, this);
    engine::log("HeroPartnerExit [onExitButton]");
}

void HeroPartnerExit::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    // Dismissed first, so that the early returns below leave the dialog usable instead of covered
    // by the loading screen.
    navigator->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    HeroPartnerDataManager* partners = GameDataManager::shareManager()->getHeroPartnerDataManager();
    // If the decoder does not report success, the local list stays untouched and the dialog stays
    // open.
    if (!partners->decodeHeroPartnerDropOut(content)) return;
    // Removal comes before the change of screen, so the partner screen opens on a list without the
    // dismissed partner. The index is read now and not remembered from the request, so the
    // selection has to stay the same between sending and this reply.
    partners->removeHeroPartnerAt(HeroPartnerSceneManager::shareManager()->getSelectHero());
    navigator->showPartnerScene(0); // closes every pop-up, this dialog included
}

void HeroPartnerExit::onExecuteHttpError(int, const char* text)
{
    // Neither the partner list nor the dialog is changed, so the player can press the button
    // again.
    PopTipsView::showFailure(nullptr, text);
}

void HeroPartnerExit::onEnter()
{
    // The texts and pictures are filled in before the scale action starts, so the dialog does not
    // open with the layout's placeholder contents.
    updateMessage();
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void HeroPartnerExit::onExit()
{
    // This dialog was handed over as receiver of the drop-out request, so it is taken off the
    // connector when it leaves the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void HeroPartnerExit::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The buttons are set from the dialog's own touch priority, not from the argument, which is
    // unused. They sit one below it: -200 for the dialog gives -201 for both.
    if (m_OnCloseMenu) dispatcher.setPriority(getTouchPriority() - 1, m_OnCloseMenu);
    if (m_OnExitButton) dispatcher.setPriority(getTouchPriority() - 1, m_OnExitButton);
}

const engine::LayoutBindingTable& HeroPartnerExit::layoutBindings() const
{
    // Built once and shared by all dialogs of this class. The strings must match the names used in
    // the layout, as they link its nodes and events to these members and handlers.
    static const auto table = engine::LayoutBindings<HeroPartnerExit>()
                                  .member("m_Image", &HeroPartnerExit::m_Image)
                                  .member("m_HeroQuality", &HeroPartnerExit::m_HeroQuality)
                                  .member("m_Name", &HeroPartnerExit::m_Name)
                                  .member("m_Level", &HeroPartnerExit::m_Level)
                                  .member("m_Power", &HeroPartnerExit::m_Power)
                                  .member("m_Carrer", &HeroPartnerExit::m_Carrer)
                                  .member("m_Desc", &HeroPartnerExit::m_Desc)
                                  .member("m_OnCloseMenu", &HeroPartnerExit::m_OnCloseMenu)
                                  .member("m_OnExitButton", &HeroPartnerExit::m_OnExitButton)
                                  .menu("onCloseMenu", &HeroPartnerExit::onCloseMenu)
                                  .control("onExitButton", &HeroPartnerExit::onExitButton);
    return table;
}

bool HeroPartnerExit::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    // No custom property is needed here, so each one is accepted and ignored, whichever node it
    // belongs to.
    return true;
}

HeroPartnerExitLoader* HeroPartnerExitLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerExitLoader>();
}

HeroPartnerExit* HeroPartnerExitLoader::load()
{
    // A new loader is made for each load, so no loader state carries over from one dialog to the
    // next.
    return LayoutLoader::load<HeroPartnerExit>(loader());
}
