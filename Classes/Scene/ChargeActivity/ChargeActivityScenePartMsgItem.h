#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One gift item of the tier-contents dialog: its name, count, picture and description. A child
// of the dialog's table cell. Main thread only.
class ChargeActivityScenePartMsgItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ChonZhiHuoDongPaer_03.ccbi";
    static constexpr const char* kLayoutClass = "ChargeActivitySceneMsgItem";

    static ChargeActivityScenePartMsgItem* create();

    // Shows the gift item at the position; nothing outside the list.
    void updateMessage(int position);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ChargeActivityScenePartMsgItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Label> m_Desc;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::NineSliceSprite> m_BackContent;
};

class ChargeActivityScenePartMsgItemLoader
    : public engine::CustomNodeLoader<ChargeActivityScenePartMsgItem, engine::LayerLoader> {
public:
    static ChargeActivityScenePartMsgItemLoader* loader();
    // The row; null when the file does not read as one.
    static ChargeActivityScenePartMsgItem* load();
};
