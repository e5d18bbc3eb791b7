#pragma once

#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

class CUITableView;
class Equipment;
class HeroPartnerDataManager;
class HeroPartnerWearEquitment;

// The wear-equipment chooser for an empty place of a partner: the items the server offers for
// that place, one marked row at a time, paged in when the list is pulled past its end. Sure
// puts the marked item on; an empty list offers the shop. Return, cancel and a good equip go
// back to the partner screen on the same partner. Loaded and configured by the partner screen,
// shown as the main scene's content on the first page's reply. Main thread only.
class HeroPartnerInEquitment : public engine::Layer,
                               public engine::LayoutBound,
                               public engine::LayoutMemberAssigner,
                               public CUITableViewDataSource,
                               public CUITableViewDelegate,
                               public HttpDelegate,
                               public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ChuanZhuangBei.ccbi";
    // The file's class name is spelled apart from the class's.
    static constexpr const char* kLayoutClass = "HeroPartnerInEquipment";
    static constexpr const char* kNoEquipmentKey = "HeroPartner_No_Equipment_GoTo_Shopping";
    static constexpr float kRowWidth = 460.0f;
    static constexpr float kRowHeight = 110.0f;

    // The reply awaited: the equip, a further page, the shop list.
    enum RequestKind : int { kEquip = 0, kNextPage = 1, kShopList = 2 };

    static HeroPartnerInEquitment* create();
    bool init() override;

    // Configuration before the chooser enters the stage.
    void setSelectHero(int index) { m_SelectHero = index; }
    // HAND 0 to ADORN 5; another value keeps the type.
    void setEquitmentType(int type);
    void setHeroScenceLayer(engine::Layer* layer) { m_HeroScenceLayer = layer; }
    int getSelectIndex() const { return m_SelectIndex; }
    bool isBusy() const { return m_Busy; }
    bool isReturning() const { return m_Returning; }
    CUITableView* getEquitTable() const { return m_EquitTable; }

    // Handlers. Return and cancel ask for the partner list; sure puts the marked item on.
    void onReturnMenu(engine::Ref* sender);
    void onCancelButton(engine::Ref* sender, unsigned int controlEvent);
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);
    // The confirm box's shop offer: asks for the shop's equipment page, whose reply opens the mall on it.
    void sendShopRequest();
    // The partner list on the way back; scheduled for the frame after a good equip.
    void sendRequestHeroList(float dt);

    // Replies. After return every reply is read as the partner list, whose success reopens the
    // partner screen (and so deletes this chooser).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touch: claimed inside the chooser, never swallowed.
    bool touchBegan(engine::Touch* touch) override;

    // Table: one 460 x 110 row per entry. Touching a row moves the mark; pulling past the end
    // asks for the next page.
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Guide: touch off until the check runs on the next frame.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: the table is built on the first entry; an empty list offers the shop.
    void onEnter() override;
    void onExit() override;

    // Layout binding.
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPartnerInEquitment() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void goBack();
    void setMarked(int index, bool marked);
    int entryCount() const;
    // Entry `index` of the wear list; null outside it.
    Equipment* entryAt(int index) const;
    void handlePage(const std::string& content);
    // The id of the chooser's partner; empty outside the list.
    std::string partnerId() const;

    engine::Layer* m_HeroScenceLayer = nullptr;
    engine::Retained<engine::Sprite> m_RightUp;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::ControlButton> m_OnSureButton;
    engine::Retained<engine::ControlButton> m_OnCancelButton;
    CUITableView* m_EquitTable = nullptr;
    HeroPartnerDataManager* m_PartnerData = nullptr;
    int m_SelectIndex = -1;
    int m_SelectHero = 0;
    HeroPartnerWearEquitment* m_WearList = nullptr;
    int m_EquitmentType = 0;
    RequestKind m_RequestType = kEquip;
    bool m_Busy = false;
    bool m_Returning = false;
    // An equip or shop request is out: a second press waits for its reply.
    bool m_ActionPending = false;
};

// Reads the chooser with a fresh loader registered under the file's class name.
class HeroPartnerInEquitmentLoader : public engine::CustomNodeLoader<HeroPartnerInEquitment, engine::LayerLoader> {
public:
    static HeroPartnerInEquitmentLoader* loader();
    // The chooser; null when the file does not read as one.
    static HeroPartnerInEquitment* load();
};
