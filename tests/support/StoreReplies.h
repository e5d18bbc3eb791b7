#pragma once

#include "storeService.pb.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Array;
}

// Builders of the Store service's replies (command 10) for tests, every required field filled.
namespace storetest {

// An item of the goods type with the id, model "m<id>", named "goods <id>", one in the stack.
GoodsBuf goods(const std::string& id, StoreEnum_GoodsTypeBuf type = StoreEnum_GoodsTypeBuf_TOOL);
// `count` items "<prefix>0", "<prefix>1", ... of the goods type, in wire order.
std::vector<GoodsBuf> goodsList(const std::string& prefix, int count,
                                StoreEnum_GoodsTypeBuf type = StoreEnum_GoodsTypeBuf_TOOL);
// A reply to the request type with the items and, unless it is empty, the result.
StoreResponse reply(StoreEnum_StoreRequestType requestType, const std::vector<GoodsBuf>& items = {},
                    std::optional<StoreEnum_StoreResulttType> result = StoreEnum_StoreResulttType_Success);
// The same reply as the server sends it.
std::string replyBytes(StoreEnum_StoreRequestType requestType, const std::vector<GoodsBuf>& items = {},
                       std::optional<StoreEnum_StoreResulttType> result = StoreEnum_StoreResulttType_Success);
// The ids of the GameGoods records of an engine array, front to back.
std::vector<std::string> idsOf(const engine::Array* list);

} // namespace storetest
