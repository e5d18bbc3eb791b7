#include "RenderFixture.h"

#include "engine/actions/MoveBy.h"
#include "engine/render/DrawnBoxes.h"
#include "engine/scene/Node.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/LegibilityCheck.h"

#include <algorithm>

namespace {

using engine::Point;
using rendertest::RenderFixture;

class LegibilityCheckTest : public RenderFixture {
protected:
    engine::Label* label(engine::Node* parent, const std::string& text, float x, float y)
    {
        engine::Label* made = engine::Label::create(text.c_str(), "helvetica", 20.0f);
        made->setAnchorPoint(Point());
        made->setPosition(x, y);
        parent->addChild(made);
        return made;
    }

    static engine::ColorLayer* panelAt(float x, float y, float width, float height,
                                       const engine::Color4B& colour = rendertest::kWhite)
    {
        engine::ColorLayer* panel = engine::ColorLayer::create(colour, width, height);
        panel->setPosition(x, y);
        return panel;
    }

    // The frame's boxes as the host writes them beside a screenshot and the play-through reads them.
    std::vector<std::string> faultsOfFrame()
    {
        engine::DrawnBoxes boxes;
        m_drawing.renderer().setDrawnBoxes(&boxes);
        drawFrame();
        m_drawing.renderer().setDrawnBoxes(nullptr);
        const std::string file = m_files.file("frame.boxes.tsv");
        EXPECT_TRUE(boxes.write(file));
        return m_check.faultsOf(engine::DrawnBoxes::read(file));
    }

    testsupport::LegibilityCheck m_check{{{"worded.png", "字", false, "button"},
                                          {"plain.png", "", false, "frame"},
                                          {"plate.png", "开", false, "button"},
                                          {"badge.png", "号", false, "icon"},
                                          {"captioned.png", "冷却", false, "caption"}}};
};

int countWith(const std::vector<std::string>& faults, const std::vector<std::string>& parts)
{
    return int(std::count_if(faults.begin(), faults.end(), [&](const std::string& fault) {
        return std::all_of(parts.begin(), parts.end(), [&](const std::string& part) { return fault.find(part) != std::string::npos; });
    }));
}

TEST_F(LegibilityCheckTest, OverlapsWordedPicturesAtLabelsAndLabelsOutOfTheirClipAreFaults)
{
    // One screen's own nodes, drawn first; the pop-ups the scene shows over it are its other layers.
    engine::Node* screen = engine::Node::create();
    scene()->addChild(screen);
    // A wordless stone of the screen over half a name.
    label(screen, "丁丁", 300, 400);
    addSprite(writeFilled("plain.png", 4, 4, rendertest::kBlue), 335, 412, 5.0f, screen);
    // A panel of the screen that meets only the room below a label's glyphs.
    label(screen, "酉酉", 20, 260);
    screen->addChild(panelAt(10, 200, 80, 64));
    // A pop-up of the screen: its panel hides one label wholly and the edge of another.
    label(screen, "亥亥", 20, 460);
    label(screen, "未未", 20, 420);
    screen->addChild(panelAt(10, 430, 80, 60));
    // A pop-up of the screen behind its dimming: its panel's edge across a label beneath.
    label(screen, "申申", 20, 340);
    screen->addChild(panelAt(0, 0, 480, 720, engine::Color4B(0, 0, 0, 60)));
    screen->addChild(panelAt(10, 350, 80, 50));
    // Two labels on top of each other.
    label(scene(), "甲甲", 100, 600);
    label(scene(), "乙乙", 110, 605);
    // A worded picture drawn over a label.
    label(scene(), "丙丙", 300, 500);
    addSprite(writeFilled("worded.png", 4, 4, rendertest::kRed), 320, 510);
    // A label laid on a worded plate, and one on a worded badge (a goods icon's count on it).
    addSprite(writeFilled("plate.png", 4, 4, rendertest::kGreen), 320, 310);
    label(scene(), "癸癸", 300, 300);
    addSprite(writeFilled("badge.png", 4, 4, rendertest::kGreen), 320, 210);
    label(scene(), "子子", 300, 200);
    // A value written in the middle of a caption plate, and one laid across the plate's caption.
    addSprite(writeFilled("captioned.png", 4, 4, rendertest::kGreen), 200, 560, 20.0f);
    label(scene(), "辰辰", 180, 548);
    addSprite(writeFilled("captioned.png", 4, 4, rendertest::kGreen), 200, 440, 20.0f);
    label(scene(), "戌戌", 180, 405);
    // A label half above its scroll view's clip.
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(200, 200));
    view->setPosition(100, 100);
    scene()->addChild(view);
    label(view->getContainer(), "戊戊", 20, 190);
    label(view->getContainer(), "己己", 20, 100);
    // A rolling tip slides through its clip by design.
    label(view->getContainer(), "壬壬", 180, 50)->runAction(engine::MoveBy::create(10.0f, Point(-300, 0)));
    // A guide's hand bobs over the control it points at by design.
    label(scene(), "丑丑", 300, 100);
    addSprite(writeFilled("worded.png", 4, 4, rendertest::kRed), 320, 110)->runAction(engine::MoveBy::create(10.0f, Point(0, 15)));
    // A pop-up's panel hides the label beneath it, which its own label then overlaps harmlessly.
    label(scene(), "庚庚", 100, 20);
    scene()->addChild(panelAt(90, 10, 100, 60));
    label(scene(), "辛辛", 105, 25);
    // A pop-up's panel hides the part of a label beneath it that the pop-up's worded picture meets,
    // and the part of a worded plate beneath it that the pop-up's label meets.
    label(scene(), "寅寅", 360, 620);
    scene()->addChild(panelAt(380, 600, 90, 80));
    addSprite(writeFilled("worded.png", 4, 4, rendertest::kRed), 400, 640);
    addSprite(writeFilled("plate.png", 4, 4, rendertest::kGreen), 420, 450);
    scene()->addChild(panelAt(380, 400, 90, 50));
    label(scene(), "卯卯", 405, 420);
    // A pop-up's panel hides the part of a label beneath it that the pop-up's own label meets.
    label(scene(), "巳巳", 150, 660);
    scene()->addChild(panelAt(170, 650, 60, 45));
    label(scene(), "午午", 175, 665);

    const std::vector<std::string> faults = faultsOfFrame();

    EXPECT_EQ(1, countWith(faults, {"label \"甲甲\"", "overlaps", "label \"乙乙\""}));
    EXPECT_EQ(1, countWith(faults, {"label \"丙丙\"", "covered by picture", "worded.png", "\"字\""}));
    EXPECT_EQ(1, countWith(faults, {"label \"戊戊\"", "ScrollView", "runs outside the part shown, 100,100 200x200"}));
    EXPECT_EQ(1, countWith(faults, {"label \"癸癸\"", "lies over picture", "plate.png", "\"开\""}));
    EXPECT_EQ(1, countWith(faults, {"label \"丁丁\"", "is cut by picture", "plain.png"}));
    EXPECT_EQ(1, countWith(faults, {"label \"戌戌\"", "lies over picture", "captioned.png", "\"冷却\""}));
    EXPECT_EQ(6u, faults.size()) << testing::PrintToString(faults);
}

TEST_F(LegibilityCheckTest, PicturesWhoseWordsMeetAreAFaultButAMarkWithinAPicturesWordsIsNot)
{
    // A worded button over another's corner, as a dice over a gender's item.
    addSprite(writeFilled("worded.png", 4, 4, rendertest::kRed), 100, 600);
    addSprite(writeFilled("plate.png", 4, 4, rendertest::kGreen), 130, 575);
    // A small worded mark within a worded icon's words, as a lock on a closed slot.
    addSprite(writeFilled("badge.png", 4, 4, rendertest::kBlue), 300, 300);
    addSprite(writeFilled("worded.png", 4, 4, rendertest::kRed), 300, 300, 2.0f);
    // Worded pictures apart.
    addSprite(writeFilled("badge.png", 4, 4, rendertest::kBlue), 300, 100);
    addSprite(writeFilled("plate.png", 4, 4, rendertest::kGreen), 345, 100);

    const std::vector<std::string> faults = faultsOfFrame();

    EXPECT_EQ(1, countWith(faults, {"worded.png", "\"字\", is covered by picture", "plate.png", "\"开\""}));
    EXPECT_EQ(1u, faults.size()) << testing::PrintToString(faults);
}

TEST_F(LegibilityCheckTest, TheRendererRecordsOnlyWhileBoxesArePluggedIn)
{
    label(scene(), "甲甲", 100, 600);
    engine::DrawnBoxes boxes;
    m_drawing.renderer().setDrawnBoxes(&boxes);
    drawFrame();
    m_drawing.renderer().setDrawnBoxes(nullptr);
    ASSERT_EQ(1u, boxes.boxes().size());
    EXPECT_EQ("甲甲", boxes.boxes()[0].text);
    EXPECT_EQ("Scene/Label", boxes.boxes()[0].node);
    drawFrame();
    EXPECT_EQ(1u, boxes.boxes().size());
}

} // namespace
