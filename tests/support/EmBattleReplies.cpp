/*
 * Builds a formation index reply with one placed hero and six places.
 */
#include "support/EmBattleReplies.h"

namespace embattletest {

EmbattleResponse formationIndex(EmbattleEnum_EmbattleResulttType result)
{
    EmbattleResponse reply;
    reply.mutable_request()->set_requesttype(EmbattleEnum_EmbattleRequestType_Index);
    reply.set_resulttype(result);
    // Only the reason depends on the result: the hero and places below are filled in for a refusal
    // too, so a test can check whether they are ignored.
    if (result != EmbattleEnum_EmbattleResulttType_Success) reply.set_failreason("formation closed");
    EmbattleBuf* hero = reply.add_inembattlebuf();
    hero->set_id("h1");
    hero->set_index(0);
    for (int i = 0; i < 6; ++i) {
        StatusBuf* place = reply.add_statusbuf();
        place->set_index(i);
        place->set_status(1);
    }
    return reply;
}

} // namespace embattletest
