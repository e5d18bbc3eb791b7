#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One row of the announcement board: the announcement's downloaded title picture (the title is
// part of it) and the new mark while it is unread. Lives in its table cell; main thread only.
class AnnounceListItem : public engine::Node, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/AnnounceListItem.ccbi";
    static constexpr const char* kLayoutClass = "AnnounceListItem";
    static constexpr const char* kNewMarkImage = "Texture/NEW/TP_ShangCheng_icon_10.png";

    static AnnounceListItem* create();

    // Where a title picture is kept, relative to the writable directory: "announce/" and the
    // address's file name; the board downloads to it and the rows read from it.
    static std::string localNameOf(const std::string& imageUrl);

    // Fills the row from the announcement at the index; nothing for an index without one.
    void updateTitleAtIndex(int index);
    void setNewMarkVisible(bool visible);
    engine::Sprite* getNewMark() const { return m_newMark; }

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Makes the new mark.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    AnnounceListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> Title;
    // A child of the row.
    engine::Sprite* m_newMark = nullptr;
    engine::Retained<engine::NineSliceSprite> m_ItemBG;
};

class AnnounceListItemNodeLoader : public engine::CustomNodeLoader<AnnounceListItem> {
public:
    static AnnounceListItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static AnnounceListItem* load();
};
