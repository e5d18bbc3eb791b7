#pragma once

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

#include <array>

class CopyDataManager;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the list of team dungeons: picture, name, level, description and the first two
// reward goods of one entry of the holder's team dungeons. Made by the list's table. Main thread only.
class CopyTeamMainSceneItem : public engine::Node, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/FuBenPart_02";
    static constexpr const char* kLayoutClass = "CopyTeamMainSceneItem";
    static constexpr int kGoodsSlots = 2;
    // The picture is scaled to this width, its aspect kept.
    static constexpr float kPictureWidth = 160.0f;

    static CopyTeamMainSceneItem* create();
    bool init() override;

    // Shows team dungeon `index`; nothing for an index outside the list.
    void updateTeamMainItem(int index);
    void setGoodsForIndex(int index, int goodsIndex, engine::Array* icons, engine::Array* frames, engine::Array* counts);
    void hideGoods(engine::Array* icons, engine::Array* frames, engine::Array* counts);

    // Layout binding: the goods widgets are grouped and hidden once the file is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CopyTeamMainSceneItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_CopyImage;
    engine::Retained<engine::Label> m_CopyName;
    engine::Retained<engine::Label> m_CopyLevel;
    engine::Retained<engine::Label> m_CopyDesc;
    std::array<engine::Retained<engine::Sprite>, 2> m_CopyGoods;
    std::array<engine::Retained<engine::Sprite>, 2> m_CopyGoodsBG;
    std::array<engine::Retained<engine::Label>, 2> m_GetGoodsCount;

    engine::Retained<engine::Array> m_GoodsIcons;
    engine::Retained<engine::Array> m_GoodsFrames;
    engine::Retained<engine::Array> m_GoodsCounts;
    CopyDataManager* m_CopyData = nullptr;
};

class CopyTeamMainSceneItemNodeLoader : public engine::CustomNodeLoader<CopyTeamMainSceneItem, engine::NodeLoader> {
public:
    static CopyTeamMainSceneItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static CopyTeamMainSceneItem* load();
};
