/*
 * Drives a CUIEditBox through its exchange with the host: a tap opens a dialog, the recording Java
 * side notes what it was asked for, and the answer reaches the box and its delegate in the next
 * frame. CUIEditBoxTest supplies the JNI environment and the helpers that add a box, find its
 * labels and answer, while RecordingForm acts as the delegate and keeps the calls in order. A box
 * has to be on the running scene to be tapped, and a dialog has to be waiting for an answer to
 * reach a box. Other tests set values directly and read the two labels, or dispatch keyboard
 * notices.
 */
#include "support/JavaVm.h"
#include "support/LogCapture.h"
#include "support/RecordingActivity.h"
#include "support/RecordingTextInput.h"
#include "support/ScreenFixture.h"
#include "support/TouchInjector.h"

#include "Scene/UI/CUIEditBox.h"
#include "Scene/UI/CUIEditBoxDelegate.h"

#include "engine/ime/IMEDelegate.h"
#include "engine/ime/IMEDispatcher.h"
#include "engine/jni/TextInputDialog.h"
#include "engine/ui/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <functional>
#include <string>
#include <vector>

using testsupport::RecordingTextInput;

namespace {

const char* const kBackground = "Texture/NEW/UI_AnNiu.png";

// A form that notes what its box tells it, with the box's text at that moment.
class RecordingForm : public CUIEditBoxDelegate {
public:
    void editBoxEditingDidBegin(CUIEditBox* box) override { note("begin", box); }
    void editBoxEditingDidEnd(CUIEditBox* box) override { note("end", box); }
    // Records both the text handed over and, in brackets, the text the box holds, so "changed ab
    // [ab]" shows that the box was updated before the call.
    void editBoxTextChanged(CUIEditBox* box, const std::string& text) override { note("changed " + text, box); }
    void editBoxReturn(CUIEditBox* box) override { note("return", box); }

    // Becomes the box's delegate; calls from any other box are marked.
    void listenTo(CUIEditBox* listened)
    {
        box = listened;
        box->setDelegate(this);
    }

    // The box whose calls count as expected; not owned, and null until listenTo. A box given this
    // form through setDelegate alone has its calls marked.
    CUIEditBox* box = nullptr;
    std::vector<std::string> events;

private:
    void note(const std::string& what, CUIEditBox* from)
    {
        // The box's text is copied into the entry at once, so later changes to the box do not
        // alter what was recorded.
        events.push_back(what + (from == box ? "" : " (from another box)") + " [" + from->getText() + "]");
    }
};

class CUIEditBoxTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override
    {
        // Fills m_env, which the calls after it need. The count of shown dialogs is read last, as
        // the baseline that dialogsShown subtracts, so dialogs from earlier tests are not counted.
        testsupport::javaVm(SCENE_UI_HOST_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
        m_shownBefore = RecordingTextInput::shownCount(m_env);
    }

    // A box on the running scene, centred at (240, 360).
    CUIEditBox* addBox(const engine::Size& size = engine::Size(200.0f, 40.0f))
    {
        CUIEditBox* box = CUIEditBox::create(size, engine::NineSliceSprite::create(kBackground));
        // An EXPECT with an early return, because the ASSERT macros work only in functions that
        // return void. The caller gets null after a recorded failure.
        EXPECT_NE(nullptr, box);
        if (!box) return nullptr;
        box->setPosition(240.0f, 360.0f);
        scene()->addChild(box);
        return box;
    }
    // The box's only label children: the text's, then the placeholder's.
    static engine::Label* textLabelOf(CUIEditBox* box) { return labelsOf(box).at(0); }
    // Relies on the order in which the box added its labels. at() throws if a label is missing,
    // where [] would read past the end.
    static engine::Label* placeholderLabelOf(CUIEditBox* box) { return labelsOf(box).at(1); }
    static std::vector<engine::Label*> labelsOf(CUIEditBox* box)
    {
        std::vector<engine::Label*> labels;
        for (engine::Node* child : box->getChildren()) {
            // The box has children of other kinds too, such as its background, so only those that
            // really are labels are taken.
            if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
        }
        EXPECT_EQ(2u, labels.size());
        return labels;
    }
    int dialogsShown() const { return RecordingTextInput::shownCount(m_env) - m_shownBefore; }
    // The player confirms the text in the host's dialog; the game hears it in the next frame.
    void answer(const std::string& text)
    {
        RecordingTextInput::answer(m_env, text);
        m_engine.stepFrame();
    }

    // Borrowed from the Java VM in SetUp; the helpers that talk to the host must not run before
    // that.
    JNIEnv* m_env = nullptr;
    int m_shownBefore = 0;
};

TEST_F(CUIEditBoxTest, ANewBoxIsAStillButtonOfItsSizeWithItsLabelsPlacedForIt)
{
    engine::NineSliceSprite* pressed = engine::NineSliceSprite::create(kBackground);
    engine::NineSliceSprite* disabled = engine::NineSliceSprite::create(kBackground);
    CUIEditBox* box = CUIEditBox::create(engine::Size(200.0f, 40.0f), engine::NineSliceSprite::create(kBackground),
                                         pressed, disabled);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(engine::Point(0.0f, 0.0f), box->getPosition());
    EXPECT_EQ(engine::Size(200.0f, 40.0f), box->getPreferredSize());
    EXPECT_EQ(engine::Size(200.0f, 40.0f), box->getContentSize());
    EXPECT_FALSE(box->getZoomOnTouchDown());
    EXPECT_EQ(pressed, box->getBackgroundSpriteForState(engine::kControlStateHighlighted));
    EXPECT_EQ(disabled, box->getBackgroundSpriteForState(engine::kControlStateDisabled));
    EXPECT_STREQ("", box->getText());
    // A new box reports 0 as its maximum, though the host is given -1 for a box whose maximum was
    // never set, as the defaults row of the host test shows.
    EXPECT_EQ(0, box->getMaxLength());

    for (engine::Label* label : labelsOf(box)) {
        EXPECT_EQ("", label->getFontName());
        EXPECT_FLOAT_EQ(28.0f, label->getFontSize());
        EXPECT_EQ(engine::Point(0.0f, 0.5f), label->getAnchorPoint());
        // The anchor is at the left edge and half the height, so (5, 20) puts a label 5 points in
        // and centred in a box 40 high.
        EXPECT_EQ(engine::Point(5.0f, 20.0f), label->getPosition());
    }
    EXPECT_EQ(engine::Color3B(255, 255, 255), textLabelOf(box)->getColor());
    EXPECT_TRUE(textLabelOf(box)->isVisible());
    EXPECT_EQ(engine::Color3B(166, 166, 166), placeholderLabelOf(box)->getColor());
    // Hidden although the text is empty: no placeholder has been set yet.
    EXPECT_FALSE(placeholderLabelOf(box)->isVisible());
}

TEST_F(CUIEditBoxTest, TheFormHearsBeginThenTheConfirmedTextEndAndReturnFromTheBox)
{
    CUIEditBox* box = addBox();
    RecordingForm form;
    form.listenTo(box);
    box->setPlaceHolder("请输入昵称");
    box->setText("旧名字");

    tap(box);
    // Begin is reported as the dialog opens, before any answer, and still carries the old text.
    EXPECT_EQ(std::vector<std::string>{"begin [旧名字]"}, form.events);
    EXPECT_EQ(1, dialogsShown());
    // Until the answer the box shows the old text.
    EXPECT_EQ("旧名字", textLabelOf(box)->getString());

    answer("新名字");
    // The order is part of the contract with the form: changed, end, return. The brackets show the
    // new text already in the box at the first of them.
    EXPECT_EQ((std::vector<std::string>{"begin [旧名字]", "changed 新名字 [新名字]", "end [新名字]", "return [新名字]"}),
              form.events);
    EXPECT_STREQ("新名字", box->getText());
    EXPECT_EQ("新名字", textLabelOf(box)->getString());
    EXPECT_FALSE(engine::TextInputDialog::isWaiting());

    // An empty answer empties the box and brings the placeholder back.
    tap(box);
    answer("");
    EXPECT_STREQ("", box->getText());
    EXPECT_TRUE(placeholderLabelOf(box)->isVisible());
}

TEST_F(CUIEditBoxTest, AnAnswerLongerThanTheMaximumIsCutToItsFirstCharactersBeforeTheFormHearsIt)
{
    struct Case {
        int maxLength;
        const char* answer;
        const char* kept;
    };
    // The maximum counts code points here, but the cut keeps joined characters whole. The heart is
    // two code points, so "ab❤️" needs 4: a maximum of 3 drops all of the heart, 4 keeps it. The
    // family is three people and two joiners, 5 in all, so after "a" it does not fit in 4. An e
    // with its accent takes 2, so 3 leaves room for one. A maximum of -1 cuts nothing.
    const Case cases[] = {
        {3, "500000000", "500"},
        {3, "12", "12"},
        {2, "新名字", "新名"},
        {3, "ab❤️c", "ab"},
        {4, "ab❤️c", "ab❤️"},
        {4, "a👨\u200D👩\u200D👧", "a"},
        {3, "e\u0301e\u0301", "e\u0301"},
        {-1, "500000000", "500000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        CUIEditBox* box = addBox();
        RecordingForm form;
        form.listenTo(box);
        box->setMaxLength(c.maxLength);
        tap(box);
        answer(c.answer);
        EXPECT_STREQ(c.kept, box->getText());
        // Entry 2 is the end call, after begin and changed. Its bracketed text shows that the cut
        // was made before the form was told.
        EXPECT_EQ(std::string("end [") + c.kept + "]", form.events.at(2));
        // addBox puts each box at the same place, so one left behind would lie under the next tap
        // as well.
        box->removeFromParent();
    }
}

TEST_F(CUIEditBoxTest, OnlyAFingerLiftedInsideTheBoxOpensTheDialog)
{
    CUIEditBox* box = addBox();
    RecordingForm form;
    form.listenTo(box);
    // Pressed at (240, 360) and lifted at (240, 600), far above the box's top edge at 380, so the
    // touch begins inside but does not end there.
    testsupport::TouchInjector::pressMoveRelease(centreOf(box), engine::Point(240.0f, 600.0f));
    EXPECT_EQ(0, dialogsShown());
    EXPECT_TRUE(form.events.empty());
    // Without a delegate the dialog opens all the same.
    box->setDelegate(nullptr);
    tap(box);
    EXPECT_EQ(1, dialogsShown());
    answer("abc");
    EXPECT_STREQ("abc", box->getText());
}

TEST_F(CUIEditBoxTest, TheHostIsAskedWithThePlaceholderTheTextAndTheBoxsSettings)
{
    struct Case {
        const char* name;
        std::function<void(CUIEditBox*)> setUp;
        // What the host should have been shown: the placeholder as title, the text to edit, and
        // the numbers.
        RecordingTextInput::Dialog expected;
    };
    // The numbers are input mode, input flag, return type and maximum length, in that order. The
    // count box sets mode 3, flag 1 and maximum 3 and leaves the return type at 0, which gives {3,
    // 1, 0, 3}. Values a box does not set keep those of the defaults row.
    const std::vector<Case> cases = {
        {"defaults", [](CUIEditBox*) {}, {"", "", {6, 4, 0, -1}}},
        {"an account box",
         [](CUIEditBox* box) {
             box->setPlaceHolder("请输入账号");
             box->setText("player@example.test");
             box->setInputMode(kEditBoxInputModeEmailAddr);
             box->setReturnType(3);
             box->setMaxLength(30);
         },
         {"请输入账号", "player@example.test", {1, 4, 3, 30}}},
        {"a count box", [](CUIEditBox* box) {
             box->setInputMode(3);
             box->setInputFlag(1);
             box->setMaxLength(3);
             box->setText("12");
         },
         {"", "12", {3, 1, 0, 3}}},
        // The password itself never goes to the host: the dialog opens empty.
        {"a password box",
         [](CUIEditBox* box) {
             box->setPlaceHolder("请输入密码");
             box->setInputFlag(kEditBoxInputFlagPassword);
             box->setText("s3cret");
         },
         {"请输入密码", "", {6, 0, 0, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIEditBox* box = addBox();
        c.setUp(box);
        tap(box);
        // Read after the tap, since the settings are handed over when the dialog opens.
        const RecordingTextInput::Dialog shown = RecordingTextInput::lastDialog(m_env);
        EXPECT_EQ(c.expected.title, shown.title);
        EXPECT_EQ(c.expected.text, shown.text);
        EXPECT_EQ(c.expected.numbers, shown.numbers);
        box->removeFromParent();
    }
}

TEST_F(CUIEditBoxTest, APasswordShowsOneDotPerCharacterWhateverItsBytes)
{
    CUIEditBox* box = addBox();
    box->setInputFlag(kEditBoxInputFlagPassword);
    box->setText("a中b");
    // "a中b" is five bytes but three characters, so three dots. Only the label is masked; getText
    // still gives the real text.
    EXPECT_EQ("●●●", textLabelOf(box)->getString());
    EXPECT_STREQ("a中b", box->getText());

    // The dialog's answer is masked the same way.
    tap(box);
    answer("密码12");
    EXPECT_EQ("●●●●", textLabelOf(box)->getString());
    EXPECT_STREQ("密码12", box->getText());

    // Without the password flag the same text is shown as it is, so the dots come from the flag
    // and not from the characters.
    CUIEditBox* plain = addBox();
    plain->setText("a中b");
    EXPECT_EQ("a中b", textLabelOf(plain)->getString());
}

TEST_F(CUIEditBoxTest, ThePlaceholderShowsExactlyWhileTheTextIsEmpty)
{
    CUIEditBox* box = addBox();
    box->setPlaceHolder("请输入礼包码");
    EXPECT_STREQ("请输入礼包码", box->getPlaceHolder());
    EXPECT_TRUE(placeholderLabelOf(box)->isVisible());
    EXPECT_EQ("请输入礼包码", placeholderLabelOf(box)->getString());

    box->setText("ABC123");
    EXPECT_FALSE(placeholderLabelOf(box)->isVisible());
    EXPECT_EQ("ABC123", textLabelOf(box)->getString());
    // A null text or placeholder changes nothing.
    box->setText(nullptr);
    box->setPlaceHolder(nullptr);
    EXPECT_STREQ("ABC123", box->getText());
    EXPECT_STREQ("请输入礼包码", box->getPlaceHolder());
    // A new placeholder does not cover a text.
    box->setPlaceHolder("礼包码");
    EXPECT_FALSE(placeholderLabelOf(box)->isVisible());

    // An empty string is a real change, unlike null: it clears the text and uncovers the
    // placeholder. The one shown is the later "礼包码", which was set while hidden.
    box->setText("");
    EXPECT_TRUE(placeholderLabelOf(box)->isVisible());
    EXPECT_EQ("", textLabelOf(box)->getString());
    EXPECT_EQ("礼包码", placeholderLabelOf(box)->getString());
}

TEST_F(CUIEditBoxTest, ALongTextIsCutToTheBoxOnScreenButKeptWhole)
{
    CUIEditBox* box = addBox(engine::Size(100.0f, 40.0f));
    const std::string longText = "a text far longer than the box could ever show";
    box->setText(longText.c_str());
    engine::Label* label = textLabelOf(box);
    // One line means that the long text is cut at the side and not wrapped onto a second line.
    EXPECT_EQ(1u, label->getLayout().getLines().size());
    // The label starts 5 points in, and the same 5 are left free on the right: 100 - 5 - 5 = 90.
    EXPECT_FLOAT_EQ(90.0f, label->getTextureRect().size.width);
    EXPECT_FLOAT_EQ(90.0f, label->getContentSize().width);
    EXPECT_EQ(longText, box->getText());

    // A short text keeps its own width.
    box->setText("ab");
    // The 90 is an upper bound and not a fixed width; the cut made for the long text must not
    // linger on a shorter one.
    EXPECT_LT(label->getTextureRect().size.width, 90.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().width, label->getTextureRect().size.width);
}

TEST_F(CUIEditBoxTest, AFontNameOrSizeReachesTheLabelsOnlyWithItsPartner)
{
    struct Font {
        std::string name;
        float size;
    };
    struct Case {
        const char* name;
        std::function<void(CUIEditBox*)> setUp;
        Font text;
        Font placeholder;
    };
    // What both labels have before any font takes effect: no name and size 28. A row that expects
    // it says that the call changed nothing on that label.
    const Font unset{"", 28.0f};
    // A font takes effect once both name and size are known, in either order. A complete text font
    // reaches both labels, as "Courier" and 20 do here, while a complete placeholder font leaves
    // the text label alone.
    const std::vector<Case> cases = {
        {"a name alone", [](CUIEditBox* box) { box->setFontName("Courier"); }, unset, unset},
        {"a size alone", [](CUIEditBox* box) { box->setFontSize(20); }, unset, unset},
        {"a name, then a size",
         [](CUIEditBox* box) {
             box->setFontName("Courier");
             box->setFontSize(20);
         },
         {"Courier", 20.0f}, {"Courier", 20.0f}},
        {"a size, then a name",
         [](CUIEditBox* box) {
             box->setFontSize(20);
             box->setFontName("Courier");
         },
         {"Courier", 20.0f}, {"Courier", 20.0f}},
        {"a null name", [](CUIEditBox* box) {
             // Null never counts as a name, so the size of 20 given afterwards still has no
             // partner and both labels stay unset.
             box->setFont(nullptr, 20);
             box->setFontName(nullptr);
             box->setFontSize(20);
         },
         unset, unset},
        {"both at once", [](CUIEditBox* box) { box->setFont("Arial", 16); }, {"Arial", 16.0f}, {"Arial", 16.0f}},
        {"a placeholder name alone", [](CUIEditBox* box) { box->setPlaceholderFontName("Courier"); }, unset, unset},
        {"a placeholder size alone", [](CUIEditBox* box) { box->setPlaceholderFontSize(18); }, unset, unset},
        {"a placeholder name, then a size",
         [](CUIEditBox* box) {
             box->setPlaceholderFontName("Courier");
             box->setPlaceholderFontSize(18);
         },
         unset, {"Courier", 18.0f}},
        {"both placeholder values at once", [](CUIEditBox* box) { box->setPlaceholderFont("Arial", 14); }, unset,
         {"Arial", 14.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIEditBox* box = addBox();
        c.setUp(box);
        EXPECT_EQ(c.text.name, textLabelOf(box)->getFontName());
        EXPECT_FLOAT_EQ(c.text.size, textLabelOf(box)->getFontSize());
        EXPECT_EQ(c.placeholder.name, placeholderLabelOf(box)->getFontName());
        EXPECT_FLOAT_EQ(c.placeholder.size, placeholderLabelOf(box)->getFontSize());
    }

    // Colours need no partner: each setter reaches its own label at once.
    CUIEditBox* coloured = addBox();
    coloured->setFontColor(engine::Color3B(255, 0, 0));
    coloured->setPlaceholderFontColor(engine::Color3B(0, 0, 255));
    EXPECT_EQ(engine::Color3B(255, 0, 0), textLabelOf(coloured)->getColor());
    EXPECT_EQ(engine::Color3B(0, 0, 255), placeholderLabelOf(coloured)->getColor());
}

TEST_F(CUIEditBoxTest, AnAnswerForABoxThatIsGoneReachesNothing)
{
    RecordingForm form;
    CUIEditBox* first = addBox();
    CUIEditBox* second = addBox();
    // Moved down so that the boxes do not overlap: the first covers 340 to 380 in height, this one
    // 180 to 220, and each tap hits one box.
    second->setPosition(240.0f, 200.0f);
    // Set directly and not through listenTo, so form.box stays the second box and a call from the
    // first would be marked.
    first->setDelegate(&form);
    form.listenTo(second);

    // The second dialog replaces the first; the first box going leaves it waiting.
    tap(first);
    tap(second);
    // The dialog now belongs to the second box, so removing the first must not end the wait.
    first->removeFromParent();
    m_engine.stepFrame();
    EXPECT_TRUE(engine::TextInputDialog::isWaiting());
    answer("second");
    EXPECT_STREQ("second", second->getText());
    // Drops the calls of the first two dialogs, so the last check sees only what the third one
    // causes.
    form.events.clear();

    // The form is replaced while its dialog is open: the answer finds no box.
    tap(second);
    // This time the box that goes is the one the dialog waits for, so the wait ends with it.
    second->removeFromParent();
    m_engine.stepFrame();
    EXPECT_FALSE(engine::TextInputDialog::isWaiting());
    // Created just before the late answer, so the one mention counted below comes from that
    // answer.
    testsupport::LogCapture log;
    answer("late");
    // The begin from the tap is all the form hears: no changed, end or return follows for a box
    // that is gone.
    EXPECT_EQ(std::vector<std::string>{"begin [second]"}, form.events);
    EXPECT_EQ(1u, log.countMentions("no dialog waiting"));
}

TEST_F(CUIEditBoxTest, TheKeyboardMovesNothingAndTellsWhenItLeavesTheBoxClear)
{
    // The box covers (140, 340) to (340, 380); it is compared 4 points lower.
    CUIEditBox* box = addBox();
    struct Case {
        engine::Rect keyboard;
        bool clear;
    };
    // With the 4 points taken off, the box's lower edge counts as 336. A keyboard 330 high stays
    // below it; one 337 high reaches over it, though the real edge is at 340, so that row pins the
    // margin. At 400 the keyboard covers the box entirely.
    const std::vector<Case> cases = {
        {engine::Rect(0.0f, 0.0f, 480.0f, 330.0f), true},
        {engine::Rect(0.0f, 0.0f, 480.0f, 337.0f), false},
        {engine::Rect(0.0f, 0.0f, 480.0f, 400.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyboard.size.height);
        // A new capture for each row, so the message from a clear row is not found again in the
        // next.
        testsupport::LogCapture log;
        engine::KeyboardNotificationInfo info;
        info.end = c.keyboard;
        info.duration = 0.25f;
        engine::IMEDispatcher::instance().dispatchKeyboardWillShow(info);
        engine::IMEDispatcher::instance().dispatchKeyboardWillHide(info);
        // Half a second outlasts the notice's duration of 0.25, so a motion started by it would be
        // over before the position is read.
        m_engine.stepSeconds(0.5);
        // Checked both ways: the message must appear when the keyboard leaves the box clear and
        // must be absent when it does not.
        EXPECT_EQ(c.clear, log.logged("needn't to adjust view layout."));
        EXPECT_EQ(engine::Point(240.0f, 360.0f), box->getPosition());
    }
}

} // namespace
