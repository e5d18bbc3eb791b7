#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class EmBattleDataManager;
class EmBattleIndex;

namespace engine {
class Array;
} // namespace engine

// The formation screen, shown in the hub centre layer's place: the six places of the line-up
// with their attack order, names and locks, and the free heroes four to a page. The player drags
// hero cards between places and reserve slots; each drop on a target sends the whole line-up,
// and a refused change is rolled back. It edits the formation data's hero records in place.
// Guide type 1. Main thread only.
class EmBattleScene : public engine::Layer, public engine::LayoutBound, public HttpDelegate, public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BuZhen.ccbi";
    static constexpr const char* kLayoutClass = "EmBattleScene";
    static constexpr const char* kLockImage = "Texture/NEW/icon_Suo.png";
    static constexpr int kPlaceCount = 6;
    static constexpr int kSlotCount = 4;
    // The dragged card stands over every other.
    static constexpr int kDraggedZOrder = 300;

    static EmBattleScene* create();
    bool init() override;

    // Content: the cards of the heroes at their places and slots, the attack order of the
    // occupied places and the text under each place.
    void initHeroPos();
    void showShotOrder();
    void showEmBattleDesc();

    // Positions: of a place frame, a reserve slot frame, and a hero's card ((0, 0) without one).
    engine::Point getSelectPos(int place) const;
    engine::Point getUnSelectPos(int slot) const;
    engine::Point getHeroPos(int hero) const;
    int getPage() const { return m_Page; }

    // Handlers. The arrows page the reserve; return goes home through the hub frame.
    void onLeftMenu(engine::Ref* sender);
    void onRightMenu(engine::Ref* sender);
    void OnReturnMenu(engine::Ref* sender);

    // Touches: a card under the finger is dragged; a drop on a place or slot sends the line-up.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Replies: a change accepted keeps the cards where they are, a refused one rolls them back.
    // The return's line-up reply opens the more menu (this may be freed at the end of the frame).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: touches off until the check on the next frame.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    // Stage: entering lays the heroes out; leaving forgets the cards and empties the data.
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    EmBattleScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The strict hit test of a point on a target centred at the centre, sized as the first place.
    bool isOn(const engine::Point& point, const engine::Point& centre) const;
    EmBattleIndex* heroAt(int index) const;
    // A card of the hero's head picture at the point, which becomes its home.
    void addCard(EmBattleIndex* hero, const engine::Point& at);
    void checkHeroPos(const engine::Point& point);
    // Ends the drag at the point: a locked place's toast, a drop on a place or slot, or home.
    void endDrag(const engine::Point& start, const engine::Point& end);
    void dropOnPlace(EmBattleIndex* dragged, int place);
    void dropOnSlot(EmBattleIndex* dragged, int slot);
    // The card standing exactly at the point gives way to the dragged one.
    void checkSwap(EmBattleIndex* dragged, const engine::Point& target);
    void sendLineUp();
    void redrawReserve();
    int freeHeroCount() const;
    void rollBack(int hero, const engine::Point& revert);

    EmBattleDataManager* m_DataManager = nullptr;
    // The holder's hero records, edited in place.
    engine::Array* m_Heroes = nullptr;
    int m_SelectedHero = -1;
    int m_SwappedHero = -1;
    engine::Point m_SwappedRevertPosition;
    engine::Point m_DraggedRevertPosition;
    int m_Page = 1;
    bool m_RequestPending = false;
    bool m_DragCancelled = false;
    // The touch already ended at the edge of the area: its further moves and its end are not
    // a second drop.
    bool m_TouchHandled = false;
    bool m_Returning = false;

    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::MenuItemImage> m_OnLeftMenu;
    engine::Retained<engine::MenuItemImage> m_OnRightMenu;
    // The numbered rows of the layout, bound as m_SelectPosition1 to m_SelectPosition6 and so on.
    std::array<engine::Retained<engine::Sprite>, kPlaceCount> m_SelectPosition;
    std::array<engine::Retained<engine::Sprite>, kSlotCount> m_UnSelectPosition;
    std::array<engine::Retained<engine::Sprite>, kPlaceCount> m_AttackOrderBG;
    std::array<engine::Retained<engine::Label>, kPlaceCount> m_AttackOrder;
    std::array<engine::Retained<engine::Label>, kPlaceCount> m_PlaceDesc;
};

// Reads the formation screen with a fresh loader registered under its class name.
class EmBattleSceneLoader : public engine::CustomNodeLoader<EmBattleScene, engine::LayerLoader> {
public:
    static EmBattleSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static EmBattleScene* load();
};
