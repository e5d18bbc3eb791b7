/*
 * Runs a two-tab screen whose content child is rebuilt each time a tab's lists decode. A tab tap
 * lights its item and, unless the state already matches, sends a request; the reply is read by
 * m_TabState alone, so that state has to be set before or with each request. The drug tab needs
 * one reply, the card tab two in a row: recipes first, then card kinds. Entering puts in a drug
 * screen without a request, and leaving gives up the data, the timers and the reply slot.
 */
#include "Scene/Synthesis/SynthesisScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/SynthesisDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Synthesis/SynthesisCardScene.h"
#include "Scene/Synthesis/SynthesisDrugScene.h"

#include "engine/ui/MenuItemImage.h"

#include "SynthesisService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
constexpr const char* kLoading = "Loading ... ";
constexpr int kFirstPage = 1;

} // namespace

SynthesisScene* SynthesisScene::create()
{
    return engine::createAutoreleased<SynthesisScene>();
}

// Fails without the synthesis store, because the reply handler and onExit use m_Data with no null
// check.
bool SynthesisScene::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getSynthesisDataManager();
    return m_Data != nullptr;
}

// The state starts as kDrugTab, so a tap on this tab right after the first entry only plays the
// sound and lights the item.
void SynthesisScene::onDrugMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    showTab(kDrugTab);
    if (m_TabState == kDrugTab) return;
    sendIndexRequest(kDrugTab, SythesisEnum_SynthetizeTypeBuf_DRUG_FORCE);
}

void SynthesisScene::onCardMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    showTab(kCardRecipes);
    if (m_TabState == kCardRecipes) return;
    sendIndexRequest(kCardRecipes, SythesisEnum_SynthetizeTypeBuf_JADE_WHITE);
}

void SynthesisScene::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showMainMoreLayer(); // replaces this screen
}

// Records the state before sending, since the reply carries nothing else that tells this handler
// which list it holds. The type comes in as an int and is cast back to the protocol enum here.
void SynthesisScene::sendIndexRequest(TabState state, int synthetizeType)
{
    ScenesManager::shareManage()->showLoading(kLoading);
    m_TabState = state;
    HttpConnectManager::shareConnectManager()->sendSynthesisRequest(
        this, SythesisEnum_SythesisRequestType_INDEX, static_cast<SythesisEnum_SynthetizeTypeBuf>(synthetizeType),
        std::string(), kFirstPage);
}

void SynthesisScene::sendSynthesisCardPartRequest(float)
{
    m_TabState = kCardKinds;
    HttpConnectManager::shareConnectManager()->sendSynthesisRequest(this, SythesisEnum_SythesisRequestType_JADE_INDEX,
                                                                    SythesisEnum_SynthetizeTypeBuf_JADE_WHITE,
                                                                    std::string(), kFirstPage);
}

void SynthesisScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_SynthesisService, header)) {
        return;
    }
    ScenesManager* navigator = ScenesManager::shareManage();
    // Drug lists and card recipes go through the same decoder, card kinds through their own; only
    // the state tells them apart.
    switch (m_TabState) {
    case kCardRecipes:
        if (!m_Data->decodeGetSynthesisListData(content)) {
            navigator->dimissLoading();
            // Without its recipes the card tab would wait for nothing: either tab asks anew.
            m_TabState = kFailed;
            return;
        }
        // The overlay stays up for the card kinds.
        m_TabState = kCardKinds;
        // A zero delay sends the second request from the scheduler, not from inside this reply.
        scheduleOnce(engine::scheduleSelector(&SynthesisScene::sendSynthesisCardPartRequest), 0.0f);
        break;
    case kCardKinds:
        navigator->dimissLoading();
        if (m_Data->decodeGetSynthesisCardListData(content)) showCardScene();
        break;
    case kDrugTab:
        navigator->dimissLoading();
        if (m_Data->decodeGetSynthesisListData(content)) showDrugScene();
        break;
    // A reply that comes after a failure is dropped and changes nothing.
    case kFailed: break;
    }
}

void SynthesisScene::onExecuteHttpError(int, const char* text)
{
    // kFailed equals neither tab's state, so the next tap on either one passes its early return
    // and sends.
    m_TabState = kFailed;
    WindowsTips::showRequestError(text);
}

// A two-way choice: every state but kDrugTab lights the card item, kFailed included.
void SynthesisScene::showTab(TabState state)
{
    const bool drug = state == kDrugTab;
    if (m_OnDrugMenu) drug ? m_OnDrugMenu->selected() : m_OnDrugMenu->unselected();
    if (m_OnCardMenu) drug ? m_OnCardMenu->unselected() : m_OnCardMenu->selected();
}

// Clears both pointers, so at most one is set once the caller stores its own after this returns.
// With null content the caller stores null too.
void SynthesisScene::showContent(engine::Layer* content)
{
    for (engine::Layer* shown : {static_cast<engine::Layer*>(m_DrugScene), static_cast<engine::Layer*>(m_CardScene)}) {
        if (shown) removeChild(shown);
    }
    m_DrugScene = nullptr;
    m_CardScene = nullptr;
    if (!content) {
        ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
        return;
    }
    addChild(content);
}

void SynthesisScene::showDrugScene()
{
    SynthesisDrugScene* drugs = SynthesisDrugSceneLoader::load();
    showContent(drugs);
    m_DrugScene = drugs;
}

void SynthesisScene::showCardScene()
{
    SynthesisCardScene* cards = SynthesisCardSceneLoader::load();
    showContent(cards);
    m_CardScene = cards;
}

// The drug screen is made a child before the base class enters.
void SynthesisScene::onEnter()
{
    setZOrder(kScreenZOrder);
    showDrugScene();
    showTab(m_TabState);
    engine::Layer::onEnter();
}

void SynthesisScene::onExit()
{
    m_Data->releaseSynthesisGoodsData();
    // Cancels a card kinds request still waiting for its frame; the next call keeps a late reply
    // from reaching a screen that has left.
    unscheduleAllSelectors();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& SynthesisScene::layoutBindings() const
{
    using T = SynthesisScene;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_OnDrugMenu", &T::m_OnDrugMenu)
                                  .member("m_OnCardMenu", &T::m_OnCardMenu)
                                  .menu("onReturnMenu", &T::onReturnMenu)
                                  .menu("onDrugMenu", &T::onDrugMenu)
                                  .menu("onCardMenu", &T::onCardMenu);
    return table;
}

SynthesisSceneLoader* SynthesisSceneLoader::loader()
{
    return engine::createAutoreleased<SynthesisSceneLoader>();
}

SynthesisScene* SynthesisSceneLoader::load()
{
    return LayoutLoader::load<SynthesisScene>(loader());
}
