/*
 * Keeps the typed text and the placeholder apart and shows one of them, with its colour, through
 * the underlying label. The text, placeholder and colour setters store their value and then call
 * refresh(), which alone writes to the label after init. Input-method edits ask the delegate first
 * and change the text only when it returns false.
 */
#include "engine/ui/TextField.h"


#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// The byte length of the last UTF-8 character of a non-empty text.
std::size_t lastCharacterLength(const std::string& text)
{
    // The text must not be empty, or size() - 1 would wrap. Continuation bytes (10xxxxxx) are
    // stepped over back to the lead byte: for 61 C3 A9 the scan starts at 2, stops at 1 and gives
    // 2.
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return text.size() - start;
}

} // namespace

TextField* TextField::create(const char* placeholder, const std::string& fontName, float fontSize)
{
    return create(placeholder, fontName, fontSize, Size(), TextAlignment::Left);
}

TextField* TextField::create(const char* placeholder, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextAlignment alignment)
{
    return createAutoreleased<TextField>(placeholder, fontName, fontSize, dimensions, alignment);
}

bool TextField::init(const char* placeholder, const std::string& fontName, float fontSize, const Size& dimensions,
                     TextAlignment alignment)
{
    if (!Label::init("", fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Top)) return false;
    m_placeholder = placeholder ? placeholder : "";
    // Read before refresh(), which replaces the label's colour with the placeholder's while
    // nothing is typed.
    m_textColor = Label::getColor();
    refresh();
    return true;
}

void TextField::setString(const char* text)
{
    m_inputText = text ? text : "";
    refresh();
}

std::size_t TextField::getCharCount() const
{
    return decodeUtf8(m_inputText).size();
}

void TextField::setPlaceHolder(const char* placeholder)
{
    m_placeholder = placeholder ? placeholder : "";
    refresh();
}

void TextField::setColorSpaceHolder(const Color3B& color)
{
    m_placeholderColor = color;
    refresh();
}

void TextField::setColor(const Color3B& color)
{
    m_textColor = color;
    refresh();
}

bool TextField::canAttachWithIME()
{
    // The answer is inverted: the delegate returns true to refuse.
    return !m_delegate || !m_delegate->onTextFieldAttachWithIME(this);
}

bool TextField::canDetachWithIME()
{
    return !m_delegate || !m_delegate->onTextFieldDetachWithIME(this);
}

void TextField::insertText(const char* text, std::size_t length)
{
    if (!text || length == 0) return;
    if (m_delegate && m_delegate->onTextFieldInsertText(this, text, length)) return;
    const std::string typed(text, length);
    const std::size_t newline = typed.find('\n');
    // Only what precedes the first newline is kept: "ab\ncd" appends "ab" and drops "cd", and a
    // leading newline appends nothing. Without a newline, npos makes substr take the whole text.
    if (newline != 0) {
        m_inputText += typed.substr(0, newline);
        refresh();
    }
    // Return ends the editing.
    if (newline != std::string::npos) detachWithIME();
}

void TextField::deleteBackward()
{
    if (m_inputText.empty()) return;
    const std::size_t length = lastCharacterLength(m_inputText);
    // Points into m_inputText, so the delegate is asked before the erase.
    const char* deleted = m_inputText.c_str() + (m_inputText.size() - length);
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, deleted, length)) return;
    m_inputText.erase(m_inputText.size() - length);
    refresh();
}

void TextField::onExit()
{
    if (isAttachedWithIME()) detachWithIME();
    Label::onExit();
}

void TextField::refresh()
{
    const bool empty = m_inputText.empty();
    // The calls must stay qualified: this class's own setColor and setString call refresh() and
    // would recurse without end.
    Label::setColor(empty ? m_placeholderColor : m_textColor);
    Label::setString(empty ? m_placeholder.c_str() : m_inputText.c_str());
}

} // namespace engine
