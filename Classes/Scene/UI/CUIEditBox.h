#pragma once

#include "Scene/UI/CUIEditBoxImpl.h"

#include "engine/ime/IMEDelegate.h"
#include "engine/ui/ControlButton.h"

#include <memory>
#include <string>

namespace engine {
class NineSliceSprite;
class Renderer;
} // namespace engine

class CUIEditBoxDelegate;

// The game's single-line text box: a button with a nine-slice background over which the
// platform half shows the text (dots for a password) or the placeholder. Lifting a finger inside
// it opens the host's text dialog; the confirmed text comes back into the box and to its
// delegate. Owns its platform half; used by every form of the game. Main thread only.
class CUIEditBox : public engine::ControlButton, public engine::IMEDelegate {
public:
    static constexpr int kFontSizeNotSet = -1;

    // The box with its normal background; a pressed or disabled background, when given, shows
    // in the highlighted or disabled state. Null when it cannot be built.
    static CUIEditBox* create(const engine::Size& size, engine::NineSliceSprite* normalSprite,
                              engine::NineSliceSprite* pressedSprite = nullptr,
                              engine::NineSliceSprite* disabledSprite = nullptr);
    // The box over a nine-slice of the whole package picture; null when the picture is missing.
    static CUIEditBox* createWithPicture(const engine::Size& size, const char* picture);
    bool initWithSizeAndBackgroundSprite(const engine::Size& size, engine::NineSliceSprite* normalSprite);
    ~CUIEditBox() override;

    // The delegate is borrowed.
    void setDelegate(CUIEditBoxDelegate* delegate);

    // Text. A null text is ignored; the text is "" until one is set.
    void setText(const char* text);
    const char* getText();
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return m_placeHolder.c_str(); }

    // Fonts. A null name is ignored; a name alone or a size alone reaches the look only once its
    // partner is set (a size not -1, a name not empty).
    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName);
    void setFontSize(int fontSize);
    void setFontColor(const engine::Color3B& color);
    void setPlaceholderFont(const char* fontName, int fontSize);
    void setPlaceholderFontName(const char* fontName);
    void setPlaceholderFontSize(int fontSize);
    void setPlaceholderFontColor(const engine::Color3B& color);

    // What the host's dialog is asked for (single line and the default flag until set). The maximum length
    // is only kept here; the dialog gets the one set last, or -1, and enforces it.
    void setInputMode(CUIEditBoxInputMode inputMode);
    void setInputFlag(CUIEditBoxInputFlag inputFlag);
    void setMaxLength(int maxLength);
    int getMaxLength() const { return m_maxLength; }
    void setReturnType(CUIKeyboardReturnType returnType);

    // The button's action: opens the host's dialog.
    void touchDownAction(engine::Ref* sender, unsigned int controlEvent);

    // Geometry and stage: the node's own work, then the platform half's. Leaving the stage closes
    // the keyboard.
    using engine::ControlButton::setPosition;
    void setPosition(const engine::Point& position) override;
    void setVisible(bool visible) override;
    void setContentSize(const engine::Size& size) override;
    void setAnchorPoint(const engine::Point& anchorPoint) override;
    void visit(engine::Renderer& renderer) override;
    void onEnter() override;
    void onExit() override;

    // The host's keyboard: a box it would cover asks the platform half to move out of its way.
    void keyboardWillShow(const engine::KeyboardNotificationInfo& info) override;
    void keyboardWillHide(const engine::KeyboardNotificationInfo& info) override;

protected:
    CUIEditBox() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    std::unique_ptr<CUIEditBoxImpl> m_editBoxImpl;
    CUIEditBoxDelegate* m_delegate = nullptr;
    std::string m_placeHolder;
    std::string m_fontName;
    std::string m_placeholderFontName;
    int m_fontSize = kFontSizeNotSet;
    int m_placeholderFontSize = kFontSizeNotSet;
    int m_maxLength = 0;
    float m_adjustHeight = 0.0f;
};
