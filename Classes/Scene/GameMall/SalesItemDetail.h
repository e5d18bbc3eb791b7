#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

#include <cstdint>
#include <string>

class GameMallLayer;
class GameSalesItem;

namespace engine {
class ControlButton;
class ControlSlider;
class Label;
class Sprite;
} // namespace engine

// The buy dialog over the mall: one item on sale, a slider for the count from 1 to 10 with the
// total price, and Max, Confirm and Cancel. Confirm buys that count; a purchase rewrites the
// mall's currencies and closes the dialog, a refusal is told and leaves it open. The item cell's
// buy button opens it with the item's index and the mall. Main thread only.
class SalesItemDetail : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/ShangChengPart_05";
    static constexpr const char* kLayoutClass = "SalesItemDetail";
    static constexpr int kMaxCount = 10;

    static SalesItemDetail* create();

    // Set by the opener before the dialog enters.
    void setSalesItemIndex(int index) { m_SalesItemIndex = index; }
    void setMallLayer(GameMallLayer* mall);
    engine::ControlSlider* getSlider() const { return m_Slider; }

    // The slider's count, whole, with its total price.
    void valueChanged(engine::Ref* sender, unsigned int controlEvent);
    // Handlers; none plays a sound. Cancel closes the dialog (this lives on until the end of the
    // frame).
    void onMaxPressed(engine::Ref* sender, unsigned int controlEvent);
    void onConfirmPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);

    // The purchase's reason is toasted over the dialog and over the running scene; a purchase
    // made closes the dialog (this lives on until the end of the frame). An error shows its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the slider is made on the first entering, and every entering starts at 1.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    SalesItemDetail() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    GameSalesItem* salesItem() const;
    int chosenCount() const;
    void makeSlider();
    // The total price text of the count: coupon first, else shenbi, else empty.
    static std::string priceText(const GameSalesItem* item, int count);

    int m_SalesItemIndex = -1;
    // Held so a reply after the mall has gone never reaches it freed.
    engine::Retained<GameMallLayer> m_MallLayer;
    engine::Retained<engine::ControlSlider> m_Slider;

    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::ControlButton> m_Max;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Label> m_Price;
    engine::Retained<engine::ControlButton> m_Confirm;
    engine::Retained<engine::ControlButton> m_Cancel;
};

// Reads the dialog with a fresh loader registered under its class name.
class SalesItemDetailNodeLoader : public engine::CustomNodeLoader<SalesItemDetail, engine::LayerLoader> {
public:
    static SalesItemDetailNodeLoader* loader();
    // The dialog; null when the file does not read as one.
    static SalesItemDetail* load();
};
