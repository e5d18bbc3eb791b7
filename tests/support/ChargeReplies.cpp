/*
 * Builds a charge list reply whose prices, values and titles all follow from the offer's index,
 * with at most one offer marked promotional.
 */
#include "support/ChargeReplies.h"

#include <string>

namespace testsupport {

ChargeResponse chargeListReply(int offers, int promotional, bool firstRecharge, ChargeEnum_ChargeResultTypeBuf result)
{
    ChargeResponse reply;
    reply.mutable_request()->set_requesttype(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST);
    reply.set_chargeresulttype(result);
    reply.set_isfirstrecharge(firstRecharge);
    for (int i = 0; i < offers; ++i) {
        ChargeItem* item = reply.add_item();
        item->set_id("charge-" + std::to_string(i));
        item->set_price(std::to_string(i + 1) + "元");
        item->set_spriteid(27001);
        item->set_value(10 * (i + 1));
        item->set_oldvalue(std::to_string(100 * (i + 1)) + "元宝");
        // The default of -1 matches no index, nor does a number at or past `offers`. With
        // promotional 1, the second offer costs 2元, is worth 20 and is titled 200元宝, or 300元宝 as
        // the promotion.
        if (i == promotional) {
            item->set_isactivity(true);
            item->set_activityvalue(std::to_string(150 * (i + 1)) + "元宝");
            item->set_activityspriteid(27001);
        }
    }
    return reply;
}

} // namespace testsupport
