/*
 * Runs the shared part of the practice confirmations: entering shows the tips and pops the dialog
 * in, the sure button sends a request with this dialog as its reply target, and the reply goes on
 * to the practice logic. The concrete dialog supplies its texts through showTips and its request
 * and reply values through m_Kind. Leaving the stage ends the reply registration.
 */
#include "Scene/HeroPractice/HeroPracticeTipsDialog.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "responseheader.pb.h"

void HeroPracticeTipsDialog::onCloseMenu(engine::Ref*)
{
    engine::log("%s [onCloseMenu]", m_Kind.logName);
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroPracticeTipsDialog::onSureButton(engine::Ref*, unsigned int)
{
    engine::log("%s [onSureButton]", m_Kind.logName);
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("");
    // The selection counts from 0 but the request counts places from 1, so selected item 2 is sent
    // as place 3.
    const int place = GameDataManager::shareManager()->getHeroPracticeDataManager()->getSelectItem() + 1;
    HeroPracticeSceneManager::sendPracticeRequest(this, m_Kind.confirmRequest, place);
}

void HeroPracticeTipsDialog::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // A success closes every pop-up, this one included.
    HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneBLL()->onExecuteSceneHttpReceiveData(
        m_Kind.pendingReply, header, content);
}

void HeroPracticeTipsDialog::onExecuteHttpError(int, const char* text)
{
    // The failure is only reported; the dialog stays open, so the player can confirm again or
    // close it.
    PopTipsView::showFailure(this, text);
}

void HeroPracticeTipsDialog::onEnter()
{
    SubLayer::onEnter();
    // The tips come from record 0 whatever place is selected. Without a record the labels keep the
    // layout's text.
    if (HeroPracticeIndexData* index = GameDataManager::shareManager()->getHeroPracticeDataManager()->getIndexListAt(0)) {
        showTips(*index);
    }
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void HeroPracticeTipsDialog::onExit()
{
    // Nothing of the practice flow holds this pop-up after it went, so no later reply may reach it.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void HeroPracticeTipsDialog::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Both controls get the same value, one less than the pop-up's own, and it is derived afresh
    // on each update.
    const int priority = getTouchPriority() - 1;
    if (m_OnCloseMenu) dispatcher.setPriority(priority, m_OnCloseMenu);
    if (m_OnSureButton) dispatcher.setPriority(priority, m_OnSureButton);
}
