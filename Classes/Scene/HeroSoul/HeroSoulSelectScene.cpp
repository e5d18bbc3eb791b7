#include "Scene/HeroSoul/HeroSoulSelectScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroSoulDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kPanelZOrder = 99;
constexpr int kGuideType = 6;
constexpr int kGuideStep = 2;
constexpr const char* kLoading = "Loading ... ";

} // namespace

HeroSoulSelectScene* HeroSoulSelectScene::create()
{
    return engine::createAutoreleased<HeroSoulSelectScene>();
}

bool HeroSoulSelectScene::init()
{
    if (!engine::Layer::init()) return false;
    GameDataManager* hub = GameDataManager::shareManager();
    m_Data = hub->getHeroSoulDataManager();
    m_Player = hub->getPlayerInfo();
    return m_Data && m_Player;
}

void HeroSoulSelectScene::onEnterButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading(kLoading);
    HttpConnectManager::shareConnectManager()->sendHeroSoulRequest(this, HeroEnum_HeroRequestType_ListCandidates, "", 1);
}

void HeroSoulSelectScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    if (m_Data->decodeHeroSoulDataList(content)) {
        ScenesManager::shareManage()->showHeroSoulScene(); // replaces the tavern and this panel
        return;
    }
    PopTipsView::showPopMessage(this, m_Data->getErrorMessage().c_str());
}

void HeroSoulSelectScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void HeroSoulSelectScene::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&HeroSoulSelectScene::checkPlayerGuide), 0.0f);
}

void HeroSoulSelectScene::checkPlayerGuide(float)
{
    if (m_Player->guideType == kGuideType && m_Player->guideStep == kGuideStep) {
        PlayerGuideManager::shareManage()->newShowActionGuide(m_OnEnterButton, false);
        PlayerGuideManager::updateGuideData();
    }
    setTouchEnabled(true);
}

void HeroSoulSelectScene::onEnter()
{
    engine::Layer::onEnter();
    checkPlayerGuideInTheFuture();
    setZOrder(kPanelZOrder);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void HeroSoulSelectScene::onExit()
{
    unschedule(engine::scheduleSelector(&HeroSoulSelectScene::checkPlayerGuide));
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroSoulSelectScene::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<HeroSoulSelectScene>()
                                  .member("m_ContentBG", &HeroSoulSelectScene::m_ContentBG)
                                  .member("m_OnEnterButton", &HeroSoulSelectScene::m_OnEnterButton)
                                  .control("onEnterButton", &HeroSoulSelectScene::onEnterButton);
    return table;
}

HeroSoulSelectSceneLoader* HeroSoulSelectSceneLoader::loader()
{
    return engine::createAutoreleased<HeroSoulSelectSceneLoader>();
}

HeroSoulSelectScene* HeroSoulSelectSceneLoader::load()
{
    return LayoutLoader::load<HeroSoulSelectScene>(loader());
}
