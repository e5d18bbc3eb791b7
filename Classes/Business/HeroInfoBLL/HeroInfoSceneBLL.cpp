/*
 * Fills the widgets of the hero-info viewer and its detail page from the shared partner data, and
 * passes touches and replies on to the viewer's manager. A page switch first records the open page
 * type in the partner data; a later head touch reads that type back to choose which page to
 * update. The methods that refresh texts, heads and equipment change nothing for an index without
 * a hero. Equipment drawing has an order: keep the empty looks once, restore them, then draw the
 * worn icons.
 */
#include "Business/HeroInfoBLL/HeroInfoSceneBLL.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/HeroInfoBLL/HeroInfoMsgLabelObj.h"
#include "Business/HeroInfoBLL/HeroInfoMsgScale9SpriteObj.h"
#include "Business/HeroInfoBLL/HeroInfoMsgSpriteObj.h"
#include "Business/HeroInfoBLL/HeroInfoSceneButtonObj.h"
#include "Business/HeroInfoBLL/HeroInfoSceneScale9SpriteObj.h"
#include "Business/HeroPartnerBLL/HeroPartnerSceneBLL.h"
#include "Data/EquimentItem.h"
#include "Data/GameDataManager.h"
#include "Data/GodHeadData.h"
#include "Data/HeroPartner.h"
#include "Net/HttpConnectManager.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/HeroPartner/HeroPartnerHead.h"
#include "Scene/HeroPartner/PartnerPictures.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr float kHeadStripWidth = 420.0f;
constexpr float kHeadStripExtraHeight = 15.0f;
// The tabs take touches before the pages and their strips.
constexpr int kTabTouchPriority = -130;
constexpr float kExperienceBarHeight = 16.0f;
// Has to stay a double: as a float it would equal the single-precision result of 1 / 100, and that
// bar would be shown.
constexpr double kHiddenExperienceRatio = 0.01;

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

void setNumber(engine::Label* label, long long value)
{
    setText(label, std::to_string(value));
}

void unhighlight(engine::ControlButton* button)
{
    if (button && button->isHighlighted()) button->setHighlighted(false);
}

} // namespace

HeroInfoSceneBLL* HeroInfoSceneBLL::create()
{
    return engine::createAutoreleased<HeroInfoSceneBLL>();
}

// Fetches the partner data once; later methods use the pointer without checking it, so init must
// have returned true before they run.
bool HeroInfoSceneBLL::init()
{
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    return m_PartnerData != nullptr;
}

// Creates the strip at the placeholder's height and then enlarges its window: a placeholder 80
// high gives a window of 420 by 95. Delegate and direction are set before reloadData, and adding
// the strip to a parent is left to the caller.
CUITableView* HeroInfoSceneBLL::createHeroInfoSceneTableView(CUITableViewDataSource* source,
                                                             CUITableViewDelegate* delegate,
                                                             HeroInfoSceneScale9SpriteObj* holder)
{
    if (!holder || !holder->m_ShowHeadTar) return nullptr;
    const float height = holder->m_ShowHeadTar->getContentSize().height;
    CUITableView* strip = CUITableView::create(source, engine::Size(kHeadStripWidth, height));
    if (!strip) return nullptr;
    strip->setViewSize(engine::Size(kHeadStripWidth, height + kHeadStripExtraHeight));
    strip->setDelegate(delegate);
    strip->setDirection(kCUIScrollViewDirectionHorizontal);
    strip->setTouchEnabled(true);
    strip->reloadData();
    strip->setAnchorPoint(engine::Point(0, 0));
    strip->setPosition(holder->m_ShowHeadTar->getPosition());
    return strip;
}

HeroPartnerHead* HeroInfoSceneBLL::createHeroInfoSceneHead(int index, bool selected)
{
    HeroPartnerHead* head = HeroPartnerHead::create();
    if (HeroPartner* hero = m_PartnerData->getHeroPartnerAt(index)) {
        head->updateHeroHeadMessage(selected ? hero->highLightSpriteId : hero->headSpriteId);
    }
    return head;
}

void HeroInfoSceneBLL::updateHeroInfoSceneHead(CUITableViewCell* cell, int index, bool selected)
{
    HeroPartner* hero = m_PartnerData->getHeroPartnerAt(index);
    if (!cell || !hero) return;
    // An empty cell and a cell whose first child is of another type both give null here, and then
    // get a fresh head.
    auto* head = dynamic_cast<HeroPartnerHead*>(cell->getFirstChild());
    if (!head) {
        head = HeroPartnerHead::create();
        // Emptying the cell first makes the new head its first child, which is where the next
        // reuse looks for it.
        cell->removeAllChildren(engine::Cleanup::Yes);
        cell->addChild(head);
    }
    head->updateHeroHeadMessage(selected ? hero->highLightSpriteId : hero->headSpriteId);
}

void HeroInfoSceneBLL::addButtonTouchPriority(HeroInfoSceneButtonObj* holder)
{
    if (!holder) return;
    for (engine::ControlButton* tab :
         {holder->m_OnGodHeadButton.get(), holder->m_OnMessageButton.get(), holder->m_OnPetButton.get(),
          holder->m_OnSkillButton.get()}) {
        if (tab) tab->setTouchPriority(kTabTouchPriority);
    }
}

void HeroInfoSceneBLL::changeNormalButton(HeroInfoSceneButtonObj* holder)
{
    if (!holder) return;
    unhighlight(holder->m_OnGodHeadButton);
    unhighlight(holder->m_OnMessageButton);
}

void HeroInfoSceneBLL::addHeroInfoMsg()
{
    // Recorded before the page is shown, so code that runs while it opens already sees the new
    // type.
    m_PartnerData->setHeroInfoReqType(HeroInfo_Request_Detail);
    HeroInfoSceneManager::shareManager()->showHeroInfoMsg();
}

void HeroInfoSceneBLL::addGodHead()
{
    m_PartnerData->setHeroInfoReqType(HeroInfo_Request_GodHead);
    HeroInfoSceneManager::shareManager()->showHeroInfoGodHeadLayer();
}

void HeroInfoSceneBLL::updateHeroInfoSceneMsgForHead(int index)
{
    HeroInfoSceneManager::shareManager()->updateHeroInfoSceneMsgForHead(index);
}

void HeroInfoSceneBLL::updateHeroInfoSceneMsgForImage()
{
    HeroInfoSceneManager::shareManager()->updateHeroInfoSceneMsgForImage(m_PartnerData->getSelectHero());
}

// The detail case ignores the index and shows the selection stored in the partner data, so that
// selection must be up to date before the call. The god-head case uses the index to find the hero
// and passes on his id, not his position in the list.
void HeroInfoSceneBLL::onExecutetableCellTouched(int index)
{
    switch (m_PartnerData->getHeroInfoReqType()) {
    case HeroInfo_Request_Detail: updateHeroInfoSceneMsgForImage(); break;
    case HeroInfo_Request_GodHead:
        if (HeroPartner* hero = m_PartnerData->getHeroPartnerAt(index)) {
            HeroInfoSceneManager::shareManager()->updateGodHeadMsg(hero->id);
        }
        break;
    default: break;
    }
}

void HeroInfoSceneBLL::onExecuteSceneHttpReceiveData(HeroInfo_Request_Type type, ResponseHeader header,
                                                     std::string content)
{
    // Tested before the overlay is dismissed, so a reply of another type leaves the overlay alone.
    // After this line each failed step ends quietly, with the overlay gone and no page opened.
    if (type != HeroInfo_Request_GodHead) return;
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GodHead, header)) return;
    if (!GameDataManager::shareManager()->getGodHeadData()->decodeGodHeadData(std::move(content))) return;
    addGodHead();
}

CUITableView* HeroInfoSceneBLL::createHeroInfoSceneImageTableView(CUITableViewDataSource* source,
                                                                  CUITableViewDelegate* delegate,
                                                                  HeroInfoMsgScale9SpriteObj* holder)
{
    CUITableView* strip = holder ? PartnerPictures::createStrip(source, delegate, holder->m_HeroImageBG) : nullptr;
    if (strip) strip->reloadData();
    return strip;
}

engine::Sprite* HeroInfoSceneBLL::createHeroInfoSceneSprite(int index)
{
    return PartnerPictures::createFigure(m_PartnerData->getHeroPartnerAt(index), kPictureHeight);
}

void HeroInfoSceneBLL::updateHeroInfoSceneMsg(int index, HeroInfoMsgScale9SpriteObj* bars, HeroInfoMsgLabelObj* labels)
{
    HeroPartner* hero = m_PartnerData->getHeroPartnerAt(index);
    if (!hero) return;
    // Labels and bars are independent: either holder may be null and the other is still filled.
    if (labels) {
        setText(labels->m_RoleName, hero->name);
        setNumber(labels->m_RoleLevel, hero->level);
        setText(labels->m_RoleExperience, std::to_string(hero->exp) + "/" + std::to_string(hero->upgradeExp));
        setText(labels->m_RoleJob, hero->careerName);
        setNumber(labels->m_RoleLife, hero->life);
        setText(labels->m_RoleTactics, hero->skillName);
        setNumber(labels->m_RolePower, hero->force);
        setNumber(labels->m_RoleSkill, hero->trick);
        setNumber(labels->m_RoleMagic, hero->spell);
    }
    if (!bars || !bars->m_HeroExperience) return;
    const float ratio = experienceRatio(hero->exp, hero->upgradeExp);
    const float fullWidth = bars->m_RoleUpExperienceTar ? bars->m_RoleUpExperienceTar->getContentSize().width : 0.0f;
    // The bar is laid out at the frame's full width and then squeezed horizontally: with 50 of 200
    // experience and a frame 300 wide, the ratio 0.25 leaves 75 points. Without a frame the width
    // is 0.
    bars->m_HeroExperience->setContentSize(engine::Size(fullWidth, kExperienceBarHeight));
    bars->m_HeroExperience->setScaleX(ratio);
    bars->m_HeroExperience->setVisible(showsExperienceBar(ratio));
}

// The test for no experience comes first, so a hero with neither experience nor a next level gets
// 0, not a full bar. The cap keeps the bar inside its frame: 150 of 100 gives 1.5 and is cut to 1.
float HeroInfoSceneBLL::experienceRatio(long long experience, long long upgradeExperience)
{
    if (experience <= 0) return 0.0f;
    // Without a next level (nothing to gain) a hero with experience shows a full bar, never NaN.
    if (upgradeExperience <= 0) return 1.0f;
    const float ratio = static_cast<float>(experience) / static_cast<float>(upgradeExperience);
    return ratio > 1.0f ? 1.0f : ratio;
}

bool HeroInfoSceneBLL::showsExperienceBar(float ratio)
{
    // 1 of 100 is a little below 0.01 in single precision: it stays hidden.
    return static_cast<double>(ratio) >= kHiddenExperienceRatio;
}

// Has to run before the first icon is drawn, since cleanEquiFrame later gives back what was kept
// here as the empty look.
void HeroInfoSceneBLL::copyFrameFromEquiPlace(HeroInfoMsgSpriteObj* holder)
{
    if (holder) PartnerPictures::keepEmptyPlaces(*holder);
}

void HeroInfoSceneBLL::cleanEquiFrame(HeroInfoMsgSpriteObj* holder)
{
    if (holder) PartnerPictures::restoreEmptyPlaces(*holder);
}

// Draws the worn items and resets nothing: a place without an item keeps its current frame, so
// cleanEquiFrame has to run first when another hero is shown. Items are drawn in list order, so of
// a HAND and a SPELL_WEAPON item the later one stays on place 3.
void HeroInfoSceneBLL::updateHeroInfoSceneEquiMsg(HeroInfoMsgSpriteObj* holder, int index)
{
    HeroPartner* hero = m_PartnerData->getHeroPartnerAt(index);
    if (!holder || !hero || !hero->equipmentList) return;
    for (std::size_t i = 0; i < hero->equipmentList->count(); ++i) {
        const auto* item = static_cast<EquimentItem*>(hero->equipmentList->objectAtIndex(i));
        setEquiPlaceFrame(holder, item->equipmentType, ToolsUtil::createSpriteFromPng(item->spriteId)->displayFrame());
    }
}

void HeroInfoSceneBLL::setEquiPlaceFrame(HeroInfoMsgSpriteObj* holder, int type, engine::SpriteFrame* frame)
{
    if (!holder) return;
    // Slot type 3 becomes place 6, for example; an unknown type becomes 0, for which equipPlace
    // returns null, so nothing is drawn.
    if (engine::Sprite* place = holder->equipPlace(HeroPartnerSceneBLL::placeOfEquipType(type))) {
        place->setDisplayFrame(frame);
    }
}
