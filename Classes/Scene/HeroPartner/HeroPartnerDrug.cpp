/*
 * Coordinates three drug pages, each built when its kind is first needed, under a strip of partner
 * heads. A tap on another head or a swipe to another kind points the page at the selected partner
 * and then requests the drug list. The reply is handed to the page of m_SelectType, which is then
 * shown alone. While m_IsRequesting is set, head taps and swipes are ignored. Once the return item
 * sets m_IsReturning it stays set, and later replies are read as the partner list.
 */
#include "Scene/HeroPartner/HeroPartnerDrug.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/HeroPartnerDrugPage.h"
#include "Scene/HeroPartner/PartnerHeadStrip.h"
#include "Scene/HeroPartner/PartnerSubScreenExit.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/touch/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "HeroDrugService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kReturnZOrder = 200;
const engine::Point kStripShift(30.0f, 0.0f);
const engine::Size kHeadCellSize(104.0f, 80.0f);
// Plain ints, so that they compare with the int fields and index m_Pages. The array and the single
// steps of a swipe rely on Force, Trick and Spell being 0, 1 and 2 in that order.
constexpr int kForce = HeroDrugEnum_HeroDrugType_Force;
constexpr int kTrick = HeroDrugEnum_HeroDrugType_Trick;
constexpr int kSpell = HeroDrugEnum_HeroDrugType_Spell;

} // namespace

HeroPartnerDrug* HeroPartnerDrug::create()
{
    return engine::createAutoreleased<HeroPartnerDrug>();
}

bool HeroPartnerDrug::init()
{
    if (!engine::Layer::init()) return false;
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    setTouchEnabled(true);
    // Without a partner holder init fails, which is why the other methods use m_PartnerData
    // without testing it.
    return m_PartnerData != nullptr;
}

void HeroPartnerDrug::setSelectType(int type)
{
    // Other values are not refused but become Force, for example 3 or -1, so m_SelectType stays a
    // valid index into m_Pages.
    m_SelectType = type == kTrick || type == kSpell ? type : kForce;
}

HeroPartnerDrugPage* HeroPartnerDrug::pageOf(int kind) const
{
    // Null has two meanings here: the kind is out of range, or its page has not been built yet.
    return kind >= kForce && kind <= kSpell ? m_Pages[kind] : nullptr;
}

HeroPartnerDrugPage* HeroPartnerDrug::buildPage(int kind)
{
    // An existing page is returned untouched, even if it names another partner; pageForSelection
    // corrects that.
    if (HeroPartnerDrugPage* page = pageOf(kind)) return page;
    HeroPartnerDrugPage* page = nullptr;
    switch (kind) {
    case kForce: page = HeroPartnerDrugForceLoader::load(); break;
    case kTrick: page = HeroPartnerDrugTrickLoader::load(); break;
    case kSpell: page = HeroPartnerDrugSpellLoader::load(); break;
    default: return nullptr;
    }
    // Nothing is stored after a failed load, so the next call for this kind tries again.
    if (!page) return nullptr;
    // A plain pointer: addChild below is what keeps the page alive, so a page must not be removed
    // from the screen while its entry remains.
    m_Pages[kind] = page;
    page->setPosition(engine::Point(0, 0));
    page->setSelectHero(m_SelectHero);
    page->setSelectType(0);
    page->setVisible(false);
    addChild(page);
    return page;
}

void HeroPartnerDrug::pageForSelection(int kind)
{
    // A page built earlier may still name the partner selected when it was last shown.
    if (HeroPartnerDrugPage* page = buildPage(kind)) page->setSelectHero(m_SelectHero);
}

// Also runs before any page exists, hence the test of each entry.
void HeroPartnerDrug::cleanScene()
{
    for (HeroPartnerDrugPage* page : m_Pages) {
        if (page) page->setVisible(false);
    }
}

void HeroPartnerDrug::sendRequestDrugType(int partnerIndex, int kind)
{
    // Set before the partner is looked up. If the partner is gone the flag stays set, which blocks
    // swipes and head taps until the main scene takes over.
    m_IsRequesting = true;
    HeroPartner* partner = m_PartnerData->getHeroPartnerAt(partnerIndex);
    if (!partner) {
        leaveForMainScene();
        return;
    }
    ScenesManager::shareManage()->showLoading(kLoadingText);
    HttpConnectManager::shareConnectManager()->sendHeroPartnerDrugListRequest(
        this, static_cast<HeroDrugEnum_HeroDrugType>(kind), partner->id);
}

// Does not look at m_IsRequesting, so the screen can be left while a drug request is still open.
void HeroPartnerDrug::OnReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    m_IsReturning = true;
    m_IsRequesting = true;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
}

void HeroPartnerDrug::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Cleared before the content is examined, so a refused reply does not leave the screen
    // blocked.
    m_IsRequesting = false;
    if (m_IsReturning) {
        readPartnerList(header, content);
    } else {
        readDrugList(header, content);
    }
}

void HeroPartnerDrug::readPartnerList(const ResponseHeader& header, const std::string& content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    // A refused list keeps the screen, still returning: the return item asks again.
    if (m_PartnerData->decodeGetHeroPartnerList(content)) {
        ScenesManager::shareManage()->showPartnerScene(m_SelectHero); // replaces this screen
    }
}

// On success the page takes the loading overlay down inside its own receive method; the two early
// exits never reach the page and must do it themselves.
void HeroPartnerDrug::readDrugList(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_HeroDrug, header)) {
        ScenesManager::shareManage()->dimissLoading();
        return;
    }
    cleanScene();
    HeroPartnerDrugPage* page = pageOf(m_SelectType);
    if (!page) {
        ScenesManager::shareManage()->dimissLoading();
        return;
    }
    // A page that last used a drug still has type 1 and would decode this list as the result of a
    // use.
    page->setSelectType(0);
    page->onExecuteHttpReceiveData(header, content);
    // Shown only after it was fed, so the numbers of an earlier partner do not appear first.
    page->setVisible(true);
    showArrowsFor(m_SelectType);
}

// An arrow shows only where a swipe can lead: Force has just the right one, Trick has both, Spell
// has just the left one.
void HeroPartnerDrug::showArrowsFor(int kind)
{
    if (m_SelectLeft) m_SelectLeft->setVisible(kind != kForce);
    if (m_SelectRight) m_SelectRight->setVisible(kind != kSpell);
}

void HeroPartnerDrug::onExecuteHttpError(int, const char* text)
{
    m_IsRequesting = false;
    WindowsTips::showTextAfterLoading(text);
}

bool HeroPartnerDrug::touchBegan(engine::Touch* touch)
{
    return getBoundingBox().containsPoint(touch->getLocation());
}

void HeroPartnerDrug::touchEnded(engine::Touch* touch)
{
    if (m_IsRequesting) return;
    // Start minus end, so a move to the left is positive. From x 300 to x 200 the travel is 100,
    // more than 50, and Force steps to Trick; the opposite move gives -100 and steps back.
    const float travel = touch->getStartLocation().x - touch->getLocation().x;
    const float y = touch->getLocation().y;
    if (y <= kSwipeBandLow || y >= kSwipeBandHigh) return;
    if (travel > kSwipeTravel && m_SwipeType != kSpell) {
        goToKind(m_SwipeType + 1);
    } else if (travel < -kSwipeTravel && m_SwipeType != kForce) {
        goToKind(m_SwipeType - 1);
    }
}

void HeroPartnerDrug::goToKind(int kind)
{
    m_SwipeType = kind;
    m_SelectType = kind;
    // The page must exist before the reply comes, because readDrugList looks it up with pageOf,
    // which does not build one.
    pageForSelection(kind);
    // The page shown so far stays until the new kind's list arrives.
    sendRequestDrugType(m_SelectHero, kind);
}

engine::Size HeroPartnerDrug::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kHeadCellSize;
}

CUITableViewCell* HeroPartnerDrug::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // A selection outside the list has its way home scheduled on entering.
    HeroPartner* partner = m_PartnerData->getHeroPartnerAt(m_SelectHero)
                               ? m_PartnerData->getHeroPartnerAt(static_cast<int>(idx))
                               : nullptr;
    return PartnerHeadStrip::partnerCell(table, partner, static_cast<int>(idx) == m_SelectHero);
}

unsigned int HeroPartnerDrug::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_PartnerData->getHeroPartnerListSize());
}

void HeroPartnerDrug::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    if (!cell || m_IsRequesting) return;
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    const int index = static_cast<int>(cell->getIdx());
    // A tap on the head already selected sends no request.
    if (index == m_SelectHero) return;
    if (!m_PartnerData->getHeroPartnerAt(index)) {
        leaveForMainScene();
        return;
    }
    // Both cells are redrawn after m_SelectHero has changed, because tableCellAtIndex compares
    // against it to mark the selection. Going from 2 to 4, cell 2 loses the mark and cell 4 gains
    // it.
    const int previous = m_SelectHero;
    m_SelectHero = index;
    table->updateCellAtIndex(static_cast<unsigned int>(previous));
    table->updateCellAtIndex(static_cast<unsigned int>(index));
    pageForSelection(m_SelectType);
    sendRequestDrugType(index, m_SelectType);
}

// Callers are in the middle of a touch, a request or onEnter; going through the scheduler lets
// them finish before the screen is replaced.
void HeroPartnerDrug::leaveForMainScene()
{
    scheduleOnce(engine::scheduleSelector(&HeroPartnerDrug::showGameMainScene), 0.0f);
}

void HeroPartnerDrug::showGameMainScene(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
}

void HeroPartnerDrug::onEnter()
{
    engine::Layer::onEnter();
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // Entering again finds the strip from the first time and keeps it, so it is not added twice.
    if (!m_PartnerTable) {
        m_PartnerTable = PartnerHeadStrip::create(this, this, m_ShowHeadTar, m_PartnerData->getHeroPartnerListSize(),
                                                  kStripShift);
        if (m_PartnerTable) addChild(m_PartnerTable);
    }
    // Only schedules the way out: the rest of onEnter still runs, so the strip has to cope with a
    // selection that is not in the list.
    if (!m_PartnerData->getHeroPartnerAt(m_SelectHero)) leaveForMainScene();
    if (m_PartnerTable) m_PartnerTable->setContentOffset(PartnerHeadStrip::openingOffset(m_SelectHero), false);
    // This page is built while the layout loads, which can be before setSelectHero was called, so
    // it is given the partner again here.
    if (HeroPartnerDrugPage* force = pageOf(kForce)) force->setSelectHero(m_SelectHero);
    raiseReturnOverBackground(m_TReturnMenu, m_ReturnBG, kReturnZOrder);
    setZOrder(kScreenZOrder);
}

void HeroPartnerDrug::onExit()
{
    leavePartnerSubScreen(*this, this, *m_PartnerData, m_IsReturning);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPartnerDrug::layoutBindings() const
{
    using T = HeroPartnerDrug;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_SelectLeft", &T::m_SelectLeft)
                                  .member("m_SelectRight", &T::m_SelectRight)
                                  .member("m_OnReturnMenu", &T::m_OnReturnMenu)
                                  .member("m_ShowHeadTar", &T::m_ShowHeadTar)
                                  .member("m_TReturnMenu", &T::m_TReturnMenu)
                                  .member("m_ReturnBG", &T::m_ReturnBG)
                                  .menu("onReturnItemPressed", &T::OnReturnMenu);
    return table;
}

void HeroPartnerDrug::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    m_SelectType = kForce;
    cleanScene();
    // Built ahead of any request, since the screen opens with a force list already received and
    // readDrugList needs a page to feed.
    buildPage(kForce);
    showArrowsFor(kForce);
}

HeroPartnerDrugLoader* HeroPartnerDrugLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerDrugLoader>();
}

HeroPartnerDrug* HeroPartnerDrugLoader::load()
{
    return LayoutLoader::load<HeroPartnerDrug>(loader());
}
