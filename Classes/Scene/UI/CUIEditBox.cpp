/*
 * Makes a button act as a text field: the button supplies the background and the touch, while
 * m_editBoxImpl, the system edit box, holds the text and opens the keyboard. Setters pass their
 * values on to it, and geometry, visibility and stage changes go to the button first and then to
 * it, so the two stay aligned. Fonts are also remembered here, because name and size may arrive
 * separately. When the keyboard appears, the overlap with the box is worked out and handed over as
 * the distance to move.
 */
#include "Scene/UI/CUIEditBox.h"

#include "Scene/UI/CUIEditBoxDelegate.h"

#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

namespace {

// The box's rectangle is lowered by this much before it is compared with the keyboard, so a box
// just above the keyboard still moves clear of it.
constexpr float kKeyboardMargin = 4.0f;

} // namespace

// Only the normal background is required to succeed; the pressed and disabled ones are optional
// and are set after initialisation. Returns null if the button part fails to initialise.
CUIEditBox* CUIEditBox::create(const engine::Size& size, engine::NineSliceSprite* normalSprite,
                               engine::NineSliceSprite* pressedSprite, engine::NineSliceSprite* disabledSprite)
{
    CUIEditBox* box = engine::createAutoreleased<CUIEditBox>();
    if (!box || !box->initWithSizeAndBackgroundSprite(size, normalSprite)) return nullptr;
    if (pressedSprite) box->setBackgroundSpriteForState(pressedSprite, engine::kControlStateHighlighted);
    if (disabledSprite) box->setBackgroundSpriteForState(disabledSprite, engine::kControlStateDisabled);
    return box;
}

CUIEditBox* CUIEditBox::createWithPicture(const engine::Size& size, const char* picture)
{
    engine::Sprite* image = engine::Sprite::create(picture);
    // A picture that can't be loaded gives no background, and so a null box rather than one
    // without a picture.
    engine::NineSliceSprite* background =
        image ? engine::NineSliceSprite::createWithSpriteFrame(image->displayFrame()) : nullptr;
    return background ? create(size, background) : nullptr;
}

bool CUIEditBox::initWithSizeAndBackgroundSprite(const engine::Size& size, engine::NineSliceSprite* normalSprite)
{
    // No label is passed, since the text belongs to the system edit box.
    if (!initWithLabelAndBackgroundSprite(nullptr, normalSprite)) return false;
    // Created before the size and position are set below, because those overrides forward only
    // once it exists. The null checks throughout the class cover calls that come earlier.
    m_editBoxImpl.reset(__createSystemEditBox(this));
    m_editBoxImpl->initWithSize(size);
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(engine::Point(0.0f, 0.0f));
    // The box is its own target: a touch released inside it runs touchDownAction, which opens the
    // keyboard.
    addTargetWithActionForControlEvents(this, engine::controlSelector(&CUIEditBox::touchDownAction),
                                        engine::kControlEventTouchUpInside);
    return true;
}

CUIEditBox::~CUIEditBox() = default;

void CUIEditBox::setDelegate(CUIEditBoxDelegate* delegate)
{
    m_delegate = delegate;
    if (m_editBoxImpl) m_editBoxImpl->setDelegate(delegate);
}

void CUIEditBox::setText(const char* text)
{
    // Null text is ignored and leaves the present text; pass an empty string to clear it.
    if (text && m_editBoxImpl) m_editBoxImpl->setText(text);
}

const char* CUIEditBox::getText()
{
    return m_editBoxImpl ? m_editBoxImpl->getText() : "";
}

void CUIEditBox::setPlaceHolder(const char* text)
{
    if (!text) return;
    m_placeHolder = text;
    if (m_editBoxImpl) m_editBoxImpl->setPlaceHolder(text);
}

void CUIEditBox::setFont(const char* fontName, int fontSize)
{
    if (!fontName) return;
    m_fontName = fontName;
    m_fontSize = fontSize;
    if (m_editBoxImpl) m_editBoxImpl->setFont(fontName, fontSize);
}

// Takes effect only once a size is known. Setting the name alone just stores it; a following
// setFontSize(20) then sends name and 20 together. The reverse order works the same way, so the
// system edit box never gets half a font from these two setters.
void CUIEditBox::setFontName(const char* fontName)
{
    if (!fontName) return;
    m_fontName = fontName;
    if (m_editBoxImpl && m_fontSize != kFontSizeNotSet) m_editBoxImpl->setFont(fontName, m_fontSize);
}

void CUIEditBox::setFontSize(int fontSize)
{
    // The size is stored even while the name is empty, for setFontName to pick up later.
    m_fontSize = fontSize;
    if (m_editBoxImpl && !m_fontName.empty()) m_editBoxImpl->setFont(m_fontName.c_str(), fontSize);
}

void CUIEditBox::setFontColor(const engine::Color3B& color)
{
    if (m_editBoxImpl) m_editBoxImpl->setFontColor(color);
}

void CUIEditBox::setPlaceholderFont(const char* fontName, int fontSize)
{
    if (!fontName) return;
    m_placeholderFontName = fontName;
    m_placeholderFontSize = fontSize;
    if (m_editBoxImpl) m_editBoxImpl->setPlaceholderFont(fontName, fontSize);
}

// Same pairing as the text font, with fields of its own, so a placeholder font never changes the
// font of the typed text.
void CUIEditBox::setPlaceholderFontName(const char* fontName)
{
    if (!fontName) return;
    m_placeholderFontName = fontName;
    if (m_editBoxImpl && m_placeholderFontSize != kFontSizeNotSet) {
        m_editBoxImpl->setPlaceholderFont(fontName, m_placeholderFontSize);
    }
}

void CUIEditBox::setPlaceholderFontSize(int fontSize)
{
    m_placeholderFontSize = fontSize;
    if (m_editBoxImpl && !m_placeholderFontName.empty()) {
        m_editBoxImpl->setPlaceholderFont(m_placeholderFontName.c_str(), fontSize);
    }
}

void CUIEditBox::setPlaceholderFontColor(const engine::Color3B& color)
{
    if (m_editBoxImpl) m_editBoxImpl->setPlaceholderFontColor(color);
}

void CUIEditBox::setInputMode(CUIEditBoxInputMode inputMode)
{
    if (m_editBoxImpl) m_editBoxImpl->setInputMode(inputMode);
}

void CUIEditBox::setInputFlag(CUIEditBoxInputFlag inputFlag)
{
    if (m_editBoxImpl) m_editBoxImpl->setInputFlag(inputFlag);
}

void CUIEditBox::setMaxLength(int maxLength)
{
    m_maxLength = maxLength;
    if (m_editBoxImpl) m_editBoxImpl->setMaxLength(maxLength);
}

void CUIEditBox::setReturnType(CUIKeyboardReturnType returnType)
{
    if (m_editBoxImpl) m_editBoxImpl->setReturnType(returnType);
}

void CUIEditBox::touchDownAction(engine::Ref*, unsigned int)
{
    if (m_editBoxImpl) m_editBoxImpl->openKeyboard();
}

// This and the following geometry overrides must update both halves; moving only the button would
// leave the native field behind.
void CUIEditBox::setPosition(const engine::Point& position)
{
    engine::ControlButton::setPosition(position);
    if (m_editBoxImpl) m_editBoxImpl->setPosition(position);
}

void CUIEditBox::setVisible(bool visible)
{
    engine::ControlButton::setVisible(visible);
    if (m_editBoxImpl) m_editBoxImpl->setVisible(visible);
}

void CUIEditBox::setContentSize(const engine::Size& size)
{
    engine::ControlButton::setContentSize(size);
    if (m_editBoxImpl) m_editBoxImpl->setContentSize(size);
}

void CUIEditBox::setAnchorPoint(const engine::Point& anchorPoint)
{
    engine::ControlButton::setAnchorPoint(anchorPoint);
    if (m_editBoxImpl) m_editBoxImpl->setAnchorPoint(anchorPoint);
}

void CUIEditBox::visit(engine::Renderer& renderer)
{
    // The background is drawn first, then the system edit box gets its turn in the same frame.
    engine::ControlButton::visit(renderer);
    if (m_editBoxImpl) m_editBoxImpl->visit();
}

void CUIEditBox::onEnter()
{
    engine::ControlButton::onEnter();
    if (m_editBoxImpl) m_editBoxImpl->onEnter();
}

void CUIEditBox::onExit()
{
    engine::ControlButton::onExit();
    // Leaving the stage closes the keyboard, which would otherwise stay open for a box no longer
    // shown.
    if (m_editBoxImpl) m_editBoxImpl->closeKeyboard();
}

void CUIEditBox::keyboardWillShow(const engine::KeyboardNotificationInfo& info)
{
    const engine::Size& size = getContentSize();
    // The keyboard's rectangle is compared in world coordinates, so the box is converted from its
    // own space first, whatever its parents' positions.
    engine::Rect tracked = nodeToWorldTransform().apply(engine::Rect(0.0f, 0.0f, size.width, size.height));
    // With the keyboard's top at 250 and the box's bottom at 252, the lowered bottom is 248: they
    // now overlap, and the box moves up by 2, ending 4 above the keyboard.
    tracked.origin.y -= kKeyboardMargin;
    if (!tracked.intersectsRect(info.end)) {
        engine::log("needn't to adjust view layout.");
        return;
    }
    // The keyboard rises from the bottom: the box must move up by the overlap.
    m_adjustHeight = info.end.getMaxY() - tracked.getMinY();
    // For a box bottom at 100 and a keyboard top at 250 the height is 250 - 96 = 154. It is kept
    // in the member because hiding needs the same distance.
    if (m_editBoxImpl) m_editBoxImpl->doAnimationWhenKeyboardMove(info.duration, m_adjustHeight);
}

void CUIEditBox::keyboardWillHide(const engine::KeyboardNotificationInfo& info)
{
    // The negated height undoes the move made when the keyboard appeared, over the duration given
    // for hiding.
    if (m_editBoxImpl) m_editBoxImpl->doAnimationWhenKeyboardMove(info.duration, -m_adjustHeight);
}
