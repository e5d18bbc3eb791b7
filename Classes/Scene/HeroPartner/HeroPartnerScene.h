#pragma once

#include "Business/HeroPartnerBLL/HeroPartnerSceneBLL.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/HeroPartner/RecordAttribute.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <string>

class HeroPartner;
class HeroPartnerDataManager;
class HeroPartnerEquitment;
class HeroPartnerInEquitment;
struct HeroPartnerSceneProObj;

// The partner screen: the strip of partner heads, the picture strip that a swipe turns to the
// next or previous partner, the selected partner's texts, experience bar and six equipment
// places, and the buttons that lead to dismissal, drugs, training, the attribute page and
// inheritance. It reads the
// partner list the holder already has; each button's reply goes to its logic half. Shown as the
// game main scene's content by the navigator, a fresh one each time. Main thread only.
class HeroPartnerScene : public engine::Layer,
                         public engine::LayoutBound,
                         public engine::LayoutMemberAssigner,
                         public engine::LayoutNodeLoadedListener,
                         public CUITableViewDataSource,
                         public CUITableViewDelegate,
                         public HttpDelegate,
                         public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBan_01.ccbi";
    static constexpr const char* kLayoutClass = "PartnerScene";
    static constexpr const char* kOwnRoleCannotLeave = "主角不能离队";

    static HeroPartnerScene* create();
    bool init() override;

    // Selection, set before the screen enters the stage.
    void setSelectHero(int index) { m_SelectHero = index; }
    int getSelectHero() const { return m_SelectHero; }
    // The selected partner's id; empty outside the list.
    std::string getCurrentHeroId() const;
    int getCurrentEquipType() const { return m_RecordAttribute.getEquipType(); }
    // Selects partner `index` (nothing outside the list): strips, texts and places follow.
    void updateHeroHead(int index);
    // The six places for the selected partner's worn items.
    void updateShowEquit();
    float getHeroHeight() const { return m_HeroHeight; }
    HERO_SELECT_TYPE getRequestType() const { return m_RequestType; }
    CUITableView* getHeadTable() const { return m_HeadTable; }
    CUITableView* getImageTable() const { return m_ImageTable; }

    // Handlers. The return item goes home; the others play the touch sound first.
    void onReturnMenu(engine::Ref* sender);
    // The dismissal dialog over the screen; it sends the dismissal itself.
    void onExitPressed(engine::Ref* sender, unsigned int controlEvent);
    // The force drug list, without the loading overlay; its reply opens the drug screen.
    void onDrugPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCulturePressed(engine::Ref* sender, unsigned int controlEvent);
    void onHeroMessageButton(engine::Ref* sender, unsigned int controlEvent);
    // The inheritance index for the shown partner, asked on the next frame; its reply opens the
    // inheritance screen or toasts the server's reason.
    void onNotOpenButton(engine::Ref* sender, unsigned int controlEvent);
    void sendInheritRequest(float dt);
    // The confirm box's dismissal: the own role cannot leave (a toast says so).
    void sendHeroExitRequest();
    // A tap on equipment place 1 to 6: the item the place shows gets a detail pop-up and its
    // detail is asked for; an empty place makes a chooser and asks what could go there (its
    // type; place 3 asks for HAND). Nothing outside the partner list.
    void touchEquipSendRequest(int place);
    HeroPartnerEquitment* getEquipPopup() const { return m_EquipPopup; }
    HeroPartnerInEquitment* getInEquitment() const { return m_InEquitment; }

    // Replies go to the logic half, which may replace this screen; a transport error shows its
    // text in a message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touches: claimed inside the screen at the layer's priority 0, never swallowed, so the
    // strips see them too. A touch that began on the picture is a swipe; any other is a tap on a
    // place.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // The equipment place (1 to 6) whose tap box holds the point, tried in order; 0 for none.
    int equipPlaceAt(const engine::Point& point) const;

    // Strips: one head and one picture page per partner.
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Guide: touch off until the check runs on the next frame.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage. Entering builds the strips once and shows the selection; leaving releases the
    // partner list unless the reply awaited opens a screen that reads it, and forgets this screen.
    void onEnter() override;
    void onExit() override;

    // Layout binding: HeroWidth and HeroHeight; the screen's other properties are refused.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    // Keeps the places' empty pictures.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    HeroPartnerScene() = default;
    ~HeroPartnerScene() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A swipe that ended at `end`: the previous or next partner, or back to the one shown.
    void checkMoveHero(const engine::Point& end);
    float pictureWidth() const;
    void showPictureOf(int index);
    HeroPartner* selectedPartner() const;
    // Asks for the player's own list in place of another player's that the viewer left behind.
    void reloadOwnPartners();
    HeroPartnerEquitment* createHeroPartnerEquitmentByType(int wornIndex);
    HeroPartnerInEquitment* createHeroPartnerInEquitmentByType(EquipmentEnum_EquipmentTypeBuf type);

    engine::Retained<HeroPartnerSceneProObj> m_ProObj;
    // The chooser of the last tap on an empty place and the pop-up of the last tap on a worn one,
    // each held until its reply shows it.
    engine::Retained<HeroPartnerInEquitment> m_InEquitment;
    engine::Retained<HeroPartnerEquitment> m_EquipPopup;
    CUITableView* m_HeadTable = nullptr;
    CUITableView* m_ImageTable = nullptr;
    HeroPartnerDataManager* m_PartnerData = nullptr;
    engine::Retained<HeroPartnerSceneBLL> m_Logic;
    RecordAttribute m_RecordAttribute;
    HERO_SELECT_TYPE m_RequestType = HERO_SELECT_NONE;
    float m_HeroWidth = 0.0f;
    float m_HeroHeight = 0.0f;
    int m_SelectHero = 0;
    bool m_Dragging = false;
};

// Reads the partner screen with a fresh loader registered under its class name.
class HeroPartnerSceneLoader : public engine::CustomNodeLoader<HeroPartnerScene, engine::LayerLoader> {
public:
    static HeroPartnerSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static HeroPartnerScene* load();
};
