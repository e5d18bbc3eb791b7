/*
 * Builds a menu item from two fixed pictures, so callers choose only the target and the action it
 * calls.
 */
#include "Scene/UI/ReturnItem.h"

#include "engine/ui/MenuItemImage.h"

namespace {

constexpr const char* kReturnNormal = "Texture/NEW/UI_DL_FanHui_01.png";
constexpr const char* kReturnPressed = "Texture/NEW/UI_DL_FanHui_02.png";

} // namespace

engine::MenuItemImage* createReturnItem(engine::Ref* target, engine::ObjectSelector action)
{
    return engine::MenuItemImage::create(kReturnNormal, kReturnPressed, "", target, action);
}
