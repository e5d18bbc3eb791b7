#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CUITableView;
class EquipmentData;

namespace engine {
class Layer;
} // namespace engine

// The inheritance pick list, the game main scene's content: the sources or the targets the
// server offers, page by page, one of which the player marks and confirms. Confirming a source
// keeps it and asks for the inheritance index; confirming a target asks the server to select it;
// cancel and return ask for the index; every answer reopens the inheritance screen. Built by the
// inheritance screen with the first page in the holder; main thread only.
class EquipmentSelectLayer : public engine::Layer,
                             public engine::LayoutBound,
                             public engine::LayoutMemberAssigner,
                             public CUITableViewDataSource,
                             public CUITableViewDelegate,
                             public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBei_10";
    static constexpr const char* kLayoutClass = "EquipmentSelectLayer";
    static constexpr float kRowWidth = 456.0f;
    static constexpr float kRowHeight = 100.0f;
    static constexpr const char* kNothingChosen = "尚未选择装备";

    // Which side of the inheritance the list offers.
    enum PickSide : int { kSourceSide = 0, kTargetSide = 1 };
    // The awaited reply.
    enum PendingCode : int { kNoRequest = 0, kSelectTarget = 1, kNextPage = 2, kIndex = 3 };

    static EquipmentSelectLayer* create();
    bool init() override;

    // Set by the inheritance screen before the list is shown.
    void setPickSide(PickSide side) { m_PickSide = side; }
    PickSide getPickSide() const { return m_PickSide; }
    // The index in the holder's list of the chosen entry, -1 for none.
    int getChosenIndex() const { return m_ChosenIndex; }
    CUITableView* getList() const { return m_List; }

    // Handlers. Confirm needs a chosen entry; cancel and return change no choice.
    void onReturnPressed(engine::Ref* sender);
    void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);
    void onConfirmPressed(engine::Ref* sender, unsigned int controlEvent);

    // List: one 456 x 100 row per entry; a touch marks or unmarks its entry, an entry with a
    // reason is only explained; a pull past the end asks for the next page of the side.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies by the awaited code, each for its own command only; the index and select replies
    // replace this screen. A failed page, another command's reply or a transport error lets the
    // list ask again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the list is made on the first entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The four count and level texts of the file are accepted (nothing shows them); any other
    // property is refused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    EquipmentSelectLayer() = default;
    template <class T, class... Args> friend T* engine::createAutoreleased(Args&&... args);

private:
    void makeList();
    void sendIndexRequest();
    void handlePageReply(const std::string& content);
    void handleIndexReply(const std::string& content);
    void handleSelectTargetReply(const std::string& content);

    engine::Retained<engine::Layer> m_ContentBG;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::ControlButton> m_Cancel;
    engine::Retained<engine::ControlButton> m_Confirm;
    engine::Retained<engine::Sprite> m_RightUp;
    CUITableView* m_List = nullptr;
    EquipmentData* m_Data = nullptr;
    PickSide m_PickSide = kSourceSide;
    int m_ChosenIndex = -1;
    int m_MarkedRow = -1;
    bool m_Busy = true;
    PendingCode m_Pending = kNoRequest;
};

class EquipmentSelectLayerLoader : public engine::CustomNodeLoader<EquipmentSelectLayer, engine::LayerLoader> {
public:
    static EquipmentSelectLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static EquipmentSelectLayer* load();
};
