/*
 * Frames the viewer: a strip of hero heads, the tabs that switch pages, and the way back to the
 * main scene. The selected hero lives in the shared partner data, not here, so the strip and the
 * detail page agree by reading the same index. A tap on a head moves that index, redraws the two
 * heads concerned and lets the logic half pass the change on. The detail page is added at once,
 * while the god-head tab first sends a request whose reply is handled according to m_RequestType.
 */
#include "Scene/HeroInfo/HeroInfoScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Business/HeroInfoBLL/HeroInfoSceneBLL.h"
#include "Business/HeroInfoBLL/HeroInfoSceneButtonObj.h"
#include "Business/HeroInfoBLL/HeroInfoSceneScale9SpriteObj.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/HeroPartner/HeroPartnerHead.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "responseheader.pb.h"

namespace {

// The viewer stands over the main scene's other content, its return menu higher.
constexpr int kScreenZOrder = 99;
constexpr int kReturnZOrder = 200;

} // namespace

HeroInfoScene* HeroInfoScene::create()
{
    return engine::createAutoreleased<HeroInfoScene>();
}

bool HeroInfoScene::init()
{
    if (!engine::Layer::init()) return false;
    // The layout's tabs and head area are bound through these holders, so they have to exist
    // before the layout is read.
    m_HeadTarObj = HeroInfoSceneScale9SpriteObj::create();
    m_ButtonObj = HeroInfoSceneButtonObj::create();
    m_Logic = HeroInfoSceneBLL::create();
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    return m_HeadTarObj && m_ButtonObj && m_Logic && m_PartnerData;
}

HeroInfoScene::~HeroInfoScene()
{
    // onExit does this too; the call here covers a scene destroyed without ever having entered the
    // stage.
    HeroInfoSceneManager::shareManager()->setHeroPartnerSceneNULL(this);
}

void HeroInfoScene::updateHeroHead(int index)
{
    if (index < 0 || index >= m_PartnerData->getHeroPartnerListSize()) return;
    // The old index is read before it is overwritten, because both cells need drawing: going from
    // 2 to 5, cell 2 loses its mark and cell 5 gains it. The selection must change before the
    // cells are updated, since tableCellAtIndex compares against it.
    const int previous = m_PartnerData->getSelectHero();
    m_PartnerData->setSelectHero(index);
    if (!m_HeadTable) return;
    m_HeadTable->updateCellAtIndex(static_cast<unsigned int>(previous));
    m_HeadTable->updateCellAtIndex(static_cast<unsigned int>(index));
}

void HeroInfoScene::moveContentSize()
{
    if (!m_HeadTable) return;
    // The offset at which the selected head touches the strip's left edge, for example minus two
    // head widths for index 2. If the strip stands at minus four widths, that head is hidden to
    // the left and the strip moves back to minus two. At minus one width it is left alone.
    const float selectedLeft = -HeroInfoSceneBLL::kHeadWidth * static_cast<float>(m_PartnerData->getSelectHero());
    if (m_HeadTable->getContentOffset().x < selectedLeft) {
        m_HeadTable->setContentOffset(engine::Point(selectedLeft, 0), false);
    }
}

void HeroInfoScene::highlight(engine::ControlButton* tab)
{
    if (tab) tab->setHighlighted(true);
}

void HeroInfoScene::onMessageButton(engine::Ref*, unsigned int)
{
    if (m_CurrentPage != kDetailPage) {
        // All tabs return to normal before the chosen one is lit; the other way round the new
        // highlight would be wiped out at once.
        m_Logic->changeNormalButton(m_ButtonObj);
        highlight(m_ButtonObj->m_OnMessageButton);
        m_CurrentPage = kDetailPage;
        m_Logic->addHeroInfoMsg();
        engine::log("HeroInfoMsg [onMessageButton]");
        return;
    }
    // The page is already open, so it is not added a second time; the tab is just lit again.
    highlight(m_ButtonObj->m_OnMessageButton);
}

void HeroInfoScene::onGodHeadButton(engine::Ref*, unsigned int)
{
    engine::log("HeroInfoMsg [onGodHeadButton]");
    if (m_CurrentPage == kGodHeadPage) {
        highlight(m_ButtonObj->m_OnGodHeadButton);
        return;
    }
    m_Logic->changeNormalButton(m_ButtonObj);
    highlight(m_ButtonObj->m_OnGodHeadButton);
    const std::string userId = m_PartnerData->getOtherUserId();
    // Set before sending, because the reply is sorted by this value and onExit consults it.
    m_RequestType = HeroInfo_Request_GodHead;
    // The page counts as current from the moment of the request, so a second tap on the tab takes
    // the early return above and sends nothing more.
    m_CurrentPage = kGodHeadPage;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendHeroInfoGodHeadRequest(userId, this);
}

void HeroInfoScene::onSkillButton(engine::Ref*, unsigned int)
{
    engine::log("HeroInfoMsg [onSkillButton]");
}

void HeroInfoScene::onPetButton(engine::Ref*, unsigned int)
{
    engine::log("HeroInfoMsg [onPetButton]");
}

void HeroInfoScene::onReturnMenu(engine::Ref*)
{
    // Overwrites a god-head request made earlier, so that onExit releases the hero list when the
    // viewer is left this way.
    m_RequestType = HeroInfo_Request_Return;
    if (GameMainScene* mainScene = ScenesManager::shareManage()->getGameMainScene()) {
        mainScene->onMainMenuItemPressed(nullptr);
    }
}

void HeroInfoScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The reply is passed on with the type of the latest request, which tells the logic half what
    // the content is.
    m_Logic->onExecuteSceneHttpReceiveData(m_RequestType, std::move(header), std::move(content));
}

void HeroInfoScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

engine::Size HeroInfoScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(HeroInfoSceneBLL::kHeadWidth, HeroInfoSceneBLL::kHeadHeight);
}

CUITableViewCell* HeroInfoScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    const bool selected = index == m_PartnerData->getSelectHero();
    // A reused cell still carries another hero's head, so it is redrawn in place for this index
    // and its selected state. A head is added as a child only to a newly created cell.
    if (CUITableViewCell* reused = table->dequeueCell()) {
        m_Logic->updateHeroInfoSceneHead(reused, index, selected);
        return reused;
    }
    CUITableViewCell* cell = CUITableViewCell::create();
    cell->addChild(m_Logic->createHeroInfoSceneHead(index, selected));
    return cell;
}

unsigned int HeroInfoScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_PartnerData->getHeroPartnerListSize());
}

void HeroInfoScene::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    if (table != m_HeadTable || !cell) return;
    const int index = static_cast<int>(cell->getIdx());
    // A tap on the hero already shown stops here and spares a needless redraw of the page.
    if (index == m_PartnerData->getSelectHero()) return;
    updateHeroHead(index);
    m_Logic->onExecutetableCellTouched(index);
}

void HeroInfoScene::onEnter()
{
    setZOrder(kScreenZOrder);
    engine::Layer::onEnter();
    if (!m_HeadTable) {
        // Built here and not in init, because the head area it is given is bound from the layout.
        // The strip is owned as a child, and entering again reuses it.
        m_HeadTable = m_Logic->createHeroInfoSceneTableView(this, this, m_HeadTarObj);
        if (m_HeadTable) addChild(m_HeadTable);
    }
    m_Logic->addHeroInfoMsg();
    m_Logic->addButtonTouchPriority(m_ButtonObj);
    // Entering opens on the detail page whichever tab was last in use, so the page number and the
    // lit tab are set to match the page just added.
    m_CurrentPage = kDetailPage;
    highlight(m_ButtonObj->m_OnMessageButton);
    raiseReturnOverBackground(m_TReturnMenu, m_ReturnBG, kReturnZOrder);
}

// The hero list is released before the selection is reset, and it is kept if the last recorded
// request was for the god-head page.
void HeroInfoScene::onExit()
{
    // The god-head reply still to come reads the list this viewer shows.
    if (m_RequestType != HeroInfo_Request_GodHead) m_PartnerData->releaseHeroPartnerData();
    HeroInfoSceneManager::shareManager()->setHeroPartnerSceneNULL(this);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    // The partner data outlives this scene, so a selection left at 4 would carry over to a player
    // who may have fewer heroes.
    m_PartnerData->setSelectHero(0);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroInfoScene::layoutBindings() const
{
    using S = HeroInfoScene;
    using B = HeroInfoSceneButtonObj;
    // The tabs are bound as control handlers, which take a sender and an event value; the return
    // item is a menu handler and takes the sender alone.
    static const auto table = engine::LayoutBindings<S>()
                                  .member("m_ShowHeadTar", &S::m_HeadTarObj, &HeroInfoSceneScale9SpriteObj::m_ShowHeadTar)
                                  .member("m_OnMessageButton", &S::m_ButtonObj, &B::m_OnMessageButton)
                                  .member("m_OnGodHeadButton", &S::m_ButtonObj, &B::m_OnGodHeadButton)
                                  .member("m_OnSkillButton", &S::m_ButtonObj, &B::m_OnSkillButton)
                                  .member("m_OnPetButton", &S::m_ButtonObj, &B::m_OnPetButton)
                                  .member("m_TReturnMenu", &S::m_TReturnMenu)
                                  .member("m_ReturnBG", &S::m_ReturnBG)
                                  .control("onMessageButton", &S::onMessageButton)
                                  .control("onGodHeadButton", &S::onGodHeadButton)
                                  .control("onSkillButton", &S::onSkillButton)
                                  .control("onPetButton", &S::onPetButton)
                                  .menu("onReturnItemPressed", &S::onReturnMenu);
    return table;
}

HeroInfoSceneLoader* HeroInfoSceneLoader::loader()
{
    return engine::createAutoreleased<HeroInfoSceneLoader>();
}

HeroInfoScene* HeroInfoSceneLoader::load()
{
    return LayoutLoader::load<HeroInfoScene>(loader());
}
