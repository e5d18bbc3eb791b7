#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/ui/TextField.h"

#include <string>

namespace engine {
class ScrollView;
class Sprite;
class Touch;
} // namespace engine

// A single-line text input: the engine's input-method text field inside a clipping strip, with
// a placeholder, an optional byte limit, a blinking cursor, a long text scrolling left to keep
// its end in view, and a tap that opens the keyboard (inside) or closes it (outside). It keeps
// its own copy of the typed text. No screen uses it yet; the screens use the edit box. Main
// thread only.
class EditText : public engine::Node, public engine::TextFieldDelegate, public engine::TouchDelegate {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr float kCursorWidth = 4.0f;
    static constexpr float kBlinkSeconds = 0.25f;
    // A touch that ends farther than this (on either axis, in whole points) is a drag.
    static constexpr int kDragDistance = 5;
    // The text scrolls once it is wider than the node less this margin.
    static constexpr int kEndMargin = 6;

    // Creating; a maximum length of 0 sets no limit. The font size counts in whole points.
    static EditText* textFieldWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize,
                                              const engine::Size& size);
    static EditText* textFieldWithPlaceHolder(const char* placeholder, const char* fontName, int maxLength,
                                              float fontSize, const engine::Size& size);
    bool initEditText(const char* fontName, int fontSize, const char* placeholder, int maxLength,
                      const engine::Size& size);

    // The keyboard, with the cursor shown while it is open.
    void openIME();
    void closeIME();

    // Text. Setting it leaves the cursor where it is; clearing puts it home and shows it.
    const std::string& getString() const;
    void setString(const char* text);
    void clear();

    // The touch lies in the node's content rectangle, at its position in window coordinates.
    bool isInTextField(engine::Touch* touch) const;
    // The content size centred on the origin.
    engine::Rect getRect() const;

    // The text field's input-method events.
    bool onTextFieldAttachWithIME(engine::TextField* sender) override;
    bool onTextFieldDetachWithIME(engine::TextField* sender) override;
    bool onTextFieldInsertText(engine::TextField* sender, const char* text, std::size_t length) override;
    bool onTextFieldDeleteBackward(engine::TextField* sender, const char* deletedText, std::size_t length) override;

    // Touch: a tap opens or closes the keyboard, a drag does nothing.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Stage: the touch handler is registered while on stage.
    void onEnter() override;
    void onExit() override;

    // Reading, for tests.
    engine::TextField* getTextField() const { return m_TextField; }
    engine::ScrollView* getClipView() const { return m_ClipView; }
    engine::Sprite* getCursor() const { return m_Cursor; }

protected:
    EditText() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The field shows the input text; the cursor stands at its end, or at the scroll limit with
    // the text moved left so that its end stays in view.
    void placeAtTextEnd();
    int scrollLimit() const;
    int textWidth() const;

    engine::TextField* m_TextField = nullptr;
    engine::ScrollView* m_ClipView = nullptr;
    engine::Point m_TouchStart;
    engine::Sprite* m_Cursor = nullptr;
    engine::Point m_CursorHome;
    std::string m_InputText;
    int m_MaxLength = 0;
};
