#include "RenderFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

namespace rendertest {
namespace {

using engine::Point;
using engine::Size;
using engine::Sprite;

// What lies outside the window, or outside the clip of the view that holds it, is not batched:
// the renderer's quad and draw-call counts show what went out.
class CullingTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        m_picture = writeFilled("red.png", 4, 4, kRed);
    }
    // A 20 x 20 point square, placed by its centre.
    Sprite* square(engine::Node* parent, const Point& centre, float rotation = 0.0f)
    {
        Sprite* sprite = Sprite::create(m_picture);
        sprite->setScale(5.0f);
        sprite->setPosition(centre);
        sprite->setRotation(rotation);
        parent->addChild(sprite);
        return sprite;
    }
    int quads() { return m_drawing.renderer().getQuadCount(); }

    std::string m_picture;
};

TEST_F(CullingTest, ASpriteIsBatchedOnlyWhenItsWorldBoundsMeetTheWindow)
{
    struct Case {
        const char* name;
        Point centre;
        float rotation;
        int quads;
    };
    // The window is 480 x 720; the square reaches 10 points from its centre (14.1 turned 45 degrees).
    const std::vector<Case> cases = {
        {"inside", Point(100, 100), 0.0f, 1},
        {"beyond the left edge", Point(-10.5f, 100), 0.0f, 0},
        {"beyond the right edge", Point(490.5f, 100), 0.0f, 0},
        {"below the bottom edge", Point(100, -10.5f), 0.0f, 0},
        {"above the top edge", Point(100, 730.5f), 0.0f, 0},
        {"touching the left edge from outside", Point(-10, 100), 0.0f, 0},
        {"straddling the left edge", Point(0, 100), 0.0f, 1},
        {"straddling the top right corner", Point(480, 720), 0.0f, 1},
        {"turned into the window", Point(-12, 100), 45.0f, 1},
        {"turned but still outside", Point(-15, 100), 45.0f, 0},
    };
    for (const Case& c : cases) {
        scene()->removeAllChildren();
        square(scene(), c.centre, c.rotation);
        drawFrame();
        EXPECT_EQ(quads(), c.quads) << c.name;
        EXPECT_EQ(drawCalls(), c.quads) << c.name;
    }
}

TEST_F(CullingTest, TheChildrenOfAnOutsideNodeAreStillDrawn)
{
    Sprite* outside = square(scene(), Point(-100, 100));
    // Back inside, in the parent's space magnified five times.
    square(outside, Point(42, 2))->setScale(1.0f);
    const engine::FramePixels frame = drawFrame();
    EXPECT_EQ(quads(), 1);
    EXPECT_TRUE(near(kRed, frame.pixel(100, 100)));
}

TEST_F(CullingTest, WhatAScrollViewClipsAwayIsNotBatched)
{
    engine::ScrollView* view = engine::ScrollView::create(Size(200, 200));
    view->setPosition(100, 100);
    scene()->addChild(view);
    square(view->getContainer(), Point(50, 50));
    // In the window, but right of the view.
    square(view->getContainer(), Point(300, 50));
    square(scene(), Point(400, 150));
    drawFrame();
    EXPECT_EQ(quads(), 2);
    // The clipped run and the unclipped one.
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(CullingTest, ALabelHalfOutOfTheWindowDrawsOnlyTheLinesInside)
{
    engine::Label* label = engine::Label::create("H\nH\nH\nH", "helvetica", 20.0f);
    label->setAnchorPoint(Point());
    label->setPosition(100, 100);
    scene()->addChild(label);
    drawFrame();
    ASSERT_EQ(label->getLayout().getLines().size(), 4u);
    EXPECT_EQ(quads(), 4);

    // The lower two lines go below the window's bottom edge; the third ends on it.
    label->setPosition(100, -2.0f * label->getLayout().getLineHeight());
    drawFrame();
    EXPECT_EQ(quads(), 2);
    label->setPosition(100, -label->getContentSize().height - 1.0f);
    drawFrame();
    EXPECT_EQ(quads(), 0);
}

} // namespace
} // namespace rendertest
