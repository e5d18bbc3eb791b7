#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Rect.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class EquipmentData;

namespace engine {
class Touch;
} // namespace engine

// The inheritance screen, the game main scene's content: the chosen source and target as the
// holder keeps them, the two kinds of inheritance with their costs, and the target as it will be
// after the chosen kind. A tap on either box asks for the pick list of that side; the inherit
// button sends the inheritance. Every opening builds a new screen from the holder; one request
// is out at a time. Shown by the navigator; main thread only.
class EquipmentInheriteLayer : public engine::Layer,
                               public engine::LayoutBound,
                               public engine::LayoutMemberAssigner,
                               public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBei_05";
    static constexpr const char* kLayoutClass = "EquipmentInheriteLayer";
    static constexpr const char* kSourceEffect = "Animation/QiangHuaTeXiao_02";
    static constexpr const char* kTargetEffect = "Animation/QiangHuaTeXiao";
    static constexpr int kSourceEffectTag = 1000;
    static constexpr int kTargetEffectTag = 1001;
    static constexpr float kTargetEffectDelay = 2.8f;

    // The kind of inheritance: normal (JM) or advanced (SM).
    enum InheriteKind : int { kNormal = 0, kAdvanced = 1 };
    // The awaited reply.
    enum PendingCode : int { kNoRequest = 0, kSourceList = 1, kTargetList = 2, kInherite = 3, kReturn = 4 };

    static EquipmentInheriteLayer* create();
    bool init() override;

    InheriteKind getInheriteKind() const { return m_Kind; }

    // Refreshes every view from the holder.
    void updateContent();
    // The target's success animation, 2.8 s after the source's.
    void updateInherited(float dt);
    // Whether the touch lies in the rectangle (the screen's space).
    bool isTouch(engine::Touch* touch, const engine::Rect& rect) const;

    // Handlers: inherit needs a source and a target; return asks for the equipment list.
    void onReturnPressed(engine::Ref* sender);
    void onNormalInheritePressed(engine::Ref* sender, unsigned int controlEvent);

    // Touches: the boxes ask for the pick lists, the two areas choose the kind; the inherit
    // button is left to itself; the rest of the screen swallows.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;

    // Replies by the awaited code, each for its own command only; the list replies replace this
    // screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering empties the value labels and fills them from the holder; leaving gives
    // back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The three toast texts of the file; any other property is refused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    EquipmentInheriteLayer() = default;
    template <class T, class... Args> friend T* engine::createAutoreleased(Args&&... args);

private:
    void updateSource();
    void updateTarget();
    void chooseKind(InheriteKind kind);
    void send(PendingCode code, const char* loading);
    void handleListReply(const std::string& content);
    void handleInheriteReply(const std::string& content);
    void handleReturnReply(const std::string& content);

    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::ControlButton> m_Inherite;
    engine::Retained<engine::NineSliceSprite> m_InheriteContentBG;
    engine::Retained<engine::NineSliceSprite> m_InheritedContentBG;
    engine::Retained<engine::Sprite> m_InheriteImage;
    engine::Retained<engine::Sprite> m_InheritedImage;
    engine::Retained<engine::Label> m_InheriteName;
    engine::Retained<engine::Label> m_InheritedName;
    engine::Retained<engine::Label> m_InheriteEnhanceLevelTitle;
    engine::Retained<engine::Label> m_InheritedEnhanceLevelTitle;
    engine::Retained<engine::Label> m_InheriteEnhanceLevel;
    engine::Retained<engine::Label> m_InheritedEnhanceLevel;
    engine::Retained<engine::Label> m_InheriteNormalAttackTitle;
    engine::Retained<engine::Label> m_InheriteNormalAttack;
    engine::Retained<engine::Label> m_InheriteTrickAttackTitle;
    engine::Retained<engine::Label> m_InheriteTrickAttack;
    engine::Retained<engine::Label> m_InheritedNormalAttackTitle;
    engine::Retained<engine::Label> m_InheritedNormalAttack;
    engine::Retained<engine::Label> m_InheritedTrickAttackTitle;
    engine::Retained<engine::Label> m_InheritedTrickAttack;
    engine::Retained<engine::Label> m_NormalMoney;
    engine::Retained<engine::Label> m_AdvanceMoney;
    engine::Retained<engine::Sprite> m_NormalInheriteFrame;
    engine::Retained<engine::Sprite> m_AdvanceInheriteFrame;
    engine::Retained<engine::Sprite> m_NormalInheriteImage;
    engine::Retained<engine::Sprite> m_AdvanceInheriteImage;

    std::string m_InheriteNotSelected;
    std::string m_InheritedNotSelected;
    std::string m_SelectInheriteFirst;
    EquipmentData* m_Data = nullptr;
    // 0 when the pick list was last asked for sources, 1 for targets.
    int m_PickSide = 0;
    InheriteKind m_Kind = kNormal;
    PendingCode m_Pending = kNoRequest;
    // A request is out: the boxes and buttons wait for its answer.
    bool m_RequestOut = false;
};

class EquipmentInheriteLayerLoader : public engine::CustomNodeLoader<EquipmentInheriteLayer, engine::LayerLoader> {
public:
    static EquipmentInheriteLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static EquipmentInheriteLayer* load();
};
