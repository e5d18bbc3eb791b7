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
#include "engine/ui/WidgetKinds.h"

#include <string>

class CUITableView;
enum FriendEnum_FriendRequestType : int;

namespace engine {
class Layer;
} // namespace engine

// The recommended players, the game main scene's content: FriendData's recommendations listed
// from the bottom, a tapped row adds its player, add all adds every listed one, refresh fetches a
// fresh list (also by itself once the list runs empty), return goes back to the friend hub. Guide
// steps 27 and 28. Main thread only.
class FriendRecommend : public engine::Layer,
                        public engine::LayoutBound,
                        public CUITableViewDataSource,
                        public CUITableViewDelegate,
                        public PlayerGuideDelegate,
                        public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/Haoyou_02";
    static constexpr const char* kLayoutClass = "FriendRecommend";

    static FriendRecommend* create();

    CUITableView* getTableView() const { return m_Table; }

    // Handlers. Return asks for friend list page 1; its reply opens the hub.
    void onReturnPressed(engine::Ref* sender);
    void onAddAllButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRefreshButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    // The refresh on the frame after the list ran empty.
    void requestRefresh(float dt);

    // The list: rows of 460 x 100; a touched row adds its player.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Replies by the pending request; the list reply replaces this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    // Stage: the first entering builds the list; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FriendRecommend() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void handleAdded(const std::string& content);

    CUITableView* m_Table = nullptr;
    FriendEnum_FriendRequestType m_Pending = static_cast<FriendEnum_FriendRequestType>(0);

    engine::Retained<engine::ControlButton> m_AddAll;
    engine::Retained<engine::ControlButton> m_Refresh;
    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::Sprite> m_RightUp;
    engine::Retained<engine::Layer> m_ContentBG;
};

class FriendRecommendLoader : public engine::CustomNodeLoader<FriendRecommend, engine::LayerLoader> {
public:
    static FriendRecommendLoader* loader();
    static FriendRecommend* load();
};

// One recommended player's row: head, level, nick, combat power and the add mark.
class FriendRecommendItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/HaoYouPart_02";
    static constexpr const char* kLayoutClass = "FriendRecommendListItem";

    static FriendRecommendItem* create();

    // Fills the row from the recommendation at the index; nothing for an index without one.
    void updateTitleAtIndex(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FriendRecommendItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::NineSliceSprite> m_BackContent;
    engine::Retained<engine::ControlButton> m_Add;
    engine::Retained<engine::Label> m_AddedText;
};

class FriendRecommendItemNodeLoader : public engine::CustomNodeLoader<FriendRecommendItem> {
public:
    static FriendRecommendItemNodeLoader* loader();
    static FriendRecommendItem* load();
};
