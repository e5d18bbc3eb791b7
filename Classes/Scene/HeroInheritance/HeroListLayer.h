#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/ui/Control.h"
#include "engine/scene/Layer.h"

class CUITableView;
class HeroInheritanceData;
class HeroInheritanceItem;

namespace engine {
class ControlButton;
class Menu;
} // namespace engine

// The inheritance receiver picker: the inheritance data's hero rows in a table, one of which
// the player marks and confirms with Sure (the server decides on the choice), clears with
// Cancel, or leaves by the return item. Built in code the first time it enters the stage; the
// game main scene's content, shown by HeroInheritManager. Main thread only.
class HeroListLayer : public engine::Layer,
                      public CUITableViewDelegate,
                      public CUITableViewDataSource,
                      public HttpDelegate {
public:
    static constexpr float kRowWidth = 456.0f;
    static constexpr float kRowHeight = 100.0f;
    static constexpr int kButtonPriority = -130;

    // A picker bound to the inheritance data.
    static HeroListLayer* create();

    // Sends the receiver choice of the hero to the server, under the loading overlay.
    void sendSelectRequest(const char* heroId);
    // The one-button message box with the text (an empty box for null).
    void showTips(const char* text);

    // Widgets, for tests: null before the first entry.
    CUITableView* getTableView() const { return m_TableView; }
    engine::ControlButton* getSureButton() const { return m_SureButton; }
    engine::ControlButton* getCancelButton() const { return m_CancelButton; }
    engine::Menu* getReturnMenu() const { return m_ReturnMenu; }
    HeroInheritanceItem* getSelectedItem() const { return m_SelectedItem; }

    // Table: one 456 x 100 row per hero row of the inheritance data. A touched row is chosen
    // (touching the giver's row first clears the choice); an already inherited one is sent at once.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Handlers. Sure sends only a chosen row; return reopens the inheritance screen (this picker
    // is then freed at the end of the frame).
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnPressed(engine::Ref* sender);

    // The choice's reply: accepted, the inheritance screen replaces this picker; refused, the
    // reason is toasted and the rows reloaded. An error shows the message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: no row is chosen on entering; the widgets are built on the first entry, the rows
    // reloaded on later ones. Leaving gives back the reply slot and the manager forgets it.
    void onEnter() override;
    void onExit() override;

protected:
    HeroListLayer();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void buildWidgets();
    engine::ControlButton* makeButton(const char* titleKey, engine::ControlSelector handler);
    // Unmarks the chosen row.
    void clearSelection();

    HeroInheritanceData* m_Data;
    // A child of this picker once made.
    CUITableView* m_TableView = nullptr;
    engine::ControlButton* m_SureButton = nullptr;
    engine::ControlButton* m_CancelButton = nullptr;
    engine::Menu* m_ReturnMenu = nullptr;
    // Held, as the table may recycle or drop its row meanwhile.
    engine::Retained<HeroInheritanceItem> m_SelectedItem;
};
