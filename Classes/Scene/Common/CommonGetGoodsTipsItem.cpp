/*
 * Loads a row from its layout file and fills its four bound widgets from one goods entry, without
 * keeping the entry's pointer.
 */
#include "Scene/Common/CommonGetGoodsTipsItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Scene/Common/CommonGoods.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

CommonGetGoodsTipsItem* CommonGetGoodsTipsItem::create()
{
    return engine::createAutoreleased<CommonGetGoodsTipsItem>();
}

void CommonGetGoodsTipsItem::updateMessage(const CommonGoods* goods)
{
    // With no goods the row keeps what it showed before; below, a widget that the layout did not
    // bind is passed over.
    if (!goods) return;
    if (m_Name) m_Name->setString(goods->name.c_str());
    if (m_Count) m_Count->setString(ToolsUtil::convertNumberToUnit(goods->count).c_str());
    // The new sprite serves only to supply its frame; the row goes on using the sprite bound from
    // the layout.
    if (m_Image) m_Image->setDisplayFrame(ToolsUtil::createSpriteFromPng(goods->imageId)->displayFrame());
    if (m_Desc) m_Desc->setString(goods->description.c_str());
}

const engine::LayoutBindingTable& CommonGetGoodsTipsItem::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CommonGetGoodsTipsItem>()
                                  .member("m_Name", &CommonGetGoodsTipsItem::m_Name)
                                  .member("m_Count", &CommonGetGoodsTipsItem::m_Count)
                                  .member("m_Desc", &CommonGetGoodsTipsItem::m_Desc)
                                  .member("m_Image", &CommonGetGoodsTipsItem::m_Image);
    return table;
}

CommonGetGoodsTipsItemLoader* CommonGetGoodsTipsItemLoader::loader()
{
    return engine::createAutoreleased<CommonGetGoodsTipsItemLoader>();
}

CommonGetGoodsTipsItem* CommonGetGoodsTipsItemLoader::load()
{
    return LayoutLoader::load<CommonGetGoodsTipsItem>(loader());
}
