#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUIScrollViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CUIScrollView;

namespace engine {
class Layer;
} // namespace engine

// The box of one announcement over the announcement board, a child of the board: its title and
// its text in a vertical scroll view starting at the first line. Both its buttons tell the server
// the announcement was browsed, let the board open rows again and remove the box. Main thread
// only.
class AnnounceDetailLayer : public SubLayer, public engine::LayoutBound, public CUIScrollViewDelegate, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/AnnounceDetailLayer.ccbi";
    static constexpr const char* kLayoutClass = "AnnouncementDetailLayer";
    static constexpr float kTextViewWidth = 420.0f;
    static constexpr float kTextViewHeight = 380.0f;

    static AnnounceDetailLayer* create();

    // Fills the box from the announcement at the index; nothing for an index without one.
    void updateDetailInfoAtIndex(int index);
    const std::string& getAnnouncementId() const { return announcementId; }
    CUIScrollView* getTextView() const { return textView; }

    // Both close the box (this may be freed at the end of the frame).
    void onClosePressed(engine::Ref* sender);
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);

    // The box sends its only request with no receiver: nothing is answered to it.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Stage: the layout's text label gives way to the scroll view and the box scales in; leaving
    // gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    AnnounceDetailLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void close();

    // Children of the box, made when it is filled.
    engine::Layer* textContainer = nullptr;
    CUIScrollView* textView = nullptr;
    engine::Retained<engine::Sprite> m_Coupon;
    engine::Retained<engine::Label> Title;
    engine::Retained<engine::Label> Content;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::ControlButton> m_SureButton;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    std::string announcementId;
};

class AnnounceDetailLayerLoader : public engine::CustomNodeLoader<AnnounceDetailLayer, engine::LayerLoader> {
public:
    static AnnounceDetailLayerLoader* loader();
    // The box; null when the file does not read as one.
    static AnnounceDetailLayer* load();
};
