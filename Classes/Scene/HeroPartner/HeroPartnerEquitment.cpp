/*
 * Builds and runs the detail pop-up of one equipment item. The opener loads it, sets the partner
 * and item indexes and fills the detail record; entering the stage then turns that record into
 * labels, an accessory block, a dark backdrop and the action panel. The height of the accessory
 * block drives the rest of the layout, so it is worked out first. Captions arrive from the layout
 * file as custom properties and are looked up by name whenever a line is written. While on stage
 * the pop-up is registered for HTTP replies, and an accepted strip reply takes the item off the
 * partner's worn list and closes the pop-up.
 */
#include "Scene/HeroPartner/HeroPartnerEquitment.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/EquimentItem.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPartnerEquipIndex.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EquipmentSetNameColorUtil.h"
#include "Scene/HeroPartner/HeroPartnerEquitmentPart.h"
#include "Scene/HeroPartner/HeroPartnerScene.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The panel sits this far under the item box; the pop-up then moves down by the rest.
constexpr float kPanelGap = 82.0f;
constexpr int kPopupDrop = 180;
// Each accessory row, the title's included, is 30 points high.
constexpr int kWidgetRowHeight = 30;
const engine::Size kWidgetBlockSize(444.0f, 300.0f);
// Half the backdrop's width of 480.
constexpr float kWidgetBlockX = 240.0f;
constexpr float kWidgetBlockBelowPlace = 170.0f;
constexpr float kWidgetFontSize = 18.0f;
constexpr float kWidgetLeftX = -190.0f;
constexpr float kWidgetRightX = 0.0f;
constexpr float kWidgetTitleY = -20.0f;
// The counter of value rows starts at 1, so the first pair of values sits at -25 * 1 - 25 = -50
// and the second at -75, below the title at -20.
constexpr float kWidgetLineStep = 25.0f;
const engine::Color3B kWidgetLineColour(250, 190, 0);
const engine::Size kBackdropSize(480.0f, 1480.0f);
// Negative, so the backdrop is drawn behind the pop-up's children of higher order.
constexpr int kBackdropZOrder = -20;
constexpr std::uint8_t kBackdropOpacity = 180;
constexpr const char* kFont = "Helvetica";

// The captions the layout gives, by property name; the hit line's caption is ours.
constexpr const char* kCaptionProperties[] = {
    "EQUIP_TYPE_PICE",          "EQUIP_TYPE_HAND",         "EQUIP_TYPE_HEAD",          "EQUIP_TYPE_BODY",
    "EQUIP_TYPE_FOOT",          "EQUIP_TYPE_WASIT",        "EQUIP_TYPE_ADRON",         "EQUIP_TYPE_NOT_BIND",
    "EQUIP_TYPE_BIND",          "EQUIP_TYPE_FOREVER_BIND", "EQUIP_TYPE_LIFE",          "EQUIP_TYPE_NORMAL_ATTR",
    "EQUIP_TYPE_NORMAL_DEFE",   "EQUIP_TYPE_TRICK_ATTR",   "EQUIP_TYPE_TRICK_DEFE",    "EQUIP_TYPE_SPELL_ATTR",
    "EQUIP_TYPE_SPELL_DEFE",    "EQUIP_TYPE_WIDGET_CRIT",  "EQUIP_TYPE_WIDGET_HIT",    "EQUIP_TYPE_WIDGET_DODGE",
    "EQUIP_TYPE_WIDGET_OPPVIO", "EQUIP_TYPE_WIDGET_BLOCK", "EQUIP_TYPE_WIDGET_TENACITY", "EQUIP_TYPE_WIDGET",
};

// By equipment type HAND 0 to ADORN 5, and by bind state 0 to 2.
constexpr const char* kTypeCaptions[] = {"EQUIP_TYPE_HAND", "EQUIP_TYPE_HEAD",  "EQUIP_TYPE_BODY",
                                         "EQUIP_TYPE_FOOT", "EQUIP_TYPE_WASIT", "EQUIP_TYPE_ADRON"};
constexpr const char* kBindCaptions[] = {"EQUIP_TYPE_NOT_BIND", "EQUIP_TYPE_BIND", "EQUIP_TYPE_FOREVER_BIND"};

// The array's length is taken from its type, so a table can grow without touching this check. An
// index outside it gives null, which callers take as "leave the label alone": type 6 has no entry
// among the six type captions, for example.
template <std::size_t N>
const char* captionAt(const char* const (&captions)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? captions[index] : nullptr;
}

} // namespace

HeroPartnerEquitment* HeroPartnerEquitment::create()
{
    return engine::createAutoreleased<HeroPartnerEquitment>();
}

// The other methods use both pointers without checking them, so a pop-up lacking either must fail
// here. The record exists from this point on, which lets the opener fill it before the pop-up
// enters the stage.
bool HeroPartnerEquitment::init()
{
    if (!SubLayer::init()) return false;
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    m_EquipIndex = HeroPartnerEquipIndex::create();
    return m_PartnerData && m_EquipIndex;
}

// Looks the item up through m_SelectHero, so the partner has to be set first. The index is stored
// before the checks: with no such partner or item the new index stays while the type keeps its
// former value.
void HeroPartnerEquitment::setEquitmentType(int index)
{
    m_EquitmentIndex = index;
    HeroPartner* partner = m_PartnerData->getHeroPartnerAt(m_SelectHero);
    if (!partner || index < 0 || static_cast<std::size_t>(index) >= partner->equipmentList->count()) return;
    const int type = static_cast<EquimentItem*>(partner->equipmentList->objectAtIndex(static_cast<std::size_t>(index)))->equipmentType;
    if (type >= 0 && type <= 6) m_EquitmentType = type;
}

// A name the layout did not give yields a shared static string, so the returned reference is valid
// in either case and the lookup adds nothing to the map.
const std::string& HeroPartnerEquitment::caption(const char* property) const
{
    static const std::string kNone;
    const auto found = m_Captions.find(property);
    return found == m_Captions.end() ? kNone : found->second;
}

void HeroPartnerEquitment::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroPartnerEquitment::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    // Done before any check, so the loading display is lifted for a refused or unrelated reply
    // too.
    navigator->dimissLoading();
    // Two conditions must hold: the pending request is the strip, and the header passes the check
    // for the equipment command. Otherwise the pop-up stays open and the worn list is untouched.
    if (m_RequestType != kStripRequest ||
        !HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Equipment, header)) {
        return;
    }
    if (!m_PartnerData->decodeGetHeroStripEquit(content)) return;
    HeroPartner* partner = m_PartnerData->getHeroPartnerAt(m_SelectHero);
    // The index was stored when the pop-up was opened, so it is checked again against the list as
    // it is now.
    if (partner && m_EquitmentIndex >= 0 && static_cast<std::size_t>(m_EquitmentIndex) < partner->equipmentList->count()) {
        partner->equipmentList->removeObjectAtIndex(static_cast<std::size_t>(m_EquitmentIndex));
    }
    // Comes after the removal so that the screen redraws from the shortened list. The cast gives
    // null when the opener is another kind of screen, and then no redraw is asked for.
    if (auto* partnerScreen = dynamic_cast<HeroPartnerScene*>(m_HeroScenceLayer)) partnerScreen->updateShowEquit();
    navigator->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroPartnerEquitment::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

// Fills the block through addWidgetLine, which moves the row and column counters; those counters
// then tell whether there was any line and how high the block is. Needs the record filled and the
// captions read.
engine::Layer* HeroPartnerEquitment::createWidgetLayer()
{
    engine::Layer* block = engine::Layer::create();
    if (!block) return nullptr;
    block->setAnchorPoint(engine::Point(0.5f, 0.5f));
    block->setContentSize(kWidgetBlockSize);
    // Without the bound place sprite the block is positioned from height 0.
    const float placeY = m_GetPlace ? m_GetPlace->getPosition().y : 0.0f;
    block->setPosition(engine::Point(kWidgetBlockX, placeY - kWidgetBlockBelowPlace));
    engine::Label* title = engine::Label::create(caption("EQUIP_TYPE_WIDGET").c_str(), kFont, kWidgetFontSize);
    title->setColor(engine::Color3B(255, 255, 255));
    title->setAnchorPoint(engine::Point(0, 0));
    title->setPosition(engine::Point(kWidgetLeftX, kWidgetTitleY));
    block->addChild(title);
    const HeroPartnerEquipIndex& item = *m_EquipIndex;
    const std::pair<const char*, int> values[] = {
        {"EQUIP_TYPE_LIFE", item.widgetLife},
        {"EQUIP_TYPE_NORMAL_ATTR", item.widgetNormalAttack},
        {"EQUIP_TYPE_NORMAL_DEFE", item.widgetNormalDefense},
        {"EQUIP_TYPE_TRICK_ATTR", item.widgetTrickAttack},
        {"EQUIP_TYPE_TRICK_DEFE", item.widgetTrickDefense},
        {"EQUIP_TYPE_SPELL_ATTR", item.widgetSpellAttack},
        {"EQUIP_TYPE_SPELL_DEFE", item.widgetSpellDefense},
        {"EQUIP_TYPE_WIDGET_CRIT", item.widgetCrit},
        {"EQUIP_TYPE_WIDGET_HIT", item.widgetHit},
        {"EQUIP_TYPE_WIDGET_DODGE", item.widgetDodge},
        {"EQUIP_TYPE_WIDGET_OPPVIO", item.widgetOppVio},
        {"EQUIP_TYPE_WIDGET_BLOCK", item.widgetBlock},
        {"EQUIP_TYPE_WIDGET_TENACITY", item.widgetTenacity},
    };
    for (const auto& [property, value] : values) {
        if (value > 0) addWidgetLine(block, caption(property), value);
    }
    // The counters still at their starting values mean that no line was added: one line would
    // leave column 1, two would leave row 2. m_WidgetHeight then stays 0 and the title is dropped
    // along with the block.
    if (m_WidgetRow == 1 && m_WidgetColumn == 0) return nullptr;
    // Three values, for example, end at row 2, column 1, giving (2 + 1) * 30 = 90.
    m_WidgetHeight = (m_WidgetRow + 1) * kWidgetRowHeight;
    return block;
}

// Fills the left column, then the right, then moves down a row. The position is read from the
// counters before they advance, so lines appear in the order of the calls.
void HeroPartnerEquitment::addWidgetLine(engine::Layer* block, const std::string& lineCaption, int value)
{
    const std::string text = lineCaption + "   +" + std::to_string(value);
    engine::Label* line = engine::Label::create(text.c_str(), kFont, kWidgetFontSize);
    line->setAnchorPoint(engine::Point(0, 0));
    line->setColor(kWidgetLineColour);
    line->setPosition(engine::Point(m_WidgetColumn == 0 ? kWidgetLeftX : kWidgetRightX,
                                    -kWidgetLineStep * static_cast<float>(m_WidgetRow) - kWidgetLineStep));
    block->addChild(line);
    // The row advances only once its second place is taken; an odd last line leaves the column at
    // 1.
    if (++m_WidgetColumn == 2) {
        m_WidgetColumn = 0;
        ++m_WidgetRow;
    }
}

// Writes the record into the bound labels, each checked since the layout may lack it. A type or
// bind state outside its caption table, or a price of 0, leaves that label's text as it was.
void HeroPartnerEquitment::updateDetailLines()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    const HeroPartnerEquipIndex& item = *m_EquipIndex;
    if (m_EquipName) {
        m_EquipName->setString(item.name.c_str());
        EquipmentSetNameColorUtil::shareManager()->setNodeColor(m_EquipName, item.quality);
    }
    if (const char* type = captionAt(kTypeCaptions, item.equipmentType); type && m_EquipType) {
        m_EquipType->setString(caption(type).c_str());
    }
    if (m_EquipStreng) m_EquipStreng->setString(item.enhanceName.c_str());
    // At most two main values, spell before trick.
    const std::pair<const char*, int> values[] = {
        {"EQUIP_TYPE_LIFE", item.equipLife},
        {"EQUIP_TYPE_NORMAL_ATTR", item.equipNormalAttack},
        {"EQUIP_TYPE_NORMAL_DEFE", item.equipNormalDefense},
        {"EQUIP_TYPE_SPELL_ATTR", item.equipSpellAttack},
        {"EQUIP_TYPE_SPELL_DEFE", item.equipSpellDefense},
        {"EQUIP_TYPE_TRICK_ATTR", item.equipTrickAttack},
        {"EQUIP_TYPE_TRICK_DEFE", item.equipTrickDefense},
    };
    // Both lines are hidden first, so an item with fewer than two positive values does not show
    // leftover layout text.
    for (engine::Label* line : m_ProAdd) {
        if (line) line->setVisible(false);
    }
    std::size_t shown = 0;
    for (const auto& [property, value] : values) {
        // Values of zero or less take no line. With life 120, spell attack 30 and trick attack 15,
        // life and spell attack fill the two lines and trick attack is left out.
        if (value <= 0 || shown == m_ProAdd.size()) continue;
        if (engine::Label* line = m_ProAdd[shown]) {
            line->setString((caption(property) + "  " + std::to_string(value)).c_str());
            line->setVisible(true);
        }
        // Counts the place even if its label is missing, so the next value goes to the next label.
        ++shown;
    }
    if (const char* bind = captionAt(kBindCaptions, item.state); bind && m_IsBind) m_IsBind->setString(caption(bind).c_str());
    engine::Sprite* icon = ToolsUtil::createSpriteFromPng(item.spriteId);
    if (item.recyclePrice > 0 && m_EquipPrice) {
        m_EquipPrice->setString((caption("EQUIP_TYPE_PICE") + " : " + std::to_string(item.recyclePrice)).c_str());
    }
    // The new sprite only lends its frame; the bound sprite keeps its own place in the layout.
    if (m_EquipPic && icon) m_EquipPic->setDisplayFrame(icon->displayFrame());
}

void HeroPartnerEquitment::onEnter()
{
    // Must come first: it sets m_WidgetHeight, which the panel's position, the background's height
    // and the pop-up's own shift all use.
    m_WidgetLayer = createWidgetLayer();
    if (m_WidgetLayer) addChild(m_WidgetLayer);
    // Taken before the pop-up is moved below; the panel's place and the shift are both reckoned
    // from this original position.
    const engine::Point at = getPosition();
    m_EquitmentPart = HeroPartnerEquitmentPartLoader::load();
    if (m_EquitmentPart) {
        m_EquitmentPart->setPosition(engine::Point(at.x, at.y - kPanelGap - static_cast<float>(m_WidgetHeight)));
        m_EquitmentPart->setShowWho(m_ShowWho ? 1 : 0);
    }
    if (m_Back) {
        const engine::Size back = m_Back->getContentSize();
        // The background grows by exactly the block's height, so without accessory values it keeps
        // its size.
        m_Back->setPreferredSize(engine::Size(back.width, back.height + static_cast<float>(m_WidgetHeight)));
    }
    SubLayer::onEnter();
    if (m_EquitmentPart) {
        addChild(m_EquitmentPart);
        m_EquitmentPart->setMessage();
    }
    // Moves down by 180 less half the block's height, in whole numbers: no block gives 180, a
    // block of 90 gives 180 - 45 = 135. A taller pop-up is thus lowered less.
    setPosition(engine::Point(at.x, at.y - static_cast<float>(kPopupDrop - m_WidgetHeight / 2)));
    engine::ColorLayer* backdrop =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, kBackdropOpacity), kBackdropSize.width, kBackdropSize.height);
    if (backdrop) {
        backdrop->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Reads the position after the shift, so this line has to stay below the move.
        backdrop->setPosition(getPosition());
        addChild(backdrop, kBackdropZOrder);
    }
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    updateDetailLines();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

// Pairs with the registration in onEnter, so the connector does not keep a delegate that has left
// the stage.
void HeroPartnerEquitment::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

// The float is not used as a time here. The close menu gets the number one below the pop-up's own,
// and the panel receives the pop-up's priority through the same float parameter.
void HeroPartnerEquitment::onSubItemsPriorityUpdate(float)
{
    if (m_OnCloseMenu) engine::TouchDispatcher::instance().setPriority(getTouchPriority() - 1, m_OnCloseMenu);
    if (m_EquitmentPart) m_EquitmentPart->onSubItemsPriorityUpdate(static_cast<float>(getTouchPriority()));
}

const engine::LayoutBindingTable& HeroPartnerEquitment::layoutBindings() const
{
    using T = HeroPartnerEquitment;
    // Built on the first call and shared by all pop-ups, which works because it holds member
    // pointers and not the widgets of one instance.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_OnCloseMenu", &T::m_OnCloseMenu)
                                  .member("m_EquipName", &T::m_EquipName)
                                  .member("m_EquipType", &T::m_EquipType)
                                  .member("m_EquipPrice", &T::m_EquipPrice)
                                  .member("m_EquipStreng", &T::m_EquipStreng)
                                  .row("m_ProAdd", &T::m_ProAdd, 1)
                                  .member("m_IsBind", &T::m_IsBind)
                                  .member("m_EquipPic", &T::m_EquipPic)
                                  .member("m_Back", &T::m_Back)
                                  .member("m_GetPlace", &T::m_GetPlace)
                                  .menu("onCloseMenu", &T::onCloseMenu);
    return table;
}

// Properties aimed at another target are reported as handled but not stored. For the pop-up itself
// a name outside kCaptionProperties is refused, and a repeated name overwrites the earlier text.
bool HeroPartnerEquitment::assignCustomProperty(engine::Ref* target, const char* name,
                                                const engine::LayoutPropertyValue& value)
{
    if (target != this) return true;
    // Made a std::string so that the search below compares text; two plain char pointers would be
    // compared by address.
    const std::string property = name;
    if (std::find(std::begin(kCaptionProperties), std::end(kCaptionProperties), property) == std::end(kCaptionProperties)) {
        return false;
    }
    m_Captions[property] = value.stringValue();
    return true;
}

HeroPartnerEquitmentLoader* HeroPartnerEquitmentLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerEquitmentLoader>();
}

HeroPartnerEquitment* HeroPartnerEquitmentLoader::load()
{
    return LayoutLoader::load<HeroPartnerEquitment>(loader());
}
