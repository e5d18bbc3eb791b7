/*
 * Shows one card kind from the synthesis store as a small layer built from a layout file. The
 * loader builds the node, the binding table ties three members to names in the layout, and
 * onNodeLoaded relies on that binding to switch the menu off. updateData looks the card up by
 * index on each call, so the layer keeps no card data of its own. Members the layout did not
 * supply stay null, and the methods skip them.
 */
#include "Scene/Synthesis/SynthesisCellPart.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/SynthesisAllData.h"
#include "Data/SynthesisDataManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

constexpr int kPartZOrder = 10;

} // namespace

SynthesisCellPart* SynthesisCellPart::create()
{
    return engine::createAutoreleased<SynthesisCellPart>();
}

bool SynthesisCellPart::init()
{
    return engine::Layer::init();
}

void SynthesisCellPart::updateData(int index)
{
    SynthesisCellPartData* card = GameDataManager::shareManager()->getSynthesisDataManager()->getSynthesisCardsIndexAt(index);
    if (!card) return;
    if (m_CardCount) m_CardCount->setString(std::to_string(card->count).c_str());
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    tables->loadImageInfoData();
    // The count is already set by now, so a missing image table holds back only the pictures.
    if (!m_OnCardMenu || !tables->getImageInfoDict()) return;
    // The cast gives null for a missing first child or one of another type, and the pictures are
    // then left alone.
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(m_OnCardMenu->getFirstChild())) {
        item->setNormalImage(ToolsUtil::createSpriteFromPng(card->spriteId));
        item->setSelectedImage(ToolsUtil::createSpriteFromPng(card->highlightSpriteId));
    }
}

void SynthesisCellPart::setHightLight(bool on)
{
    if (!m_OnCardMenuItem) return;
    on ? m_OnCardMenuItem->selected() : m_OnCardMenuItem->unselected();
}

void SynthesisCellPart::onEnter()
{
    engine::Layer::onEnter();
    setZOrder(kPartZOrder);
}

const engine::LayoutBindingTable& SynthesisCellPart::layoutBindings() const
{
    using T = SynthesisCellPart;
    // Built on the first call and shared by every instance.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CardCount", &T::m_CardCount)
                                  .member("m_OnCardMenu", &T::m_OnCardMenu)
                                  .member("m_OnCardMenuItem", &T::m_OnCardMenuItem);
    return table;
}

void SynthesisCellPart::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The strip's cell takes the touch.
    if (m_OnCardMenu) m_OnCardMenu->setEnabled(false);
}

SynthesisCellPartLoader* SynthesisCellPartLoader::loader()
{
    return engine::createAutoreleased<SynthesisCellPartLoader>();
}

SynthesisCellPart* SynthesisCellPartLoader::load()
{
    return LayoutLoader::load<SynthesisCellPart>(loader());
}
