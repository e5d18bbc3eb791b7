/*
 * Shows one gift in a table row, looking the gift up by its index each time it is filled. Loading
 * the row prepares the image information first, so updateItem can then turn the gift's sprite id
 * into a picture. The row keeps no copy of the gift or its index, which lets the table refill it
 * for another gift.
 */
#include "Scene/Gift/GiftListItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GameGift.h"
#include "Data/GiftDataManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "giftService.pb.h"

GiftListItem* GiftListItem::create()
{
    return engine::createAutoreleased<GiftListItem>();
}

// An index without a gift returns before anything is touched, so the row keeps what it last
// showed. Each part is set only if the layout bound it.
void GiftListItem::updateItem(int index)
{
    const GameGift* gift = GameDataManager::shareManager()->getGiftDataManager()->getGiftAt(index);
    if (!gift) return;
    // The sprite made here is only a carrier for its frame; the row's own sprite stays in place
    // and takes over the picture.
    if (m_GiftPic) m_GiftPic->setDisplayFrame(ToolsUtil::createSpriteFromPng(gift->spriteId)->displayFrame());
    if (m_GiftContent) m_GiftContent->setString(gift->name.c_str());
    if (m_GiftCondition) m_GiftCondition->setString(gift->content.c_str());
    if (m_GiftProgress) m_GiftProgress->setString(gift->progress.c_str());
    if (gift->status == GiftEnum_GiftStatus_Ongoing) {
        showStatus(kOngoingBadge, kOngoingBackground);
    } else if (gift->status == GiftEnum_GiftStatus_Completed) {
        showStatus(kCompletedBadge, kCompletedBackground);
    }
}

void GiftListItem::showStatus(const char* badge, const char* background)
{
    if (m_GiftStatusIcon) m_GiftStatusIcon->setDisplayFrame(ToolsUtil::createSpriteFromPath(badge)->displayFrame());
    if (m_GiftBG) {
        // The size is read before the swap and put back after it, so a 430 x 100 background stays
        // 430 x 100 whatever the new picture measures.
        const engine::Size size = m_GiftBG->getContentSize();
        m_GiftBG->setSpriteFrame(ToolsUtil::createSpriteFromPath(background)->displayFrame());
        m_GiftBG->setContentSize(size);
    }
}

const engine::LayoutBindingTable& GiftListItem::layoutBindings() const
{
    using T = GiftListItem;
    // Built on the first call and shared by every row. The strings must match the names in the
    // layout file; the members they fill may be renamed freely.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_GiftContent", &T::m_GiftContent)
                                  .member("m_GiftCondition", &T::m_GiftCondition)
                                  .member("m_GiftProgress", &T::m_GiftProgress)
                                  .member("m_GiftStatusIcon", &T::m_GiftStatusIcon)
                                  .member("m_GiftPic", &T::m_GiftPic)
                                  .member("m_GiftBG", &T::m_GiftBG);
    return table;
}

void GiftListItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
}

GiftListItemNodeLoader* GiftListItemNodeLoader::loader()
{
    return engine::createAutoreleased<GiftListItemNodeLoader>();
}

GiftListItem* GiftListItemNodeLoader::load()
{
    return LayoutLoader::load<GiftListItem>(loader());
}
