#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class CUITableView;

namespace engine {
class Menu;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The practice partner picker: the partners that may practise, one row each with the value of
// the chosen practice type; a touched row becomes the selected partner. Sure asks for the
// strengthened mode's cost and opens the mode dialog; return and cancel go back to the practice
// places. The game main scene's content, shown by HeroPracticeSceneManager; its destruction lets
// the partner list go. Main thread only.
class HeroPracticeSelectPartner : public engine::Layer,
                                  public engine::LayoutBound,
                                  public CUITableViewDataSource,
                                  public CUITableViewDelegate,
                                  public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/DongFu_06";
    static constexpr const char* kLayoutClass = "HeroPracticeSelectPartner";

    static HeroPracticeSelectPartner* create();
    ~HeroPracticeSelectPartner() override;

    CUITableView* getHeroTable() const { return m_HeroTable; }

    // Table: one row of 456 x 105 per partner; a touch marks its row without moving the list.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Handlers. Return and cancel ask for the places again; sure asks for the mode's cost,
    // whether or not a partner is selected.
    void onReturnMenu(engine::Ref* sender);
    void onCancelButton(engine::Ref* sender, unsigned int controlEvent);
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);

    // Replies of the practice service; the places' success replaces this picker.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: no partner is selected on entering; the table is made on the first entry. Leaving
    // lets the picker's logic go and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeSelectPartner() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    enum PendingReply : int {
        kIndexReply = 0,
        kModeReply = 1,
    };

    void sendReturnRequest(const char* logLine);
    void onModeReply(const std::string& content);

    engine::Retained<engine::Sprite> m_RightUp;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    // A child of this picker once made.
    CUITableView* m_HeroTable = nullptr;
    int m_Pending = kIndexReply;
};

class HeroPracticeSelectPartnerLoader
    : public engine::CustomNodeLoader<HeroPracticeSelectPartner, engine::LayerLoader> {
public:
    static HeroPracticeSelectPartnerLoader* loader();
    // The picker; null when the file does not read as one.
    static HeroPracticeSelectPartner* load();
};
