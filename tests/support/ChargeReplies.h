#pragma once

#include "ChargeService.pb.h"

namespace testsupport {

// A charge list of `offers` offers "charge-N", priced "N+1元", worth 10 x (N + 1) and titled
// "100 x (N + 1)元宝"; offer `promotional` (if any) is promotional, titled "150 x (N + 1)元宝".
ChargeResponse chargeListReply(int offers, int promotional = -1, bool firstRecharge = false,
                               ChargeEnum_ChargeResultTypeBuf result = ChargeEnum_ChargeResultTypeBuf_SUCCESS);

} // namespace testsupport
