#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
class MallData;

namespace engine {
class Menu;
class MenuItemImage;
} // namespace engine

// The recharge list, a whole scene of its own: the offers MallData holds, three to a row, each
// handing itself to the channel's payment screen; the first-recharge banner while the charge list
// says so. While any list lives the player record's outside-recharge mark is clear, which tells a
// channel login to refresh the session instead of logging in again. Return asks for the player's
// role and goes to the hub; the mall button reopens the mall. Main thread only.
class ChargeLayer : public engine::Layer,
                    public engine::LayoutBound,
                    public CUITableViewDataSource,
                    public CUITableViewDelegate,
                    public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShangCheng_02";
    static constexpr const char* kLayoutClass = "ChargeLayer";
    static constexpr int kOffersPerRow = 3;
    // What the request out asks for.
    enum PendingRequest : int { kNoRequest = 0, kShopList = 1, kRoleInfo = 2 };

    static ChargeLayer* create();
    bool init() override;
    ~ChargeLayer() override;

    // The queued reply-header tips (a VIP upgrade after a payment) play on the next frame.
    void checkVIPInTheFuture();
    void checkVIP(float dt);

    CUITableView* getOfferTable() const { return m_OfferTable; }
    PendingRequest getPendingRequest() const { return m_PendingRequest; }
    // The lists alive now: a new list is made before the one it replaces goes.
    static int liveListCount() { return s_liveLists; }

    // Handlers. Return asks for the player's role, the mall button for the mall's first page;
    // their replies replace this scene.
    void onReturnPressed(engine::Ref* sender);
    void onMallPressed(engine::Ref* sender, unsigned int controlEvent);

    // The offer table: ceil(offers / 3) rows of up to three offers.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

    // Replies by the request out; an error shows its text in a message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the first entering builds the table; every entering adds the banner when due.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ChargeLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    static void countList(int change);

    static int s_liveLists;
    MallData* m_Mall = nullptr;
    CUITableView* m_OfferTable = nullptr;
    PendingRequest m_PendingRequest = kNoRequest;
    bool m_Counted = false;

    engine::Retained<engine::Layer> mListBg;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_Return;
};

class ChargeLayerLoader : public engine::CustomNodeLoader<ChargeLayer, engine::LayerLoader> {
public:
    static ChargeLayerLoader* loader();
    // The list; null when the file does not read as one.
    static ChargeLayer* load();
};

// The first-recharge banner over the recharge list: what its file lays out, nothing more.
class ChargeLayerPart : public engine::Layer {
public:
    static constexpr const char* kLayoutPath = "Part/ShangChengPart_06";
    static constexpr const char* kLayoutClass = "ChargeLayerPart";

    static ChargeLayerPart* create();

protected:
    ChargeLayerPart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

class ChargeLayerPartLoader : public engine::CustomNodeLoader<ChargeLayerPart, engine::LayerLoader> {
public:
    static ChargeLayerPartLoader* loader();
    // The banner; null when the file does not read as one.
    static ChargeLayerPart* load();
};
