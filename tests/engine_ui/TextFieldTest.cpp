/*
 * Drives a text field through the shared input-method dispatcher, as a keyboard would, and checks
 * the field's string, the delegate's log and the requests to show or hide the keyboard. The
 * fixture puts the field in a running scene and hooks the dispatcher's keyboard handler. A test
 * then attaches the field, sends text or deletions to the dispatcher and reads the field back.
 * Typed text goes to the attached field, so attachWithIME has to succeed before typing has an
 * effect.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ime/IMEDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"
#include "support/EngineHarness.h"

using engine::IMEDispatcher;
using engine::KeyboardNotificationInfo;
using engine::Rect;
using engine::TextField;

namespace {

// A delegate that can veto each step and records what it was told.
struct Watcher : engine::TextFieldDelegate {
    // The comma operator logs the call before the flag is returned, so a refused step appears in
    // the log too. True blocks the step in all four callbacks.
    bool onTextFieldAttachWithIME(TextField*) override { return log.push_back("attach"), refuseAttach; }
    bool onTextFieldDetachWithIME(TextField*) override { return log.push_back("detach"), refuseDetach; }
    bool onTextFieldInsertText(TextField*, const char* text, std::size_t length) override
    {
        // Pointer and length together bound the text, so the copy does not depend on a terminator.
        log.push_back("insert " + std::string(text, length));
        return vetoInsert;
    }
    bool onTextFieldDeleteBackward(TextField*, const char* text, std::size_t length) override
    {
        // The text is the whole character being removed: deleting 击 passes its three UTF-8 bytes
        // in one call.
        log.push_back("delete " + std::string(text, length));
        return keepOnDelete;
    }
    std::vector<std::string> log;
    bool refuseAttach = false;
    bool refuseDetach = false;
    bool vetoInsert = false;
    bool keepOnDelete = false;
};

// A plain input-method delegate that records keyboard notifications.
struct KeyboardListener : engine::IMEDelegate {
    void keyboardWillShow(const KeyboardNotificationInfo& info) override { events.push_back(info.end.size.height); }
    // A height is not negative, so -1 marks the hide clearly among the recorded heights.
    void keyboardDidHide(const KeyboardNotificationInfo&) override { events.push_back(-1); }
    std::vector<float> events;
};

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scene = m_harness.runScene(engine::Scene::create());
        m_field = TextField::create("Name", "Helvetica", 20);
        m_field->setDelegate(&m_watcher);
        m_scene->addChild(m_field);
        IMEDispatcher::instance().setKeyboardHandler([this](bool show) { m_keyboard.push_back(show); });
    }
    // The handler captures the fixture, so it has to leave the shared dispatcher before the
    // fixture is destroyed.
    void TearDown() override { IMEDispatcher::instance().setKeyboardHandler(nullptr); }

    void type(const std::string& text) { IMEDispatcher::instance().dispatchInsertText(text.data(), text.size()); }

    // Declared first: the field still talks to it while the harness tears the scene down.
    Watcher m_watcher;
    testsupport::EngineHarness m_harness;
    engine::Scene* m_scene = nullptr;
    TextField* m_field = nullptr;
    std::vector<bool> m_keyboard;
};

TEST_F(TextFieldTest, TypedTextReplacesThePlaceholderAndDeletesByCharacter)
{
    EXPECT_TRUE(m_field->isShowingPlaceHolder());
    EXPECT_EQ(m_field->getString(), "");
    // The placeholder lives in the layout only: it is what gets drawn while getString stays empty.
    EXPECT_EQ(m_field->getLayout().textOf(m_field->getLayout().getLines().front()), U"Name");
    EXPECT_EQ(m_field->getColor(), m_field->getColorSpaceHolder());

    type("lost");
    EXPECT_EQ(m_field->getString(), "") << "nothing is typed before the field is attached";
    ASSERT_TRUE(m_field->attachWithIME());
    EXPECT_EQ(m_keyboard, (std::vector<bool>{true}));
    type("ab");
    type("暴击");
    EXPECT_EQ(m_field->getString(), "ab暴击");
    EXPECT_EQ(m_field->getCharCount(), 4u);
    // At size 20 a narrow character is 10 wide and a Chinese one 20, so "ab" gives 20 and "暴击"
    // gives 40.
    EXPECT_EQ(m_field->getContentSize().width, 20.0f + 40.0f);
    EXPECT_EQ(IMEDispatcher::instance().getContentText(), "ab暴击");

    IMEDispatcher::instance().dispatchDeleteBackward();
    EXPECT_EQ(m_field->getString(), "ab暴");
    // Three characters are left, so the last two of the five deletions find an empty field. They
    // do nothing and leave no entry in the log below.
    for (int i = 0; i < 5; ++i) IMEDispatcher::instance().dispatchDeleteBackward();
    EXPECT_TRUE(m_field->isShowingPlaceHolder());
    EXPECT_EQ(m_watcher.log, (std::vector<std::string>{"attach", "insert ab", "insert 暴击", "delete 击", "delete 暴",
                                                        "delete b", "delete a"}));
}

TEST_F(TextFieldTest, TheDelegateMayVetoEachStep)
{
    m_watcher.refuseAttach = true;
    EXPECT_FALSE(m_field->attachWithIME());
    // The delegate is asked before the keyboard is requested, so a refused attach does not flash
    // the keyboard.
    EXPECT_TRUE(m_keyboard.empty());
    m_watcher.refuseAttach = false;
    ASSERT_TRUE(m_field->attachWithIME());

    m_watcher.vetoInsert = true;
    type("x");
    EXPECT_EQ(m_field->getString(), "");
    m_watcher.vetoInsert = false;
    type("xy");
    m_watcher.keepOnDelete = true;
    IMEDispatcher::instance().dispatchDeleteBackward();
    // The deletion reached the delegate but was held back, so both characters stay.
    EXPECT_EQ(m_field->getString(), "xy");

    m_watcher.refuseDetach = true;
    EXPECT_FALSE(m_field->detachWithIME());
    EXPECT_TRUE(m_field->isAttachedWithIME());
    m_watcher.refuseDetach = false;
    EXPECT_TRUE(m_field->detachWithIME());
    // The refused detach sent no hide request: the list holds one show and the single hide of the
    // detach that went through.
    EXPECT_EQ(m_keyboard, (std::vector<bool>{true, false}));
}

TEST_F(TextFieldTest, ANewlineDetachesAndOnlyOneFieldIsAttached)
{
    TextField* other = TextField::create("", "", 20);
    m_scene->addChild(other);
    ASSERT_TRUE(m_field->attachWithIME());
    ASSERT_TRUE(other->attachWithIME());
    // Attaching the second field detached the first one, which was not asked to detach by the
    // test.
    EXPECT_FALSE(m_field->isAttachedWithIME());
    // The newline ends the input and is not stored: "go\n" leaves "go", no attached delegate and
    // no keyboard request.
    type("go\n");
    EXPECT_EQ(other->getString(), "go");
    EXPECT_EQ(IMEDispatcher::instance().getAttachedDelegate(), nullptr);
    EXPECT_FALSE(IMEDispatcher::instance().isKeyboardRequested());

    // Leaving the stage detaches.
    ASSERT_TRUE(m_field->attachWithIME());
    m_field->removeFromParent();
    EXPECT_FALSE(m_field->isAttachedWithIME());
    EXPECT_FALSE(IMEDispatcher::instance().isKeyboardRequested());
}

TEST_F(TextFieldTest, KeyboardNotificationsReachEveryDelegate)
{
    // The listener is not attached at any point, yet it hears the notifications: being constructed
    // is enough to be reached.
    KeyboardListener listener;
    KeyboardNotificationInfo info;
    info.end = Rect(0, 0, 480, 260);
    info.duration = 0.25f;
    IMEDispatcher::instance().dispatchKeyboardWillShow(info);
    IMEDispatcher::instance().dispatchKeyboardDidShow(info);
    IMEDispatcher::instance().dispatchKeyboardWillHide(info);
    IMEDispatcher::instance().dispatchKeyboardDidHide(info);
    // Four notifications went out, but the listener overrides two: the show records the end height
    // 260 and the hide records -1.
    EXPECT_EQ(listener.events, (std::vector<float>{260, -1}));
    // A plain delegate refuses to attach by default.
    EXPECT_FALSE(listener.attachWithIME());
}

} // namespace
