#pragma once

#include "Business/ConsumeActivityBLL/ConsumeActivityRequestType.h"
#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

#include <string>

class ConsumeActivityScenePart;
class ConsumeActivitySceneBLL;

namespace engine {
class ColorLayer;
class ControlButton;
class Label;
} // namespace engine

// One reward tier of the consume screen's table: the condition and the player's progress, the
// tier's goods in a horizontal strip, and the get-award button or the already-drawn one.
// Recycled by the table for another tier; its award reply is handled by its own
// ConsumeActivitySceneBLL while the navigator holds it. Main thread only.
class ConsumeActivitySceneItem : public engine::Node, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/XiaoFeiHuoDongPart_01.ccbi";
    static constexpr const char* kLayoutClass = "ConsumeActivitySceneItem";

    static ConsumeActivitySceneItem* create();
    bool init() override;

    // Shows the tier the data's cursor names (the table sets it just before).
    void updateMessage();
    // Only the already-drawn button for a drawn tier, only the get-award one otherwise.
    void changeButtonStatue();
    int getTierIndex() const { return m_TierIndex; }
    ConsumeActivityScenePart* getGoodsStrip() const { return m_Strip; }

    // Asks for the tier's award (by its consume threshold) under the empty overlay, without a
    // sound; nothing for a tier past the list.
    void onGetGiftButton(engine::Ref* sender, unsigned int controlEvent);

    // The award's reply goes to the logic; an error toasts its text over this.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Leaving gives back the reply slot.
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ConsumeActivitySceneItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::ColorLayer> m_ContentBG;
    engine::Retained<engine::Label> m_Condition;
    engine::Retained<engine::Label> m_Progress;
    engine::Retained<engine::ControlButton> m_OnGetGiftButton;
    engine::Retained<engine::ControlButton> m_OnAlreadyGetButton;
    engine::Retained<ConsumeActivitySceneBLL> m_Logic;
    // A child of the row after the first refresh.
    ConsumeActivityScenePart* m_Strip = nullptr;
    int m_TierIndex = 0;
    ConsumeActivity_Request_type m_Pending = ConsumeActivity_Request_type::TierAward;
};

class ConsumeActivitySceneItemLoader : public engine::CustomNodeLoader<ConsumeActivitySceneItem, engine::NodeLoader> {
public:
    static ConsumeActivitySceneItemLoader* loader();
    // The row; null when the file does not read as one.
    static ConsumeActivitySceneItem* load();
};
