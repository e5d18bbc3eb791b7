/*
 * Turns a zone status into a badge picture, then into a display frame, and puts that frame on a
 * sprite. A null file or frame is passed along the chain and ends as a hidden badge.
 */
#include "Scene/Login/ZoneBadge.h"

#include "AppShell/ToolsUtil.h"
#include "Data/LoginInfo.h"

#include "engine/ui/Sprite.h"

#include "LoginService.pb.h"

const char* ZoneBadge::fileForStatus(int status)
{
    switch (status) {
    case LoginEnum_ZoneStatusType_HOT:
        return "Texture/NEW/ZT_BaoMan.png";
    case LoginEnum_ZoneStatusType_RECOMANDED:
        return "Texture/NEW/ZT_TuiJian.png";
    case LoginEnum_ZoneStatusType_NEW:
        return "Texture/NEW/ZT_XinFu.png";
    default:
        return nullptr;
    }
}

const char* ZoneBadge::listSecondFileForStatus(int status)
{
    return status == LoginEnum_ZoneStatusType_NEW ? "Texture/NEW/ZT_XinKai.png" : fileForStatus(status);
}

engine::SpriteFrame* ZoneBadge::frameOfFile(const char* file)
{
    return file ? ToolsUtil::createSpriteFromPath(file)->displayFrame() : nullptr;
}

void ZoneBadge::showFrame(engine::Sprite* badge, engine::SpriteFrame* frame)
{
    if (!badge) return;
    // The old frame stays on the sprite when there is no new one; hiding it keeps the former
    // zone's badge from showing.
    if (frame) badge->setDisplayFrame(frame);
    badge->setVisible(frame != nullptr);
}

bool ZoneBadge::statusAt(const Zone* zone, std::size_t position, int& status)
{
    // status is written only on success, so callers must check the return value first.
    if (!zone || zone->status.size() <= position) return false;
    status = zone->status[position];
    return true;
}
