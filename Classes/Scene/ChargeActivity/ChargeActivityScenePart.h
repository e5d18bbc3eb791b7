#pragma once

#include "Business/ChargeActivityBLL/ChargeActivityRequestType.h"
#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class ChargeActivitySceneBLL;

// One reward tier of the recharge screen's table: its picture, the recharge total it asks for
// and its draw button, or the already-taken mark once drawn. Recycled by the table, so it always
// shows the tier at its shown position of the index. Its draw reply is handled by its own
// ChargeActivitySceneBLL. Main thread only.
class ChargeActivityScenePart : public engine::Node,
                                public engine::LayoutBound,
                                public engine::LayoutNodeLoadedListener,
                                public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/ChonZhiHuoDongPaer_01.ccbi";
    static constexpr const char* kLayoutClass = "ChargeActivityScenePart";

    static ChargeActivityScenePart* create();
    bool init() override;

    // Shows the tier at the position of the index; the draw button for every tier not yet drawn
    // (the server decides), only the mark for a drawn one.
    void updateMessage(int position);
    int getSelectIndex() const { return m_SelectIndex; }
    RequestType getPending() const { return m_Pending; }

    // Draws the shown tier under the empty overlay.
    void onGetGiftButton(engine::Ref* sender, unsigned int controlEvent);

    // The draw reply, handled while the navigator holds this as the current row; an error toasts
    // its text over this.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The draw button takes touches before the table it lies in.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ChargeActivityScenePart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_GiftPic;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::ControlButton> m_OnGetGiftButton;
    engine::Retained<engine::ControlButton> m_OnAlreadyGetButton;
    engine::Retained<ChargeActivitySceneBLL> m_Logic;
    int m_SelectIndex = 0;
    RequestType m_Pending = RequestType::Rank;
};

class ChargeActivityScenePartLoader : public engine::CustomNodeLoader<ChargeActivityScenePart, engine::NodeLoader> {
public:
    static ChargeActivityScenePartLoader* loader();
    // The row; null when the file does not read as one.
    static ChargeActivityScenePart* load();
};
