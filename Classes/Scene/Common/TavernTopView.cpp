/*
 * Shows one of three content screens together with a strip of tab icons and swaps between them.
 * The first tab opens its screen at once, while the other two put up the loading overlay, send a
 * request and note in m_PendingReply whose answer is awaited; the screen opens when that answer
 * passes its command check and decodes. On entry m_ShowType takes the part of the touch. The show
 * methods run cleanAllScene first, so at most one screen is present. The table callbacks draw from
 * m_SelectedTab, which therefore has to be set before the strip is loaded or refreshed.
 */
#include "Scene/Common/TavernTopView.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Data/MysteryMallData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroPractice/HeroPracticeScene.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"
#include "Scene/HeroSoul/HeroSoulSelectScene.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MysteryMall/MysteryMallLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Sprite.h"

#include "HeroPracticeService.pb.h"
#include "MysteriousShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kFrameZOrder = 99;
constexpr const char* kPracticeLoading = "Loading......";

struct TabIcons {
    const char* normal;
    const char* chosen;
};

// Rows follow the tab numbers: 0 is kTavernTab, 1 kMysteryMallTab, 2 kPracticeTab. Both .PNG and
// .png occur, and the spelling matters where file names are case-sensitive.
constexpr TabIcons kTabIcons[TavernTopView::kTabCount] = {
    {"Texture/NEW/button_icon_JiuGuan.PNG", "Texture/NEW/button_icon_JiuGuan_GL.PNG"},
    {"Texture/NEW/button_icon_ShenMiShangDian.png", "Texture/NEW/button_icon_ShenMiShangDian_GL.png"},
    {"Texture/NEW/button_icon_DongFu.png", "Texture/NEW/button_icon_DongFu_GL.png"},
};

} // namespace

TavernTopView* TavernTopView::create()
{
    return engine::createAutoreleased<TavernTopView>();
}

engine::Sprite* TavernTopView::createSpriteByInd(int index, bool chosen)
{
    if (index < 0 || index >= kTabCount) return nullptr;
    engine::Sprite* icon = ToolsUtil::createSpriteFromPath(chosen ? kTabIcons[index].chosen : kTabIcons[index].normal);
    if (icon) icon->setAnchorPoint(engine::Point(0, 0));
    return icon;
}

// The pointers are plain and the removal may free the screen, so each one is cleared at once; a
// second call then finds nulls and does nothing.
void TavernTopView::cleanAllScene()
{
    if (m_HeroSoulSelectScene) {
        m_HeroSoulSelectScene->removeFromParent();
        m_HeroSoulSelectScene = nullptr;
    }
    if (m_MysteryMallLayer) {
        m_MysteryMallLayer->removeFromParent();
        m_MysteryMallLayer = nullptr;
    }
    if (m_HeroPracticeScene) {
        m_HeroPracticeScene->removeFromParent();
        m_HeroPracticeScene = nullptr;
    }
}

void TavernTopView::showHeroSoulScene()
{
    cleanAllScene();
    m_HeroSoulSelectScene = HeroSoulSelectSceneLoader::load();
    if (m_HeroSoulSelectScene) addChild(m_HeroSoulSelectScene);
}

void TavernTopView::showMySteryMall()
{
    cleanAllScene();
    m_MysteryMallLayer = MysteryMallLayerLoader::load();
    if (m_MysteryMallLayer) addChild(m_MysteryMallLayer);
}

void TavernTopView::showHeroPracticeScene()
{
    cleanAllScene();
    // The manager gets this frame as host, so no addChild follows here as in the other two; the
    // returned node is kept for cleanAllScene to remove.
    m_HeroPracticeScene = HeroPracticeSceneManager::shareManager()->showHeroPracticeScene(this);
}

void TavernTopView::sendHeroPracticeReq()
{
    ScenesManager::shareManage()->showLoading(kPracticeLoading);
    m_SelectedTab = kPracticeTab;
    // One slot holds the latest request only. If the mystery shop is asked and then practice
    // before the first answer, the shop's answer goes to showPracticeReply and is dropped by the
    // command check there.
    m_PendingReply = kPracticeReply;
    HeroPracticeSceneManager::sendPracticeRequest(this, HeroPracticeEnum_HeroPracticeRequestType_INDEX);
}

void TavernTopView::sendMysteryMallReq()
{
    ScenesManager::shareManage()->showLoading("");
    m_PendingReply = kMysteryMallReply;
    HttpConnectManager::shareConnectManager()->sendMysteryMallRequest(MysteriousShopEnum_MysteriousShopRequestType_INDEX,
                                                                      "", this);
}

unsigned int TavernTopView::numberOfCellsInTableView(CUITableView*)
{
    return kTabCount;
}

engine::Size TavernTopView::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kTabSize, kTabSize);
}

CUITableViewCell* TavernTopView::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    const int index = static_cast<int>(idx);
    // With m_SelectedTab at 1, cell 1 gets the chosen icon and cells 0 and 2 the normal one. A
    // picture that fails to load leaves the cell bare.
    if (engine::Sprite* icon = createSpriteByInd(index, index == m_SelectedTab)) cell->addChild(icon);
    return cell;
}

// The highlight moves before the answer is known. On a refusal the earlier screen stays, since
// cleanAllScene runs only when a new one is shown. A touch on the tab already chosen is not
// filtered out and loads its content again.
void TavernTopView::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    const int tab = static_cast<int>(cell->getIdx());
    engine::log("[TavernTopView] tableCellTouched index : %d", tab);
    if (tab == kTavernTab) {
        chooseTab(kTavernTab);
        showHeroSoulScene();
    } else if (tab == kMysteryMallTab) {
        chooseTab(kMysteryMallTab);
        sendMysteryMallReq();
    } else if (tab == kPracticeTab) {
        chooseTab(kPracticeTab);
        sendHeroPracticeReq();
    }
}

void TavernTopView::onReturnItemPressed(engine::Ref* sender)
{
    GameMainScene* hub = ScenesManager::shareManage()->getGameMainScene();
    if (hub) hub->onMainMenuItemPressed(sender); // its reply replaces this frame
}

void TavernTopView::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Taken down before the answer is looked at, so the overlay also goes when the command does
    // not match or the data is refused.
    ScenesManager::shareManage()->dimissLoading();
    if (m_PendingReply == kMysteryMallReply) {
        showMysteryMallReply(header, content);
    } else if (m_PendingReply == kPracticeReply) {
        showPracticeReply(header, content);
    }
}

void TavernTopView::showMysteryMallReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MysteriousShopService,
                                                                          header)) {
        return;
    }
    GameDataManager* hub = GameDataManager::shareManager();
    if (hub->decodeMysteryMallProtoData(content)) {
        showMySteryMall();
    } else {
        PopTipsView::showPopMessage(this, hub->getMysteryMallData()->reason.c_str());
    }
}

void TavernTopView::showPracticeReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_HeroPracticeService,
                                                                          header)) {
        return;
    }
    HeroPracticeDataManager* practice = GameDataManager::shareManager()->getHeroPracticeDataManager();
    if (practice->decodeGetHeroPracticeIndexList(content)) {
        showHeroPracticeScene();
    } else {
        PopTipsView::showPopMessage(this, practice->getErrorMessage().c_str());
    }
}

void TavernTopView::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    PopTipsView::showErrorMessage(this, text);
}

// m_SelectedTab is set before buildTabTable because loading the strip asks tableCellAtIndex for
// icons: Tavern_Show_MysteryMall gives tab 1, so the second icon is chosen from the first draw.
void TavernTopView::onEnter()
{
    if (m_ShowType == Tavern_Show_MysteryMall) m_SelectedTab = kMysteryMallTab;
    if (m_ShowType == Tavern_Show_HeroPractice) m_SelectedTab = kPracticeTab;
    if (!m_TabTable) buildTabTable();
    setZOrder(kFrameZOrder);
    if (m_ShowType == Tavern_Show_HeroSoul) {
        showHeroSoulScene();
    } else if (m_ShowType == Tavern_Show_MysteryMall) {
        // The opener has decoded the offers already.
        showMySteryMall();
    } else {
        sendHeroPracticeReq();
    }
    engine::Layer::onEnter();
}

void TavernTopView::onExit()
{
    // Without this a late reply could still be delivered to a frame that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

// The strings have to match the names in the layout. The table is static, built on the first call
// and shared by all frames, so it holds member pointers and nothing of one instance.
const engine::LayoutBindingTable& TavernTopView::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<TavernTopView>()
                                  .member("m_ContentBG", &TavernTopView::m_ContentBG)
                                  .menu("onReturnItemPressed", &TavernTopView::onReturnItemPressed);
    return table;
}

void TavernTopView::chooseTab(int tab)
{
    m_SelectedTab = tab;
    // Refreshing redraws the icons from m_SelectedTab, hence the order. The strip is null when
    // buildTabTable found no background; the choice is still kept.
    if (m_TabTable) m_TabTable->updateData();
}

// Gives the strip the size and place of m_ContentBG. Leaving early keeps m_TabTable null, so
// onEnter tries again at the next entry.
void TavernTopView::buildTabTable()
{
    if (!m_ContentBG) {
        engine::log("[TavernTopView] no m_ContentBG in %s, no tab strip", kLayoutPath);
        return;
    }
    m_TabTable = CUITableView::create(this, m_ContentBG->getContentSize());
    if (!m_TabTable) return;
    m_TabTable->setDelegate(this);
    m_TabTable->setDirection(kCUIScrollViewDirectionHorizontal);
    m_TabTable->setTouchEnabled(true);
    m_TabTable->reloadData();
    m_TabTable->setAnchorPoint(engine::Point(0, 0));
    m_TabTable->setPosition(m_ContentBG->getPosition());
    addChild(m_TabTable);
}

TavernTopViewLoader* TavernTopViewLoader::loader()
{
    return engine::createAutoreleased<TavernTopViewLoader>();
}

TavernTopView* TavernTopViewLoader::load()
{
    return LayoutLoader::load<TavernTopView>(loader());
}
