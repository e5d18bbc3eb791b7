#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

#include <array>

class CUITableView;

namespace engine {
class ControlButton;
class Label;
class NineSliceSprite;
} // namespace engine

// The strength comparison: ten rows of two sample items in a table over the layout's frame,
// under the two sides' headers as laid out, with a confirm button that closes it. The arena
// result adds it as its child under a tag it also gives as the removal tag. Main thread only.
class StrengthCompareLayer : public SubLayer,
                             public engine::LayoutBound,
                             public engine::LayoutNodeLoadedListener,
                             public CUITableViewDelegate,
                             public CUITableViewDataSource,
                             public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShiLiDuiBi";
    static constexpr const char* kLayoutClass = "StrengthCompareLayer";
    static constexpr unsigned int kRows = 10;

    static StrengthCompareLayer* create();

    // The tag the opener added the panel under; 0 until it sets one.
    void setRemovalTag(int tag) { m_RemovalTag = tag; }
    int getRemovalTag() const { return m_RemovalTag; }

    // Plays the return sound and removes the parent's child with the removal tag (this lives on
    // until the end of the frame).
    void onSureButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // The table: ten rows of 500 x 200, items 2i and 2i + 1 in row i; a touch does nothing.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

    // The panel sends nothing; an arena index that reaches it and decodes opens the arena (this
    // goes), an error shows its box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering reloads the table and pops the panel up; leaving gives back the reply slot;
    // the confirm button and the table go one priority ahead.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The table over the frame, made once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    CUITableView* getTable() const { return m_Table; }

protected:
    StrengthCompareLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    int m_RemovalTag = 0;
    // Of the two players compared: the layout's m_Name1 and m_Name2, and so on.
    std::array<engine::Retained<engine::Label>, 2> m_Name;
    std::array<engine::Retained<engine::Label>, 2> m_Level;
    std::array<engine::Retained<engine::Label>, 2> m_Power;
    engine::Retained<engine::NineSliceSprite> m_BG;
    engine::Retained<engine::ControlButton> m_SureButton;
    engine::Retained<CUITableView> m_Table;
};

class StrengthCompareLayerLoader : public engine::CustomNodeLoader<StrengthCompareLayer, engine::LayerLoader> {
public:
    static StrengthCompareLayerLoader* loader();
    // The panel; null when the file does not read as one.
    static StrengthCompareLayer* load();
};
