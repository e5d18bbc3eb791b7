/*
 * Shows the god-head slots of one hero at a time, chosen by paging a strip of portraits. The
 * strip's offset drives the selection: scrollViewDidScroll turns it into a hero index, tells
 * HeroInfoSceneManager and redraws the slots through SubSceneRoleGodHead. In the other direction,
 * scrollTo moves the strip to a given hero id. init must create the slot holder before the layout
 * is read, because the bindings write into it; onNodeLoaded then adds the strip, and onEnter
 * selects the current hero.
 */
#include "Scene/HeroInfo/HeroInfoGodHeadLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GodHead/GodHeadDetails.h"
#include "Scene/GodHead/RoleGodHeadItem.h"
#include "Scene/GodHead/SubSceneRoleGodHead.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/UI/CUITableView.h"

#include "engine/base/Log.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "responseheader.pb.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRoleCellSize = RoleGodHeadItem::kPictureHeight;

} // namespace

HeroInfoGodHeadLayer* HeroInfoGodHeadLayer::create()
{
    return engine::createAutoreleased<HeroInfoGodHeadLayer>();
}

bool HeroInfoGodHeadLayer::init()
{
    engine::log("[HeroInfoGodHeadLayer] init");
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getGodHeadData();
    m_RoleGodHead = SubSceneRoleGodHead::create(m_Data);
    if (!m_RoleGodHead) return false;
    setTouchEnabled(true);
    return true;
}

HeroInfoGodHeadLayer::~HeroInfoGodHeadLayer()
{
    engine::log("[HeroInfoGodHeadLayer] ~HeroInfoGodHeadLayer");
}

void HeroInfoGodHeadLayer::scrollTo(const std::string& heroId)
{
    const int index = roleIndexOf(heroId);
    if (index < 0 || !m_RoleStrip) return;
    // With paging followed, the strip's scroll event shows the role.
    m_RoleStrip->setContentOffset(engine::Point(-index * kRoleCellSize, m_RoleStrip->getContentOffset().y), false);
}

void HeroInfoGodHeadLayer::updateGodHead(const std::string& heroId)
{
    const int index = roleIndexOf(heroId);
    // An unknown id changes nothing, so the hero shown before stays.
    if (index >= 0) updateGodHead(index);
}

void HeroInfoGodHeadLayer::updateGodHead(int index)
{
    engine::log("[HeroInfoGodHeadLayer]updateGodHead");
    engine::log("index=%d", index);
    m_selectedRoleIndex = index;
    m_RoleGodHead->updateGodHead(index);
}

void HeroInfoGodHeadLayer::updateList(int index)
{
    // Only the slots are redrawn: the hero's texts, and the index that getRole goes by, keep their
    // previous values.
    m_selectedRoleIndex = index;
    m_RoleGodHead->updateList(index);
}

GodHeadRole* HeroInfoGodHeadLayer::getRole() const
{
    return m_RoleGodHead->getRole();
}

int HeroInfoGodHeadLayer::roleIndexOf(const std::string& heroId) const
{
    for (int i = 0; i < m_Data->getRoleListSize(); ++i) {
        // Ids are compared in list order, so the first match wins if one occurs twice.
        if (m_Data->getRoleAt(i)->heroId == heroId) return i;
    }
    return -1;
}

int HeroInfoGodHeadLayer::roleShownAt(float offsetX) const
{
    // Left of the first portrait (a positive offset) the strip still shows the first role.
    const int index = offsetX >= 0.0f ? 0 : static_cast<int>(std::fabs(offsetX) / kRoleCellSize);
    // Pulling past the last portrait stays on the last hero: with 5 heroes, -2000 gives 10 and is
    // cut to 4. An empty list would give -1, so the caller rules that out first.
    return std::min(index, m_Data->getRoleListSize() - 1);
}

bool HeroInfoGodHeadLayer::isTouch(const engine::Touch* touch) const
{
    const float y = touch->getLocation().y;
    // Both limits are exclusive, and x plays no part.
    return y > kTouchBandBottom && y < kTouchBandTop;
}

void HeroInfoGodHeadLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::instance().addTargetedDelegate(this, 0, true);
}

bool HeroInfoGodHeadLayer::touchBegan(engine::Touch* touch)
{
    engine::log("[HeroInfoGodHeadLayer] ccTouchBegan");
    // Touches outside the band are refused, which leaves them to other receivers.
    return isTouch(touch);
}

void HeroInfoGodHeadLayer::touchEnded(engine::Touch* touch)
{
    engine::log("[HeroInfoGodHeadLayer] ccTouchEnded");
    const engine::Point location = touch->getLocation();
    // The test uses the place where the finger lifts, not where it went down. A sprite found here
    // carries a GodHead, so the cast below doesn't yield null.
    if (engine::Sprite* stone = m_RoleGodHead->getSpriteByTouchPoint(location)) {
        engine::log("[GodHeadSubScene] show detail dialog");
        GodHeadDetails::showFor(dynamic_cast<GodHead*>(stone->getUserObject()));
        return;
    }
    // A lock carries no stone, so a touch on it reaches the slot frame below.
    const std::string opens = m_RoleGodHead->openLevelTextOf(m_RoleGodHead->getBGSpriteByTouchPoint(location));
    if (!opens.empty()) PopTipsView::showPopMessage(this, opens.c_str());
}

CUITableViewCell* HeroInfoGodHeadLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // The strip's cells run opposite to the hero list; stripCell does the mirroring, so idx must
    // be passed unchanged.
    return RoleGodHeadItem::stripCell(table, idx);
}

engine::Size HeroInfoGodHeadLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRoleCellSize, kRoleCellSize);
}

unsigned int HeroInfoGodHeadLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_Data->getRoleListSize());
}

void HeroInfoGodHeadLayer::scrollViewDidScroll(CUIScrollView* view)
{
    const float offsetX = view->getContentOffset().x;
    engine::log("view.getContentOffset().x=%f", offsetX);
    // An empty list has to stop here, since the index would be -1 and the hero read below would
    // not exist.
    if (!m_FollowPaging || !m_RoleStrip || m_Data->getRoleListSize() == 0) return;
    const int index = roleShownAt(offsetX);
    // Scroll events arrive many times per page; this lets only a change of hero through to the
    // costly redraw.
    if (index == m_selectedRoleIndex) return;
    // Stored before the calls below, so a further scroll event for the same hero, raised while
    // they run, ends at the comparison above.
    m_selectedRoleIndex = index;
    // Touch is off while the manager and the slots change over, so no new drag begins between the
    // two updates.
    m_RoleStrip->setTouchEnabled(false);
    engine::log("m_selectedRoleIndex=%d", index);
    // The viewer's head strip selects the same hero.
    HeroInfoSceneManager::shareManager()->updateHeroInfoSceneMsgForHead(m_Data->getRoleAt(index)->heroId);
    updateGodHead(index);
    m_RoleStrip->setTouchEnabled(true);
}

void HeroInfoGodHeadLayer::onExecuteHttpReceiveData(ResponseHeader, std::string)
{
    engine::log("[HeroInfoGodHeadLayer] onExecuteHttpReceiveData");
    // The content of the reply is not used; its arrival just ends the loading notice.
    ScenesManager::shareManage()->dimissLoading();
}

void HeroInfoGodHeadLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

void HeroInfoGodHeadLayer::onEnter()
{
    engine::log("[HeroInfoGodHeadLayer] onEnter");
    engine::Layer::onEnter();
    if (m_RoleStrip) {
        // Reloading comes before scrollTo, so the offset is set on a strip that already has its
        // cells for the current hero list.
        m_RoleStrip->reloadData();
        m_RoleStrip->setTouchEnabled(true);
    }
    if (m_RoleGodHead->m_HeroName) m_RoleGodHead->m_HeroName->setVisible(false);
    // Must be set before scrollTo, because scrollViewDidScroll ignores events while it is false.
    m_FollowPaging = true;
    const std::string heroId = GameDataManager::shareManager()->getHeroPartnerDataManager()->getCurrentHeroInfoId();
    scrollTo(heroId);
    // Needed besides scrollTo: if the hero's index equals m_selectedRoleIndex, the scroll event
    // returns early and the slots would keep outdated stones.
    updateGodHead(heroId);
}

void HeroInfoGodHeadLayer::onExit()
{
    engine::log("[HeroInfoGodHeadLayer] onExit");
    engine::Layer::onExit();
    // Passing itself lets the manager know which page is leaving.
    HeroInfoSceneManager::shareManager()->setGodHeadSceneNULL(this);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& HeroInfoGodHeadLayer::layoutBindings() const
{
    using Page = HeroInfoGodHeadLayer;
    // bindSlots takes a reference to an existing table, so the lambda fills a local one and
    // returns it by value; the static then keeps it for every instance.
    static const auto table = [] {
        engine::LayoutBindings<Page> bindings;
        SubSceneRoleGodHead::bindSlots(bindings, &Page::m_RoleGodHead).member("m_RoleContentBG", &Page::m_RoleContentBG);
        return bindings;
    }();
    return table;
}

bool HeroInfoGodHeadLayer::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

void HeroInfoGodHeadLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // One strip is made even if this is called again. It can't be built in init, because its
    // position comes from m_RoleContentBG, which the layout binds.
    if (!m_RoleStrip) {
        m_RoleStrip = RoleGodHeadItem::createStrip(this, this, m_RoleContentBG);
        if (m_RoleStrip) addChild(m_RoleStrip);
    }
    m_RoleGodHead->onLayoutRead();
}

HeroInfoGodHeadLayerLoader* HeroInfoGodHeadLayerLoader::loader()
{
    return engine::createAutoreleased<HeroInfoGodHeadLayerLoader>();
}

HeroInfoGodHeadLayer* HeroInfoGodHeadLayerLoader::load()
{
    return LayoutLoader::load<HeroInfoGodHeadLayer>(loader());
}
