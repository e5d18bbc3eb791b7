#include "Data/GameGoods.h"

#include "storeService.pb.h"

// The enum members start at their first values (TOOL, UNDEFINED, ONE_STAR), which are 0.
static_assert(StoreEnum_GoodsTypeBuf_TOOL == 0 && StoreEnum_ToolSubType_UNDEFINED == 0 &&
              StoreEnum_GoodsHeroQualityType_ONE_STAR == 0);

GameGoods* GameGoods::create()
{
    return engine::createAutoreleased<GameGoods>();
}
