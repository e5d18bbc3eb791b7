#pragma once

#include <cstddef>
#include <string>

#include "engine/ime/IMEDelegate.h"
#include "engine/ui/Label.h"

namespace engine {

class TextField;

// Told of a text field's input-method events. Each returns true to stop the field's own
// handling: refuse the attach or detach, keep the typed text out (the delegate vetoed it or
// handled it itself), keep the last character. All return false by default.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField* sender) { return (void)sender, false; }
    virtual bool onTextFieldDetachWithIME(TextField* sender) { return (void)sender, false; }
    virtual bool onTextFieldInsertText(TextField* sender, const char* text, std::size_t length)
    {
        return (void)sender, (void)text, (void)length, false;
    }
    virtual bool onTextFieldDeleteBackward(TextField* sender, const char* deletedText, std::size_t length)
    {
        return (void)sender, (void)deletedText, (void)length, false;
    }
};

// A text label that takes typed text from the input method: attach opens the keyboard, typed
// text is appended (a newline is not: it detaches the field), delete backward removes the last
// UTF-8 character. While its text is empty it shows the placeholder in the placeholder colour.
// getString() gives the typed text, never the placeholder. A field leaving the stage detaches.
// Main thread only.
class TextField : public Label, public IMEDelegate {
public:
    static TextField* create(const char* placeholder, const std::string& fontName, float fontSize);
    static TextField* create(const char* placeholder, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextAlignment alignment);
    bool init(const char* placeholder, const std::string& fontName, float fontSize, const Size& dimensions,
              TextAlignment alignment);

    // Borrowed; null tells no one.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return m_delegate; }

    // Text. Null empties the field.
    void setString(const char* text) override;
    const std::string& getString() const override { return m_inputText; }
    // UTF-8 characters typed.
    std::size_t getCharCount() const;
    void setPlaceHolder(const char* placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setColorSpaceHolder(const Color3B& color);
    const Color3B& getColorSpaceHolder() const { return m_placeholderColor; }
    // The colour of typed text; getColor() gives the colour shown (the placeholder's while empty).
    void setColor(const Color3B& color) override;
    bool isShowingPlaceHolder() const { return m_inputText.empty(); }

    // Input method
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    std::string getContentText() override { return m_inputText; }

    void onExit() override;

protected:
    TextField() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    // Shows the typed text, or the placeholder when there is none.
    void refresh();

    TextFieldDelegate* m_delegate = nullptr;
    std::string m_inputText;
    std::string m_placeholder;
    Color3B m_textColor;
    Color3B m_placeholderColor = Color3B(127, 127, 127);
};

} // namespace engine
