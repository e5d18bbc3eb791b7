#include "RenderFixture.h"

#include "engine/actions/Place.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteFrame.h"

#include <functional>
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
    // `count` squares that draw nothing, in turn hidden in the window and outside it, so that
    // the parent's visit keeps records of its children.
    std::vector<Sprite*> idleSquares(engine::Node* parent, int count)
    {
        std::vector<Sprite*> squares;
        for (int i = 0; i < count; ++i) {
            const bool hidden = i % 2 == 0;
            squares.push_back(square(parent, hidden ? Point(200, 200) : Point(-5000.0f - float(i), 300)));
            squares.back()->setVisible(!hidden);
        }
        return squares;
    }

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

// A node's world transform and world box are kept from frame to frame: every change that moves
// what it draws, made while it is culled or drawn, shows in the next frame.
TEST_F(CullingTest, TheKeptWorldBoundsFollowEveryChange)
{
    engine::Texture2D* picture = engine::TextureCache::instance().addImage(m_picture);
    ASSERT_NE(picture, nullptr);
    // A picture trimmed from a 40 x 4 one, in its right end; flipped, in its left end.
    auto trimmed = [picture](float offsetX) {
        return engine::SpriteFrame::create(picture, engine::Rect(0, 0, 4, 4), false, Point(offsetX, 0), Size(40, 4));
    };
    struct Tree {
        engine::Node* holder;
        engine::Node* parent;
        engine::Node* otherParent;
        Sprite* sprite;
    };
    struct Case {
        const char* name;
        // Where the holder and the other parent start, and where the sprite's picture lies in
        // its parent (the sprite's centre lies 90 points left of it).
        Point holderAt;
        Point otherParentAt;
        Point pictureAt;
        std::function<void(const Tree&)> change;
        bool shownBefore;
        bool shownAfter;
        // Where the picture shows after the change.
        Point where;
    };
    auto moveToOtherParent = [](const Tree& t) {
        t.sprite->retain();
        t.sprite->removeFromParent(engine::Cleanup::No);
        t.otherParent->addChild(t.sprite);
        t.sprite->release();
    };
    const Point origin;
    const Point away(-1000, 0);
    const std::vector<Case> cases = {
        {"an ancestor moved into the window", away, origin, Point(400, 100),
         [](const Tree& t) { t.holder->setPosition(0, 0); }, false, true, Point(400, 100)},
        {"an ancestor moved out of the window", origin, origin, Point(400, 100),
         [](const Tree& t) { t.holder->setPosition(-1000, 0); }, true, false, Point()},
        {"an ancestor scaled", origin, origin, Point(400, 100), [](const Tree& t) { t.holder->setScale(0.5f); },
         true, true, Point(200, 50)},
        {"an ancestor turned", Point(240, 360), origin, Point(100, 0),
         [](const Tree& t) { t.holder->setRotation(90.0f); }, true, true, Point(240, 260)},
        {"an ancestor placed by an action", away, origin, Point(400, 100),
         [](const Tree& t) { t.holder->runAction(engine::Place::create(Point(-100, 0))); }, false, true,
         Point(300, 100)},
        {"an ancestor moved while hidden, then shown", away, origin, Point(400, 100),
         [this](const Tree& t) {
             t.holder->setVisible(false);
             drawFrame();
             t.holder->setPosition(0, 0);
             drawFrame();
             t.holder->setVisible(true);
         },
         false, true, Point(400, 100)},
        {"moved to a parent in the window", away, origin, Point(400, 100), moveToOtherParent, false, true,
         Point(400, 100)},
        {"moved to a parent outside the window", origin, Point(1000, 0), Point(400, 100), moveToOtherParent, true,
         false, Point()},
        // 200 points wide, the picture in its right 20 points, right of the window.
        {"flipped into the window", origin, origin, Point(570, 100), [](const Tree& t) { t.sprite->setFlipX(true); },
         false, true, Point(390, 100)},
        {"given a frame in the window", origin, origin, Point(570, 100),
         [&trimmed](const Tree& t) { t.sprite->setDisplayFrame(trimmed(-18.0f)); }, false, true, Point(390, 100)},
        {"flipped out of the window", origin, origin, Point(100, 100), [](const Tree& t) { t.sprite->setFlipX(true); },
         true, false, Point()},
    };
    // Alone, and among siblings enough for every parent to keep records of its children.
    for (const int siblings : {0, 20}) {
        for (const Case& c : cases) {
            scene()->removeAllChildren();
            Tree tree{engine::Node::create(), engine::Node::create(), engine::Node::create(),
                      Sprite::createWithSpriteFrame(trimmed(18.0f))};
            tree.holder->setPosition(c.holderAt);
            tree.otherParent->setPosition(c.otherParentAt);
            scene()->addChild(tree.holder);
            scene()->addChild(tree.otherParent);
            tree.holder->addChild(tree.parent);
            tree.sprite->setScale(5.0f);
            tree.sprite->setPosition(c.pictureAt - Point(90, 0));
            tree.parent->addChild(tree.sprite);
            for (engine::Node* parent : std::vector<engine::Node*>{scene(), tree.holder, tree.parent, tree.otherParent}) {
                idleSquares(parent, siblings);
            }
            // Frames drawn before the change keep the world bounds it must make stale.
            drawFrame();
            drawFrame();
            EXPECT_EQ(quads(), c.shownBefore ? 1 : 0) << c.name << ", siblings " << siblings;
            c.change(tree);
            const engine::FramePixels frame = drawFrame();
            EXPECT_EQ(quads(), c.shownAfter ? 1 : 0) << c.name << ", siblings " << siblings;
            if (c.shownAfter) {
                EXPECT_TRUE(near(kRed, frame.pixel(int(c.where.x), int(c.where.y)))) << c.name << ", siblings " << siblings;
            }
        }
    }
}

// A node with many children passes over the hidden and the outside ones by what it kept of them:
// every change to one of them, or to the list, shows in the next frame.
TEST_F(CullingTest, AmongManyIdleChildrenEveryChangeShows)
{
    struct Case {
        const char* name;
        // Given the idle squares (hidden ones at even places) and one drawn in the window.
        std::function<void(const std::vector<Sprite*>&, Sprite*)> change;
        int quadsAfter;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](const std::vector<Sprite*>&, Sprite*) {}, 1},
        {"a hidden one shown", [](const std::vector<Sprite*>& idle, Sprite*) { idle[4]->setVisible(true); }, 2},
        {"an outside one moved in", [](const std::vector<Sprite*>& idle, Sprite*) { idle[5]->setPosition(300, 300); }, 2},
        {"an outside one scaled over the window",
         [](const std::vector<Sprite*>& idle, Sprite*) { idle[7]->setScale(3000.0f); }, 2},
        {"an outside one given children in the window",
         [this](const std::vector<Sprite*>& idle, Sprite*) { square(idle[9], Point(1044, 2))->setScale(1.0f); }, 2},
        {"the drawn one hidden", [](const std::vector<Sprite*>&, Sprite* drawn) { drawn->setVisible(false); }, 0},
        {"the drawn one moved out", [](const std::vector<Sprite*>&, Sprite* drawn) { drawn->setPosition(-300, 0); }, 0},
        {"the drawn one removed", [](const std::vector<Sprite*>&, Sprite* drawn) { drawn->removeFromParent(); }, 0},
        {"a sibling removed before the drawn one",
         [](const std::vector<Sprite*>& idle, Sprite*) { idle[1]->removeFromParent(); }, 1},
        {"a hidden one put behind and shown",
         [](const std::vector<Sprite*>& idle, Sprite*) {
             idle[6]->setZOrder(-1);
             idle[6]->setVisible(true);
         },
         2},
        {"the drawn one put behind", [](const std::vector<Sprite*>&, Sprite* drawn) { drawn->setZOrder(-1); }, 1},
        {"a new one added in the window", [this](const std::vector<Sprite*>&, Sprite*) { square(scene(), Point(50, 50)); }, 2},
    };
    for (const Case& c : cases) {
        scene()->removeAllChildren();
        const std::vector<Sprite*> idle = idleSquares(scene(), 30);
        Sprite* drawn = square(scene(), Point(100, 100));
        drawFrame();
        drawFrame();
        ASSERT_EQ(quads(), 1) << c.name;
        c.change(idle, drawn);
        drawFrame();
        EXPECT_EQ(quads(), c.quadsAfter) << c.name;
        drawFrame();
        EXPECT_EQ(quads(), c.quadsAfter) << c.name << ", a frame later";
    }
}

} // namespace
} // namespace rendertest
