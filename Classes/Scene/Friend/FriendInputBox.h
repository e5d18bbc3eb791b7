#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUIEditBoxImpl.h"

#include "engine/base/Rect.h"
#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

#include <string>

class CUIEditBox;

namespace engine {
class ControlButton;
class NineSliceSprite;
} // namespace engine

// What the add-friend, signature and guild announcement boxes share: a modal pop-up over the
// screen that opened it with one edit box, placed by the layout's "loginX", "loginY",
// "loginWidth" and "loginHeight" and showing its "MsgHitText", and one button lifted above the
// box. A touch that begins outside the box closes it and goes on to what lies beneath; a failed
// request shows its text and keeps the box open. Main thread only.
class FriendInputBox : public SubLayer,
                       public engine::LayoutBound,
                       public engine::LayoutMemberAssigner,
                       public engine::LayoutNodeLoadedListener,
                       public HttpDelegate {
public:
    CUIEditBox* getEditBox() const { return m_EditBox; }
    // The typed text.
    std::string text() const;

    // Outside: the box closes and the touch is not claimed; inside: claimed.
    bool touchBegan(engine::Touch* touch) override;
    using SubLayer::isTouchInside;
    bool isTouchInside(engine::Touch* touch, const engine::Rect& rect) const;

    // The button and the edit box go one priority ahead of the box.
    void onSubItemsPriorityUpdate(float dt) override;

    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the pop-up scales in over a half-dark backdrop; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    // Layout: the edit box's geometry and placeholder; "MsgX" and "MsgY" are taken and unused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    // Builds the edit box once the layout is read.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    FriendInputBox(const char* background, CUIEditBoxInputMode inputMode);

    // The box's one button.
    virtual engine::ControlButton* button() const = 0;

    engine::Retained<engine::NineSliceSprite> m_BG;

private:
    const char* m_BackgroundImage;
    CUIEditBoxInputMode m_InputMode;
    engine::Rect m_EditRect;
    std::string m_PlaceHolder;
    // A child of the box, made once the layout is read.
    CUIEditBox* m_EditBox = nullptr;
};
