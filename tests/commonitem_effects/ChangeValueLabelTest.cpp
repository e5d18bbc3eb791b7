/*
 * Runs ChangeValueLabel in a scene and checks its placement, its hidden start and the exact run of
 * texts it shows while counting. The helper count() starts a label, lets the hidden period pass
 * and then collects the text frame by frame; the cases compare that list whole, so a missing or an
 * extra step fails as well.
 */
#include "support/EngineHarness.h"

#include "Scene/CommonItem/ChangeValueLabel.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Point;

namespace {

class ChangeValueLabelTest : public ::testing::Test {
protected:
    void SetUp() override { m_scene = m_engine.runScene(engine::Scene::create()); }

    // Counts from `from` to `to` and gives every text shown, one per frame, until the count stops
    // (or 60 frames pass).
    std::vector<std::string> count(int from, int to)
    {
        ChangeValueLabel* label = ChangeValueLabel::create("Helvetica", 20);
        label->showValueChageAction(m_scene, Point(40, 300), from, to);
        m_label = label;
        std::vector<std::string> texts = {label->getString()};
        m_engine.stepSeconds(ChangeValueLabel::kHiddenSeconds);
        // All 60 frames are stepped. A text is added only when it differs from the last one, so a
        // finished count adds nothing more.
        for (int frame = 0; frame < 60; ++frame) {
            m_engine.stepFrame();
            if (label->getString() != texts.back()) texts.push_back(label->getString());
        }
        return texts;
    }

    testsupport::EngineHarness m_engine;
    engine::Scene* m_scene = nullptr;
    ChangeValueLabel* m_label = nullptr;
};

TEST_F(ChangeValueLabelTest, TheLabelStandsAtThePointAndIsHiddenForAFifthOfASecond)
{
    ChangeValueLabel* label = ChangeValueLabel::create("Helvetica", 20);
    label->showValueChageAction(m_scene, Point(40, 300), 0, 150);
    EXPECT_EQ(m_scene, label->getParent());
    EXPECT_EQ(Point(0.0f, 0.5f), label->getAnchorPoint());
    EXPECT_EQ(Point(40, 300), label->getPosition());
    EXPECT_EQ("Helvetica", label->getFontName());
    EXPECT_FLOAT_EQ(20, label->getFontSize());
    EXPECT_EQ("+0", label->getString());
    // One frame and then 0.1 s make about 0.13 s, still inside the hidden 0.2 s; the last 0.1 s
    // brings it to about 0.23 s.
    m_engine.stepFrame();
    EXPECT_FALSE(label->isVisible());
    m_engine.stepSeconds(0.1);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ("+0", label->getString());
    m_engine.stepSeconds(0.1);
    EXPECT_TRUE(label->isVisible());
}

TEST_F(ChangeValueLabelTest, CountingUpDownOrNowhere)
{
    std::vector<std::string> up = {"+0"};
    // 150 in 20 steps is 7.5 a step, cut to a whole number: +7, +15, +22 and so on up to +150.
    for (int step = 1; step <= 20; ++step) up.push_back("+" + std::to_string(static_cast<int>(7.5 * step)));
    // In these cases a rising count goes through steps, while a level or falling one jumps from
    // the unsigned start straight to the signed target. 16777216 is 2^24, above which a float
    // cannot hold every whole number; the 20 steps from there are 1 each.
    const struct {
        int from;
        int to;
        std::vector<std::string> texts;
    } cases[] = {
        {0, 150, up},
        {0, 0, {"0", "+0"}},
        {100, 40, {"100", "+40"}},
        // Beyond a float's precision the count still moves and ends on the target.
        {16777216, 16777236, {"+16777216", "+16777217", "+16777218", "+16777219", "+16777220", "+16777221",
                              "+16777222", "+16777223", "+16777224", "+16777225", "+16777226", "+16777227",
                              "+16777228", "+16777229", "+16777230", "+16777231", "+16777232", "+16777233",
                              "+16777234", "+16777235", "+16777236"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_EQ(c.texts, count(c.from, c.to));
        EXPECT_EQ(m_scene, m_label->getParent());
        EXPECT_TRUE(m_label->isVisible());
    }
}

} // namespace
