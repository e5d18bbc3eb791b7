#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One goods line of the level-rush and worship goods dialogs, read from the file both share: the
// goods' name, count and picture over a background. Each dialog's own line says where its goods
// come from. Main thread only.
class PartMsgLine : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/XinShouMuBiaoPart_02.ccbi";
    static constexpr const char* kLayoutClass = "RushLevelGiftPartMsgItem";

    // Fills the line from goods `index` of its holder; nothing past the goods.
    virtual void updateItem(int index) = 0;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    PartMsgLine() = default;
    // A sprite id of 0 or less keeps the picture shown.
    void showGoods(const std::string& name, std::int32_t count, std::int32_t spriteId);

private:
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::NineSliceSprite> m_BackContent;
};
