#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/scene/Layer.h"

#include <array>

class CUITableView;

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine

// The strip of the two channel icons atop the arena's and the duel's entry screens: channel 0 the
// duel, 1 the arena. A touched icon opens its channel's entry screen, the current one too. Each
// entry makes a corner ornament and a return menu to the hub that the host adds to itself. The
// host makes the bar when it is made and keeps it. Sends nothing; main thread only.
class ArenaTopView : public engine::Layer, public CUITableViewDelegate, public CUITableViewDataSource, public HttpDelegate {
public:
    static constexpr int kDuelChannel = 0;
    static constexpr int kArenaChannel = 1;
    static constexpr int kChannelCount = 2;

    static ArenaTopView* create();
    bool init() override;

    // Both icons drawn normal, then the channel's chosen; another value leaves both normal.
    void resetChannel(int channel);
    // The two channel icons in channel order.
    void initButtons();
    engine::MenuItemImage* getChannelIcon(int channel) const;
    CUITableView* getChannelTable() const { return m_ChannelTable; }

    // Places the bar atop the host with the channel chosen and adds it, then adds the corner
    // ornament and the return menu its entry made to the host itself.
    void showOn(engine::Node* host, int channel);
    // Whether a touch from `begin` to `end` is a swipe between the channels: released at y 565 or
    // below, and 50 points or more across.
    static bool isChannelSwipe(const engine::Point& begin, const engine::Point& end);

    // What the last entry made for the host to add to itself; null before the first entry.
    engine::Sprite* getCornerOrnament() const { return m_CornerOrnament; }
    engine::Menu* getReturnMenu() const { return m_ReturnMenu; }

    // The return button: back to the hub (the host goes).
    void onReturnPressed(engine::Ref* sender);

    // The channel table: one cell of 100 x 100 per channel; a touched cell opens its channel.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;

    // The bar asks nothing: whatever reaches it is ignored.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touch at priority 1 without swallowing; no touch is claimed.
    void registerWithTouchDispatcher() override;
    // Entering makes a fresh ornament and return menu; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

protected:
    ArenaTopView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    std::array<engine::Retained<engine::MenuItemImage>, kChannelCount> m_Icons;
    engine::Retained<CUITableView> m_ChannelTable;
    engine::Retained<engine::Sprite> m_CornerOrnament;
    engine::Retained<engine::Menu> m_ReturnMenu;
};
