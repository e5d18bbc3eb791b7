/*
 * Runs a pop-up with one edit box, whose concrete kinds supply the button, the background and the
 * input mode. The layout reader hands over the edit box's rectangle and hint through
 * assignCustomProperty, and onNodeLoaded then builds the edit box from them, so the properties
 * must come first. On leaving the stage the box takes itself off the connector, so that a late
 * reply is not delivered to it.
 */
#include "Scene/Friend/FriendInputBox.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include <cstring>

namespace {

constexpr const char* kFont = "helvetica";
constexpr int kFontSize = 18;
constexpr int kMaxLength = 30;

} // namespace

FriendInputBox::FriendInputBox(const char* background, CUIEditBoxInputMode inputMode)
    : m_BackgroundImage(background), m_InputMode(inputMode)
{
}

// Reads as empty while onNodeLoaded has not yet made the edit box, and also when the edit box
// hands back null, because a std::string must not be built from a null pointer.
std::string FriendInputBox::text() const
{
    const char* typed = m_EditBox ? m_EditBox->getText() : nullptr;
    return typed ? typed : "";
}

bool FriendInputBox::touchBegan(engine::Touch* touch)
{
    if (!isTouchInside(touch, getBoundingBox())) {
        ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
        return false;
    }
    return SubLayer::touchBegan(touch);
}

bool FriendInputBox::isTouchInside(engine::Touch* touch, const engine::Rect& rect) const
{
    return touch && rect.containsPoint(touch->getLocation());
}

void FriendInputBox::onSubItemsPriorityUpdate(float)
{
    // Ahead means one less: with the box at -10, the button and the edit box both get -11.
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    if (engine::ControlButton* own = button()) dispatcher.setPriority(getTouchPriority() - 1, own);
    if (m_EditBox) dispatcher.setPriority(getTouchPriority() - 1, m_EditBox);
}

void FriendInputBox::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void FriendInputBox::onEnter()
{
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void FriendInputBox::onExit()
{
    SubLayer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

bool FriendInputBox::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    // Read on demand, so a text property such as MsgHitText is not asked for an integer.
    const auto number = [&] { return static_cast<float>(value.intValue()); };
    if (std::strcmp(propertyName, "loginX") == 0) {
        m_EditRect.origin.x = number();
    } else if (std::strcmp(propertyName, "loginY") == 0) {
        m_EditRect.origin.y = number();
    } else if (std::strcmp(propertyName, "loginWidth") == 0) {
        m_EditRect.size.width = number();
    } else if (std::strcmp(propertyName, "loginHeight") == 0) {
        m_EditRect.size.height = number();
    } else if (std::strcmp(propertyName, "MsgHitText") == 0) {
        m_PlaceHolder = value.stringValue();
    } else {
        return std::strcmp(propertyName, "MsgX") == 0 || std::strcmp(propertyName, "MsgY") == 0;
    }
    return true;
}

void FriendInputBox::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // A second load callback must not add a second edit box over the first.
    if (m_EditBox) return;
    m_EditBox = CUIEditBox::createWithPicture(m_EditRect.size, m_BackgroundImage);
    if (!m_EditBox) return;
    // Anchored at its lower left corner, so loginX and loginY name that corner: x 20 with width
    // 200 spans 20 to 220.
    m_EditBox->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_EditBox->setPosition(m_EditRect.origin);
    m_EditBox->setFont(kFont, kFontSize);
    m_EditBox->setMaxLength(kMaxLength);
    m_EditBox->setInputMode(m_InputMode);
    m_EditBox->setPlaceHolder(m_PlaceHolder.c_str());
    addChild(m_EditBox);
}
