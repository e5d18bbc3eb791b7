/*
 * Shows the backpack one page at a time, with parallel arrays in which one slot number finds a
 * background, a picture, a name and its backing. onLayoutRead gathers the widgets, starts the
 * rolling and makes the page dots; updatePackage then lays the stones of a page into the slots by
 * their index. A picture's user object marks its slot as taken. The touch methods return sprites,
 * which getBackgroundSpriteIndex can turn back into a package index using the page drawn last.
 */
#include "Scene/GodHead/GodHeadPackage.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Scene/GodHead/GodHeadTools.h"

#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace {

constexpr const char* kCurrentDot = "Texture/NEW/TP_ZhiShiQi.png";
constexpr const char* kOtherDot = "Texture/NEW/TP_ZhiShiQi_Cao.png";
constexpr float kDotWidth = 9.0f;
constexpr float kDotStep = 15.0f;
constexpr float kDotsHeight = 10.0f;
const engine::Point kDotsPosition(240.0f, 135.0f);

// Rounds up: if a page had 10 slots, 20 places would need 2 pages, 21 would need 3, and 0 none.
int pagesFor(int places)
{
    return places / GodHeadPackage::kSlots + (places % GodHeadPackage::kSlots > 0 ? 1 : 0);
}

} // namespace

GodHeadPackage* GodHeadPackage::create(GodHeadData* data)
{
    return engine::createAutoreleased<GodHeadPackage>(data);
}

bool GodHeadPackage::init(GodHeadData* data)
{
    m_Data = data;
    backgroundList = engine::Array::create();
    spriteList = engine::Array::create();
    nameList = engine::Array::create();
    nameBGList = engine::Array::create();
    actionList = engine::Array::create();
    itemList = engine::Array::create();
    // A missing array fails init, so the other methods use the arrays unchecked; the destructor
    // checks them because it can also run after a failed init.
    return m_Data && backgroundList && spriteList && nameList && nameBGList && actionList && itemList;
}

GodHeadPackage::~GodHeadPackage()
{
    if (backgroundList) cleanBackPackBackground();
    if (spriteList) cleanBackPackList();
    if (actionList) cleanActionList();
    if (nameList) cleanNameList();
    if (nameBGList) cleanNameBGList();
    if (itemList) cleanItemList();
}

int GodHeadPackage::pageCountOf(const GodHeadData& data)
{
    // Stones lie by their index, so a page count from the stone count alone would leave a
    // stone with a high index out of reach.
    int highestIndex = -1;
    for (int i = 0; i < data.getGodHeadListSize(); ++i) highestIndex = std::max(highestIndex, data.getGodHeadAt(i)->index);
    // Takes the larger need. With 10 slots a page, two stones at indexes 0 and 25 need 1 page by
    // count but pagesFor(26) = 3 by index, so 3 is returned. With no stones both are 0, as
    // highestIndex stays -1.
    return std::max(pagesFor(data.getGodHeadListSize()), pagesFor(highestIndex + 1));
}

void GodHeadPackage::onLayoutRead()
{
    engine::appendPresent(*backgroundList, m_BGSprite);
    collectRow(spriteList, nameList, nameBGList);
    // Works on spriteList, so the row has to be collected first.
    GodHeadTools::startRolling(spriteList, actionList);
    buildDots(pageCountOf(*m_Data));
}

// Meant for one call per package: the dots are added to whatever itemList and m_TipsBG already
// hold.
void GodHeadPackage::buildDots(int pageCount)
{
    if (!m_TipsBG) return;
    // No page gives an empty row, never a negative width.
    const float width = std::max(0.0f, kDotWidth * pageCount + kDotStep * (pageCount - 1));
    m_TipsBG->setContentSize(engine::Size(width, kDotsHeight));
    m_TipsBG->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_TipsBG->setPosition(kDotsPosition);
    for (int i = 0; i < pageCount; ++i) {
        // Made without a picture; updatePackage gives each dot its frame, so it has to run before
        // the dots show anything.
        engine::Sprite* dot = engine::Sprite::create();
        if (!dot) continue;
        dot->setAnchorPoint(engine::Point(0.0f, 0.0f));
        // Counted from the left edge of m_TipsBG: dots 0, 1 and 2 stand at x 0, 15 and 30.
        dot->setPosition(engine::Point(kDotStep * i, 0.0f));
        m_TipsBG->addChild(dot);
        itemList->addObject(dot);
    }
}

void GodHeadPackage::updatePackage(int page)
{
    // Kept because getBackgroundSpriteIndex needs the page to turn a slot into a package index.
    m_CurrentPage = page;
    for (std::size_t i = 0; i < itemList->count(); ++i) {
        auto* dot = static_cast<engine::Sprite*>(itemList->objectAtIndex(i));
        if (engine::Sprite* source = ToolsUtil::createSpriteFromPath(static_cast<int>(i) == page ? kCurrentDot : kOtherDot)) {
            dot->setDisplayFrame(source->displayFrame());
        }
    }
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // Clears the marks of the page shown before; otherwise a slot that is empty on this page would
    // still count as taken in the last loop and keep its old stone.
    for (engine::Ref* object : *spriteList) static_cast<engine::Node*>(object)->setUserObject(nullptr);

    const int first = page * kSlots;
    for (int i = 0; i < m_Data->getGodHeadListSize(); ++i) {
        GodHead* stone = m_Data->getGodHeadAt(i);
        // Keeps only this page's stones. With 10 slots, page 2 covers indexes 20 to 29, and a
        // stone at 23 goes to slot 3.
        if (stone->index < first || stone->index >= first + kSlots) continue;
        const int slot = stone->index - first;
        // A later stone of the same index takes the slot over.
        GodHeadTools::showStone(static_cast<engine::Sprite*>(GodHeadTools::nodeAt(spriteList, slot)),
                                static_cast<engine::Label*>(GodHeadTools::nodeAt(nameList, slot)),
                                GodHeadTools::nodeAt(nameBGList, slot), stone);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::Node* picture = GodHeadTools::nodeAt(spriteList, slot);
        // A picture with a user object was filled just above; the other slots have their picture,
        // name and backing hidden.
        if (picture && picture->getUserObject()) continue;
        GodHeadTools::setShown(picture, false);
        GodHeadTools::setShown(GodHeadTools::nodeAt(nameList, slot), false);
        GodHeadTools::setShown(GodHeadTools::nodeAt(nameBGList, slot), false);
    }
}

// Looks only for pictures that hold a stone, so a touch on an empty slot gives null.
engine::Sprite* GodHeadPackage::getSpriteByTouchPoint(const engine::Point& point) const
{
    engine::Node* stone = GodHeadTools::firstTouched(spriteList, point, GodHeadTools::Holding::Stone);
    if (stone) engine::log("[GodHeadPackage] Touch point at god head [%d]", GodHeadTools::placeOf(spriteList, stone));
    return static_cast<engine::Sprite*>(stone);
}

engine::Sprite* GodHeadPackage::getBGSpriteByTouchPoint(const engine::Point& point) const
{
    // Backgrounds are given no stone of their own, so the search accepts them whether or not their
    // slot is filled.
    return static_cast<engine::Sprite*>(GodHeadTools::firstTouched(backgroundList, point, GodHeadTools::Holding::Anything));
}

// Undoes the placing in updatePackage: with 10 slots, background 3 on page 2 gives 2 * 10 + 3 =
// 23. A sprite that is not one of the backgrounds gives -1.
int GodHeadPackage::getBackgroundSpriteIndex(const engine::Ref* sprite) const
{
    const int slot = GodHeadTools::placeOf(backgroundList, sprite);
    return slot < 0 ? -1 : m_CurrentPage * kSlots + slot;
}

// Asks only whether the sprite is one of the slot pictures, not whether it holds a stone now.
bool GodHeadPackage::contains(const engine::Ref* sprite) const
{
    return GodHeadTools::placeOf(spriteList, sprite) >= 0;
}

bool GodHeadPackage::backgroundContains(const engine::Ref* sprite) const
{
    return GodHeadTools::placeOf(backgroundList, sprite) >= 0;
}

bool GodHeadPackage::isTouchedInside(const engine::Node* node, const engine::Point& point) const
{
    return GodHeadTools::isTouchedInPoint(node, point);
}

void GodHeadPackage::cleanBackPackBackground()
{
    backgroundList->removeAllObjects();
}

void GodHeadPackage::cleanBackPackList()
{
    while (spriteList->count() > 0) {
        auto* stone = static_cast<engine::Node*>(spriteList->lastObject());
        // The picture leaves its parent while the list still holds it, and only then is it dropped
        // from the list. The other clean methods empty their lists without touching the node tree.
        stone->removeFromParent();
        spriteList->removeLastObject();
    }
}

void GodHeadPackage::cleanActionList()
{
    actionList->removeAllObjects();
}

void GodHeadPackage::cleanNameList()
{
    nameList->removeAllObjects();
}

void GodHeadPackage::cleanNameBGList()
{
    nameBGList->removeAllObjects();
}

void GodHeadPackage::cleanItemList()
{
    // Only the list lets go of the dots; they stay children of m_TipsBG.
    itemList->removeAllObjects();
}
