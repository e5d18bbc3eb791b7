/*
 * Fills one row of an equipment list from the wear list kept by the partner data manager. A call
 * with a row index looks the item up, sets icon, name, condition and enhance name, then spreads
 * the item's positive values over two labels and matches the mark to the item's own flag. The cell
 * keeps no item pointer, so a change in the data shows after the next update call. The layout
 * binding fills the node members first, and the code tests them before use because a layout may
 * leave some unset.
 */
#include "Scene/HeroPartner/HeroPartnerEquitmentCell.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/Equipment.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPartnerWearEquitment.h"
#include "Scene/Equipment/EquipmentSetNameColorUtil.h"

#include "engine/base/Array.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace {

// The first two positive values of an item, each a fixed caption and the value.
std::vector<std::string> attributeTexts(const Equipment& item)
{
    // The order here decides what a row shows, since the caller displays the first two entries.
    // With life 0, normalAttack 120, normalDefense 0 and trickAttack 30, the texts are "物理攻击+120"
    // and "绝技攻击+30".
    const std::pair<const char*, int> values[] = {
        {"生命+", item.life},
        {"物理攻击+", item.normalAttack},
        {"物理防御+", item.normalDefense},
        {"绝技攻击+", item.trickAttack},
        {"绝技防御+", item.trickDefense},
        {"法术攻击+", item.spellAttack},
        {"法术防御+", item.spellDefense},
    };
    std::vector<std::string> texts;
    for (const auto& [caption, value] : values) {
        if (value > 0) texts.push_back(caption + std::to_string(value));
    }
    return texts;
}

void showAttribute(engine::Label* label, const std::vector<std::string>& texts, std::size_t index)
{
    if (!label) return;
    // Visibility is set both ways, so a label hidden for an item with one value comes back when
    // the row is filled again for an item with two.
    label->setVisible(index < texts.size());
    if (index < texts.size()) label->setString(texts[index].c_str());
}

} // namespace

HeroPartnerEquitmentCell* HeroPartnerEquitmentCell::create()
{
    return engine::createAutoreleased<HeroPartnerEquitmentCell>();
}

bool HeroPartnerEquitmentCell::init()
{
    return engine::Node::init();
}

void HeroPartnerEquitmentCell::updateEquitmentAt(int index)
{
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    tables->loadImageInfoData();
    HeroPartnerWearEquitment* list = GameDataManager::shareManager()->getHeroPartnerDataManager()->getHeroPartnerEquitAt(0);
    // The sign is tested before the cast to an unsigned size. On a bad index the row keeps what it
    // showed before.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->equipmentList->count()) return;
    auto* item = static_cast<Equipment*>(list->equipmentList->objectAtIndex(static_cast<std::size_t>(index)));
    engine::Sprite* icon = ToolsUtil::createSpriteFromPng(item->spriteId);
    // The new sprite serves as a carrier: its frame is put on the layout's own sprite, which keeps
    // its place in the node tree.
    if (m_Image && icon && icon->displayFrame()) m_Image->setDisplayFrame(icon->displayFrame());
    if (m_Name) {
        m_Name->setString(item->name.c_str());
        EquipmentSetNameColorUtil::shareManager()->setNodeColor(m_Name, item->quality);
    }
    if (m_CarrerName) {
        const std::string condition =
            m_Careers.describe(item->carrerType) + "  " + std::to_string(item->level) + tables->copyChineseNameAtKey(kLevelKey);
        m_CarrerName->setString(condition.c_str());
    }
    if (m_EnhanceInfo) m_EnhanceInfo->setString(item->enhanceName.c_str());
    const std::vector<std::string> texts = attributeTexts(*item);
    // The two labels take the first and second positive value whatever their kind, so
    // m_NormalAttack may well show life.
    showAttribute(m_NormalAttack, texts, 0);
    showAttribute(m_TrickAttack, texts, 1);
    // Both branches are needed: a row filled again for another item must also lose the earlier
    // mark.
    if (item->selected) {
        setSelected();
    } else {
        setUnselect();
    }
}

void HeroPartnerEquitmentCell::setSelected()
{
    if (m_Selected) m_Selected->setVisible(true);
    // The flag changes even if the layout has no mark sprite, so getSelected() stays right.
    m_IsSelected = true;
}

void HeroPartnerEquitmentCell::setUnselect()
{
    if (m_Selected) m_Selected->setVisible(false);
    m_IsSelected = false;
}

const engine::LayoutBindingTable& HeroPartnerEquitmentCell::layoutBindings() const
{
    using T = HeroPartnerEquitmentCell;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Image", &T::m_Image)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_EnhanceInfo", &T::m_EnhanceInfo)
                                  .member("m_NormalAttack", &T::m_NormalAttack)
                                  .member("m_TrickAttack", &T::m_TrickAttack)
                                  .member("m_CarrerName", &T::m_CarrerName)
                                  .member("m_Selected", &T::m_Selected);
    return table;
}

bool HeroPartnerEquitmentCell::assignCustomProperty(engine::Ref* target, const char* name,
                                                    const engine::LayoutPropertyValue& value)
{
    // Properties of other nodes are reported as accepted and left alone.
    if (target != this) return true;
    return m_Careers.assign(name, value);
}

void HeroPartnerEquitmentCell::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (m_Selected) m_Selected->setVisible(false);
}

HeroPartnerEquitmentCellLoader* HeroPartnerEquitmentCellLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerEquitmentCellLoader>();
}

HeroPartnerEquitmentCell* HeroPartnerEquitmentCellLoader::load()
{
    return LayoutLoader::load<HeroPartnerEquitmentCell>(loader());
}
