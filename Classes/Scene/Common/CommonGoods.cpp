/*
 * Builds a goods entry by moving both texts into a fresh autoreleased object, or returns null when
 * none was made.
 */
#include "Scene/Common/CommonGoods.h"

CommonGoods* CommonGoods::create(std::string description, std::string name, std::int32_t imageId, std::int32_t count)
{
    CommonGoods* goods = engine::createAutoreleased<CommonGoods>();
    if (!goods) return nullptr;
    goods->description = std::move(description);
    goods->name = std::move(name);
    goods->imageId = imageId;
    goods->count = count;
    return goods;
}
