/*
 * Builds one money-tree reply, writing the optional parts only when the caller gives them.
 */
#include "support/MoneyCharmReplies.h"

namespace testsupport {

MoneyCharmResponse moneyCharmReply(MoneyCharmEnum_MoneyCharmRequestType type, MoneyCharmEnum_MoneyCharmResulttType result,
                                   int times, int maxCount, std::optional<int> coupon, std::optional<int> needPurse,
                                   const char* text)
{
    MoneyCharmResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_result(result);
    MoneyCharmResult* state = reply.mutable_moneycharmresult();
    state->set_times(times);
    state->set_maxcount(maxCount);
    // A given 0 is written as a present field, while an empty optional leaves the field absent.
    if (coupon) state->set_coupon(*coupon);
    if (needPurse) state->set_needpurse(*needPurse);
    // Null leaves the text unset; an empty string sets it.
    if (text) reply.set_resultcontent(text);
    return reply;
}

} // namespace testsupport
