#pragma once

#include "Scene/Message/MessageNoticeLayer.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class MenuItemImage;
}

// The pop-up of one system notice over the message centre: its texts, delete and close; both
// reload the System tab (or All) one frame later. Main thread only.
class MessageSystemDetailLayer : public MessageNoticeLayer {
public:
    static constexpr const char* kLayoutPath = "Part/XinXiPart01.ccbi";
    static constexpr const char* kLayoutClass = "MessageSystemDetailLayer";
    // Its only request.
    static constexpr int kDelete = 1;

    static MessageSystemDetailLayer* create();

    void onSubItemsPriorityUpdate(float dt) override;
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MessageSystemDetailLayer() : MessageNoticeLayer(kDelete) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    int ownTab() const override;
    // Every reply is a delete reply.
    void handleReply(const ResponseHeader& header, std::string content) override;

private:
    engine::Retained<engine::MenuItemImage> m_MenuItem;
};

class MessageSystemDetailLayerLoader : public engine::CustomNodeLoader<MessageSystemDetailLayer, engine::LayerLoader> {
public:
    static MessageSystemDetailLayerLoader* loader();
    // The pop-up; null when the file does not read as one.
    static MessageSystemDetailLayer* load();
};
