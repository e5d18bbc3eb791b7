/*
 * Puts one goods' name, count and picture into the nodes the layout bound, with values handed over
 * by a derived line's updateItem.
 */
#include "Scene/RushLevelGift/PartMsgLine.h"

#include "AppShell/ToolsUtil.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

void PartMsgLine::showGoods(const std::string& name, std::int32_t count, std::int32_t spriteId)
{
    // Each node is tested by itself, so a layout that lacks one still gets the others filled.
    if (m_Name) m_Name->setString(name.c_str());
    if (m_Count) m_Count->setString(std::to_string(count).c_str());
    // The new sprite only lends its display frame; m_Image stays the same node, so its place in
    // the layout is kept.
    if (m_Image && spriteId > 0) m_Image->setDisplayFrame(ToolsUtil::createSpriteFromPng(spriteId)->displayFrame());
}

const engine::LayoutBindingTable& PartMsgLine::layoutBindings() const
{
    using T = PartMsgLine;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Count", &T::m_Count)
                                  .member("m_Image", &T::m_Image)
                                  .member("m_BackContent", &T::m_BackContent);
    return table;
}
