#pragma once

#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <string>

class HeroPartnerDataManager;
class HeroPartnerDrugPage;

namespace engine {
class Menu;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The drug screen: the strip of partner heads over one page per drug kind (force, trick,
// spell), which swipes step through without wrapping. One drug request at a time for the whole
// screen: every send sets the busy flag its pages share, every reply or error clears it. Opened
// by the partner screen's logic with the force list it received; its return item asks the
// partner list again and opens the partner screen on the same partner. Main thread only.
class HeroPartnerDrug : public engine::Layer,
                        public engine::LayoutBound,
                        public engine::LayoutNodeLoadedListener,
                        public CUITableViewDataSource,
                        public CUITableViewDelegate,
                        public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBan_04.ccbi";
    static constexpr const char* kLayoutClass = "HeroPartnerDrug";
    static constexpr const char* kLoadingText = "Loading......";
    // A swipe travels more than this, ending strictly inside the band between the two heights.
    static constexpr float kSwipeTravel = 50.0f;
    static constexpr float kSwipeBandLow = 82.0f;
    static constexpr float kSwipeBandHigh = 567.0f;

    static HeroPartnerDrug* create();
    bool init() override;

    // The kind whose page the next drug list feeds: Trick for 1, Spell for 2, else Force.
    void setSelectType(int type);
    int getSelectType() const { return m_SelectType; }
    void setSelectHero(int index) { m_SelectHero = index; }
    int getSelectHero() const { return m_SelectHero; }
    // Shared with the pages: a drug request of the screen or a page is in flight.
    bool getIsRequesting() const { return m_IsRequesting; }
    void setIsRequesting(bool requesting) { m_IsRequesting = requesting; }
    // The page of a HeroDrugEnum_HeroDrugType; null until first needed.
    HeroPartnerDrugPage* pageOf(int kind) const;
    CUITableView* getHeadTable() const { return m_PartnerTable; }

    // Hides every page that exists.
    void cleanScene();
    // Asks the drug list of `kind` for the partner at `partnerIndex`.
    void sendRequestDrugType(int partnerIndex, int kind);

    // The return item: the partner list, whose acceptance replaces this screen.
    void OnReturnMenu(engine::Ref* sender);

    // A drug list feeds the current kind's page and shows it; after the return item every reply
    // is read as the partner list. An error shows its text in a message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touches: claimed inside the screen at priority 0, never swallowed; a swipe steps the kind.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Head strip.
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage. Entering builds the strip once; leaving releases the partner list unless the
    // return item was pressed.
    void onEnter() override;
    void onExit() override;

    // Layout binding; once loaded the force page exists, hidden.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    HeroPartnerDrug() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The page of `kind`, loaded, placed, given the partner and hidden when it did not exist.
    HeroPartnerDrugPage* buildPage(int kind);
    // The page of `kind`, built when missing, on the selected partner.
    void pageForSelection(int kind);
    void goToKind(int kind);
    void readPartnerList(const ResponseHeader& header, const std::string& content);
    void readDrugList(const ResponseHeader& header, const std::string& content);
    void showArrowsFor(int kind);
    // The hub on the next frame, for a selection the list no longer has.
    void leaveForMainScene();
    void showGameMainScene(float dt);

    engine::Retained<engine::Sprite> m_SelectLeft;
    engine::Retained<engine::Sprite> m_SelectRight;
    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::Menu> m_TReturnMenu;
    engine::Retained<engine::NineSliceSprite> m_ShowHeadTar;
    CUITableView* m_PartnerTable = nullptr;
    // Force, trick and spell pages by kind; children of the screen.
    HeroPartnerDrugPage* m_Pages[3] = {nullptr, nullptr, nullptr};
    HeroPartnerDataManager* m_PartnerData = nullptr;
    int m_SelectHero = 0;
    // HeroDrugEnum_HeroDrugType values: the kind lists feed, and the kind the next swipe steps from.
    int m_SelectType = 0;
    int m_SwipeType = 0;
    bool m_IsRequesting = false;
    bool m_IsReturning = false;
};

// Reads the drug screen with a fresh loader registered under its class name.
class HeroPartnerDrugLoader : public engine::CustomNodeLoader<HeroPartnerDrug, engine::LayerLoader> {
public:
    static HeroPartnerDrugLoader* loader();
    // The screen; null when the file does not read as one.
    static HeroPartnerDrug* load();
};
