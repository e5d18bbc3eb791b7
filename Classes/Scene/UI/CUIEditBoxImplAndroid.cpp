/*
 * Shows an edit box's text through two labels and edits it through the host's dialog. openKeyboard
 * hands the dialog the text and this object as context; onDialogAnswered gets that context back,
 * cuts the answer to the maximum length, stores it through setText and then informs the delegate.
 * m_text holds the full text, while the label may show dots or a cut line. initWithSize has to run
 * before any setter that touches a label, because those use the labels unchecked.
 */
#include "Scene/UI/CUIEditBoxImplAndroid.h"

#include "Scene/UI/CUIEditBox.h"
#include "Scene/UI/CUIEditBoxDelegate.h"

#include "engine/base/Retained.h"
#include "engine/jni/TextInputDialog.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <vector>

CUIEditBoxImpl* __createSystemEditBox(CUIEditBox* editBox)
{
    return new CUIEditBoxImplAndroid(editBox);
}

CUIEditBoxImplAndroid::CUIEditBoxImplAndroid(CUIEditBox* editBox)
    : CUIEditBoxImpl(editBox)
{
}

CUIEditBoxImplAndroid::~CUIEditBoxImplAndroid()
{
    // The host may still answer a dialog this box opened: the answer must not find this.
    engine::TextInputDialog::cancel(this);
}

bool CUIEditBoxImplAndroid::initWithSize(const engine::Size& size)
{
    // The font size follows the height: a box 40 high gets 40 - 12 = 28.
    const float fontSize = size.height - kFontSizeMargin;
    // One line, cut to the box when longer (see setText): a wrapped text would spill over the box.
    m_textLabel = engine::Label::create("", "", fontSize);
    // Anchored at the middle of its left edge, the text starts at the padding and grows to the
    // right.
    m_textLabel->setAnchorPoint(engine::Point(0.0f, 0.5f));
    m_textLabel->setPosition(engine::Point(kTextPadding, size.height / 2.0f));
    m_textLabel->setColor(m_textColor);
    m_editBox->addChild(m_textLabel);

    m_placeholderLabel = engine::Label::create("", "", fontSize);
    m_placeholderLabel->setAnchorPoint(engine::Point(0.0f, 0.5f));
    m_placeholderLabel->setPosition(engine::Point(kTextPadding, size.height / 2.0f));
    m_placeholderLabel->setVisible(false);
    m_placeholderLabel->setColor(m_placeholderColor);
    m_editBox->addChild(m_placeholderLabel);

    // setText takes its width limit from this size, which is set only here.
    m_editSize = size;
    return true;
}

void CUIEditBoxImplAndroid::setFont(const char* fontName, int fontSize)
{
    // The placeholder label takes this font too, so a different placeholder font has to be set
    // after this call.
    for (engine::Label* label : {m_textLabel, m_placeholderLabel}) {
        label->setFontName(fontName);
        label->setFontSize(static_cast<float>(fontSize));
    }
}

void CUIEditBoxImplAndroid::setFontColor(const engine::Color3B& color)
{
    m_textColor = color;
    m_textLabel->setColor(color);
}

void CUIEditBoxImplAndroid::setPlaceholderFont(const char* fontName, int fontSize)
{
    m_placeholderLabel->setFontName(fontName);
    m_placeholderLabel->setFontSize(static_cast<float>(fontSize));
}

void CUIEditBoxImplAndroid::setPlaceholderFontColor(const engine::Color3B& color)
{
    m_placeholderColor = color;
    m_placeholderLabel->setColor(color);
}

// The label gets its string first and is measured afterwards. In a box 200 wide the limit is 200 -
// 2 * 5 = 190, so a line of 250 shows its first 190 points; m_text keeps everything.
void CUIEditBoxImplAndroid::setText(const char* text)
{
    if (!text) return;
    m_text = text;
    if (m_text.empty()) {
        m_placeholderLabel->setVisible(true);
        m_textLabel->setString("");
        return;
    }
    m_placeholderLabel->setVisible(false);
    m_textLabel->setString(shownText().c_str());
    const float maxWidth = m_editSize.width - 2.0f * kTextPadding;
    engine::Rect shown = m_textLabel->getTextureRect();
    if (shown.size.width > maxWidth) {
        shown.size.width = maxWidth;
        m_textLabel->setTextureRect(shown);
    }
}

void CUIEditBoxImplAndroid::setPlaceHolder(const char* text)
{
    if (!text) return;
    m_placeHolder = text;
    // The placeholder appears only while there is no text; its string is stored either way, ready
    // for when the text is emptied.
    if (!m_placeHolder.empty() && m_text.empty()) m_placeholderLabel->setVisible(true);
    m_placeholderLabel->setString(m_placeHolder.c_str());
}

void CUIEditBoxImplAndroid::openKeyboard()
{
    if (m_delegate) m_delegate->editBoxEditingDidBegin(m_editBox);
    // The conditional yields a temporary string, a copy of m_text or an empty one; binding it to
    // the reference keeps it alive until the function ends.
    const std::string& message = m_inputFlag == kEditBoxInputFlagPassword ? std::string() : m_text;
    engine::TextInputDialog::show(m_placeHolder, message, m_inputMode, m_inputFlag, m_returnType, m_maxLength,
                                  &CUIEditBoxImplAndroid::onDialogAnswered, this);
}

void CUIEditBoxImplAndroid::onDialogAnswered(const char* text, void* context)
{
    auto* self = static_cast<CUIEditBoxImplAndroid*>(context);
    // A delegate may drop the box (and so this) while it hears the answer.
    engine::Retained<CUIEditBox> box;
    box = self->m_editBox;
    // A null answer leaves the text as it was, yet the delegate still gets its three calls.
    if (text) self->setText(self->withinMaxLength(text).c_str());
    CUIEditBoxDelegate* delegate = self->m_delegate;
    if (!delegate) return;
    delegate->editBoxTextChanged(box, self->m_text);
    delegate->editBoxEditingDidEnd(box);
    delegate->editBoxReturn(box);
}

// The cut falls on the last character end that is not past the limit. With a limit of 3 and "ab"
// plus an emoji of two code points, the ends are 1, 2 and 4: upper_bound finds 4, the entry before
// it is 2, and "ab" remains. If even the first character is too long, the result is empty. A limit
// of 0 or less means no limit.
std::string CUIEditBoxImplAndroid::withinMaxLength(const std::string& text) const
{
    // The host's dialog may not hold to the length it was given; the box does, in code points,
    // keeping only whole characters (an emoji with its selector or joined parts is never split).
    std::u32string characters = engine::decodeUtf8(text);
    const auto maxLength = static_cast<std::size_t>(m_maxLength);
    if (m_maxLength <= 0 || characters.size() <= maxLength) return text;
    const std::vector<std::size_t> ends = engine::characterEnds(characters);
    const auto pastLimit = std::upper_bound(ends.begin(), ends.end(), maxLength);
    characters.resize(pastLimit == ends.begin() ? 0 : *(pastLimit - 1));
    return engine::encodeUtf8(characters);
}

std::string CUIEditBoxImplAndroid::shownText() const
{
    if (m_inputFlag != kEditBoxInputFlagPassword) return m_text;
    std::string dots;
    // Counts code points, not bytes: "añb" takes four bytes in UTF-8 but gives three dots.
    for (std::size_t count = engine::decodeUtf8(m_text).size(); count > 0; --count) dots += kPasswordDot;
    return dots;
}
