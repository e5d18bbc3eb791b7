#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <string>

struct HeroInfoMsgSpriteObj;
class HeroInfoSceneBLL;
class HeroPartnerDataManager;
class HeroPartnerEquitment;
struct HeroInfoMsgLabelObj;
struct HeroInfoMsgScale9SpriteObj;

// The detail page of the hero-info viewer: the viewed player's selected hero in a strip of
// pictures that a swipe turns to the previous or next hero, his values and experience bar, and
// six equipment places whose worn items open the read-only detail pop-up once the server sent
// their details. It changes nothing of the viewed player's. A child of the viewer, made anew by
// HeroInfoSceneManager whenever the page is shown; the viewer's logic half draws it. Main thread
// only.
class HeroInfoMsg : public engine::Layer,
                    public engine::LayoutBound,
                    public engine::LayoutMemberAssigner,
                    public engine::LayoutNodeLoadedListener,
                    public CUITableViewDataSource,
                    public CUITableViewDelegate,
                    public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ChaKanJueSeXinXi_03.ccbi";
    // The file records the page under this name, not the class's own.
    static constexpr const char* kLayoutClass = "HeroInfoMessage";

    static HeroInfoMsg* create();
    bool init() override;

    // Shows hero `index`: its picture, its worn items on the empty places, its values and bar.
    void updateHeroHead(int index);
    // The read-only detail pop-up for the item at `wornIndex` of the selected hero's worn list.
    HeroPartnerEquitment* createHeroPartnerEquitmentByType(int wornIndex);
    // The pop-up of the last tap on a worn item while its details are awaited, or null.
    HeroPartnerEquitment* getEquipPopup() const { return m_EquipPopup; }
    CUITableView* getImageTable() const { return m_ImageTable; }

    // Touches: every touch inside the page is claimed at priority 0 and never swallowed, so the
    // picture strip moves under the same finger. One that began on the picture is a swipe; any
    // other is a tap on a place, which asks for the detail of the item the place shows.
    bool isTouchInside(const engine::Touch* touch) const;
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The picture strip: one picture a hero, each the picture area's size.
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;

    // An item's detail fills the awaited pop-up and shows it; another command's reply is dropped.
    // A transport error toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering builds the strip once and shows the selected hero; leaving gives back the
    // reply slot, so a late reply reaches nobody.
    void onEnter() override;
    void onExit() override;

    // Layout binding: labels, bars and places into their holders; custom properties are accepted
    // and ignored. Loading keeps the places' empty look.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    HeroInfoMsg() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A swipe that ended at `end`: the previous or next hero, or back to the one shown.
    void checkMoveHero(const engine::Point& end);
    // Asks for the detail of the item place 1 to 6 shows; nothing for an empty place.
    void touchEquipSendRequest(int place);
    void showPictureOf(int index);
    float pictureWidth() const;

    engine::Retained<HeroInfoMsgSpriteObj> m_SpriteObj;
    engine::Retained<HeroInfoMsgLabelObj> m_LabelObj;
    engine::Retained<HeroInfoMsgScale9SpriteObj> m_Scale9Obj;
    engine::Point m_TouchStart;
    engine::Point m_DragStart;
    engine::Retained<HeroPartnerEquitment> m_EquipPopup;
    CUITableView* m_ImageTable = nullptr;
    HeroPartnerDataManager* m_PartnerData = nullptr;
    engine::Retained<HeroInfoSceneBLL> m_Logic;
    bool m_Dragging = false;
};

// Reads the detail page with a fresh loader registered under the name its file records.
class HeroInfoMsgLoader : public engine::CustomNodeLoader<HeroInfoMsg, engine::LayerLoader> {
public:
    static HeroInfoMsgLoader* loader();
    // The page; null when the file does not read as one.
    static HeroInfoMsg* load();
};
