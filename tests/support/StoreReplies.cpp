/*
 * Builds Store replies from the inside out: single goods, numbered lists of them, a response that
 * copies them in, and that response as bytes. idsOf goes the other way, reading ids back from an
 * engine array for comparison.
 */
#include "support/StoreReplies.h"

#include "support/GameReplies.h"

#include "Data/GameGoods.h"

#include "engine/base/Array.h"

namespace storetest {

GoodsBuf goods(const std::string& id, StoreEnum_GoodsTypeBuf type)
{
    GoodsBuf buf;
    buf.set_id(id);
    buf.set_modelid("m" + id);
    buf.set_name("goods " + id);
    buf.set_count(1);
    buf.set_goodstypebuf(type);
    return buf;
}

std::vector<GoodsBuf> goodsList(const std::string& prefix, int count, StoreEnum_GoodsTypeBuf type)
{
    std::vector<GoodsBuf> list;
    for (int i = 0; i < count; ++i) list.push_back(goods(prefix + std::to_string(i), type));
    return list;
}

StoreResponse reply(StoreEnum_StoreRequestType requestType, const std::vector<GoodsBuf>& items,
                    std::optional<StoreEnum_StoreResulttType> result)
{
    StoreResponse response;
    response.mutable_request()->set_requesttype(requestType);
    // An empty optional leaves the result field unset, which differs on the wire from any result
    // set here.
    if (result) response.set_result(*result);
    for (const GoodsBuf& item : items) *response.add_item() = item;
    return response;
}

std::string replyBytes(StoreEnum_StoreRequestType requestType, const std::vector<GoodsBuf>& items,
                       std::optional<StoreEnum_StoreResulttType> result)
{
    return testsupport::contentOf(reply(requestType, items, result));
}

std::vector<std::string> idsOf(const engine::Array* list)
{
    std::vector<std::string> ids;
    // The cast is unchecked: the list must not be null and its entries must really be GameGoods
    // records.
    for (engine::Ref* object : *list) ids.push_back(static_cast<GameGoods*>(object)->id);
    return ids;
}

} // namespace storetest
