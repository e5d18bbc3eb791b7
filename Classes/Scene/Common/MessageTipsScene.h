#pragma once

#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

class CUITableView;

// The description box: a title over one block of text of any length, wrapped by a single label
// that is the only row of a table, so a long text scrolls. The asking screen fills it
// (updateMessageTips) and adds it through the navigator; both buttons close it. Read from its
// layout file (kLayoutPath); main thread only.
class MessageTipsScene : public SubLayer,
                         public engine::LayoutBound,
                         public engine::LayoutNodeLoadedListener,
                         public CUITableViewDataSource,
                         public CUITableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoDongShuoMing.ccbi";
    static constexpr const char* kLayoutClass = "MessageTipsScene";

    static MessageTipsScene* create();

    // Both texts, or nothing changes but the refresh of the row.
    void updateMessageTips(const char* title, const char* text);
    CUITableView* getTextTable() const { return m_textTable; }
    engine::Label* getTextLabel() const { return m_textLabel; }

    // Handlers: both close the box (this is freed at the end of the frame).
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);
    void onCloseMenu(engine::Ref* sender);

    // Table: one row of the text label's size.
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;
    void scrollViewDidZoom(CUIScrollView* view) override;

    // Stage
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding: the table and the label are made once the file is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MessageTipsScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_textLabel;
    engine::Retained<engine::Label> m_TitleName;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::ControlButton> m_OnSureButton;
    // A child of the box once built.
    CUITableView* m_textTable = nullptr;
};

// Reads the description box with a fresh loader registered under its class name.
class MessageTipsSceneLoader : public engine::CustomNodeLoader<MessageTipsScene, engine::LayerLoader> {
public:
    static MessageTipsSceneLoader* loader();
    // The box; null when the file does not read as one.
    static MessageTipsScene* load();
};
