#pragma once

#include "Scene/UI/CUIEditBoxImpl.h"

#include <string>

namespace engine {
class Label;
}

// The edit box's half on the phone: two labels over the box (the text, as dots for a password,
// and the placeholder while the text is empty), and the host's text dialog through the engine,
// which edits the text outside the game. The box does not move for the keyboard here: the host's
// dialog takes the screen. A waiting dialog answer is dropped when this goes. Main thread only.
class CUIEditBoxImplAndroid : public CUIEditBoxImpl {
public:
    // Shown for each character of a password.
    static constexpr const char* kPasswordDot = "●";
    // The labels keep this far from each side of the box, and are this much smaller than it is high.
    static constexpr float kTextPadding = 5.0f;
    static constexpr float kFontSizeMargin = 12.0f;

    explicit CUIEditBoxImplAndroid(CUIEditBox* editBox);
    ~CUIEditBoxImplAndroid() override;

    bool initWithSize(const engine::Size& size) override;

    void setFont(const char* fontName, int fontSize) override;
    void setFontColor(const engine::Color3B& color) override;
    void setPlaceholderFont(const char* fontName, int fontSize) override;
    void setPlaceholderFontColor(const engine::Color3B& color) override;

    void setInputMode(CUIEditBoxInputMode inputMode) override { m_inputMode = inputMode; }
    void setInputFlag(CUIEditBoxInputFlag inputFlag) override { m_inputFlag = inputFlag; }
    void setMaxLength(int maxLength) override { m_maxLength = maxLength; }
    int getMaxLength() override { return m_maxLength; }
    void setReturnType(CUIKeyboardReturnType returnType) override { m_returnType = returnType; }
    // Editing happens in the host's dialog, never inside the box.
    bool isEditing() override { return false; }

    // A long text shows only what fits in the box; getText gives all of it.
    void setText(const char* text) override;
    const char* getText() override { return m_text.c_str(); }
    void setPlaceHolder(const char* text) override;

    // Nothing moves for the keyboard: the host's dialog covers the game.
    void doAnimationWhenKeyboardMove(float, float) override {}
    // Tells the delegate that editing begins and opens the host's dialog on the current text (a
    // password box opens empty, so the password never reaches the host).
    void openKeyboard() override;
    // The host's dialog closes itself.
    void closeKeyboard() override {}

    // The labels are the box's children: they move, show, hide and draw with it.
    void setPosition(const engine::Point&) override {}
    void setVisible(bool) override {}
    void setContentSize(const engine::Size&) override {}
    void setAnchorPoint(const engine::Point&) override {}
    void visit() override {}
    void onEnter() override {}

private:
    // The host's answer: the text goes into the box, then to the delegate.
    static void onDialogAnswered(const char* text, void* context);
    // What the text label shows for the text.
    std::string shownText() const;
    // The text cut to the first m_maxLength characters when a maximum is set.
    std::string withinMaxLength(const std::string& text) const;

    engine::Label* m_textLabel = nullptr;
    engine::Label* m_placeholderLabel = nullptr;
    CUIEditBoxInputMode m_inputMode = kEditBoxInputModeSingleLine;
    CUIEditBoxInputFlag m_inputFlag = kEditBoxInputFlagDefault;
    CUIKeyboardReturnType m_returnType = 0;
    std::string m_text;
    std::string m_placeHolder;
    engine::Color3B m_textColor = engine::Color3B(255, 255, 255);
    engine::Color3B m_placeholderColor = engine::Color3B(166, 166, 166);
    int m_maxLength = -1;
    engine::Size m_editSize;
};
