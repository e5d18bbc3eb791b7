#pragma once

#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"
#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"

class HeroPracticeIndexData;
enum HeroPracticeEnum_HeroPracticeRequestType : int;

namespace engine {
class ControlButton;
class Label;
class Menu;
} // namespace engine

// What tells the two practice confirmations apart: the class in the log, the request the sure
// button sends, and the pending value its reply reaches the practice logic with.
struct HeroPracticeTipsKind {
    const char* logName;
    HeroPracticeEnum_HeroPracticeRequestType confirmRequest;
    HeroPractice_Index_Request_Type pendingReply;
};

// A pop-up that shows what a paid action on the selected practice place costs and confirms it:
// the sure button sends the confirmation for that place, whose reply the practice logic handles
// (a success closes every pop-up). The base of the cool-down and unlock dialogs, shown by
// HeroPracticeSceneManager over the running scene. Main thread only.
class HeroPracticeTipsDialog : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    // Handlers: close only closes; sure sends the confirmation.
    void onCloseMenu(engine::Ref* sender);
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);

    // Replies go to the practice logic, which may close this pop-up.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the labels show the tips as they are now and the pop-up pops in; leaving gives back
    // the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

protected:
    explicit HeroPracticeTipsDialog(const HeroPracticeTipsKind& kind) : m_Kind(kind) {}
    // The tips of the first index record into the labels.
    virtual void showTips(const HeroPracticeIndexData& index) = 0;
    // The members and handlers both dialogs bind, for each one's own binding table.
    template <class Dialog>
    static engine::LayoutBindings<Dialog> tipsBindings()
    {
        return engine::LayoutBindings<Dialog>()
            .template member<engine::Label>("m_Count", &Dialog::m_Count)
            .template member<engine::Menu>("m_OnCloseMenu", &Dialog::m_OnCloseMenu)
            .template member<engine::ControlButton>("m_OnSureButton", &Dialog::m_OnSureButton)
            .menu("onCloseMenu", &Dialog::onCloseMenu)
            .control("onSureButton", &Dialog::onSureButton);
    }

    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnSureButton;

private:
    const HeroPracticeTipsKind& m_Kind;
};
