#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

// Where the jump box's one button leads.
enum Common_Type_Jump_Scene : int {
    Common_Type_Jump_MysteryMall = 0,
};

// The jump box: a modal box with one shortcut button. Its only target is the mystery shop, whose
// offers the button asks for; a good reply shows the tavern frame on its mystery-shop tab, which
// closes the box with every other pop-up. Opened by the partner screens for an empty place the
// mystery shop sells for. Main thread only.
class CommonTypeJump : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/CommonTypeJump";
    static constexpr const char* kLayoutClass = "CommonTypeJump";
    static constexpr int kJumpButtonTag = 1;

    static CommonTypeJump* create();

    // Replaces the jump button by the type's; a type without a target leaves none.
    void setJumpType(Common_Type_Jump_Scene type);
    void clearButton();
    engine::ControlButton* getJumpButton() const;
    bool isRequestSent() const { return m_RequestSent; }

    // The jump button asks for the mystery shop's offers on touch-down.
    void onMysterButton(engine::Ref* sender, unsigned int controlEvent);
    // Closes the box (this lives on until the end of the frame).
    void onCloseMenu(engine::Ref* sender);

    // A good mystery-shop reply to the button replaces the screen beneath and removes this box;
    // a refusal or an error is toasted over it.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: leaving gives back the reply slot; the button and the close menu go one priority
    // ahead of the box.
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CommonTypeJump() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A button over m_ContentBG showing the two pictures, the normal one's size.
    engine::ControlButton* createButton(const char* normal, const char* highlighted);

    bool m_RequestSent = false;

    engine::Retained<engine::ColorLayer> m_ContentBG;
    engine::Retained<engine::Label> m_TitleName;
    engine::Retained<engine::Label> m_Desc;
    engine::Retained<engine::Menu> m_CloseMenu;
};

class CommonTypeJumpLoader : public engine::CustomNodeLoader<CommonTypeJump, engine::LayerLoader> {
public:
    static CommonTypeJumpLoader* loader();
    // The box; null when the file does not read as one.
    static CommonTypeJump* load();
};
