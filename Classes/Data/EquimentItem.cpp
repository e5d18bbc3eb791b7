/*
 * Builds worn-item records, either blank or copied from one goods entry of a reply; both kinds are
 * autoreleased.
 */
#include "Data/EquimentItem.h"

#include "storeService.pb.h"

EquimentItem* EquimentItem::create()
{
    return engine::createAutoreleased<EquimentItem>();
}

EquimentItem* EquimentItem::createFromGoods(const GoodsBuf& source)
{
    EquimentItem* item = create();
    if (!item) return nullptr;
    if (source.has_id()) item->id = source.id();
    if (source.has_modelid()) item->modelId = source.modelid();
    if (source.has_name()) item->name = source.name();
    if (source.has_equipmentdetail()) item->description = source.equipmentdetail().description();
    // These numbers are read without a presence check, so an absent one arrives as its protobuf
    // default.
    item->count = source.count();
    item->state = source.state();
    item->equipmentType = source.equipmenttype();
    item->goodsType = source.goodstypebuf();
    item->spriteId = source.spriteid();
    return item;
}
