/*
 * Shows one hero's slots by keeping backgrounds, stones, names, name backgrounds and turning
 * actions in parallel arrays indexed by slot. The arrays are created in init and filled by
 * onLayoutRead once the layout's widgets are bound; only then can a hero be drawn. updateGodHead
 * writes the texts and hands over to updateList, which resets the slots before placing the hero's
 * stones. The touch queries search the same arrays, so what they find depends on the user objects
 * left by the last update.
 */
#include "Scene/GodHead/SubSceneRoleGodHead.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Scene/GodHead/GodHeadTools.h"

#include "engine/actions/Action.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

constexpr const char* kOpenSlot = "Texture/NEW/icon_ShenGe.PNG";
constexpr const char* kLockedSlot = "Texture/NEW/icon_ShenGe_AN.PNG";
constexpr const char* kLock = "Texture/NEW/icon_Suo_02.PNG";
constexpr const char* kLevelOpenKey = "CopyScene_Level_Open";

void showPicture(engine::Sprite* sprite, const char* path)
{
    if (!sprite) return;
    // Only the frame is borrowed from the loaded sprite; when the picture can't be loaded, the old
    // one stays.
    if (engine::Sprite* source = ToolsUtil::createSpriteFromPath(path)) sprite->setDisplayFrame(source->displayFrame());
}

} // namespace

SubSceneRoleGodHead* SubSceneRoleGodHead::create(GodHeadData* data)
{
    return engine::createAutoreleased<SubSceneRoleGodHead>(data);
}

bool SubSceneRoleGodHead::init(GodHeadData* data)
{
    m_Data = data;
    backgroundList = engine::Array::create();
    spriteList = engine::Array::create();
    nameList = engine::Array::create();
    nameBGList = engine::Array::create();
    actionList = engine::Array::create();
    // Missing data makes init fail, which is why the other methods use m_Data without a check.
    return m_Data && backgroundList && spriteList && nameList && nameBGList && actionList;
}

SubSceneRoleGodHead::~SubSceneRoleGodHead()
{
    // The lists are tested because init may have failed before they were all there.
    if (spriteList) cleanSpriteList();
    if (backgroundList) cleanBackgroundSpriteList();
    if (nameList) cleanNameList();
    if (actionList) cleanActionList();
    if (nameBGList) cleanRoleNameBGList();
}

void SubSceneRoleGodHead::onLayoutRead()
{
    engine::appendPresent(*backgroundList, m_RoleBGSprite);
    collectRow(spriteList, nameList, nameBGList);
    // Must follow collectRow, which fills spriteList; on an empty list no action would be made.
    GodHeadTools::startRolling(spriteList, actionList);
}

void SubSceneRoleGodHead::updateGodHead(int heroIndex)
{
    // Stored before the lookup, so getRole answers for the new index even when no hero is found
    // and the widgets keep their former content.
    m_SelectedIndex = heroIndex;
    GodHeadRole* hero = m_Data->getRoleAt(heroIndex);
    if (!hero) return;
    // The labels carry other values than their names suggest: m_HeroLevel shows the god power, and
    // m_HeroPower shows name and level, such as "AnnaLv12". m_HeroName stays hidden.
    if (m_HeroLevel) m_HeroLevel->setString(("命力 " + std::to_string(hero->godPower)).c_str());
    if (m_HeroName) m_HeroName->setVisible(false);
    if (m_HeroPower) m_HeroPower->setString((hero->heroName + "Lv" + std::to_string(hero->level)).c_str());
    updateList(heroIndex);
}

void SubSceneRoleGodHead::updateList(int heroIndex)
{
    GodHeadRole* hero = m_Data->getRoleAt(heroIndex);
    if (!hero) return;
    // Every slot is reset first, so no stone of the previous hero remains. With layInUsed at 3,
    // slots 0 to 2 open and 3 to 7 are locked.
    for (int slot = 0; slot < kSlots; ++slot) resetSlot(slot, slot < hero->layInUsed);
    // Entries name their slot in entry->index, so their order in the layout doesn't matter and
    // slots without an entry stay as they were reset.
    for (int i = 0; i < hero->getGodHeadLayoutSize(); ++i) {
        RoleGodHeadLayout* entry = hero->getGodHeadLayoutAt(i);
        // A slot the hero does not have is no place to show a stone.
        if (!entry->godHead || entry->index < 0 || entry->index >= kSlots) continue;
        GodHeadTools::showStone(static_cast<engine::Sprite*>(GodHeadTools::nodeAt(spriteList, entry->index)),
                                static_cast<engine::Label*>(GodHeadTools::nodeAt(nameList, entry->index)),
                                GodHeadTools::nodeAt(nameBGList, entry->index), entry->godHead);
    }
}

void SubSceneRoleGodHead::resetSlot(int slot, bool open)
{
    auto* stone = static_cast<engine::Sprite*>(GodHeadTools::nodeAt(spriteList, slot));
    auto* background = static_cast<engine::Sprite*>(GodHeadTools::nodeAt(backgroundList, slot));
    if (stone) {
        // Without this, firstTouched would still report the former stone, since it goes by the
        // user object and not by visibility.
        stone->setUserObject(nullptr);
        stone->stopAllActions();
        // The turning may have stopped at any angle; the lock or the next stone has to start
        // upright.
        stone->setRotation(0.0f);
    }
    if (open) {
        showPicture(background, kOpenSlot);
        GodHeadTools::setShown(stone, false);
        if (stone && slot < static_cast<int>(actionList->count())) {
            // The kept action starts while the stone is still hidden, so a stone shown later by
            // showStone is already turning. It was stopped above, so it never runs twice on the
            // same sprite.
            stone->runAction(static_cast<engine::Action*>(actionList->objectAtIndex(static_cast<std::size_t>(slot))));
        }
    } else {
        showPicture(background, kLockedSlot);
        // The stone's own sprite doubles as the lock picture, which is why a locked slot leaves it
        // visible.
        showPicture(stone, kLock);
        GodHeadTools::setShown(stone, true);
    }
    // Names are hidden for open and locked slots alike; showStone brings them back for filled
    // ones.
    GodHeadTools::setShown(GodHeadTools::nodeAt(nameList, slot), false);
    GodHeadTools::setShown(GodHeadTools::nodeAt(nameBGList, slot), false);
}

GodHeadRole* SubSceneRoleGodHead::getRole() const
{
    return m_Data->getRoleAt(m_SelectedIndex);
}

engine::Sprite* SubSceneRoleGodHead::getSpriteByTouchPoint(const engine::Point& point) const
{
    return static_cast<engine::Sprite*>(GodHeadTools::firstTouched(spriteList, point, GodHeadTools::Holding::Stone));
}

engine::Sprite* SubSceneRoleGodHead::getBGSpriteByTouchPoint(const engine::Point& point) const
{
    return static_cast<engine::Sprite*>(GodHeadTools::firstTouched(backgroundList, point, GodHeadTools::Holding::Anything));
}

int SubSceneRoleGodHead::getBackgroundSpriteIndex(const engine::Ref* sprite) const
{
    return GodHeadTools::placeOf(backgroundList, sprite);
}

bool SubSceneRoleGodHead::contains(const engine::Ref* sprite) const
{
    return GodHeadTools::placeOf(spriteList, sprite) >= 0;
}

bool SubSceneRoleGodHead::backgroundContains(const engine::Ref* sprite) const
{
    return GodHeadTools::placeOf(backgroundList, sprite) >= 0;
}

void SubSceneRoleGodHead::removeSprite(const engine::Ref* sprite)
{
    const int slot = GodHeadTools::placeOf(spriteList, sprite);
    if (slot < 0) return;
    spriteList->removeObjectAtIndex(static_cast<std::size_t>(slot));
    // The action at the same position goes too, otherwise each later stone would be paired with
    // its neighbour's action.
    if (static_cast<std::size_t>(slot) < actionList->count()) actionList->removeObjectAtIndex(static_cast<std::size_t>(slot));
}

std::string SubSceneRoleGodHead::openLevelTextOf(const engine::Ref* slotFrame) const
{
    GodHeadRole* hero = getRole();
    const int slot = getBackgroundSpriteIndex(slotFrame);
    // An unknown or null frame gives slot -1, which is below layInUsed and so counts as open. With
    // layInUsed at 3 and openLevels {1, 5, 10, 20}, slot 3 yields "20" plus the text, while slot 4
    // yields an empty string.
    if (!hero || slot < hero->layInUsed || slot >= static_cast<int>(hero->openLevels.size())) return std::string();
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    texts->loadChineseInfoData();
    const char* opens = texts->getChineseNameAtKey(kLevelOpenKey);
    return std::to_string(hero->openLevels[static_cast<std::size_t>(slot)]) + (opens ? opens : "");
}

void SubSceneRoleGodHead::cleanSpriteList()
{
    // The sprites may outlive this list, as the screen's layout can hold them too, so their
    // actions are stopped before the references go.
    for (engine::Ref* object : *spriteList) static_cast<engine::Node*>(object)->stopAllActions();
    spriteList->removeAllObjects();
}

void SubSceneRoleGodHead::cleanBackgroundSpriteList()
{
    backgroundList->removeAllObjects();
}

void SubSceneRoleGodHead::cleanNameList()
{
    nameList->removeAllObjects();
}

void SubSceneRoleGodHead::cleanActionList()
{
    actionList->removeAllObjects();
}

void SubSceneRoleGodHead::cleanRoleNameBGList()
{
    nameBGList->removeAllObjects();
}
