#include "RenderFixture.h"

#include "engine/ui/Label.h"

#include <functional>
#include <vector>

namespace rendertest {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

// A label drawn again from the glyphs the renderer kept of it shows what one laid out afresh
// shows, whatever changed about it since: its text, size, scale, shown part, colour or which of
// its lines lie in the window.
class LabelRedrawTest : public RenderFixture {
protected:
    std::vector<std::int32_t> frame() { return drawFrame().toArgbTopDown(); }
};

TEST_F(LabelRedrawTest, AKeptLabelDrawsAsOneLaidOutAfresh)
{
    engine::Label* label = engine::Label::create("一二 three 四五", "Helvetica", 24, Size(120, 0),
                                                 engine::TextAlignment::Left);
    label->setAnchorPoint(Point(0, 0));
    // Its first lines lie above the window.
    label->setPosition(40, 700);
    scene()->addChild(label);
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"unchanged", [] {}},
        {"its lines come into the window", [&] { label->setPosition(40, 500); }},
        {"new text", [&] { label->setString("六七 eight 九十"); }},
        {"a larger size", [&] { label->setFontSize(30); }},
        {"scaled", [&] { label->setScale(1.5f); }},
        {"recoloured", [&] { label->setColor(engine::Color3B(255, 0, 0)); }},
        {"a cut shown part", [&] {
             const Size full = label->getContentSize();
             label->setTextureRect(Rect(20, 10, full.width - 40, full.height - 20));
         }},
    };
    frame();
    for (const Case& c : cases) {
        c.change();
        const std::vector<std::int32_t> laidOut = frame();
        const std::vector<std::int32_t> kept = frame();
        // A context made anew forgets every glyph: the label is laid out into glyphs again.
        m_drawing.recreateSurface();
        const std::vector<std::int32_t> afresh = frame();
        std::size_t differing = 0;
        std::size_t differingFromLaidOut = 0;
        for (std::size_t i = 0; i < afresh.size(); ++i) {
            differing += kept[i] != afresh[i] ? 1 : 0;
            differingFromLaidOut += kept[i] != laidOut[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u) << c.name;
        EXPECT_EQ(differingFromLaidOut, 0u) << c.name;
    }
}

} // namespace
} // namespace rendertest
