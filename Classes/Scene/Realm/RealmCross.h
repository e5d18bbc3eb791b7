#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

class RealmDataManager;
class RealmSelectHero;

// The crossing pop-up of one hero: its head and a helper slot; touching the slot asks for the
// helper candidates, the cross button starts the crossing battle and marks the realm data's cross
// state. The opener reads it from its file, fills the two input fields and adds it as a pop-up.
// Main thread only.
class RealmCross : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/DuJiePart";
    static constexpr const char* kLayoutClass = "RealmCross";
    // The helper picture answers touches this far above where it is drawn.
    static constexpr float kHelperTouchLift = 82.0f;

    enum RequestKind : int { kCrossing = 0, kHelperList = 1 };

    static RealmCross* create();
    bool init() override;

    // Input fields: the hero about to cross and its place in the realm screen's strip.
    engine::Retained<RealmSelectHero> crossing;
    int heroIndex = 0;

    // The helper slot shows the helper record's head.
    void setCrossHelpHero();
    RealmSelectHero* getHelper() const { return m_Helper; }
    int getRequestKind() const { return m_RequestKind; }

    // Handlers: the crossing, and closing the pop-up (this is freed at the end of the frame).
    void onCrossButton(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenu(engine::Ref* sender);
    // A touch ending on the raised helper slot asks for the candidates.
    void onTouchUp(engine::Touch* touch) override;
    // The cross button and the return menu go one priority ahead of the pop-up.
    void onSubItemsPriorityUpdate(float dt) override;

    // Replies of the request sent last; a crossing reply replaces the running scene with the
    // battle, a candidate list opens the helper screen over the pop-up.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RealmCross() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Sends one request at a time: a second press while one is out is dropped.
    void send(RequestKind kind);

    RealmDataManager* m_Data = nullptr;
    engine::Retained<RealmSelectHero> m_Helper;
    int m_RequestKind = kCrossing;
    bool m_Busy = false;

    engine::Retained<engine::Sprite> m_CrossOne;
    engine::Retained<engine::Sprite> m_CrossTwo;
    engine::Retained<engine::Label> m_Ties;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::ControlButton> m_OnCrossButton;
};

// Reads the pop-up with a fresh loader registered under its class name.
class RealmCrossLoader : public engine::CustomNodeLoader<RealmCross, engine::LayerLoader> {
public:
    static RealmCrossLoader* loader();
    // The pop-up; null when the file does not read as one.
    static RealmCross* load();
};
