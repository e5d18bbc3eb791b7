#pragma once

#include "Data/GameGoods.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"

#include <string>

class GoodsData;
class NewStoreLayer;

namespace engine {
class ControlButton;
class Label;
class Layer;
class NineSliceSprite;
} // namespace engine

// The details of one bag item that is neither equipment nor a hero card, from the bag data's
// goods-detail record (the last GetDetail reply): picture, name, kind, use level, description and
// recycle price laid out line by line in a background sized to them, with sell (the count dialog
// in recycle mode) and close. Opened by the bag's manager; main thread only.
class GoodsDetailsLayer : public SubLayer,
                          public engine::LayoutBound,
                          public engine::LayoutMemberAssigner {
public:
    static constexpr const char* kLayoutPath = "Part/CangKUPart_07";
    static constexpr const char* kLayoutClass = "GoodsDetailsLayer";
    static constexpr const char* kFontName = "helvetica";
    static constexpr float kFontSize = 18.0f;
    static constexpr float kDescriptionWidth = 340.0f;

    static GoodsDetailsLayer* create();
    bool init() override;

    // Input fields: the bag record the details were asked for and its row in the bag's current
    // tab, and the bag screen (not owned), all handed on to the count dialog.
    void setGoods(GameGoods* goods) { m_Goods = goods; }
    GameGoods* getGoods() const { return m_Goods; }
    int goodsIndex = -1;
    NewStoreLayer* storeLayer = nullptr;

    // The layout pass: every line under the last, from the start point down; the content height
    // is what the background then takes.
    void createDetailsWidget();
    void addLine();
    int getContentHeight() const { return m_ContentHeight; }
    engine::Layer* getContentLayer() const { return m_ContentLayer; }

    // Handlers: sell opens the count dialog for the record and closes the popup; close. Either
    // frees this at the end of the frame.
    void onDevidePressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender, unsigned int controlEvent);

    // Stage: laid out on entering. The popup sends nothing, so it never holds the reply slot.
    void onEnter() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The thirteen captions and kind names; any other property is refused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    GoodsDetailsLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A label of the popup's font in the content layer.
    engine::Label* addLabel(const std::string& text);
    // The kind's name after the kind caption; empty for equipment, hero cards and unknown kinds.
    const std::string& typeName(int goodsType) const;

    GoodsData* m_Data = nullptr;
    engine::Retained<GameGoods> m_Goods;
    int m_ContentHeight = 0;

    std::string m_LevelCaption;
    std::string m_GetCaption;
    std::string m_PriceCaption;
    std::string m_TypeCaption;
    std::string m_CouponWord;
    std::string m_DescriptionCaption;
    std::string m_TypeTool;
    std::string m_TypeDrug;
    std::string m_TypeBluePrint;
    std::string m_TypeMaterial;
    std::string m_TypeActivity;
    std::string m_TypeWidget;
    std::string m_TypeAttribute;

    engine::Size m_BackgroundSize;
    engine::Point m_Start;
    engine::Point m_Cursor;
    engine::Retained<engine::Layer> m_ContentLayer;

    engine::Retained<engine::Label> m_Title;
    engine::Retained<engine::NineSliceSprite> m_contentBG;
    engine::Retained<engine::ControlButton> m_Devide;
    engine::Retained<engine::ControlButton> m_Close;
};

// Reads the popup with a fresh loader registered under its class name.
class GoodsDetailsLayerLoader : public engine::CustomNodeLoader<GoodsDetailsLayer, engine::LayerLoader> {
public:
    static GoodsDetailsLayerLoader* loader();
    // The popup; null when the file does not read as one.
    static GoodsDetailsLayer* load();
};
