#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

#include <string>

class VIPLayer;
class VipExitInfo;
class VipInfo;
class VipListExtItem;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One row of the VIP screen: a level's title, picture, gift box and button, with its extension
// (the level's gifts, benefit text and level-gift button) hanging below while it is the expanded
// row. The button draws the daily gift, or leads to the recharge list for a level above the
// player's. Made anew for each cell the list asks for and filled once. Main thread only.
class VipListItem : public engine::Node,
                    public engine::LayoutBound,
                    public engine::LayoutNodeLoadedListener,
                    public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/ShangChengPart_03";
    static constexpr const char* kLayoutClass = "VipListItem";
    // What the gift request out asks for.
    enum PendingRequest : int { kNoRequest = 0, kDailyGift = 1, kLevelGift = 2 };

    static VipListItem* create();

    // Filling: the screen the row reports to, then the level once.
    void setVipSceneLayer(VIPLayer* screen) { m_VipSceneLayer = screen; }
    void updateItemInfo(VipInfo* info, int index, bool expanded);
    // The button's look by the level's state and the row's level against the player's; it stays
    // enabled whatever it shows, for the press decides.
    void changeButtonStatue(int state, int rowLevel, int playerLevel, engine::ControlButton* button);
    // Hides the gift box when the level's first gift cannot be drawn.
    void changeBoxImage(VipInfo* info, engine::ControlButton* box);

    const std::string& getVipId() const { return m_VipItemId; }
    int getItemIndex() const { return m_ItemIndex; }
    VipListExtItem* getExtension() const { return m_Extension; }
    bool isRechargeAsked() const { return m_RechargeAsked; }

    // Handlers, both on touch-down. The row button: the recharge list, the reason, or the daily
    // gift; the extension's button: the reason or the level gift.
    void onButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onButtonPressed2(engine::Ref* sender, unsigned int controlEvent);

    // Replies: the recharge list opens (replacing the scene); a drawn gift redraws the list, which
    // may free this row inside the call. An error toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: leaving gives back the reply slot.
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Hangs the extension below the row and lifts the button above the list.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    VipListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void onGiftReply(const ResponseHeader& header, const std::string& content);
    void toastOverScreen(const std::string& text);

    // Borrowed: the screen holds the list that holds this row.
    VIPLayer* m_VipSceneLayer = nullptr;
    engine::Retained<engine::Sprite> m_HeroHead;
    engine::Retained<engine::Label> mTitle;
    engine::Retained<engine::ControlButton> mButton;
    engine::Retained<engine::ControlButton> m_BoxImage;
    // A child of this row.
    VipListExtItem* m_Extension = nullptr;
    // Borrowed from the screen's level record.
    VipExitInfo* m_FirstGift = nullptr;
    std::string m_VipItemId;
    std::string m_RowReason;
    std::string m_GiftReason;
    int m_ItemIndex = -1;
    int m_VipLevel = 0;
    PendingRequest m_PendingRequest = kNoRequest;
    // Set while this row's charge-list request is out.
    bool m_RechargeAsked = false;
};

class VipListItemNodeLoader : public engine::CustomNodeLoader<VipListItem, engine::NodeLoader> {
public:
    static VipListItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static VipListItem* load();
};
