#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/base/WeakRef.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class SynthesisCardScene;
class SynthesisDataManager;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One recipe row of the card screen: the result with its count, the cards it needs and the
// exchange button, which asks for confirmation and then exchanges from the row itself, asking
// for the card kinds anew after a success. Reused by the screen's table; the confirm box keeps
// it alive while open. Main thread only.
class SynthesisCell : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/HeChengPart";
    static constexpr const char* kLayoutClass = "SynthesisCell";
    // What the row waits for after an exchange.
    enum RequestKind : int { kExchange = 0, kCardKinds = 1 };

    static SynthesisCell* create();
    bool init() override;

    // Content
    void setSelectIndex(int index) { m_SelectIndex = index; }
    int getSelectIndex() const { return m_SelectIndex; }
    void setSelectCard(int index) { m_SelectCard = index; }
    int getSelectCard() const { return m_SelectCard; }
    // The screen the row is shown on; the row stays usable after the screen has gone.
    void setLayer(SynthesisCardScene* screen);
    // Shows recipe `index` of page 0 with its first ingredient (the cards it consumes); the
    // block text is fixed here from the cards held now.
    void updateSynthesisCell(int index);
    const std::string& getBlockMessage() const { return m_BlockMessage; }
    bool isExchanging() const { return m_Exchanging; }
    RequestKind getRequestKind() const { return m_RequestKind; }

    // The exchange button opens the confirm box "是否兑换" (code 14), which calls back
    // sendChangeRequest on confirming.
    void onExchangeButton(engine::Ref* sender, unsigned int controlEvent);
    // The exchange of the row's recipe, or the block text as a toast.
    void sendChangeRequest();
    // The card kinds anew, on the frame after an exchange.
    void sendSynthesisCardPartRequest(float dt);

    // The exchange's reply, then the card kinds' reply, which shows the server's text and the
    // new counts.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: buttons of list rows go ahead of the list; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    SynthesisCell() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showCardKinds();

    SynthesisDataManager* m_Data = nullptr;
    engine::WeakRef<SynthesisCardScene> m_Layer;
    std::string m_ResultMessage;
    std::string m_BlockMessage;
    int m_SelectIndex = -1;
    int m_SelectCard = -1;
    bool m_Exchanging = false;
    RequestKind m_RequestKind = kExchange;

    engine::Retained<engine::Sprite> m_DstMetaria;
    engine::Retained<engine::Sprite> m_ItemCardType;
    engine::Retained<engine::Label> m_DstName;
    engine::Retained<engine::Label> m_DstMessage;
    engine::Retained<engine::Label> m_DstCount;
    engine::Retained<engine::Label> m_ItemCardCount;
    engine::Retained<engine::ControlButton> m_OnExchangeButton;
};

class SynthesisCellLoader : public engine::CustomNodeLoader<SynthesisCell, engine::LayerLoader> {
public:
    static SynthesisCellLoader* loader();
    // The row; null when the file does not read as one.
    static SynthesisCell* load();
};
