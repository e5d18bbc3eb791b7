/*
 * Runs the practice screen. A menu tap stores the chosen practice type in the shared data manager,
 * then sends a request that reads it back from there, and the reply goes to the logic object held
 * by HeroPracticeSceneManager. Entering the stage makes the place items once and adds the
 * animations; leaving it drops the logic, the remembered item and the reply slot.
 */
#include "Scene/HeroPractice/HeroPracticeScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroPractice/HeroPracticeSceneItem.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"

#include "HeroPracticeService.pb.h"
#include "responseheader.pb.h"

namespace {

// Has to run before the request is sent: sendHeroPracticeHeroListRequest takes no type and reads
// the one stored here.
void choosePracticeType(HeroPracticeEnum_HeroPracticeType type)
{
    MusicUtil::shareManager()->playTouchEffect();
    GameDataManager::shareManager()->getHeroPracticeDataManager()->setHeroPracticeType(type);
}

} // namespace

HeroPracticeScene* HeroPracticeScene::create()
{
    return engine::createAutoreleased<HeroPracticeScene>();
}

HeroPracticeScene::~HeroPracticeScene()
{
    // Tied to destruction and not to onExit, so the list outlives a screen that only leaves the
    // stage and may enter it again with the items it already made.
    GameDataManager::shareManager()->getHeroPracticeDataManager()->releaseIndexListData();
}

void HeroPracticeScene::onGetExpMenu(engine::Ref*)
{
    choosePracticeType(HeroPracticeEnum_HeroPracticeType_EXP);
    sendHeroPracticeHeroListRequest();
    engine::log("HeroPracticeScene [onGetExpMenu]");
}

void HeroPracticeScene::onGetMoneyMenu(engine::Ref*)
{
    choosePracticeType(HeroPracticeEnum_HeroPracticeType_MONEY);
    sendHeroPracticeHeroListRequest();
    engine::log("HeroPracticeScene [onGetMoneyMenu]");
}

void HeroPracticeScene::onGetSoulMenu(engine::Ref*)
{
    choosePracticeType(HeroPracticeEnum_HeroPracticeType_SPIRIT);
    sendHeroPracticeHeroListRequest();
    engine::log("HeroPracticeScene [onGetSoulMenu]");
}

void HeroPracticeScene::sendHeroPracticeHeroListRequest()
{
    ScenesManager::shareManage()->showLoading("");
    const HeroPracticeEnum_HeroPracticeType type =
        GameDataManager::shareManager()->getHeroPracticeDataManager()->getHeroPracticeType();
    HeroPracticeSceneManager::sendPracticeRequest(this, HeroPracticeEnum_HeroPracticeRequestType_PRACTICE_TYPE, 0, "",
                                                  type, HeroPracticeEnum_HeroPracticeModeType_NORMAL);
}

void HeroPracticeScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // A success replaces the tavern, and this screen with it.
    HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneBLL()->onExecuteSceneHttpReceiveData(
        HeroPractice_Index_Request_HeroList, header, content);
}

void HeroPracticeScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void HeroPracticeScene::onEnter()
{
    if (!m_PlacesMade) createPlaceItems();
    addShowAnimations();
    engine::Layer::onEnter();
}

void HeroPracticeScene::onExit()
{
    HeroPracticeSceneManager* manager = HeroPracticeSceneManager::shareManager();
    // This also drops the practice logic. The manager's pointers to the screen and to the pressed
    // item are borrowed, so both are cleared here before either object can be destroyed.
    manager->setHeroPracticeSceneNULL();
    manager->setHeroPracticeSceneItem(nullptr);
    // Requests name this screen as their receiver, so the slot is given back before a late reply
    // could reach a destroyed screen.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPracticeScene::layoutBindings() const
{
    using S = HeroPracticeScene;
    static const auto table = engine::LayoutBindings<S>()
                                  .row("m_ShowAnim", &S::m_ShowAnim, 1)
                                  .menu("onGetExpMenu", &S::onGetExpMenu)
                                  .menu("onGetMoneyMenu", &S::onGetMoneyMenu)
                                  .menu("onGetSoulMenu", &S::onGetSoulMenu);
    return table;
}

void HeroPracticeScene::createPlaceItems()
{
    // Set before the loop, so a place that could not be made is not tried again on a later entry.
    m_PlacesMade = true;
    HeroPracticeSceneBLL* logic = HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneBLL();
    for (int index = 0; index < kPlaceCount; ++index) {
        // The index counts from 0 and picks the x position: index 2 lands at x 180, with y always
        // 0.
        HeroPracticeSceneItem* item = logic->createPracticeItem(engine::Point(kPlaceX[index], 0), index);
        // A place that fails is left out and the later ones move up in m_PlaceItems, so a position
        // in that list need not equal the place index.
        if (!item) continue;
        addChild(item);
        // The list holds plain pointers; being a child of this screen is what keeps the item
        // alive.
        m_PlaceItems.push_back(item);
    }
}

void HeroPracticeScene::addShowAnimations()
{
    // A marker only lends its anchor and position, and the animation becomes a child of the
    // screen. Without a marker the animation is still added, where its own layout puts it.
    for (engine::Sprite* marker : {m_ShowAnim[0].get(), m_ShowAnim[1].get(), m_ShowAnim[2].get()}) {
        engine::Node* animation = LayoutLoader::loadLayoutToNode(kAnimationPath);
        if (!animation) continue;
        if (marker) {
            animation->setAnchorPoint(marker->getAnchorPoint());
            animation->setPosition(marker->getPosition());
        }
        addChild(animation);
    }
}

HeroPracticeSceneLoader* HeroPracticeSceneLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSceneLoader>();
}

HeroPracticeScene* HeroPracticeSceneLoader::load()
{
    return LayoutLoader::load<HeroPracticeScene>(loader());
}
