/*
 * Fills one row of the hero picker and gives it one of four looks according to its flag. The flag
 * is worked out from the hero's inherit status and the current giver and receiver, or passed in by
 * the caller, and both ways end in the same drawing method. Since a row can be reused for another
 * hero, the looks found at load time are saved and put back before a different look is applied.
 * Loading therefore has to finish before the first hero is shown.
 */
#include "Scene/HeroInheritance/HeroInheritanceItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroInfo.h"
#include "Data/HeroInheritanceData.h"
#include "Data/InheritanceInfo.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

#include "HeroInheritService.pb.h"

#include <string>

namespace {

// The badge of grow quality 0 to 4.
constexpr const char* kQualityBadges[] = {
    "Texture/NEW/ZT_Jiu_Huang.png", "Texture/NEW/ZT_Jiu_Xuan.png", "Texture/NEW/ZT_Jiu_Di.png",
    "Texture/NEW/ZT_Jiu_Tian.png",  "Texture/NEW/ZT_Jiu_Shen.png",
};
constexpr int kQualityCount = static_cast<int>(sizeof(kQualityBadges) / sizeof(kQualityBadges[0]));
// Middle of the right edge, so a mark image of any width extends to the left from the mark's
// position.
const engine::Point kMarkAnchor(1.0f, 0.5f);

// Gets a frame by building a sprite from the image and taking the frame it displays. Callers test
// the result for null before using it.
engine::SpriteFrame* frameOf(const char* path)
{
    return ToolsUtil::createSpriteFromPath(path)->displayFrame();
}

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

void setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

} // namespace

HeroInheritanceItem* HeroInheritanceItem::create()
{
    return engine::createAutoreleased<HeroInheritanceItem>();
}

void HeroInheritanceItem::setItemInfo(HeroInfo* hero)
{
    if (!hero) return;
    FLAG flag = kNotChosen;
    const HeroInheritanceData& data = *GameDataManager::shareManager()->getHeroInheritData();
    const InheritanceInfo* receiver = data.getInheritanceDetailAtIndex(1);
    // The order of the tests decides the flag: a status other than NOT_ACCEPT wins even if the
    // hero is also the giver or the chosen receiver. The receiver may be null, which means that
    // nobody has been chosen and the last test is skipped.
    if (hero->inheritStatus != HeroInheritEnum_HeroInheritStatus_NOT_ACCEPT) {
        flag = kInherited;
    } else if (hero->heroId == data.giver->heroId) {
        flag = kGiver;
    } else if (receiver && hero->heroId == receiver->heroId) {
        flag = kChosen;
    }
    updateItemAtIndex(hero, flag);
}

void HeroInheritanceItem::updateItemAtIndex(HeroInfo* hero, FLAG flag)
{
    // Both members are stored before the null test, so a null hero also clears the hero held by
    // the row, while the labels and pictures stay as they were.
    m_Flag = flag;
    m_Hero = hero;
    if (!hero) return;
    if (m_Sprite) {
        if (engine::SpriteFrame* head = ToolsUtil::createSpriteFromPng(hero->heroSpriteId)->displayFrame()) {
            m_Sprite->setDisplayFrame(head);
        }
    }
    setText(m_Name, hero->name);
    // Has to follow the name, because the badge is placed by the width of the text just set.
    showQuality(hero->growQuality);
    setText(m_Level, "LV." + std::to_string(hero->level));
    setText(m_Profession, hero->career);
    setText(m_Power, std::to_string(hero->combatPower));
    switch (flag) {
    case kGiver:
        // The background must be put back here, since the row may last have shown a hero who had
        // already inherited. The mark is then replaced again and the button hidden.
        restoreLoadedLook();
        showMark(frameOf(kGiverMark), kMarkAnchor);
        setShown(m_SelectButton, false);
        break;
    case kChosen:
        restoreLoadedLook();
        setShown(m_SelectTure, true);
        break;
    case kNotChosen:
        restoreLoadedLook();
        setShown(m_SelectTure, false);
        break;
    case kInherited:
        // No restoring first: this case sets the background, the mark and its anchor, and the
        // button itself, which is everything the restore would touch.
        if (m_BackContent) {
            if (engine::SpriteFrame* dark = frameOf(kInheritedBackground)) {
                // The size is read before the frame changes and set again afterwards, so the
                // background keeps the row's dimensions whatever the new image measures.
                const engine::Size size = m_BackContent->getContentSize();
                m_BackContent->setSpriteFrame(dark);
                m_BackContent->setContentSize(size);
            }
        }
        showMark(frameOf(kInheritedMark), kMarkAnchor);
        setShown(m_SelectButton, false);
        break;
    }
}

void HeroInheritanceItem::setSelected(bool selected)
{
    setShown(m_SelectTure, selected);
}

void HeroInheritanceItem::showQuality(int growQuality)
{
    if (!m_Quality || growQuality < 0 || growQuality >= kQualityCount) return;
    if (engine::SpriteFrame* badge = frameOf(kQualityBadges[growQuality])) m_Quality->setDisplayFrame(badge);
    if (!m_Name) return;
    // Puts the badge right behind the name, given a name anchored at its left edge and a badge
    // anchored at its centre. With the name at x 100 and 60 wide and a badge 20 wide, x is 100 +
    // 60 + 10 = 170, so the badge begins at 160. The badge width is read after its frame was
    // changed.
    const float x = m_Name->getPosition().x + m_Name->getContentSize().width + m_Quality->getContentSize().width / 2.0f;
    m_Quality->setPosition(engine::Point(x, m_Quality->getPosition().y));
}

void HeroInheritanceItem::showMark(engine::SpriteFrame* frame, const engine::Point& anchor)
{
    if (!m_SelectTure) return;
    if (frame) m_SelectTure->setDisplayFrame(frame);
    m_SelectTure->setAnchorPoint(anchor);
    m_SelectTure->setVisible(true);
}

void HeroInheritanceItem::restoreLoadedLook()
{
    if (m_SelectTure && m_LoadedMark) {
        m_SelectTure->setDisplayFrame(m_LoadedMark);
        m_SelectTure->setAnchorPoint(m_LoadedMarkAnchor);
    }
    // Skipped when the loaded background is already showing, which spares the row a needless frame
    // and size change.
    if (m_BackContent && m_LoadedBackground && m_BackContent->getSpriteFrame() != m_LoadedBackground.get()) {
        const engine::Size size = m_BackContent->getContentSize();
        m_BackContent->setSpriteFrame(m_LoadedBackground);
        m_BackContent->setContentSize(size);
    }
    // Goes back to the visibility found in the layout, so a button laid out as hidden does not
    // appear.
    setShown(m_SelectButton, m_LoadedButtonShown);
}

const engine::LayoutBindingTable& HeroInheritanceItem::layoutBindings() const
{
    using I = HeroInheritanceItem;
    static const auto table = engine::LayoutBindings<I>()
                                  .member("m_Name", &I::m_Name)
                                  .member("m_Profession", &I::m_Profession)
                                  .member("m_Level", &I::m_Level)
                                  .member("m_Power", &I::m_Power)
                                  .member("m_Sprite", &I::m_Sprite)
                                  .member("m_Quality", &I::m_Quality)
                                  .member("m_SelectTure", &I::m_SelectTure)
                                  .member("m_BackContent", &I::m_BackContent)
                                  .member("m_SelectButton", &I::m_SelectButton);
    return table;
}

void HeroInheritanceItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Takes the looks before any flag has altered them. If the layout has no mark or background,
    // the saved frame stays null and the restore leaves that part alone.
    if (m_SelectTure) {
        m_LoadedMark = m_SelectTure->displayFrame();
        m_LoadedMarkAnchor = m_SelectTure->getAnchorPoint();
    }
    if (m_BackContent) m_LoadedBackground = m_BackContent->getSpriteFrame();
    if (m_SelectButton) m_LoadedButtonShown = m_SelectButton->isVisible();
}

HeroInheritanceItemNodeLoader* HeroInheritanceItemNodeLoader::loader()
{
    return engine::createAutoreleased<HeroInheritanceItemNodeLoader>();
}

HeroInheritanceItem* HeroInheritanceItemNodeLoader::load()
{
    return LayoutLoader::load<HeroInheritanceItem>(loader());
}
