/*
 * Drives the frame that stays around the main screens, with its bar items, highlights, clouds and
 * rolling tips. A bar press stores its page in m_SelectPage and sends a request; the reply handler
 * then uses m_SelectPage to pick the service to check, the decoder to run and the screen to open.
 * The same field stops a second press on the current item, so a refused reply or an HTTP error
 * resets it to kNoPage. On a reply, a highlight moves only after the data has been decoded. The
 * HTTP delegate is registered only between onEnter and onExit.
 */
#include "Scene/MainScene/GameMainScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Data/GoodsData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/RollingTips.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUIMultiLabel.h"
#include "Scene/UI/CUIScrollView.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/Place.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "CliqueService.pb.h"
#include "EquipmentService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

namespace {

// Fractions of the layer's height, one cloud path each: on a layer 960 high the paths lie at 720,
// 480 and 384.
constexpr float kCloudHeightRatios[] = {0.75f, 0.5f, 0.4f};
// Widths of the layer covered in one pass. For a sprite placed by its centre, 1.2 takes a cloud up
// to a fifth of the layer's width fully past the right edge before it jumps back; a wider one
// would vanish while still partly in view.
constexpr float kCloudTravelWidths = 1.2f;
// Among siblings a higher order is drawn later, so the menu covers the borders and highlights, and
// the upper right border lies beneath the other four.
constexpr int kMenuZOrder = 101;
constexpr int kBorderZOrder = 100;
constexpr int kRightUpBorderZOrder = 90;
constexpr int kHighlightZOrder = 100;
// These numbers must agree with the cases of highlightAt and with the loops from 1 to 5 in
// initItems and onEnter; a new highlight needs a change in all of them.
constexpr int kHomeHighlight = 1;
constexpr int kEquipmentHighlight = 2;
constexpr int kStoreHighlight = 3;
constexpr int kCliqueHighlight = 4;
constexpr int kMallHighlight = 5;
// The mall opens on its first category's first page.
constexpr int kFirstShopItemType = 0;

} // namespace

GameMainScene* GameMainScene::create()
{
    return engine::createAutoreleased<GameMainScene>();
}

GameMainScene::~GameMainScene() = default;

// Only records the node; it is not added to the layer here.
void GameMainScene::setContentLayer(engine::Node* layer)
{
    m_ContentLayer = layer;
}

void GameMainScene::onMainMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The page counts as chosen from the press on, so pressing again while the request is still
    // out sends nothing.
    if (m_SelectPage == kHubPage) return;
    // Has to be set before the request goes out, because the reply carries no page and is read
    // according to this field.
    m_SelectPage = kHubPage;
    sendMainSceneRequest(0.0f);
}

// Does not set m_SelectPage: a caller must have set it to kHubPage, or the reply is handled as
// another page's. The equipment, store, mall and clique senders rely on their callers in the same
// way.
void GameMainScene::sendMainSceneRequest(float)
{
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendMainScenePartnerRequest(this);
}

void GameMainScene::onEquipmentMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_SelectPage == kEquipmentPage) return;
    m_SelectPage = kEquipmentPage;
    sendEquipmentRequest(0.0f);
}

void GameMainScene::sendEquipmentRequest(float)
{
    ScenesManager::shareManage()->showLoading("loading...");
    HttpConnectManager::shareConnectManager()->sendEquipmentListRequest(this, true,
                                                                        EquipmentEnum_EquipmentListType_NORMAL, 1);
}

void GameMainScene::onBackpackMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_SelectPage == kStorePage) return;
    m_SelectPage = kStorePage;
    sendStoreRequest(0.0f);
}

void GameMainScene::sendStoreRequest(float)
{
    // The shared goods data is given the same type as the request below asks for; change the two
    // together.
    GameDataManager::shareManager()->getGoodsData()->storeGoodsType = StoreEnum_StoreGoodsType_ALL_TYPE;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendGoodsListRequest(StoreEnum_StoreRequestType_List,
                                                                    StoreEnum_StoreGoodsType_ALL_TYPE, 1, this);
}

void GameMainScene::onMallMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_SelectPage == kMallPage) return;
    m_SelectPage = kMallPage;
    sendGameMallRequest(0.0f);
}

void GameMainScene::sendGameMallRequest(float)
{
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendShopListRequest(kFirstShopItemType, this, 1);
}

void GameMainScene::onCliqueMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_SelectPage == kCliquePage) return;
    m_SelectPage = kCliquePage;
    sendCliqueRequest(0.0f);
}

void GameMainScene::sendCliqueRequest(float)
{
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_INDEX);
}

// Unlike the bar senders, this one sets the page itself, since no bar handler here leads to it.
// Sub-layers are removed before the loading overlay goes up, so the removal cannot take the
// overlay with it.
void GameMainScene::sendHeroPatnerRequest(float)
{
    ScenesManager* scenes = ScenesManager::shareManage();
    scenes->removeAllSubLayer();
    m_SelectPage = kPartnerPage;
    scenes->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
}

// Clears all highlights before showing one, so at most one is lit. An index outside 1 to 5 leaves
// them all dark.
void GameMainScene::lightOnNavigationItemAt(int index)
{
    initItems();
    if (engine::Sprite* highlight = highlightAt(index)) highlight->setVisible(true);
}

void GameMainScene::initItems()
{
    for (int index = 1; index <= 5; ++index) {
        if (engine::Sprite* highlight = highlightAt(index)) highlight->setVisible(false);
    }
}

void GameMainScene::initTipsRollView()
{
    // The window is made once, and not at all without m_TitleRect, which gives it its size and
    // place.
    if (m_TipsWindow || !m_TitleRect) return;
    const engine::Size& size = m_TitleRect->getContentSize();
    m_TipsWindow = CUIScrollView::create(size, engine::Node::create());
    // The strip is not for dragging; its text is moved by m_RollingTips.
    m_TipsWindow->setTouchEnabled(false);
    m_TipsWindow->setPosition(m_TitleRect->getPosition());
    m_TipsWindow->setDirection(kCUIScrollViewDirectionHorizontal);
    m_RollingTips = RollingTips::create(static_cast<int>(size.width), GameDataManager::shareManager()->getHeaderData());
    m_TipsWindow->setZOrder(kTipsZOrder);
    // Without rolling tips the window is still added, but stays empty.
    if (m_RollingTips) m_TipsWindow->addChild(m_RollingTips->getTipsLabel());
    addChild(m_TipsWindow);
    // Started last, when the label is in the window and the window is in the layer.
    if (m_RollingTips) m_RollingTips->rollingTipsBegin();
}

void GameMainScene::initClouds(const char* picture)
{
    // Loaded only to measure the picture and never added to the layer. If it cannot be made, there
    // are no clouds and the rest of the frame works as usual.
    engine::Sprite* sample = engine::Sprite::create(picture);
    if (!sample) return;
    m_CloudActions = engine::Array::create();
    for (float ratio : kCloudHeightRatios) {
        m_CloudActions->addObject(createMovingAction(sample->getContentSize(), ratio));
    }
    createMovingCloud(picture, kCloudCount);
}

void GameMainScene::createMovingCloud(const char* picture, int count)
{
    // Besides skipping useless work, this keeps the modulo below from dividing by zero.
    if (!m_CloudActions || m_CloudActions->count() == 0) return;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* cloud = engine::Sprite::create(picture);
        if (!cloud) continue;
        // The cast to an unsigned type comes before the modulo, so the index is in range even for
        // a negative random number. With three paths, a 7 gives 7 % 3 = 1, the path at half
        // height.
        const auto pick = static_cast<std::size_t>(engine::RandomSource::current().next()) % m_CloudActions->count();
        // One action runs on one node: every cloud drifts on its own copy of the picked path.
        cloud->runAction(static_cast<engine::Action*>(m_CloudActions->objectAtIndex(pick))->clone());
        addChild(cloud, 0);
    }
}

// Builds an endless loop of a jump to the start and a drift to the right. On a 640 by 960 layer, a
// cloud 100 wide with ratio 0.5 is placed at (-50, 480), moves 768 points to x = 718, and is
// placed at -50 again. The layer's size is read once, here, so it must be final before the paths
// are built.
engine::Action* GameMainScene::createMovingAction(const engine::Size& cloudSize, float heightRatio)
{
    const engine::Size& frame = getContentSize();
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::Place::create(engine::Point(-cloudSize.width / 2.0f, frame.height * heightRatio)),
        engine::MoveBy::create(kCloudSeconds, engine::Point(kCloudTravelWidths * frame.width, 0.0f)),
    }));
}

void GameMainScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* scenes = ScenesManager::shareManage();
    // Taken down before any check, so none of the early returns below can leave the overlay up.
    scenes->dimissLoading();
    switch (m_SelectPage) {
    case kHubPage:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) {
            // Without this reset the guard in onMainMenuItemPressed would ignore the next press on
            // the same item. The other pages do likewise when their service check fails.
            m_SelectPage = kNoPage;
            return;
        }
        // Decoding comes before the highlight and the navigation, so data that cannot be read
        // leaves the current screen in place.
        if (!GameDataManager::shareManager()->decodeMainScenePartnerData(content)) return;
        lightOnNavigationItemAt(kHomeHighlight);
        scenes->showGameMainScene(); // closes the pop-ups and replaces the content; this frame stays
        break;
    case kEquipmentPage:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Equipment, header)) {
            m_SelectPage = kNoPage;
            return;
        }
        if (!GameDataManager::shareManager()->getEquipmentData()->decodeEquipmentListProtoData(content)) return;
        lightOnNavigationItemAt(kEquipmentHighlight);
        scenes->showEquipmentMainLayer(); // replaces the content; this frame stays
        break;
    case kStorePage:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Store, header)) {
            m_SelectPage = kNoPage;
            return;
        }
        // The bag starts from this page alone.
        eCleanStoresEmpty = true;
        if (!GameDataManager::shareManager()->decodeGoodsProtoData(content)) return;
        lightOnNavigationItemAt(kStoreHighlight);
        scenes->showNewStoreScene(); // replaces the content; this frame stays
        break;
    case kMallPage:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ShopService, header)) {
            m_SelectPage = kNoPage;
            return;
        }
        if (!GameDataManager::shareManager()->decodeShopListData(content)) return;
        lightOnNavigationItemAt(kMallHighlight);
        scenes->showGameMallScene(); // replaces the scene, and this frame with it
        break;
    case kCliquePage: {
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
            m_SelectPage = kNoPage;
            return;
        }
        CliqueDataManager* guild = GameDataManager::shareManager()->getCliqueDataManager();
        // The guild data supplies its own message for a refusal, which is shown over this layer
        // while the content stays as it was.
        if (!guild->decodeGetCliqueHallIndex(content)) {
            // The item may be pressed again.
            m_SelectPage = kNoPage;
            PopTipsView::showPopMessage(this, guild->getErrorMessage());
            return;
        }
        lightOnNavigationItemAt(kCliqueHighlight);
        // Set before either screen is opened, so it is already in place when that screen is built.
        guild->setReturnType(Clique_Return_Scene_Index);
        // Either replaces the content; this frame stays.
        if (guild->IsInClique()) {
            scenes->showCliqueIndexScene();
        } else {
            CliqueSceneManager::shareManager()->showCliqueHallScene();
        }
        break;
    }
    // Partners have no highlight of their own, so the one last lit stays on.
    case kPartnerPage:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) {
            m_SelectPage = kNoPage;
            return;
        }
        if (!GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerList(content)) return;
        scenes->showPartnerScene(0); // replaces the content; this frame stays
        break;
    default:
        // A reply meant for another screen frees every bar item again.
        m_SelectPage = kNoPage;
        break;
    }
}

void GameMainScene::onExecuteHttpError(int, const char* text)
{
    // Frees the bar, so the item whose request failed can be pressed again.
    m_SelectPage = kNoPage;
    WindowsTips::showTextAfterLoading(text);
}

void GameMainScene::onEnter()
{
    engine::Layer::onEnter();
    // Entering lights the home item whichever page m_SelectPage holds.
    lightOnNavigationItemAt(kHomeHighlight);
    if (m_FunctionMenu) m_FunctionMenu->setZOrder(kMenuZOrder);
    // Widgets the layout did not bind are null and are skipped. The orders set here replace those
    // from the layout file.
    for (engine::Sprite* border : {m_WindowsUp.get(), m_WIndowsLeft.get(), m_WindowsRight.get(), m_WindowsDown.get()}) {
        if (border) border->setZOrder(kBorderZOrder);
    }
    if (m_WindowsRightUp) m_WindowsRightUp->setZOrder(kRightUpBorderZOrder);
    for (int index = 1; index <= 5; ++index) {
        if (engine::Sprite* highlight = highlightAt(index)) highlight->setZOrder(kHighlightZOrder);
    }
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void GameMainScene::onExit()
{
    // Stops the actions run on this layer itself; the cloud drifts run on the cloud sprites.
    stopAllActions();
    engine::Layer::onExit();
    // Undoes the registration made in onEnter, so replies are delivered only while the frame is on
    // stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& GameMainScene::layoutBindings() const
{
    // The strings are the names used in the layout file and must match it letter for letter, as in
    // m_WIndowsLeft. The menu names lack the "on" of the methods they are bound to, so renaming a
    // method leaves its string as it is. The table is built once and serves every instance.
    static const auto table = engine::LayoutBindings<GameMainScene>()
                                  .member("m_TitleRect", &GameMainScene::m_TitleRect)
                                  .member("m_FunctionMenu", &GameMainScene::m_FunctionMenu)
                                  .member("m_MainMenuItem", &GameMainScene::m_MainMenuItem)
                                  .member("m_EquipmentMenuItem", &GameMainScene::m_EquipmentMenuItem)
                                  .member("m_BackpackMenuItem", &GameMainScene::m_BackpackMenuItem)
                                  .member("m_Clique", &GameMainScene::m_Clique)
                                  .member("m_MallMenuItem", &GameMainScene::m_MallMenuItem)
                                  .member("m_MainBG", &GameMainScene::m_MainBG)
                                  .member("m_EquipmentBG", &GameMainScene::m_EquipmentBG)
                                  .member("m_StoreBG", &GameMainScene::m_StoreBG)
                                  .member("m_CliqueBG", &GameMainScene::m_CliqueBG)
                                  .member("m_MallBG", &GameMainScene::m_MallBG)
                                  .member("m_WindowsUp", &GameMainScene::m_WindowsUp)
                                  .member("m_WIndowsLeft", &GameMainScene::m_WIndowsLeft)
                                  .member("m_WindowsRight", &GameMainScene::m_WindowsRight)
                                  .member("m_WindowsDown", &GameMainScene::m_WindowsDown)
                                  .member("m_WindowsRightUp", &GameMainScene::m_WindowsRightUp)
                                  .menu("mainMenuItemPressed", &GameMainScene::onMainMenuItemPressed)
                                  .menu("equipmentMenuItemPressed", &GameMainScene::onEquipmentMenuItemPressed)
                                  .menu("backpackMenuItemPressed", &GameMainScene::onBackpackMenuItemPressed)
                                  .menu("cliqueMenuItemPressed", &GameMainScene::onCliqueMenuItemPressed)
                                  .menu("mallMenuItemPressed", &GameMainScene::onMallMenuItemPressed);
    return table;
}

// The panel rectangle arrives as four separate properties, each filling one field of m_MainPannel,
// in any order. A value of 20 for MainPannelX sets origin.x to 20 and leaves the other three
// alone.
bool GameMainScene::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    // The name must not be null, since a string is built from it.
    const std::string name = propertyName;
    const auto number = static_cast<float>(value.intValue());
    if (name == "MainPannelX") {
        m_MainPannel.origin.x = number;
    } else if (name == "MainPannelY") {
        m_MainPannel.origin.y = number;
    } else if (name == "MainPannelWidth") {
        m_MainPannel.size.width = number;
    } else if (name == "MainPannelHeight") {
        m_MainPannel.size.height = number;
    } else {
        // Tells the caller that the property was not taken here.
        return false;
    }
    return true;
}

// The work waits for this call because the tips window needs the bound m_TitleRect and the cloud
// paths need the layer's size.
void GameMainScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    initTipsRollView();
    initClouds(kCloudImage);
}

// Null means either an index outside 1 to 5 or a highlight the layout did not bind, so callers
// test the result before using it.
engine::Sprite* GameMainScene::highlightAt(int index) const
{
    switch (index) {
    case 1: return m_MainBG;
    case 2: return m_EquipmentBG;
    case 3: return m_StoreBG;
    case 4: return m_CliqueBG;
    case 5: return m_MallBG;
    default: return nullptr;
    }
}

// Each call makes a new autoreleased loader, which load hands straight to LayoutLoader.
GameMainSceneLayerLoader* GameMainSceneLayerLoader::loader()
{
    return engine::createAutoreleased<GameMainSceneLayerLoader>();
}

GameMainScene* GameMainSceneLayerLoader::load()
{
    return LayoutLoader::load<GameMainScene>(loader());
}
