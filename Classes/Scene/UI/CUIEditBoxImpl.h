#pragma once

#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"

#include <cstdint>

class CUIEditBox;
class CUIEditBoxDelegate;

// What the host's text dialog is told about the text it asks for; the values go to the host
// unchanged and mean what the host makes of them. The game gives meaning to the password flag
// only: such a box shows one dot per character.
using CUIEditBoxInputMode = std::int32_t;
using CUIEditBoxInputFlag = std::int32_t;
using CUIKeyboardReturnType = std::int32_t;

constexpr CUIEditBoxInputMode kEditBoxInputModeAny = 0;
constexpr CUIEditBoxInputMode kEditBoxInputModeEmailAddr = 1;
constexpr CUIEditBoxInputMode kEditBoxInputModePhoneNumber = 3;
constexpr CUIEditBoxInputMode kEditBoxInputModeSingleLine = 6;
constexpr CUIEditBoxInputFlag kEditBoxInputFlagPassword = 0;
// What a box asks for until the form sets otherwise.
constexpr CUIEditBoxInputFlag kEditBoxInputFlagDefault = 4;

// The platform half of an edit box: how the text is shown over the box and how the platform's
// keyboard or dialog edits it. Made by __createSystemEditBox for its box, owned and deleted by
// that box; the box forwards its setters, geometry and stage changes. Main thread only.
class CUIEditBoxImpl {
public:
    explicit CUIEditBoxImpl(CUIEditBox* editBox) : m_editBox(editBox) {}
    virtual ~CUIEditBoxImpl() = default;
    CUIEditBoxImpl(const CUIEditBoxImpl&) = delete;
    CUIEditBoxImpl& operator=(const CUIEditBoxImpl&) = delete;

    // Building the look for a box of this size.
    virtual bool initWithSize(const engine::Size& size) = 0;

    // Fonts and colours
    virtual void setFont(const char* fontName, int fontSize) = 0;
    virtual void setFontColor(const engine::Color3B& color) = 0;
    virtual void setPlaceholderFont(const char* fontName, int fontSize) = 0;
    virtual void setPlaceholderFontColor(const engine::Color3B& color) = 0;

    // What the editor is asked for
    virtual void setInputMode(CUIEditBoxInputMode inputMode) = 0;
    virtual void setInputFlag(CUIEditBoxInputFlag inputFlag) = 0;
    virtual void setMaxLength(int maxLength) = 0;
    virtual int getMaxLength() = 0;
    virtual void setReturnType(CUIKeyboardReturnType returnType) = 0;
    virtual bool isEditing() = 0;

    // Text and placeholder
    virtual void setText(const char* text) = 0;
    virtual const char* getText() = 0;
    virtual void setPlaceHolder(const char* text) = 0;

    // Editing
    virtual void doAnimationWhenKeyboardMove(float duration, float distance) = 0;
    virtual void openKeyboard() = 0;
    virtual void closeKeyboard() = 0;

    // The box's geometry and stage, after the box has done its own part.
    virtual void setPosition(const engine::Point& position) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setContentSize(const engine::Size& size) = 0;
    virtual void setAnchorPoint(const engine::Point& anchorPoint) = 0;
    virtual void visit() = 0;
    virtual void onEnter() = 0;

    // The delegate (borrowed) and the box this belongs to.
    CUIEditBoxDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CUIEditBoxDelegate* delegate) { m_delegate = delegate; }
    CUIEditBox* getCUIEditBox() const { return m_editBox; }

protected:
    CUIEditBoxDelegate* m_delegate = nullptr;
    CUIEditBox* m_editBox;
};

// The platform's implementation for the box, bound to it; the caller owns it.
CUIEditBoxImpl* __createSystemEditBox(CUIEditBox* editBox);
