#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/MoneyCharm/MoneyCharmParts.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class MoneyCharmData;

// The money tree as a pop-up, opened from the shortage box when coupons are short: the same
// labels and shake as the money-tree screen, over the index the shortage box decoded. Main thread
// only.
class MoneyCharmTips : public SubLayer,
                       public engine::LayoutBound,
                       public engine::LayoutMemberAssigner,
                       public engine::LayoutNodeLoadedListener,
                       public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/TiShiKuang_02.ccbi";
    static constexpr const char* kLayoutClass = "MoneyCharmTips";

    static MoneyCharmTips* create();
    bool init() override;

    engine::Node* getEffectLayer() const { return m_EffectLayer; }
    bool isShakeInFlight() const { return m_ShakeInFlight; }

    void updateMonCharmResult();
    void shakeMoneyCharmTree();
    void stopAfer(float dt);
    // The toast of the cost and the coupons the reply gave.
    void popMoneyCharmResult();
    // A message box over the running scene with the text.
    void showTips(const char* text);

    // Handlers. A shake is one request at a time, without an overlay; close plays the return
    // sound and closes the box (freed at the end of the frame).
    void onMoneyCharmPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // The shake's reply (command 25): accepted, the tree shakes, the labels redraw and the toast
    // tells the cost and coupons; refused, the server's words. An error toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the labels on entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // "May_Get" and "Coupon"; any other property is refused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    // The effect layer, made once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MoneyCharmTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The hub's, not owned.
    MoneyCharmData* m_CharmData = nullptr;
    // A child of the box once made.
    engine::Node* m_EffectLayer = nullptr;
    MoneyCharmTexts m_Texts;
    // A shake is out until its reply or error: a second press meanwhile sends nothing.
    bool m_ShakeInFlight = false;

    engine::Retained<engine::ControlButton> m_MoneyCharm;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::Label> m_STimes;
    engine::Retained<engine::Label> m_Coupon;
    engine::Retained<engine::Label> m_Purse;
    engine::Retained<engine::Label> m_Times;
    engine::Retained<engine::Label> m_Tips;
    engine::Retained<engine::Sprite> m_Tree;
};

// Reads the money-tree box with a fresh loader registered under its class name.
class MoneyCharmTipsLoader : public engine::CustomNodeLoader<MoneyCharmTips, engine::LayerLoader> {
public:
    static MoneyCharmTipsLoader* loader();
    // The box; null when the file does not read as one.
    static MoneyCharmTips* load();
};
