/*
 * Sets the text first and the visibility last, so a zero or negative count is hidden whatever its
 * text.
 */
#include "Scene/MainScene/BadgeCount.h"

#include "AppShell/ToolsUtil.h"

#include "engine/ui/Label.h"

namespace {

constexpr int kLargestShownCount = 10;

} // namespace

void showBadgeCount(engine::Label* label, int count)
{
    if (!label) return;
    label->setString(count > kLargestShownCount ? "N" : ToolsUtil::intToString(count).c_str());
    label->setVisible(count > 0);
}
