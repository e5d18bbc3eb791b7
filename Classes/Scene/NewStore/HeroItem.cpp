/*
 * Fills one hero row from the hero part of a GameGoods record and ties its widgets to the layout
 * file. The loader creates the row and layoutBindings names the members to set; updateItemAtIndex
 * then picks the record and updateItemFor writes it into the widgets. Values outside the expected
 * range are tolerated: they hide the stars or leave the career picture alone. Unbound widgets are
 * skipped.
 */
#include "Scene/NewStore/HeroItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

#include <iterator>
#include <string>

namespace {

// The career pictures by career type 0 to 4.
constexpr const char* kCareerFrames[] = {"TP_Tian.png", "TP_Di.png", "TP_Huang.png", "TP_Xuan.png", "TP_Shen.png"};

} // namespace

HeroItem* HeroItem::create()
{
    return engine::createAutoreleased<HeroItem>();
}

// The bounds are tested before objectAtIndex, so it sees 0 to count - 1. An entry that is not a
// GameGoods changes nothing.
void HeroItem::updateItemAtIndex(engine::Node* node, int index, engine::Array* list)
{
    auto* row = dynamic_cast<HeroItem*>(node);
    if (!row || !list || index < 0 || static_cast<std::size_t>(index) >= list->count()) return;
    if (auto* record = dynamic_cast<GameGoods*>(list->objectAtIndex(static_cast<std::size_t>(index)))) {
        updateItemFor(row, record);
    }
}

// Icon and count come from the record itself, while name, career, skill and quality come from its
// goodsHero, which is read by reference and must stay alive during the call.
void HeroItem::updateItemFor(HeroItem* row, GameGoods* record)
{
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    tables->loadImageInfoData();
    tables->loadChineseInfoData();
    engine::Sprite* icon = ToolsUtil::createSpriteFromPng(record->spriteId);
    if (icon && row->m_Sprite) row->m_Sprite->setDisplayFrame(icon->displayFrame());
    if (row->m_Count) row->m_Count->setString(std::to_string(record->count).c_str());
    const GoodsHero& hero = record->goodsHero;
    if (row->m_Name) row->m_Name->setString(hero.name.c_str());
    // The range check guards the array index: career type 4 takes the last picture, while 5 or -1
    // keeps the one already shown.
    if (row->m_Level && hero.careerType >= 0 && hero.careerType < static_cast<int>(std::size(kCareerFrames))) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(kCareerFrames[hero.careerType]);
        // A frame the cache does not hold also leaves the old picture.
        if (frame) row->m_Level->setDisplayFrame(frame);
    }
    const int quality = static_cast<int>(hero.heroQuality);
    for (int i = 0; i < kStarCount; ++i) {
        // Quality counts from zero: 0 shows one star, 2 shows the first three, 4 shows all five. A
        // negative quality or one of 5 and more hides every star. Each star is set either way, so
        // nothing remains from an earlier fill.
        if (row->m_Stars[i]) row->m_Stars[i]->setVisible(quality >= 0 && quality < kStarCount && i <= quality);
    }
    if (row->m_Profession) row->m_Profession->setString(hero.careerName.c_str());
    if (row->m_Skill) row->m_Skill->setString(hero.skillName.c_str());
    tables->releaseChineseInfoData();
}

void HeroItem::onCallPressed(engine::Ref*, unsigned int)
{
    engine::log("[HeroItem] onCallPressed");
}

const engine::LayoutBindingTable& HeroItem::layoutBindings() const
{
    // One table serves all hero rows; it is built on the first call.
    static const auto table = engine::LayoutBindings<HeroItem>()
                                  .member("m_Name", &HeroItem::m_Name)
                                  .member("m_Skill", &HeroItem::m_Skill)
                                  .member("m_Profession", &HeroItem::m_Profession)
                                  .member("m_Count", &HeroItem::m_Count)
                                  .member("m_Level", &HeroItem::m_Level)
                                  .row("m_Star", &HeroItem::m_Stars, 1)
                                  .member("m_Sprite", &HeroItem::m_Sprite)
                                  .member("m_BG", &HeroItem::m_BG)
                                  .member("m_Call", &HeroItem::m_Call)
                                  .control("onCallPressed", &HeroItem::onCallPressed);
    return table;
}

HeroItemNodeLoader* HeroItemNodeLoader::loader()
{
    return engine::createAutoreleased<HeroItemNodeLoader>();
}

// Callers have to test the result for null before filling it, as the bag screen does.
HeroItem* HeroItemNodeLoader::load()
{
    return LayoutLoader::load<HeroItem>(loader());
}
