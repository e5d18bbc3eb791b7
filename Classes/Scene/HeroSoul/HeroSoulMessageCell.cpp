/*
 * Fills one row of the soul shop's list from a hero record in list 0 of the HeroSoulDataManager.
 * The table hands the same row back for other heroes as it scrolls, so updateMessageCell can run
 * many times on one object, and what it shows has to come from the record, including the selected
 * flag. It checks the index and the quality first, then passes the record to showPrice,
 * showBackgroundAndHead and showStatus. Pictures are made as temporary sprites whose frames are
 * copied onto the sprites bound from the layout file.
 */
#include "Scene/HeroSoul/HeroSoulMessageCell.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroSoulDataList.h"
#include "Data/HeroSoulDataManager.h"

#include "engine/base/Array.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

constexpr const char* kStarSoulIcon = "Texture/NEW/icon_XingHun.png";
constexpr const char* kGodSoulIcon = "Texture/NEW/icon_ShenHun.png";
constexpr const char* kBackground = "Texture/NEW/TP_back_JiuGuang.png";
constexpr const char* kSelectedBackground = "Texture/NEW/TP_back_JiuGuang_GL.png";
constexpr const char* kRecruitedMark = "Texture/NEW/ZT_YiZhaoMu.png";
constexpr const char* kLeftMark = "Texture/NEW/ZT_YiLiDui.png";
constexpr const char* kQualityImages[] = {"Texture/NEW/ZT_Jiu_Huang.png", "Texture/NEW/ZT_Jiu_Xuan.png",
                                          "Texture/NEW/ZT_Jiu_Di.png", "Texture/NEW/ZT_Jiu_Tian.png",
                                          "Texture/NEW/ZT_Jiu_Shen.png"};

// Values of the hero record's whereIs that carry a mark; with any other value showStatus hides the
// mark.
constexpr int kInArmy = 0;
constexpr int kOutArmy = 1;
constexpr int kInStore = 4;

// Copies the frame alone, so the bound sprite keeps its place in the layout. If either sprite is
// null, the picture already shown stays.
void showPicture(engine::Sprite* sprite, engine::Sprite* picture)
{
    if (sprite && picture) sprite->setDisplayFrame(picture->displayFrame());
}

} // namespace

HeroSoulMessageCell* HeroSoulMessageCell::create()
{
    return engine::createAutoreleased<HeroSoulMessageCell>();
}

bool HeroSoulMessageCell::init()
{
    if (!engine::Node::init()) return false;
    // Borrowed, not owned. A row without the manager fails to initialise, which is why
    // updateMessageCell uses m_Data without a test.
    m_Data = GameDataManager::shareManager()->getHeroSoulDataManager();
    return m_Data != nullptr;
}

const char* HeroSoulMessageCell::qualityImage(int quality)
{
    const int count = static_cast<int>(sizeof(kQualityImages) / sizeof(kQualityImages[0]));
    // With five pictures, quality 4 gives the last one, while -1 and 5 give null.
    return quality >= 0 && quality < count ? kQualityImages[quality] : nullptr;
}

bool HeroSoulMessageCell::updateMessageCell(int index)
{
    const HeroSoulDataList* list = m_Data->getHeroSoulListAt(0);
    // The negative test comes before the cast, which would turn -1 into a huge number. With 10
    // heroes, index 9 passes and 10 is refused.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->heroes->count()) return false;
    const auto* hero = static_cast<const HeroSoulPartnerIndex*>(list->heroes->objectAtIndex(static_cast<std::size_t>(index)));
    // Looked up before any label is touched: this order is what leaves the row unchanged when the
    // call returns false.
    const char* quality = qualityImage(hero->quality);
    if (!quality) return false;
    if (m_HeroName) m_HeroName->setString(hero->name.c_str());
    showPrice(*hero);
    if (m_CoupionCount) m_CoupionCount->setString(ToolsUtil::convertNumberToUnit(hero->couponPrice).c_str());
    showBackgroundAndHead(*hero);
    showPicture(m_HeroQuality, ToolsUtil::createSpriteFromPath(quality));
    showStatus(*hero);
    return true;
}

void HeroSoulMessageCell::setBGSize(engine::Size* size) const
{
    // Without a bound background the caller's size keeps the value it had.
    if (size && m_BG) *size = m_BG->getContentSize();
}

void HeroSoulMessageCell::showPrice(const HeroSoulPartnerIndex& hero)
{
    // A hero with neither price keeps the icon and count the file gives.
    if (hero.starSoulPrice >= 1) {
        // The star price wins when both are set: star 30 and god 5 show the star icon and 30.
        showPicture(m_GetHeroSoulType, ToolsUtil::createSpriteFromPath(kStarSoulIcon));
        if (m_HeroSoulCount) m_HeroSoulCount->setString(std::to_string(hero.starSoulPrice).c_str());
    } else if (hero.godSoulPrice > 0) {
        showPicture(m_GetHeroSoulType, ToolsUtil::createSpriteFromPath(kGodSoulIcon));
        if (m_HeroSoulCount) m_HeroSoulCount->setString(std::to_string(hero.godSoulPrice).c_str());
    }
}

void HeroSoulMessageCell::showBackgroundAndHead(const HeroSoulPartnerIndex& hero)
{
    if (m_BG) {
        // The row keeps its size whatever the picture's.
        const engine::Size size = m_BG->getContentSize();
        engine::Sprite* picture = ToolsUtil::createSpriteFromPath(hero.selected ? kSelectedBackground : kBackground);
        // The frame goes in first and the saved size after it, so a size taken over from the new
        // picture does not last.
        m_BG->setSpriteFrame(picture->displayFrame());
        m_BG->setContentSize(size);
    }
    showPicture(m_HeroHead, ToolsUtil::createSpriteFromPng(hero.selected ? hero.highLightSpriteId : hero.headSpriteId));
}

void HeroSoulMessageCell::showStatus(const HeroSoulPartnerIndex& hero)
{
    if (!m_HeroStatus) return;
    const char* mark = nullptr;
    if (hero.whereIs == kInArmy || hero.whereIs == kInStore) mark = kRecruitedMark;
    if (hero.whereIs == kOutArmy) mark = kLeftMark;
    // Set in both directions, because a reused row may still show or hide the mark of its previous
    // hero. A whereIs of 2, for example, leaves mark null and hides the sprite.
    m_HeroStatus->setVisible(mark != nullptr);
    if (mark) showPicture(m_HeroStatus, ToolsUtil::createSpriteFromPath(mark));
}

const engine::LayoutBindingTable& HeroSoulMessageCell::layoutBindings() const
{
    // Built once, on the first call, and shared by all rows. The strings are the names used in the
    // layout file, so renaming a member here must not change its string.
    static const auto table = engine::LayoutBindings<HeroSoulMessageCell>()
                                  .member("m_HeroQuality", &HeroSoulMessageCell::m_HeroQuality)
                                  .member("m_HeroHead", &HeroSoulMessageCell::m_HeroHead)
                                  .member("m_HeroStatus", &HeroSoulMessageCell::m_HeroStatus)
                                  .member("m_GetHeroSoulType", &HeroSoulMessageCell::m_GetHeroSoulType)
                                  .member("m_HeroName", &HeroSoulMessageCell::m_HeroName)
                                  .member("m_HeroSoulCount", &HeroSoulMessageCell::m_HeroSoulCount)
                                  .member("m_GodSoul", &HeroSoulMessageCell::m_GodSoul)
                                  .member("m_Coupion", &HeroSoulMessageCell::m_Coupion)
                                  .member("m_CoupionCount", &HeroSoulMessageCell::m_CoupionCount)
                                  .member("m_BG", &HeroSoulMessageCell::m_BG);
    return table;
}

HeroSoulMessageCellLoader* HeroSoulMessageCellLoader::loader()
{
    return engine::createAutoreleased<HeroSoulMessageCellLoader>();
}

HeroSoulMessageCell* HeroSoulMessageCellLoader::load()
{
    return LayoutLoader::load<HeroSoulMessageCell>(loader());
}
