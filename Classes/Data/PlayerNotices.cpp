/*
 * Sends notices to the one installed receiver, logging each first so that it is recorded without a
 * receiver too.
 */
#include "Data/PlayerNotices.h"

#include "engine/base/Log.h"

namespace {

PlayerNotices* s_notices = nullptr;

} // namespace

PlayerNotices* PlayerNotices::installed()
{
    return s_notices;
}

void PlayerNotices::install(PlayerNotices* notices)
{
    // The pointer is not owned, so the receiver must outlive its installation.
    s_notices = notices;
}

void PlayerNotices::toast(const char* text)
{
    // A null text must not reach the %s below.
    const char* shown = text ? text : "";
    engine::log("[PlayerNotices] toast: %s", shown);
    if (s_notices) s_notices->showPopMessage(shown);
}

void PlayerNotices::messageBox(const char* text)
{
    const char* shown = text ? text : "";
    engine::log("[PlayerNotices] message box: %s", shown);
    if (s_notices) s_notices->showMessageBox(shown);
}
