/*
 * Shows a checkpoint node's star level by switching the visibility of two node lists. Loading
 * builds the lists and hides them, showStar then lights the earned stars over the full set of
 * backgrounds, and onExit drops the lists, after which both star methods do nothing.
 */
#include "Scene/Copy/CopyItem.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Copy/CopyGoodsSlots.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"


namespace {

void setAllVisible(engine::Array* nodes, bool visible)
{
    if (!nodes) return;
    for (engine::Ref* each : *nodes) static_cast<engine::Node*>(each)->setVisible(visible);
}

} // namespace

CopyItem* CopyItem::create()
{
    return engine::createAutoreleased<CopyItem>();
}

// Run this before showStar when a node is filled again with a lower level: showStar only switches
// stars on, so going from 3 to 1 without it leaves three lit.
void CopyItem::hideStar()
{
    setAllVisible(m_Stars, false);
    setAllVisible(m_StarBackgrounds, false);
}

void CopyItem::showStar(int n)
{
    // A level beyond the stars lights none, but the backgrounds show all the same.
    if (m_Stars && n <= static_cast<int>(m_Stars->count())) {
        // Level 2 lights list places 0 and 1; a level of 0 or below skips the loop.
        for (int i = 0; i < n; ++i) static_cast<engine::Node*>(m_Stars->objectAtIndex(i))->setVisible(true);
    }
    setAllVisible(m_StarBackgrounds, true);
}

void CopyItem::onExit()
{
    // The lists are rebuilt only by onNodeLoaded, so the stars have to be set between loading and
    // leaving the stage.
    m_Stars = nullptr;
    m_StarBackgrounds = nullptr;
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CopyItem::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CopyItem>()
                                  .member("m_CopyName", &CopyItem::m_CopyName)
                                  .member("m_HeroImage", &CopyItem::m_HeroImage)
                                  .member("m_CopyBG", &CopyItem::m_CopyBG)
                                  .member("m_CopyNameBG", &CopyItem::m_CopyNameBG)
                                  .row("m_Star", &CopyItem::m_Star, 1)
                                  .row("m_StarBG", &CopyItem::m_StarBG, 1)
                                  .member("m_BackContent", &CopyItem::m_BackContent);
    return table;
}

void CopyItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    m_Stars = presentNodes(m_Star);
    m_StarBackgrounds = presentNodes(m_StarBG);
    hideStar();
}

CopyItemLoader* CopyItemLoader::loader()
{
    return engine::createAutoreleased<CopyItemLoader>();
}

CopyItem* CopyItemLoader::load()
{
    return LayoutLoader::load<CopyItem>(loader());
}
