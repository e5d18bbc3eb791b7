#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <array>
#include <sstream>

class Equipment;
class EquipmentData;

namespace engine {
class ControlButton;
class Label;
class Sprite;
class Touch;
} // namespace engine

// The Synthesise tab of the enhance container: the current item of EquipmentData beside what
// synthesis makes of it, the level it needs and up to five materials with owned and needed
// counts. A touched material asks where it is obtained and opens the material-source pop-up;
// a successful synthesis plays two effects in turn, then shows the item anew. The container's
// panel child; its replies come to it. Main thread only.
class SynthetizeSubLayer : public engine::Layer,
                           public engine::LayoutBound,
                           public engine::LayoutNodeLoadedListener,
                           public HttpDelegate,
                           public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBei_04";
    static constexpr const char* kLayoutClass = "SynthetizeSubLayer";
    static constexpr const char* kFirstEffectPath = "Animation/QiangHuaTeXiao_02";
    static constexpr const char* kSecondEffectPath = "Animation/QiangHuaTeXiao";
    static constexpr int kFirstEffectTag = 1000;
    static constexpr int kSecondEffectTag = 1002;
    static constexpr int kSlotCount = 5;
    // Which reply the panel waits for; the code stays after its reply.
    static constexpr int kPendingNone = 0;
    static constexpr int kPendingSynthetize = 1;
    static constexpr int kPendingMaterial = 2;

    static SynthetizeSubLayer* create();
    bool init() override;

    // Every view from the data; drops the second effect.
    void initUpdate();
    // One column of stat lines from the item's own stats.
    void updateAddOnProperty(Equipment* item, std::stringstream& buffer, engine::Label* title1,
                             engine::Label* value1, engine::Label* title2, engine::Label* value2);
    // Whether the touch lies in the rectangle of `node`'s parent space.
    bool isTouch(engine::Touch* touch, const engine::Node* node) const;
    // The second effect, on the result's picture, once the first has ended.
    void updateInherited();
    int getPending() const { return m_Pending; }

    // The Synthesise button; it runs the guide check at once, before sending.
    void onSynthetizePressed(engine::Ref* sender, unsigned int controlEvent);
    // A touch on a shown material asks for its places; the touch is never claimed, so the
    // handlers below still get it.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;

    // Synthesis and material-source replies, by the pending code.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 10, steps 4, 5 and 14 to 16, on the next frame; touch is off meanwhile.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: filled on entering; leaving gives back the reply slot and drops the guide check.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Collects the five slots in order.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    SynthetizeSubLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The picture, name, level name and stat lines of one item.
    void showItem(Equipment* item, engine::Sprite* picture, engine::Label* name, engine::Label* level,
                  engine::Label* title1, engine::Label* value1, engine::Label* title2, engine::Label* value2);
    // Asks where the material of slot k is obtained.
    void askMaterialSource(int slot);

    EquipmentData* m_Data = nullptr;
    engine::Retained<engine::Sprite> m_PrevImage;
    engine::Retained<engine::Label> m_PrevName;
    engine::Retained<engine::Label> m_PrevLevel;
    engine::Retained<engine::Label> m_PrevNormalAttackTitle;
    engine::Retained<engine::Label> m_PrevTrickAttackTitle;
    engine::Retained<engine::Label> m_PrevNormalAttack;
    engine::Retained<engine::Label> m_PrevTrickAttack;
    engine::Retained<engine::Sprite> m_NextImage;
    engine::Retained<engine::Label> m_NextName;
    engine::Retained<engine::Label> m_NextLevel;
    engine::Retained<engine::Label> m_NextNormalAttackTitle;
    engine::Retained<engine::Label> m_NextTrickAttackTitle;
    engine::Retained<engine::Label> m_NextNormalAttack;
    engine::Retained<engine::Label> m_NextTrickAttack;
    engine::Retained<engine::Label> m_Money;
    engine::Retained<engine::ControlButton> m_Synthetize;
    engine::Retained<engine::Label> m_LevelTips;
    std::array<engine::Retained<engine::Sprite>, 5> m_NeedItemSprite;
    std::array<engine::Retained<engine::Sprite>, 5> m_NeedItemBGSprite;
    std::array<engine::Retained<engine::Label>, 5> m_NeedItemCount;
    // The slots' members in slot order, borrowed from the members above.
    std::array<engine::Sprite*, kSlotCount> m_SlotPictures{};
    std::array<engine::Sprite*, kSlotCount> m_SlotBackgrounds{};
    std::array<engine::Label*, kSlotCount> m_SlotCounts{};
    int m_Pending = kPendingNone;
};

class SynthetizeSubLayerLoader : public engine::CustomNodeLoader<SynthetizeSubLayer, engine::LayerLoader> {
public:
    static SynthetizeSubLayerLoader* loader();
    // The panel; null when the file does not read as one.
    static SynthetizeSubLayer* load();
};
