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

#include <string>

class CUITableView;
class GiftDataManager;

namespace engine {
class ControlButton;
class NineSliceSprite;
} // namespace engine

// The player's gifts, one row each, as the more menu's gift list reply left them in the gift
// data: a gift ready to take is taken and the goods received are shown once the list has been
// asked again; one under way shows what it gives and how far the player is. A button opens the
// gift-code entry, return goes back to the more menu. The content of the game main scene and a
// screen of the first-level guide. Main thread only.
class GiftScene : public engine::Layer,
                  public engine::LayoutBound,
                  public CUITableViewDataSource,
                  public CUITableViewDelegate,
                  public PlayerGuideDelegate,
                  public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/LiBao.ccbi";
    static constexpr const char* kLayoutClass = "GiftScene";
    // What the request out asks for; it selects the reply's handling.
    enum PendingRequest : int { kReturn = 0, kTake = 1, kDetail = 2, kListAfterTake = 3 };

    static GiftScene* create();
    bool init() override;

    // Asks for the gift list again, as after a take.
    void sendGiftIndexRequest();
    CUITableView* getGiftTable() const { return m_GiftTable; }
    PendingRequest getPendingRequest() const { return m_PendingRequest; }

    // Handlers. The code button opens the gift-code entry over the screen; return asks for the
    // partner list, whose reply shows the more menu in this screen's place.
    void onCdkeyMenu(engine::Ref* sender);
    void onReturnItemPressed(engine::Ref* sender);

    // Table: a 436 x 103 row per gift. A touch takes a gift ready to take, or asks what one under
    // way gives; neither sends the gift's id.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Replies by the request out; a reply of another service is ignored. The return's reply
    // replaces this screen (it may be freed at the end of the frame). A take accepted keeps the
    // overlay and asks for the list on the next frame; that list, or a detail, opens the goods box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: touch off until the check on the next frame, which shows this screen's step of the
    // first-level guide (the next one, counted, or the saved one).
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);
    // True when the step is this screen's, and shown.
    bool checkPlayerGuideStep(int step);

    // Stage: the first entering builds the table; the screen is registered with the gift data
    // while on the stage, and leaving releases the list.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    GiftScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void makeGiftTable();
    void requestListAfterTake(float dt);
    // The goods-received box over the screen with the description's goods and the three titles.
    void showGoodsBox(const std::string& title, const std::string& title2, const std::string& title3);
    void toastErrorMessage();

    // The hub's, not owned.
    GiftDataManager* m_GiftData = nullptr;
    // A child of the screen once built.
    CUITableView* m_GiftTable = nullptr;
    PendingRequest m_PendingRequest = kReturn;

    engine::Retained<engine::NineSliceSprite> m_GiftContentBG;
    engine::Retained<engine::ControlButton> m_ButtonReturn;
};

// Reads the screen with a fresh loader registered under its class name.
class GiftSceneLoader : public engine::CustomNodeLoader<GiftScene, engine::LayerLoader> {
public:
    static GiftSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static GiftScene* load();
};
