/*
 * Checks three limits on text that players type or see: a label cut to one line by
 * OneLineLabelText::set, a question judged by CustomerSymShared::questionLengthProblem, and the
 * maximum length two edit boxes are created with. The label tests measure rendered widths, so they
 * run on an engine harness with the resource root set to the package. Cuts that depend on glyph
 * widths are checked by properties of the result, the other limits by exact values from tables.
 */
#include "Business/CliqueBLL/CliqueHallCreateBLL.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Scene/UI/CUIEditBox.h"
#include "Scene/UI/OneLineLabelText.h"
#include "engine/base/Retained.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Players' texts on the screens and in the boxes: names kept to one line within their box, and
// lengths counted in characters.
class PlayerTextLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR); }

    // Appends the whole text each time, so a multi-byte character is never split: repeated("名",
    // 60) is 60 characters in 180 bytes. A count of zero gives an empty string.
    static std::string repeated(const char* text, int count)
    {
        std::string result;
        for (int index = 0; index < count; ++index) result += text;
        return result;
    }

    // As a member of the fixture it is built before SetUp runs and destroyed after the test body,
    // so the nodes a test makes fall within its lifetime.
    testsupport::EngineHarness m_harness;
};

TEST_F(PlayerTextLimitsTest, ANameStaysOnOneLineWithinItsBox)
{
    // An empty shown marks a row whose exact cut depends on the font. In the second row each
    // control character becomes a space of its own, so \r\t leaves two spaces before "third".
    const struct {
        const char* name;
        std::string text;
        float width;
        std::string shown;
    } cases[] = {
        {"a short name as it is", "逍遥子", 200.0f, "逍遥子"},
        {"line breaks and tabs as spaces", "first\nsecond\r\tthird", 1000.0f, "first second  third"},
        {"a wide one cut with an ellipsis", repeated("名", 60), 100.0f, ""},
        {"a wide Latin one cut the same", repeated("W", 200), 100.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Label* label = engine::Label::create("", "helvetica", 18.0f);
        ASSERT_NE(nullptr, label);
        const std::string shown = OneLineLabelText::set(label, c.text, c.width);
        EXPECT_EQ(shown, label->getString());
        EXPECT_LE(label->getContentSize().width, c.width);
        EXPECT_EQ(std::string::npos, shown.find('\n'));
        if (!c.shown.empty()) {
            EXPECT_EQ(c.shown, shown);
            continue;
        }
        // Cut at a whole character, as long as the box allows.
        ASSERT_GT(shown.size(), std::string(OneLineLabelText::kEllipsis).size());
        // rfind from position 0 is a starts-with test: what stands before the ellipsis must be an
        // unchanged beginning of the name.
        EXPECT_EQ(0u, c.text.rfind(shown.substr(0, shown.size() - std::string(OneLineLabelText::kEllipsis).size()), 0));
        EXPECT_EQ(OneLineLabelText::kEllipsis, shown.substr(shown.size() - std::string(OneLineLabelText::kEllipsis).size()));
        // Takes one character more than was kept, one byte for W and three for 名. If four 名 were
        // kept, 12 bytes, this takes 15. The result must be too wide, or the cut came earlier than
        // needed.
        const std::string oneMore = c.text.substr(0, shown.size() - std::string(OneLineLabelText::kEllipsis).size() +
                                                        (c.text[0] == 'W' ? 1 : 3)) + OneLineLabelText::kEllipsis;
        // Set on the label directly, so nothing trims it and the width read next is the full one.
        label->setString(oneMore.c_str());
        EXPECT_GT(label->getContentSize().width, c.width);
    }
}

TEST_F(PlayerTextLimitsTest, ANameIsCutBetweenWholeCharacters)
{
    // A thumb with its skin tone: two code points, one character.
    const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
    const std::string ellipsis = OneLineLabelText::kEllipsis;
    // Nine widths put the cut at different places in the row of thumbs, so the result does not
    // hang on one lucky width.
    for (float width = 60.0f; width <= 140.0f; width += 10.0f) {
        SCOPED_TRACE(width);
        engine::Label* label = engine::Label::create("", "helvetica", 18.0f);
        ASSERT_NE(nullptr, label);
        const std::string shown = OneLineLabelText::set(label, repeated(thumb.c_str(), 40), width);
        ASSERT_GT(shown.size(), ellipsis.size());
        const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
        // A thumb takes 8 bytes, 4 for each code point. A cut that dropped only the skin tone
        // would leave a remainder of 4.
        EXPECT_EQ(0u, kept.size() % thumb.size());
    }
}

TEST_F(PlayerTextLimitsTest, AQuestionsLengthIsCountedInCharacters)
{
    // A null problem means the question is accepted. The Chinese rows tell characters from bytes:
    // 充 has three bytes yet is too short, and the longest row has three times the limit in bytes
    // yet passes.
    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } cases[] = {
        {"empty", "", "NULL_TIPS"},
        {"one letter", "?", "LENGTH_TO_SMALL_TIPS"},
        {"one Chinese character of three bytes", "充", "LENGTH_TO_SMALL_TIPS"},
        {"two Chinese characters", "充值", nullptr},
        {"two letters", "ok", nullptr},
        {"the longest", repeated("问", CustomerSymShared::kLongestQuestion), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const char* problem = CustomerSymShared::questionLengthProblem(c.text);
        // A std::string cannot be built from a null pointer, so both sides turn null into "none"
        // before they are compared.
        EXPECT_EQ(c.problem ? std::string(c.problem) : std::string("none"), problem ? std::string(problem) : std::string("none"));
    }
}

TEST_F(PlayerTextLimitsTest, TheBoxesHoldTheirLongestTextInCharacters)
{
    engine::Node* frame = engine::Node::create();
    frame->setContentSize(engine::Size(200.0f, 40.0f));
    // The new object starts with one reference held here. guild takes its own before that one is
    // released; in the other order the object could be gone before guild held it.
    auto* logic = new CliqueHallCreateBLL();
    engine::Retained<CliqueHallCreateBLL> guild;
    guild = logic;
    logic->release();
    // Both boxes are made while this table is filled, so a null one is caught in the loop before
    // its length is read.
    const struct {
        const char* name;
        CUIEditBox* box;
        int longest;
    } cases[] = {
        {"the guild's name", guild->createCUIEditBox(frame), CliqueHallCreateBLL::kNameMaxLength},
        {"the customer-service question", CustomerSymShared::createQuestionBox(frame, kEditBoxInputModeAny),
         CustomerSymShared::kLongestQuestion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(nullptr, c.box);
        EXPECT_EQ(c.longest, c.box->getMaxLength());
    }
}

} // namespace
