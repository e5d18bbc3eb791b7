#pragma once

#include "MoneyCharmService.pb.h"

#include <optional>

namespace testsupport {

// A money-tree reply of the type and result: `times` of `maxCount` shakes used, the coupons a
// shake yields and its cost where given, and the server's words where given.
MoneyCharmResponse moneyCharmReply(MoneyCharmEnum_MoneyCharmRequestType type, MoneyCharmEnum_MoneyCharmResulttType result,
                                   int times, int maxCount, std::optional<int> coupon, std::optional<int> needPurse,
                                   const char* text = nullptr);

} // namespace testsupport
