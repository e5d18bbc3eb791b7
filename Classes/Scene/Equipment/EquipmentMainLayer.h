#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class CUITableView;
class EquipmentData;

namespace engine {
class MenuItemImage;
} // namespace engine

// The equipment list, the game main scene's content: the holder's list, one row per item, asking
// for the next page when pulled past its end; its inherit button opens the inheritance screen
// once the server has answered. It shows whatever page 1 its opener has loaded and asks nothing on
// opening. Shown by the navigator; main thread only.
class EquipmentMainLayer : public engine::Layer,
                           public engine::LayoutBound,
                           public CUITableViewDataSource,
                           public CUITableViewDelegate,
                           public HttpDelegate,
                           public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBei_01";
    static constexpr const char* kLayoutClass = "EquipmentMainLayer";
    static constexpr float kRowWidth = 456.0f;
    static constexpr float kRowHeight = 100.0f;
    // The equipment guide and the list's two steps of it.
    static constexpr int kEquipmentGuide = 10;

    // The awaited reply.
    enum PendingKind : int { kNoRequest = 0, kEnhanceIndex = 2, kNextPage = 3, kInheriteIndex = 5 };

    static EquipmentMainLayer* create();
    bool init() override;

    CUITableView* getList() const { return m_List; }
    bool isPageLoading() const { return m_PageLoading; }

    // Handlers. Inherit asks for the inheritance index; "in" only says the function is not open;
    // return leads back to the hub.
    void onInheritePressed(engine::Ref* sender);
    void onInPressed(engine::Ref* sender);
    void onReturnPressed(engine::Ref* sender);

    // List: one 456 x 100 row per record of the holder; a touched row asks for its item's enhance
    // steps; a pull past the end asks for the next NORMAL page unless one is out or the list is
    // complete.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies by the awaited kind, each for its own command only; the enhance steps and the
    // inheritance index open their screens in this one's place on a Success, else the server's
    // text is toasted. A failed page, another command's reply or a transport error lets the
    // list ask again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: touch off until the check on the next frame, which masks the inherit button on the
    // equipment guide's steps 2 and 12.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: the list is made on the first entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    EquipmentMainLayer() = default;
    template <class T, class... Args> friend T* engine::createAutoreleased(Args&&... args);

private:
    void makeList();
    void handlePageReply(const std::string& content);
    void handleEnhanceIndexReply(const std::string& content);
    void handleInheriteIndexReply(const std::string& content);

    engine::Retained<engine::Layer> m_ContentBG;
    engine::Retained<engine::MenuItemImage> m_Inherite;
    engine::Retained<engine::MenuItemImage> m_Return;
    CUITableView* m_List = nullptr;
    EquipmentData* m_Data = nullptr;
    PendingKind m_Pending = kNoRequest;
    bool m_PageLoading = true;
};

class EquipmentMainLayerLoader : public engine::CustomNodeLoader<EquipmentMainLayer, engine::LayerLoader> {
public:
    static EquipmentMainLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static EquipmentMainLayer* load();
};
