/*
 * Wraps an input-method text field in a clipping strip and drives it from its own copy of the
 * text. Typing and deleting change m_InputText first, then write it to the field, measure the
 * field and place both text and cursor. Touches are compared between start and end, so that only a
 * tap opens or closes the keyboard. The node is registered for touches and set as the field's
 * delegate on entering, so typed input reaches it only after that.
 */
#include "Scene/CommonItem/EditText.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include <algorithm>
#include <cstdlib>

namespace {

void setX(engine::Node& node, float x)
{
    node.setPosition(engine::Point(x, node.getPosition().y));
}

} // namespace

EditText* EditText::textFieldWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize,
                                             const engine::Size& size)
{
    // The 0 stands for no limit.
    return textFieldWithPlaceHolder(placeholder, fontName, 0, fontSize, size);
}

EditText* EditText::textFieldWithPlaceHolder(const char* placeholder, const char* fontName, int maxLength,
                                             float fontSize, const engine::Size& size)
{
    EditText* node = new EditText();
    // The cast drops any fraction of the font size: 24.8 becomes 24. A node that fails to
    // initialise has not been autoreleased yet, so it is deleted directly.
    if (!node->initEditText(fontName, static_cast<int>(fontSize), placeholder, maxLength, size)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool EditText::initEditText(const char* fontName, int fontSize, const char* placeholder, int maxLength,
                            const engine::Size& size)
{
    if (!engine::Node::init()) return false;
    m_ClipView = engine::ScrollView::create(engine::Size(size.width, size.height + 2));
    m_TextField = engine::TextField::create(placeholder, fontName ? fontName : "", static_cast<float>(fontSize));
    m_Cursor = engine::Sprite::createWithTexture(engine::TextureCache::instance().getWhiteTexture());
    if (!m_ClipView || !m_TextField || !m_Cursor) return false;
    // The strip only clips: the finger never scrolls it.
    m_ClipView->setPosition(engine::Point(0, 0));
    m_ClipView->setDirection(engine::ScrollViewDirection::Horizontal);
    m_ClipView->setTouchEnabled(false);

    m_TextField->setPosition(engine::Point(0, 0));
    m_TextField->setAnchorPoint(engine::Point(0, 0));
    m_ClipView->addChild(m_TextField);
    m_MaxLength = maxLength;

    m_Cursor->setAnchorPoint(engine::Point(0, 0));
    m_Cursor->setScaleX(kCursorWidth);
    m_Cursor->setScaleY(static_cast<float>(fontSize));
    m_Cursor->setPosition(m_CursorHome);
    // The cursor shares the strip with the text field, so one set of x coordinates serves both and
    // both are clipped alike.
    m_ClipView->addChild(m_Cursor);
    // The blinking runs for the node's whole life; opening and closing the keyboard only switch
    // the cursor's visibility.
    m_Cursor->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(kBlinkSeconds), engine::FadeOut::create(kBlinkSeconds)})));
    m_Cursor->setVisible(false);

    addChild(m_ClipView);
    setContentSize(size);
    return true;
}

void EditText::openIME()
{
    m_Cursor->setVisible(true);
    m_TextField->attachWithIME();
}

void EditText::closeIME()
{
    m_Cursor->setVisible(false);
    m_TextField->detachWithIME();
}

const std::string& EditText::getString() const
{
    return m_TextField->getString();
}

void EditText::setString(const char* text)
{
    // A null text counts as empty. The copy is set along with the field, because the next key
    // press rewrites the field from the copy.
    m_InputText = text ? text : "";
    m_TextField->setString(m_InputText.c_str());
}

void EditText::clear()
{
    m_InputText.clear();
    m_TextField->setString("");
    m_Cursor->setPosition(m_CursorHome);
    m_Cursor->setVisible(true);
}

bool EditText::isInTextField(engine::Touch* touch) const
{
    // The node's position is taken as the lower left corner of the rectangle. It is given in the
    // parent's space and has to be converted before it can be compared with the touch; without a
    // parent it is used as it is.
    const engine::Point origin = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const engine::Size& size = getContentSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height).containsPoint(touch->getLocation());
}

engine::Rect EditText::getRect() const
{
    const engine::Size& size = getContentSize();
    return engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height);
}

bool EditText::onTextFieldAttachWithIME(engine::TextField*)
{
    // Reopened over a text, the cursor goes back to the text's end.
    if (!m_InputText.empty()) placeAtTextEnd();
    return false;
}

bool EditText::onTextFieldDetachWithIME(engine::TextField*)
{
    return false;
}

// Returns true on every path, as the field's text is written here from m_InputText and not by the
// field itself.
bool EditText::onTextFieldInsertText(engine::TextField*, const char* text, std::size_t length)
{
    const std::string typed(text, length);
    // For "ab\ncd" the part "ab" is typed, the keyboard closes and "cd" is dropped. The inner call
    // gets no newline, so it goes no deeper than once.
    const std::size_t newline = typed.find('\n');
    if (newline != std::string::npos) {
        // What comes before the newline is typed; the newline itself ends the editing.
        if (newline > 0) onTextFieldInsertText(m_TextField, typed.data(), newline);
        m_Cursor->setVisible(false);
        m_TextField->detachWithIME();
        return true;
    }
    // The limit holds the text at exactly its length; a character that crosses it still goes in.
    if (m_MaxLength > 0 && m_InputText.size() == static_cast<std::size_t>(m_MaxLength)) return true;
    m_InputText += typed;
    placeAtTextEnd();
    return true;
}

bool EditText::onTextFieldDeleteBackward(engine::TextField*, const char*, std::size_t length)
{
    // The length is capped at the size of the text: asked to delete 5 bytes of 3, it removes 3.
    // Uncapped, the unsigned subtraction would wrap and erase would throw.
    m_InputText.erase(m_InputText.size() - std::min(length, m_InputText.size()));
    if (m_InputText.empty()) {
        // An empty text needs no measuring, so the cursor goes straight to the left edge.
        setX(*m_Cursor, 0);
        m_TextField->setString("");
    } else {
        placeAtTextEnd();
    }
    // The field now shows the copy (its placeholder when empty): it has nothing left to delete.
    return true;
}

bool EditText::touchBegan(engine::Touch* touch)
{
    // Kept for touchEnded, which tells a tap from a drag by the distance between the two points.
    m_TouchStart = touch->getLocation();
    return isInTextField(touch);
}

void EditText::touchEnded(engine::Touch* touch)
{
    const engine::Point end = touch->getLocation();
    // The casts cut the distance to whole points: 5.9 counts as 5 and is still a tap, 6.0 is a
    // drag. Either axis alone is enough to make a drag.
    if (std::abs(static_cast<int>(end.x - m_TouchStart.x)) > kDragDistance ||
        std::abs(static_cast<int>(end.y - m_TouchStart.y)) > kDragDistance) {
        m_TouchStart = engine::Point(-1, -1);
        return;
    }
    if (isInTextField(touch)) {
        openIME();
    } else {
        closeIME();
    }
}

void EditText::onEnter()
{
    engine::Node::onEnter();
    // Paired with the removal in onExit, so the dispatcher holds this node only while it is on the
    // stage.
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
    m_TextField->setDelegate(this);
}

void EditText::onExit()
{
    engine::Node::onExit();
    engine::TouchDispatcher::instance().removeDelegate(this);
}

void EditText::placeAtTextEnd()
{
    // The text must be set before the width is read, since the width comes from the field's
    // content size.
    m_TextField->setString(m_InputText.c_str());
    const int width = textWidth();
    const int limit = scrollLimit();
    if (width < limit) {
        setX(*m_TextField, 0);
        setX(*m_Cursor, static_cast<float>(width));
    } else {
        // With a node 200 wide the limit is 194. A text 150 wide stays at 0 with the cursor at
        // 150; one 230 wide moves to -36 with the cursor at 194. At exactly 194 both branches give
        // the same places.
        setX(*m_TextField, static_cast<float>(limit - width));
        setX(*m_Cursor, static_cast<float>(limit));
    }
}

int EditText::scrollLimit() const
{
    // The margin leaves room for the cursor, 4 wide, to the right of the text within the strip.
    return static_cast<int>(getContentSize().width) - kEndMargin;
}

int EditText::textWidth() const
{
    return static_cast<int>(m_TextField->getContentSize().width);
}
