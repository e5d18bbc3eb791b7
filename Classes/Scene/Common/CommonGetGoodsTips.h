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

#include <array>
#include <string>

class CUITableView;

namespace engine {
class Array;
} // namespace engine

// The goods-received box: up to three title lines over a scrolling list of goods, one row each
// (picture, name, count, description), with a confirm button and a close item. The screen that
// received the goods fills it (addGoods, optionally setTile, then showGetGoodsTips) and adds it
// through the navigator. Shows the first-level guide's pointer on its confirm button at step 40.
// Read from its layout file (kLayoutPath); main thread only.
class CommonGetGoodsTips : public SubLayer,
                           public engine::LayoutBound,
                           public engine::LayoutNodeLoadedListener,
                           public CUITableViewDataSource,
                           public CUITableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoDeWuPinTiShi.ccbi";
    static constexpr const char* kLayoutClass = "CommonGetGoodsTips";
    // The guide step whose pointer the box shows.
    static constexpr int kGuideStep = 40;

    static CommonGetGoodsTips* create();

    // Filling, in the order rows are to appear; titles before showGetGoodsTips, which builds the
    // list once from the goods added so far.
    void addGoods(std::string description, std::string name, int imageId, int count);
    // An empty text leaves its line; a second and a third title each take 20 points off the
    // list area, the third also moves it 20 up.
    void setTile(std::string title, std::string title2, std::string title3);
    void showGetGoodsTips();
    CUITableView* getGoodsTable() const { return m_goodsTable; }

    // Handlers: both close the box (this is freed at the end of the frame).
    void onCloseMenu(engine::Ref* sender);
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);

    // Guide: touches off until the step check on the next frame.
    void checkPlayerGuideInTheFuture();
    void checkPlayerGuide(float dt);
    // Shows the pointer for the step; true when it did.
    bool checkPlayerGuideStep(int step);

    // Table
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;
    void scrollViewDidZoom(CUIScrollView* view) override;

    // Stage: leaving empties the goods list.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding: the second and third titles are emptied once the file is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CommonGetGoodsTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // m_Title, m_Title2 and m_Title3: the title and the two lines a caller may add under it.
    std::array<engine::Retained<engine::Label>, 3> m_Titles;
    engine::Retained<engine::ColorLayer> m_ContentBG;
    engine::Retained<engine::Menu> m_CloseMenu;
    // The retained CommonGoods, in row order; made by the first addGoods.
    engine::Retained<engine::Array> m_goodsList;
    engine::Retained<engine::NineSliceSprite> m_Content;
    engine::Retained<engine::ControlButton> m_OnSureButton;
    // A child of the box once built.
    CUITableView* m_goodsTable = nullptr;
};

// Reads the goods-received box with a fresh loader registered under its class name.
class CommonGetGoodsTipsLoader : public engine::CustomNodeLoader<CommonGetGoodsTips, engine::LayerLoader> {
public:
    static CommonGetGoodsTipsLoader* loader();
    // The box; null when the file does not read as one.
    static CommonGetGoodsTips* load();
};
