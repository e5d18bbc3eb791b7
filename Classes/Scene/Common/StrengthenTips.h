#pragma once

#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

#include <array>
#include <string>
#include <vector>

class CUITableView;

namespace engine {
class Array;
class ControlButton;
class Menu;
class MenuItemImage;
} // namespace engine

// The get-stronger box shown after a lost fight: a row of shortcuts, chosen by the player's
// level when the box enters, to the screens that strengthen the party. A shortcut asks for its
// screen's data and opens the screen on an accepted reply (recruiting opens the tavern at once).
// Opened by the tips dialog manager; read from its layout file (kLayoutPath). Main thread only.
class StrengthenTips : public SubLayer,
                       public engine::LayoutBound,
                       public CUITableViewDataSource,
                       public CUITableViewDelegate,
                       public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/WoYaoQiangLi.ccbi";
    static constexpr const char* kLayoutClass = "StrengthenTips";

    // The shortcuts, by their index.
    enum Shortcut { kTrain = 0, kStrength = 1, kGodsHead = 2, kEmbattle = 3, kRecruit = 4, kRealm = 5 };

    static StrengthenTips* create();

    // Fills the shortcut lists for the player's level, left to right.
    void setTipsIndexByLevel();
    const std::vector<int>& getTipsIndexes() const { return m_tipsIndexes; }
    engine::Array* getTipsIcons() const { return m_tipsIcons; }
    int getTipsCount() const { return m_tipsCount; }
    CUITableView* getTipsTable() const { return m_tipsTable; }

    // Handlers. Confirm and close remove the box (this is freed at the end of the frame); the
    // layout's own shortcut buttons, hidden while the box is shown, do what their shortcut does.
    void onConfirmPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);
    void onTrainPressed(engine::Ref* sender, unsigned int controlEvent);
    void onStrengthPressed(engine::Ref* sender, unsigned int controlEvent);
    void onGodsHeadPressed(engine::Ref* sender, unsigned int controlEvent);
    void onEmbattlePressed(engine::Ref* sender, unsigned int controlEvent);
    void onRecruitPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies: an accepted one opens the shortcut's screen, which closes this box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Table
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    // Runs the shortcut of the cell; it may replace the screen, which closes this box.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;
    void scrollViewDidZoom(CUIScrollView* view) override;

    // Stage: entering hides the layout's shortcut buttons and rebuilds the lists; leaving
    // releases them.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    StrengthenTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Plays the touch sound and runs the shortcut: opens the tavern, or asks for the screen's
    // data with the loading overlay (its text is not shown).
    void runShortcut(int index, const char* loadingText);
    // The layout's own shortcut buttons, by shortcut index.
    std::array<engine::ControlButton*, 5> shortcutButtons() const;

    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseMenuItem;
    engine::Retained<engine::ControlButton> m_Confirm;
    engine::Retained<engine::ControlButton> m_Train;
    engine::Retained<engine::ControlButton> m_Strength;
    engine::Retained<engine::ControlButton> m_GodsHead;
    engine::Retained<engine::ControlButton> m_Embattle;
    engine::Retained<engine::ControlButton> m_Recruit;
    // The icons of the shortcuts shown and their indexes, position by position.
    engine::Retained<engine::Array> m_tipsIcons;
    std::vector<int> m_tipsIndexes;
    int m_tipsCount = 0;
    // A child of the box once made.
    CUITableView* m_tipsTable = nullptr;
    // The command of the request sent last; 0 before any.
    int m_pendingCommand = 0;
};

// Reads the get-stronger box with a fresh loader registered under its class name.
class StrengthenTipsLoader : public engine::CustomNodeLoader<StrengthenTips, engine::LayerLoader> {
public:
    static StrengthenTipsLoader* loader();
    // The box; null when the file does not read as one.
    static StrengthenTips* load();
};
