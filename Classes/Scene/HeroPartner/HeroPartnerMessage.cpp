/*
 * Shows one partner's full figures next to a strip of partner heads, where touching a head swaps
 * the figures in place. m_SelectHero ties the parts together: it decides which head is marked,
 * whose values fill the labels and which partner the partner screen opens on after return. A
 * selection outside the list leads to the main scene instead. Image info is loaded ahead of
 * building cells and released when the page leaves the stage.
 */
#include "Scene/HeroPartner/HeroPartnerMessage.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Scene/HeroPartner/PartnerHeadStrip.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

constexpr int kPageZOrder = 99;
constexpr int kReturnZOrder = 200;
const engine::Point kStripShift(30.0f, 20.0f);
const engine::Size kHeadCellSize(104.0f, 80.0f);

void setNumber(engine::Label* label, long long value)
{
    // A label the layout did not bind is passed over, so one missing widget does not keep the
    // other figures from being written.
    if (label) label->setString(std::to_string(value).c_str());
}

} // namespace

HeroPartnerMessage* HeroPartnerMessage::create()
{
    return engine::createAutoreleased<HeroPartnerMessage>();
}

bool HeroPartnerMessage::init()
{
    if (!engine::Layer::init()) return false;
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    // Creation fails without the data manager, so the methods below use m_PartnerData unchecked.
    return m_PartnerData != nullptr;
}

void HeroPartnerMessage::setHeroMessage(int index)
{
    HeroPartner* p = m_PartnerData->getHeroPartnerAt(index);
    // An index outside the list leaves the labels as they were; they are not blanked.
    if (!p) return;
    setNumber(m_RoleLevel, p->level);
    if (m_RoleJob) m_RoleJob->setString(p->careerName.c_str());
    setNumber(m_RoleExperience, p->exp);
    if (m_RoleTactics) m_RoleTactics->setString(p->skillName.c_str());
    setNumber(m_RoleLife, p->life);
    setNumber(m_NormalAttack, p->normalAttack);
    setNumber(m_NormalDefense, p->normalDefense);
    setNumber(m_TrickAttack, p->trickAttack);
    setNumber(m_TrickDefense, p->trickDefense);
    setNumber(m_SpellAttack, p->spellAttack);
    setNumber(m_SpellDefense, p->spellDefense);
    setNumber(m_RoleHit, p->hit);
    setNumber(m_RoleCrit, p->crit);
    setNumber(m_RoleBlock, p->block);
    setNumber(m_RoleDodge, p->dodge);
    setNumber(m_RoleOppVio, p->oppVio);
    setNumber(m_RoleTenacity, p->tenacity);
    setNumber(m_RoleVigour, p->vigour);
    setNumber(m_First, p->firstStrike);
}

void HeroPartnerMessage::OnReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Tells onExit to keep the partner data for the partner screen that opens next. It has to be
    // set before showPartnerScene, since that call takes this page off the stage.
    m_Returning = true;
    ScenesManager::shareManage()->showPartnerScene(m_SelectHero); // replaces this page
}

engine::Size HeroPartnerMessage::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kHeadCellSize;
}

CUITableViewCell* HeroPartnerMessage::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // A selection outside the list has its way home scheduled on entering.
    HeroPartner* partner =
        m_PartnerData->getHeroPartnerAt(m_SelectHero) ? m_PartnerData->getHeroPartnerAt(static_cast<int>(idx)) : nullptr;
    // The last argument marks the selected head. With three partners and selection 1, only row 1
    // is marked; with selection 7, each row gets a null partner and none is marked.
    return PartnerHeadStrip::partnerCell(table, partner, static_cast<int>(idx) == m_SelectHero);
}

unsigned int HeroPartnerMessage::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_PartnerData->getHeroPartnerListSize());
}

void HeroPartnerMessage::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    if (!cell) return;
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // The selection changes before the two redraws because tableCellAtIndex compares each row with
    // m_SelectHero. Going from head 0 to head 2 redraws row 0 without the mark and row 2 with it;
    // in the other order row 0 would stay marked.
    const int previous = m_SelectHero;
    m_SelectHero = static_cast<int>(cell->getIdx());
    table->updateCellAtIndex(static_cast<unsigned int>(previous));
    table->updateCellAtIndex(cell->getIdx());
    setHeroMessage(m_SelectHero);
}

void HeroPartnerMessage::onEnter()
{
    engine::Layer::onEnter();
    setZOrder(kPageZOrder);
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // Built once: when the page enters the stage again, the strip is already its child and only
    // the offset is set anew.
    if (!m_HeadTable) {
        m_HeadTable = PartnerHeadStrip::create(this, this, m_ShowHeadTar, m_PartnerData->getHeroPartnerListSize(),
                                               kStripShift);
        if (m_HeadTable) addChild(m_HeadTable);
    }
    if (m_PartnerData->getHeroPartnerAt(m_SelectHero)) {
        setHeroMessage(m_SelectHero);
    } else {
        // Going home from here would remove the page while it enters the stage.
        scheduleOnce(engine::scheduleSelector(&HeroPartnerMessage::showGameMainScene), 0.0f);
    }
    // Set without animation on each entry, after the strip exists, so it opens at the place
    // computed for the selected head and not where it was last scrolled to.
    if (m_HeadTable) m_HeadTable->setContentOffset(PartnerHeadStrip::openingOffset(m_SelectHero), false);
    raiseReturnOverBackground(m_OnReturnMenu, m_ReturnBG, kReturnZOrder);
}

void HeroPartnerMessage::onExit()
{
    // Cancels a waiting jump to the main scene, so it cannot fire after the page has already been
    // replaced.
    unscheduleAllSelectors();
    engine::Layer::onExit();
    // Only the way back through OnReturnMenu keeps the partner data; leaving by another route,
    // such as the jump to the main scene, releases it. The image info below is released in both
    // cases.
    if (!m_Returning) m_PartnerData->releaseHeroPartnerData();
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
}

void HeroPartnerMessage::showGameMainScene(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // replaces this page
}

const engine::LayoutBindingTable& HeroPartnerMessage::layoutBindings() const
{
    using M = HeroPartnerMessage;
    // Built on the first call and then shared. The strings are the layout file's names and must
    // match it exactly: the handler is "onReturnMenu" there, while the method starts with a
    // capital letter.
    static const auto table = engine::LayoutBindings<M>()
                                  .member("m_RoleLevel", &M::m_RoleLevel)
                                  .member("m_RoleJob", &M::m_RoleJob)
                                  .member("m_RoleExperience", &M::m_RoleExperience)
                                  .member("m_RoleTactics", &M::m_RoleTactics)
                                  .member("m_RoleLife", &M::m_RoleLife)
                                  .member("m_NormalAttack", &M::m_NormalAttack)
                                  .member("m_NormalDefense", &M::m_NormalDefense)
                                  .member("m_TrickAttack", &M::m_TrickAttack)
                                  .member("m_TrickDefense", &M::m_TrickDefense)
                                  .member("m_SpellAttack", &M::m_SpellAttack)
                                  .member("m_SpellDefense", &M::m_SpellDefense)
                                  .member("m_RoleHit", &M::m_RoleHit)
                                  .member("m_RoleCrit", &M::m_RoleCrit)
                                  .member("m_RoleBlock", &M::m_RoleBlock)
                                  .member("m_RoleDodge", &M::m_RoleDodge)
                                  .member("m_RoleOppVio", &M::m_RoleOppVio)
                                  .member("m_RoleTenacity", &M::m_RoleTenacity)
                                  .member("m_RoleVigour", &M::m_RoleVigour)
                                  .member("m_First", &M::m_First)
                                  .member("m_OnReturnMenu", &M::m_OnReturnMenu)
                                  .member("m_ShowHeadTar", &M::m_ShowHeadTar)
                                  .member("m_ReturnBG", &M::m_ReturnBG)
                                  .menu("onReturnMenu", &M::OnReturnMenu);
    return table;
}

HeroPartnerMessageLoader* HeroPartnerMessageLoader::loader()
{
    // The loader is autoreleased, so a caller that wants to keep it has to retain it; load() uses
    // it at once.
    return engine::createAutoreleased<HeroPartnerMessageLoader>();
}

HeroPartnerMessage* HeroPartnerMessageLoader::load()
{
    return LayoutLoader::load<HeroPartnerMessage>(loader());
}
