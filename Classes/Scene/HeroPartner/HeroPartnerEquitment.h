#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <map>
#include <string>

class HeroPartnerDataManager;
class HeroPartnerEquipIndex;
class HeroPartnerEquitmentPart;

// The detail pop-up of one equipment item: icon, name in its quality's colour, type, enhance
// name, two main values, bind state, sell price and a block of accessory values, with the action
// panel below. It shows the detail record its opener filled and handles the strip reply the
// panel hands on. Opened from a worn place of the partner screen (or another screen's), or from
// the bag. Main thread only.
class HeroPartnerEquitment : public SubLayer,
                             public engine::LayoutBound,
                             public engine::LayoutMemberAssigner,
                             public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBeiXinXi.ccbi";
    static constexpr const char* kLayoutClass = "HeroPartnerEquitment";
    // The pending request the pop-up itself reads.
    static constexpr int kStripRequest = 2;

    static HeroPartnerEquitment* create();
    bool init() override;

    // Configuration by the opener, before the pop-up is added.
    void setSelectHero(int index) { m_SelectHero = index; }
    // The item at `index` of the partner's worn list: its type (0 to 6) is kept.
    void setEquitmentType(int index);
    void setHeroScenceLayer(engine::Layer* layer) { m_HeroScenceLayer = layer; }
    void setSelectModeType(int mode) { m_SelectModeType = mode != 0; }
    void setNewStoreLayer(engine::Layer* layer) { m_NewStoreLayer = layer; }
    void setShowWho(int who) { m_ShowWho = who != 0; }
    // The detail record the opener decodes the item's detail into.
    HeroPartnerEquipIndex* getEquipIndex() const { return m_EquipIndex; }

    // Read and written by the action panel.
    int getSelectHero() const { return m_SelectHero; }
    int getEquitmentIndex() const { return m_EquitmentIndex; }
    int getEquitmentType() const { return m_EquitmentType; }
    bool getSelectModeType() const { return m_SelectModeType; }
    engine::Layer* getNewStoreLayer() const { return m_NewStoreLayer; }
    void setRequestType(int type) { m_RequestType = type; }
    // The accessory block's height, 0 without one.
    int getWidgetHeight() const { return m_WidgetHeight; }
    HeroPartnerEquitmentPart* getEquitmentPart() const { return m_EquitmentPart; }

    // Close removes the pop-up (this is freed at the end of the frame).
    void onCloseMenu(engine::Ref* sender);

    // The strip's reply through the panel: accepted, the item leaves the partner's worn list,
    // the partner screen redraws its places and the pop-up closes. An error shows its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: everything shown is built on entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding: the captions come as custom properties; other properties are refused.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    HeroPartnerEquitment() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The accessory lines of positive values in two columns; null when there is none.
    engine::Layer* createWidgetLayer();
    void addWidgetLine(engine::Layer* block, const std::string& caption, int value);
    void updateDetailLines();
    const std::string& caption(const char* property) const;

    engine::Layer* m_HeroScenceLayer = nullptr;
    engine::Layer* m_NewStoreLayer = nullptr;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    HeroPartnerDataManager* m_PartnerData = nullptr;
    int m_SelectHero = -1;
    int m_EquitmentIndex = 0;
    int m_EquitmentType = 0;
    int m_RequestType = 0;
    HeroPartnerEquitmentPart* m_EquitmentPart = nullptr;
    engine::Retained<HeroPartnerEquipIndex> m_EquipIndex;
    bool m_SelectModeType = true;
    engine::Layer* m_WidgetLayer = nullptr;
    engine::Retained<engine::Sprite> m_EquipPic;
    engine::Retained<engine::Label> m_EquipName;
    engine::Retained<engine::Label> m_EquipType;
    engine::Retained<engine::Label> m_EquipPrice;
    engine::Retained<engine::Label> m_EquipStreng;
    // m_ProAdd1 and m_ProAdd2: the lines of the item's first two properties.
    std::array<engine::Retained<engine::Label>, 2> m_ProAdd;
    engine::Retained<engine::Label> m_IsBind;
    engine::Retained<engine::NineSliceSprite> m_Back;
    engine::Retained<engine::NineSliceSprite> m_GetPlace;
    // The caption texts by property name.
    std::map<std::string, std::string> m_Captions;
    int m_WidgetHeight = 0;
    int m_WidgetRow = 1;
    int m_WidgetColumn = 0;
    bool m_ShowWho = true;
};

// Reads the detail pop-up with a fresh loader registered under its class name.
class HeroPartnerEquitmentLoader : public engine::CustomNodeLoader<HeroPartnerEquitment, engine::LayerLoader> {
public:
    static HeroPartnerEquitmentLoader* loader();
    // The pop-up; null when the file does not read as one.
    static HeroPartnerEquitment* load();
};
