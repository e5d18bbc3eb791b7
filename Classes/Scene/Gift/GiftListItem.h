#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One row of the gift list: the gift's picture, name, condition and progress, with a badge and a
// background that tell a gift under way from one ready to take. Made by the gift screen's table.
// Main thread only.
class GiftListItem : public engine::Node, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/LiBaoPart.ccbi";
    static constexpr const char* kLayoutClass = "GiftListItem";
    static constexpr const char* kOngoingBadge = "Texture/NEW/ZT_JinXingZhong.png";
    static constexpr const char* kOngoingBackground = "Texture/NEW/UI_back_04.png";
    static constexpr const char* kCompletedBadge = "Texture/NEW/ZT_YiWanCheng.png";
    static constexpr const char* kCompletedBackground = "Texture/NEW/UI_back_04_GL.png";

    static GiftListItem* create();

    // Fills the row from gift `index` of the gift data; nothing at or past the end of the list.
    // Statuses other than under way and ready leave the badge and background as laid out.
    void updateItem(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The image-name table is made ready for the gift pictures.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GiftListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showStatus(const char* badge, const char* background);

    engine::Retained<engine::Label> m_GiftContent;
    engine::Retained<engine::Label> m_GiftCondition;
    engine::Retained<engine::Label> m_GiftProgress;
    engine::Retained<engine::Sprite> m_GiftStatusIcon;
    engine::Retained<engine::Sprite> m_GiftPic;
    engine::Retained<engine::NineSliceSprite> m_GiftBG;
};

// Reads one row with a fresh loader registered under its class name.
class GiftListItemNodeLoader : public engine::CustomNodeLoader<GiftListItem, engine::NodeLoader> {
public:
    static GiftListItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static GiftListItem* load();
};
