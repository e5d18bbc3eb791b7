#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class ClimbTowerDataManager;

namespace engine {
class Touch;
} // namespace engine

// The panel the tower map shows over itself for a tapped floor: its number, picture, monster,
// detail, awards and token need beside the player's tokens, and the action button that fights a
// fight floor or opens a gift box. A child of the map for the map's whole life; its own touch
// stays off and its buttons take their own. Main thread only.
class TowerNodeDetail : public engine::Layer,
                        public engine::LayoutBound,
                        public engine::LayoutMemberAssigner,
                        public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShiLianChang_01";
    static constexpr const char* kLayoutClass = "TowerNodeDetail";

    // What the reply in flight answers.
    enum PendingRequest : int { kFight = 0, kRanking = 1, kBox = 2 };

    static TowerNodeDetail* create();
    bool init() override;

    // Content. Floor `index` of the floor list; an index outside it changes only the tokens shown.
    void updateView(int index);
    // True when the touch lies on the panel's background or one of its buttons.
    bool isTouchInside(engine::Touch* touch) const;
    // The goods-received box of the box just opened.
    void showBoxDetail();
    int getCurrentFloor() const { return m_CurrentFloor; }

    // Handlers. The action button fights a fight floor, opens a box not yet opened and does nothing
    // on an opened box.
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);
    // The ranking button opens the rankings on the tower list's first page.
    void onRankButton(engine::Ref* sender, unsigned int controlEvent);

    // Replies: a good fight or ranking page replaces the running scene or the map (this may be freed
    // at the end of the frame).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the text table is kept while the panel is on stage.
    void onEnter() override;
    void onExit() override;

    // Layout binding: the members and the titles of the action button.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    TowerNodeDetail() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showActionButton(bool fightFloor, bool opened);
    std::string floorNumberText(int index) const;

    engine::Retained<engine::NineSliceSprite> m_NodeBG;
    engine::Retained<engine::Sprite> m_NodeSpriteBG;
    engine::Retained<engine::Sprite> m_NodeSprite;
    engine::Retained<engine::Label> m_NodeName;
    engine::Retained<engine::Label> m_NodeIndex;
    engine::Retained<engine::Label> m_AwardDesc;
    engine::Retained<engine::ControlButton> m_Sure;
    engine::Retained<engine::Label> m_UseDesc;
    // m_Goods1 to m_Goods3: the floor's three award pictures.
    std::array<engine::Retained<engine::Sprite>, 3> m_Goods;
    engine::Retained<engine::Sprite> m_UseSprite;
    engine::Retained<engine::ControlButton> m_Rank;
    engine::Retained<engine::NineSliceSprite> m_StoreGoodsBG;
    engine::Retained<engine::Sprite> m_StoreGoods;
    engine::Retained<engine::Label> m_StoreGoodsCount;
    engine::Retained<engine::Label> m_CombatPower;
    engine::Retained<engine::Label> m_UseCount;

    std::string m_SureFightTitle;
    std::string m_DrawAwardTitle;
    std::string m_HaveDrawTitle;
    std::string m_GiftTitle;
    ClimbTowerDataManager* m_TowerData = nullptr;
    int m_CurrentFloor = 0;
    PendingRequest m_PendingRequest = kFight;
    // The text table was loaded on entering by this panel.
    bool m_LoadedTexts = false;
};

class TowerNodeDetailLoader : public engine::CustomNodeLoader<TowerNodeDetail, engine::LayerLoader> {
public:
    static TowerNodeDetailLoader* loader();
    // The panel; null when the file does not read as one.
    static TowerNodeDetail* load();
};
