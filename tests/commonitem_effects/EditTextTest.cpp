/*
 * Exercises the EditText input field through the same two inputs a player has, touches and
 * keyboard events, and reads the result back from its text field, cursor and clip view. Touches
 * are injected at fixed points around a field placed at kPlace, and text goes through the shared
 * IMEDispatcher, so a field has to be opened before typing reaches it. The fixture records each
 * show or hide request for the keyboard, which lets a test check the order of openings and
 * closings as well as the final state.
 */
#include "support/EngineHarness.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

#include "Scene/CommonItem/EditText.h"

#include "engine/ime/IMEDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::IMEDispatcher;
using engine::Point;
using engine::Size;
using testsupport::TouchInjector;

namespace {

// The default font at size 20: 10 points for each ASCII character, 20 for a wide one.
constexpr float kFontSize = 20;
// A node 100 points wide: the text scrolls from 94 points on.
const Size kSize(100, 30);
const Point kPlace(100, 300);
// The middle of the node, which covers x from 100 to 200 and y from 300 to 330.
const Point kInside(150, 315);
const Point kOutside(50, 100);

class EditTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        IMEDispatcher::instance().setKeyboardHandler([this](bool show) { m_keyboard.push_back(show); });
        m_scene = m_engine.runScene(engine::Scene::create());
    }
    void TearDown() override { IMEDispatcher::instance().setKeyboardHandler(nullptr); }

    // A maxLength of 0 sets no limit: the scrolling test types twelve letters into such a field
    // and all of them stay.
    EditText* place(int maxLength = 0)
    {
        // The fraction of the font size is meant to be dropped: 20.7 goes in and the field is
        // expected to report 20.
        EditText* edit = EditText::textFieldWithPlaceHolder("名字", "Helvetica", maxLength, kFontSize + 0.7f, kSize);
        edit->setPosition(kPlace);
        m_scene->addChild(edit);
        return edit;
    }
    static void type(const std::string& text) { IMEDispatcher::instance().dispatchInsertText(text.data(), text.size()); }
    // Sends one insert per byte, so it suits ASCII only; a wide character would be torn into
    // separate bytes. Use type() for those.
    static void typeEach(const std::string& characters)
    {
        for (char c : characters) type(std::string(1, c));
    }
    static void deleteBackward() { IMEDispatcher::instance().dispatchDeleteBackward(); }
    static float cursorX(EditText* edit) { return edit->getCursor()->getPosition().x; }
    static float textX(EditText* edit) { return edit->getTextField()->getPosition().x; }

    std::vector<bool> m_keyboard;
    testsupport::EngineHarness m_engine;
    engine::Scene* m_scene = nullptr;
};

TEST_F(EditTextTest, TheFieldSitsInAClipOnlyStripWithAHiddenBlinkingCursor)
{
    EditText* edit = place();
    EXPECT_EQ(kSize, edit->getContentSize());
    engine::ScrollView* clip = edit->getClipView();
    EXPECT_EQ(Size(100, 32), clip->getViewSize());
    EXPECT_EQ(Point(0, 0), clip->getPosition());
    EXPECT_EQ(engine::ScrollViewDirection::Horizontal, clip->getDirection());
    EXPECT_FALSE(clip->isTouchEnabled());
    EXPECT_EQ(clip->getContainer(), edit->getTextField()->getParent());
    EXPECT_EQ(Point(0, 0), edit->getTextField()->getAnchorPoint());
    EXPECT_FLOAT_EQ(kFontSize, edit->getTextField()->getFontSize());
    EXPECT_EQ("名字", edit->getTextField()->getPlaceHolder());
    EXPECT_EQ("", edit->getString());

    engine::Sprite* cursor = edit->getCursor();
    EXPECT_EQ(clip->getContainer(), cursor->getParent());
    EXPECT_TRUE(cursor->getTexture()->isWhite());
    EXPECT_EQ(Point(0, 0), cursor->getPosition());
    EXPECT_FLOAT_EQ(4, cursor->getContentSize().width * cursor->getScaleX());
    EXPECT_FLOAT_EQ(kFontSize, cursor->getContentSize().height * cursor->getScaleY());
    EXPECT_FALSE(cursor->isVisible());
    // The blink changes the opacity and not the visibility, so it can be followed while the cursor
    // is still hidden. It is full at 0.25 s, gone at 0.5 s and full again at 0.75 s, a cycle of
    // half a second.
    m_engine.stepSeconds(0.25);
    EXPECT_EQ(255, cursor->getOpacity());
    m_engine.stepSeconds(0.25);
    EXPECT_EQ(0, cursor->getOpacity());
    m_engine.stepSeconds(0.25);
    EXPECT_EQ(255, cursor->getOpacity());
}

TEST_F(EditTextTest, ATapInsideOpensTheKeyboardOutsideClosesItAndADragDoesNeither)
{
    EditText* edit = place();
    // Counts the touches that the field leaves unclaimed.
    testsupport::TouchCatcher below(0);
    TouchInjector::tap(kInside);
    EXPECT_TRUE(edit->getTextField()->isAttachedWithIME());
    EXPECT_TRUE(edit->getCursor()->isVisible());
    EXPECT_EQ(std::vector<bool>{true}, m_keyboard);
    EXPECT_EQ(0, below.caught());

    // A touch that begins outside is not claimed, so nothing closes it.
    TouchInjector::tap(kOutside);
    EXPECT_EQ(1, below.caught());
    EXPECT_TRUE(edit->getTextField()->isAttachedWithIME());

    // Moves of 5.9 points count as 5: still a tap; 6 points is a drag.
    TouchInjector::pressMoveRelease(kInside, kInside + Point(6, 0));
    TouchInjector::pressMoveRelease(kInside, kInside + Point(0, -6));
    EXPECT_TRUE(edit->getTextField()->isAttachedWithIME());
    // The press is inside, but the release at x = 200.9 lies just past the right edge at 200.
    // Being still a tap, it counts as one outside and closes the keyboard.
    TouchInjector::pressMoveRelease(Point(195, 305), Point(200.9f, 310.9f));
    EXPECT_FALSE(edit->getTextField()->isAttachedWithIME());
    EXPECT_FALSE(edit->getCursor()->isVisible());
    EXPECT_EQ((std::vector<bool>{true, false}), m_keyboard);

    // The field claims a touch by where it begins, so even a release far outside does not reach
    // the catcher, whose count stays at 1.
    TouchInjector::pressMoveRelease(kInside, Point(30, 30));
    EXPECT_FALSE(edit->getTextField()->isAttachedWithIME());
    EXPECT_EQ(1, below.caught());
}

TEST_F(EditTextTest, TheByteLimitRefusesOnlyAtExactlyTheLimit)
{
    const struct {
        const char* name;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"ten bytes, then more", "abcdefghijk", "abcdefghij"},
        {"a wide character at nine bytes", "abcdefghi中k", "abcdefghi中k"},
    };
    // Input is turned away while the field holds exactly ten bytes. In the second case nine bytes
    // and the three of the wide character make twelve, which passes over ten, so the final k is
    // accepted too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditText* edit = place(10);
        edit->openIME();
        for (std::size_t i = 0; i < c.typed.size();) {
            // Splits the UTF-8 text into characters. Taking three bytes for every non-ASCII lead
            // byte is right for the one wide character used here, but not for characters of two or
            // four bytes.
            const std::size_t length = static_cast<unsigned char>(c.typed[i]) >= 0x80 ? 3 : 1;
            type(c.typed.substr(i, length));
            i += length;
        }
        EXPECT_EQ(c.kept, edit->getString());
        edit->removeFromParent();
    }
}

TEST_F(EditTextTest, ANewlineHidesTheCursorAndClosesTheKeyboardKeepingTheText)
{
    EditText* edit = place();
    edit->openIME();
    type("ab");
    type("\n");
    EXPECT_EQ("ab", edit->getString());
    EXPECT_FALSE(edit->getCursor()->isVisible());
    EXPECT_FALSE(edit->getTextField()->isAttachedWithIME());
    EXPECT_EQ((std::vector<bool>{true, false}), m_keyboard);

    // What comes before a newline in one insert is typed.
    edit->openIME();
    type("cd\nef");
    // The part after the newline, "ef", is dropped.
    EXPECT_EQ("abcd", edit->getString());
    EXPECT_FALSE(edit->getTextField()->isAttachedWithIME());
}

TEST_F(EditTextTest, ALongTextScrollsLeftAsItGrowsAndBackAsItShrinks)
{
    EditText* edit = place();
    edit->openIME();
    // Widths 10 to 120: below 94 the cursor follows the text; from 94 the text moves left.
    const float cursors[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 94, 94, 94};
    // Each value is 94 minus the text's width once that width passes 94: ten letters are 100
    // points wide and give -6, eleven give -16, twelve give -26.
    const float texts[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, -6, -16, -26};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        type(std::string(1, static_cast<char>('a' + i)));
        EXPECT_FLOAT_EQ(cursors[i], cursorX(edit));
        EXPECT_FLOAT_EQ(texts[i], textX(edit));
    }
    // Starts at 10 because the first deletion leaves eleven letters, the state that index 10
    // described on the way up. The loop ends with "a" still in the field, to which the next step
    // adds ten letters, making 110 points and a scrolled text again.
    for (int i = 10; i >= 0; --i) {
        SCOPED_TRACE(i);
        deleteBackward();
        EXPECT_FLOAT_EQ(cursors[i], cursorX(edit));
        EXPECT_FLOAT_EQ(texts[i], textX(edit));
        EXPECT_EQ(std::string("abcdefghijkl").substr(0, i + 1), edit->getString());
    }

    // Reopened over a scrolled text, the cursor stands at its visible end.
    typeEach("bcdefghijk");
    edit->closeIME();
    edit->openIME();
    EXPECT_FLOAT_EQ(94, cursorX(edit));
    EXPECT_TRUE(edit->getCursor()->isVisible());
}

TEST_F(EditTextTest, DeletingTheLastCharacterShowsThePlaceholderWithTheCursorAtTheStart)
{
    EditText* edit = place();
    edit->openIME();
    type("中a");
    EXPECT_FLOAT_EQ(30, cursorX(edit));
    deleteBackward();
    EXPECT_EQ("中", edit->getString());
    deleteBackward();
    EXPECT_EQ("", edit->getString());
    EXPECT_TRUE(edit->getTextField()->isShowingPlaceHolder());
    // The placeholder is two wide characters, 40 points, yet the cursor goes to 0: it follows the
    // typed text and not what is displayed.
    EXPECT_FLOAT_EQ(0, cursorX(edit));
    deleteBackward();
    EXPECT_EQ("", edit->getString());
}

TEST_F(EditTextTest, ADeletionLongerThanTheOwnCopyOnlyEmptiesIt)
{
    // The field was given a wide character behind the node's back: its copy is empty.
    EditText* edit = place();
    edit->getTextField()->setString("中");
    edit->openIME();
    deleteBackward();
    EXPECT_EQ("", edit->getString());
    EXPECT_TRUE(edit->getTextField()->isShowingPlaceHolder());
    // Typing has to work normally after the oversized deletion, with nothing left over from the
    // wide character.
    type("x");
    EXPECT_EQ("x", edit->getString());
}

TEST_F(EditTextTest, SettingKeepsTheCursorAndClearingSendsItHomeShown)
{
    EditText* edit = place();
    edit->openIME();
    type("abc");
    edit->setString("longer text");
    EXPECT_EQ("longer text", edit->getString());
    // 30 is the width of "abc"; the new text is eleven characters long, but setString leaves the
    // cursor where it was. The next insert still goes to the end of the text, not to the cursor.
    EXPECT_FLOAT_EQ(30, cursorX(edit));
    type("!");
    EXPECT_EQ("longer text!", edit->getString());

    // Closed before clearing, so that the cursor seen afterwards is shown by clear() and not by an
    // open keyboard.
    edit->closeIME();
    edit->clear();
    EXPECT_EQ("", edit->getString());
    EXPECT_EQ(Point(0, 0), edit->getCursor()->getPosition());
    EXPECT_TRUE(edit->getCursor()->isVisible());
    // The origin is minus half the size, -100 / 2 and -30 / 2; the node's position does not enter
    // into it.
    EXPECT_EQ(engine::Rect(-50, -15, 100, 30), edit->getRect());
}

TEST_F(EditTextTest, OffTheStageItTakesNoTouch)
{
    EditText* edit = place();
    // Keeps the node alive once its parent lets go of it, since it is still read below; the
    // release at the end balances this.
    edit->retain();
    edit->removeFromParent();
    testsupport::TouchCatcher below(0);
    TouchInjector::tap(kInside);
    EXPECT_EQ(1, below.caught());
    EXPECT_FALSE(edit->getTextField()->isAttachedWithIME());
    edit->release();
}

} // namespace
