/*
 * Builds small scenes of layers, clips, sprites, labels, menus and particles, draws them offscreen
 * and compares the pixels read back with the colours expected at chosen places. Most tests follow
 * one path: create a node, place it, add it to the scene, draw a frame, then either sample single
 * pixels or reduce the frame to the box of its lit pixels and hold that against the node's
 * bounding box. Pixel rows count upwards from the bottom, as node positions do, so one number
 * serves for both. Pictures and particle files needed by a test are written first, and log capture
 * begins before the nodes that may log.
 */
#include "RenderFixture.h"

#include "support/LogCapture.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/Utf8.h"

#include <cmath>
#include <fstream>

namespace rendertest {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

// Sampled pixels are mostly kept a pixel or more away from an edge, so that filtering and rounding
// at the border do not decide a test.
class WidgetDrawingTest : public RenderFixture {
protected:
    // The rectangle is in the parent's coordinates: a layer at (-100, -100) in a clip that stands
    // at (250, 250) starts at (150, 150) in the scene.
    engine::ColorLayer* addLayer(engine::Node* parent, const Color4B& color, const Rect& rect)
    {
        engine::ColorLayer* layer = engine::ColorLayer::create(color, rect.size.width, rect.size.height);
        layer->setPosition(rect.origin);
        parent->addChild(layer);
        return layer;
    }
    // Children added to the returned clip are placed from its own corner, so nested clips add up
    // their origins.
    engine::ClippingNode* addClip(engine::Node* parent, const Rect& rect)
    {
        engine::ClippingNode* clip = engine::ClippingNode::create(rect.size);
        clip->setPosition(rect.origin);
        parent->addChild(clip);
        return clip;
    }
    // The bounding box of the pixels brighter than the clear colour, and their count.
    struct Lit {
        // When this is zero the box keeps its default value and describes nothing, so tests check
        // the count as well as the box.
        int count = 0;
        Rect box;
    };
    // Looks at the whole frame, not just the node under test, so a stray pixel anywhere widens the
    // box and makes the inside check fail.
    static Lit litPixels(const engine::FramePixels& frame)
    {
        Lit lit;
        // The minima start past the last pixel and the maxima before the first, so the first lit
        // pixel sets all four.
        int minX = frame.getWidth(), minY = frame.getHeight(), maxX = -1, maxY = -1;
        for (int y = 0; y < frame.getHeight(); ++y) {
            for (int x = 0; x < frame.getWidth(); ++x) {
                const Color4B c = frame.pixel(x, y);
                // The three channels are added as integers, so 20 in each channel, 60 in all,
                // already counts as lit, while fainter traces of smoothing are ignored.
                if (c.r + c.g + c.b < 60) continue;
                ++lit.count;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        }
        // Both end pixels belong to the box, hence the added one: lit columns 100 to 111 give a
        // width of 12. Without the check on the count, an empty frame would give a negative size.
        if (lit.count) lit.box = Rect(float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1));
        return lit;
    }
    // Allows one pixel beyond each side, because smoothed glyph edges and fractional node
    // positions can touch the neighbouring pixel. An outer box from 100 to 112 accepts lit pixels
    // from 99 to 113.
    static bool inside(const Rect& inner, const Rect& outer)
    {
        return inner.getMinX() >= outer.getMinX() - 1 && inner.getMinY() >= outer.getMinY() - 1
               && inner.getMaxX() <= outer.getMaxX() + 1 && inner.getMaxY() <= outer.getMaxY() + 1;
    }
    // 30 x 30: red 10-pixel corners, green edges, a blue centre.
    std::string writeNineSlicePicture()
    {
        // The pattern is the same upside down and mirrored, so the tests do not depend on which
        // row of the picture comes first.
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool edgeX = x < 10 || x >= 20;
                const bool edgeY = y < 10 || y >= 20;
                // A pixel in an outer band of both axes is a corner, in one axis an edge, in
                // neither the centre: (5, 5) is red, (15, 5) green and (15, 15) blue.
                const Color4B c = edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue);
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        const std::string path = m_files.file("frame.png");
        EXPECT_TRUE(testsupport::ImageFiles::writePng(path, 30, 30, rgba));
        return path;
    }
};

// The texture is a single shared one of 1 x 1, which has to outlive a clearing of unused textures
// because callers ask for it again and expect the same pointer.
TEST_F(WidgetDrawingTest, TheWhiteTextureShowsAWhiteBlockAtAnySize)
{
    engine::Texture2D* white = engine::TextureCache::instance().getWhiteTexture();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white, engine::TextureCache::instance().getWhiteTexture());
    EXPECT_EQ(white->getContentSize(), Size(1, 1));
    // At this point no sprite uses the texture yet, so this is the moment at which an ordinary
    // unused entry could be dropped.
    engine::TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(white, engine::TextureCache::instance().getWhiteTexture());

    // A cursor of 2 x 30 points, and a 40-point block beside it.
    for (const Rect& shown : {Rect(100, 100, 2, 30), Rect(200, 100, 40, 40)}) {
        engine::Sprite* block = engine::Sprite::createWithTexture(white);
        block->setAnchorPoint(Point(0, 0));
        block->setPosition(shown.origin);
        // With a picture of 1 x 1 the scale factors are the size in points: 2 and 30 give the
        // cursor.
        block->setScaleX(shown.size.width);
        block->setScaleY(shown.size.height);
        scene()->addChild(block);
    }

    const engine::FramePixels frame = drawFrame();
    // The cursor covers columns 100 and 101 and rows 100 to 129, so the next sample lies in its
    // topmost row, and column 103 leaves one pixel of room beside it.
    EXPECT_TRUE(near(kWhite, frame.pixel(100, 115)));
    EXPECT_TRUE(near(kWhite, frame.pixel(101, 129)));
    EXPECT_TRUE(near(kBlack, frame.pixel(103, 115)));
    EXPECT_TRUE(near(kWhite, frame.pixel(220, 120)));
    EXPECT_TRUE(near(kBlack, frame.pixel(241, 120)));
}

TEST_F(WidgetDrawingTest, AClipHidesWhatLiesOutsideItAndNestedClipsIntersect)
{
    // The layer inside is twice as wide and high as the clip, so the edge seen at 100 can come
    // from the clip alone.
    engine::ClippingNode* clip = addClip(scene(), Rect(0, 0, 100, 100));
    addLayer(clip, kRed, Rect(0, 0, 200, 200));
    engine::ClippingNode* outer = addClip(scene(), Rect(200, 200, 100, 100));
    engine::ClippingNode* inner = addClip(outer, Rect(50, 50, 100, 100));
    // In the scene this layer spans 150 to 450 on both axes, more than either clip, so both
    // borders of the green area are made by clipping.
    addLayer(inner, kGreen, Rect(-100, -100, 300, 300));
    // After the clipped subtree the outer state is back: a later sibling draws unclipped.
    addLayer(scene(), kBlue, Rect(400, 400, 50, 50));

    const engine::FramePixels frame = drawFrame();
    EXPECT_TRUE(near(kRed, frame.pixel(50, 50)));
    EXPECT_TRUE(near(kRed, frame.pixel(99, 99)));
    EXPECT_TRUE(near(kBlack, frame.pixel(101, 50)));
    EXPECT_TRUE(near(kBlack, frame.pixel(150, 150)));
    // Only the common part of (200..300) and (250..350) shows.
    EXPECT_TRUE(near(kGreen, frame.pixel(275, 275)));
    // This point is in the outer clip but not the inner one, and the next is in the inner but not
    // the outer. Either would be green if one clip replaced the other instead of being intersected
    // with it.
    EXPECT_TRUE(near(kBlack, frame.pixel(225, 225)));
    EXPECT_TRUE(near(kBlack, frame.pixel(325, 325)));
    EXPECT_TRUE(near(kBlue, frame.pixel(425, 425)));
}

TEST_F(WidgetDrawingTest, ANineSliceKeepsItsCornersAtALargerSize)
{
    // The last rectangle marks the middle part of the picture, which leaves caps of 10 pixels on
    // all four sides.
    engine::NineSliceSprite* sprite =
        engine::NineSliceSprite::create(writeNineSlicePicture(), Rect(0, 0, 30, 30), Rect(10, 10, 10, 10));
    ASSERT_NE(sprite, nullptr);
    sprite->setPreferredSize(Size(200, 100));
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(100, 100);
    scene()->addChild(sprite);

    const engine::FramePixels frame = drawFrame();
    // The sprite spans 100 to 300 by 100 to 200, and these points lie 5 pixels in from its
    // corners. Red here would also come from a plain stretch; the samples at 125 tell the two
    // apart, since 25 of 200 stretched pixels map to picture column 3, which is red, not green.
    for (const Point corner : {Point(105, 105), Point(295, 105), Point(105, 195), Point(295, 195)}) {
        EXPECT_TRUE(near(kRed, frame.pixel(int(corner.x), int(corner.y)))) << corner.x << ", " << corner.y;
    }
    // The caps stay 10 points wide: 25 points in (clear of the filtered seam) is the edge.
    EXPECT_TRUE(near(kGreen, frame.pixel(125, 105)));
    EXPECT_TRUE(near(kGreen, frame.pixel(200, 195)));
    EXPECT_TRUE(near(kGreen, frame.pixel(105, 150)));
    EXPECT_TRUE(near(kBlue, frame.pixel(200, 150)));
    // Just past both caps the centre must already show. A plain stretch would still be red here,
    // at about column 3 and row 7 of the picture.
    EXPECT_TRUE(near(kBlue, frame.pixel(125, 125)));
    EXPECT_TRUE(near(kBlack, frame.pixel(305, 150)));
}

// Two bad shapes are tried: a box of 12 points for caps that need 10 + 10, and a middle part that
// starts at 10 and is 50 long in a picture of 30. In both the drawing has to stay in the preferred
// size.
TEST_F(WidgetDrawingTest, ANineSliceSmallerThanItsCapsOrWithInsetsPastItsPictureDrawsInsideItsBox)
{
    const std::string path = writeNineSlicePicture();
    for (const Rect& insets : {Rect(10, 10, 10, 10), Rect(10, 10, 50, 50)}) {
        // The width of the insets, 10 or 50, names the failing case in the output.
        SCOPED_TRACE(insets.size.width);
        engine::NineSliceSprite* sprite = engine::NineSliceSprite::create(path, Rect(0, 0, 30, 30), insets);
        sprite->setPreferredSize(Size(12, 40));
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(100, 100);
        scene()->addChild(sprite);
        const Lit lit = litPixels(drawFrame());
        // Drawing nothing at all would not be an acceptable way to stay inside the box.
        EXPECT_GT(lit.count, 0);
        EXPECT_TRUE(inside(lit.box, sprite->getBoundingBox()))
            << "drawn to (" << lit.box.getMaxX() << ", " << lit.box.getMaxY() << ")";
        // The frame is scanned as a whole, so this sprite has to go before the next case is drawn.
        sprite->removeFromParent();
    }
}

// Mixes Chinese and Latin characters, so the measured box must hold for glyphs of different widths
// in one line.
TEST_F(WidgetDrawingTest, ALabelsGlyphPixelsLieInsideItsBox)
{
    engine::Label* label = engine::Label::create("测试 Label", "Helvetica", 24);
    label->setPosition(240, 360);
    scene()->addChild(label);
    const Lit lit = litPixels(drawFrame());
    const Rect box = label->getBoundingBox();
    // These two lower bounds keep the box check from passing on a label that measured or drew next
    // to nothing.
    EXPECT_GT(box.size.width, 60.0f);
    EXPECT_GT(lit.count, 150);
    EXPECT_TRUE(inside(lit.box, box)) << "glyphs at (" << lit.box.getMinX() << ", " << lit.box.getMinY() << ") to ("
                                      << lit.box.getMaxX() << ", " << lit.box.getMaxY() << "), box ("
                                      << box.getMinX() << ", " << box.getMinY() << ") to (" << box.getMaxX()
                                      << ", " << box.getMaxY() << ")";
    // The text is spread over the box, not bunched in a corner.
    EXPECT_GT(lit.box.size.width, box.size.width * 0.8f);
}

// Covers both ends of the font search: a character found in another font is drawn without a log
// entry, and one found nowhere is logged a single time however often it is asked for.
TEST_F(WidgetDrawingTest, AGlyphTheFirstFontLacksDrawsFromTheFallbackAndOneNoFontHasIsLoggedOnce)
{
    // Starts before the first label is created, so a message from creation is caught as well as
    // one from drawing.
    testsupport::LogCapture log;
    engine::Label* heart = engine::Label::create("\u2764", "Helvetica", 48);
    heart->setPosition(240, 360);
    scene()->addChild(heart);
    // A filled heart, not the hollow box of a missing glyph: the middle of what is drawn is lit.
    const engine::FramePixels frame = drawFrame();
    const Lit lit = litPixels(frame);
    // An assertion, because the middle of an empty box would be no meaningful pixel to read below.
    ASSERT_GT(lit.count, 100);
    EXPECT_TRUE(inside(lit.box, heart->getBoundingBox()));
    const Color4B middle = frame.pixel(int(lit.box.getMidX()), int(lit.box.getMidY()));
    // Full white sums to 765, so 600 asks for a nearly solid fill; the outline of a hollow box
    // would leave the middle dark.
    EXPECT_GT(middle.r + middle.g + middle.b, 600);
    EXPECT_FALSE(log.mentioned("U+2764"));

    // The code point is from a private use area, so no font is expected to have it. Two labels of
    // different sizes each draw a frame, which shows that the log entry is kept per character and
    // not per size or per frame.
    for (int size : {20, 30}) {
        engine::Label* unknown = engine::Label::create("\U0010FFFD", "Helvetica", float(size));
        unknown->setPosition(240, float(100 + size));
        scene()->addChild(unknown);
        drawFrame();
    }
    EXPECT_EQ(log.countMentions("U+10FFFD"), 1u);
}

// Fifteen characters about 20 points wide need some 300 points, so a width of 100 breaks them into
// at least three lines. The height of 0 must not cut them: the box has to grow with the lines.
TEST_F(WidgetDrawingTest, AWrappedLabelDrawsItsLinesInsideItsDimensions)
{
    engine::Label* label = engine::Label::create("一二三四五六七八九十一二三四五", "Arial", 20, Size(100, 0),
                                                 engine::TextAlignment::Left);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(50, 300);
    label->setColor(engine::Color3B(0, 255, 0));
    scene()->addChild(label);
    ASSERT_GE(label->getLayout().getLines().size(), 3u);
    const Lit lit = litPixels(drawFrame());
    EXPECT_TRUE(inside(lit.box, label->getBoundingBox()));
    // One line of three would fill about a third of the height, so 0.7 shows that several lines
    // were drawn.
    EXPECT_GT(lit.box.size.height, label->getContentSize().height * 0.7f);
}

// The bytes 0xFF and 0xFE do not occur in valid UTF-8. The rest of that label must still show,
// while the empty text and the size of 0 add nothing.
TEST_F(WidgetDrawingTest, LabelsOfNoSizeOrBadTextDrawWithoutHarm)
{
    scene()->addChild(engine::Label::create("", "Helvetica", 20));
    scene()->addChild(engine::Label::create("never shown", "Helvetica", 0));
    engine::Label* broken = engine::Label::create("ok \xff\xfe bytes", "Helvetica", 20);
    broken->setPosition(240, 100);
    scene()->addChild(broken);
    const Lit lit = litPixels(drawFrame());
    EXPECT_GT(lit.count, 0);
    // All lit pixels of the frame must be in this one box, so the check also fails if either of
    // the first two labels draws something away from it.
    EXPECT_TRUE(inside(lit.box, broken->getBoundingBox()));
}

TEST_F(WidgetDrawingTest, ABitmapFontLabelDrawsItsGlyphsFromThePage)
{
    // Set before the label is created, because the font is named by a path relative to the
    // resource root.
    engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
    engine::BitmapLabel* label = engine::BitmapLabel::create("0123", "Fonts/game.fnt");
    ASSERT_NE(label, nullptr);
    label->setPosition(240, 360);
    scene()->addChild(label);
    const Lit lit = litPixels(drawFrame());
    EXPECT_GT(lit.count, 50);
    EXPECT_TRUE(inside(lit.box, label->getBoundingBox()));
}

// Two sprites name the same absent picture and two frames are drawn, four chances to log, yet one
// entry is expected.
TEST_F(WidgetDrawingTest, AMissingPictureDrawsAFramedStandInOfTheNodesSizeAndIsLoggedOnce)
{
    testsupport::LogCapture log;
    for (float x : {100.0f, 300.0f}) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setMissingImage("Texture/absent.png");
        sprite->setContentSize(Size(80, 60));
        sprite->setPosition(x, 200);
        scene()->addChild(sprite);
    }
    const engine::FramePixels frame = drawFrame();
    // The pixels were read from the frame before; this second one is drawn for the log count, to
    // show that a later frame does not log again.
    drawFrame();
#if GAME_DEVELOPER_TOOLS
    // The frame runs along the node's edges (60..140 by 170..230); inside it is faint.
    const Color4B edge = frame.pixel(61, 200);
    // High red and blue with little green is the magenta of the frame, sampled one pixel in from
    // the left edge.
    EXPECT_GT(edge.r, 200);
    EXPECT_GT(edge.b, 200);
    EXPECT_LT(edge.g, 50);
    // Row 229 is the last one inside the top edge at 230, and the next sample is the centre, where
    // the fill must stay faint.
    EXPECT_GT(frame.pixel(100, 229).r, 200);
    EXPECT_LT(frame.pixel(100, 200).r, 100);
    EXPECT_TRUE(near(kBlack, frame.pixel(50, 200)));
    EXPECT_EQ(log.countMentions("Texture/absent.png"), 1u);
#else
    // Without the developer tools the same place stays at the clear colour.
    EXPECT_TRUE(near(kBlack, frame.pixel(61, 200)));
#endif
}

} // namespace
} // namespace rendertest

namespace rendertest {
namespace {

TEST_F(WidgetDrawingTest, AnEmitterDrawsItsParticlesWhileDrawingIsOn)
{
    // The stream is a temporary that ends with its statement, so the file is written and closed
    // before the emitter reads it.
    const std::string path = m_files.file("glow.plist");
    std::ofstream(path) << "<plist version=\"1.0\"><dict>"
                           "<key>maxParticles</key><integer>30</integer>"
                           "<key>particleLifespan</key><real>1</real>"
                           "<key>speed</key><real>0</real>"
                           "<key>startParticleSize</key><real>12</real>"
                           "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0</real>"
                           "<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>"
                           "<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0</real>"
                           "<key>finishColorBlue</key><real>0</real><key>finishColorAlpha</key><real>1</real>"
                           "</dict></plist>";
    engine::ParticleSystem* emitter = engine::ParticleSystem::create(path);
    ASSERT_NE(emitter, nullptr);
    emitter->setPosition(200, 200);
    scene()->addChild(emitter);
    // Particles appear as time passes, so some frames have to run before the list can hold any.
    m_harness.stepFrames(10);
    EXPECT_FALSE(emitter->getParticles().empty());
    const engine::FramePixels frame = drawFrame();
    // A speed of 0 keeps the particles at the emitter, and a size of 12 reaches about 6 pixels
    // from its centre: (200, 200) is covered, while (210, 200) is not.
    EXPECT_TRUE(near(kRed, frame.pixel(200, 200)));
    EXPECT_TRUE(near(kBlack, frame.pixel(210, 200)));
}

} // namespace
} // namespace rendertest

namespace rendertest {
namespace {

// More glyphs than the atlas holds at once: it is emptied between them (what was batched goes
// out first) and every label still shows; a label whose glyphs are too large to rasterise draws
// nothing and leaves the atlas alone.
TEST_F(WidgetDrawingTest, LabelsDrawWhenTheirGlyphsOverflowTheAtlas)
{
    // Runs from U+4E00 to U+511F, 800 different ideographs, so no glyph can be shared between two
    // places in the text.
    std::u32string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 800; ++c) many.push_back(c);
    engine::Label* crowded = engine::Label::create(engine::encodeUtf8(many).c_str(), "Helvetica", 7);
    // On screen 7 points at scale 8 are about 56 pixels, so just the first eight or nine glyphs of
    // this single line fit in a width of 480.
    crowded->setScale(8.0f);
    crowded->setAnchorPoint(Point(0, 0));
    crowded->setPosition(0, 600);
    scene()->addChild(crowded);
    engine::Label* huge = engine::Label::create("大", "Helvetica", 600);
    huge->setScale(8.0f);
    // Centred in the frame and thousands of pixels across, it would cover the middle if it were
    // drawn.
    huge->setPosition(240, 360);
    scene()->addChild(huge);
    // Added last, so its glyphs are needed after the crowded label has filled the atlas and the
    // huge one has failed.
    engine::Label* shown = engine::Label::create("可见", "Helvetica", 30);
    shown->setPosition(240, 300);
    scene()->addChild(shown);

    const engine::FramePixels frame = drawFrame();
    // Uses a higher threshold than litPixels, since it counts solid glyph pixels. The upper bounds
    // are excluded, so a box from 600 with height 70 reads rows 600 to 669.
    auto litIn = [&frame](const Rect& box) {
        int lit = 0;
        for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y) {
            for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
                const Color4B c = frame.pixel(x, y);
                lit += c.r + c.g + c.b > 300 ? 1 : 0;
            }
        }
        return lit;
    };
    // The first glyphs of the crowded label, drawn before the atlas was emptied.
    EXPECT_GT(litIn(Rect(0, 600, 480, 70)), 300);
    EXPECT_GT(litIn(shown->getBoundingBox()), 100);
    // Nothing of the huge glyph: the frame is black away from the two others.
    EXPECT_EQ(litIn(Rect(0, 350, 480, 200)), 0);
}

} // namespace
} // namespace rendertest

namespace rendertest {
namespace {

// A menu item shows its state through its images: normal, then selected under the finger.
TEST_F(WidgetDrawingTest, AMenuItemShowsTheImageOfItsState)
{
    engine::MenuItemImage* item = engine::MenuItemImage::create(writeFilled("normal.png", 40, 40, kRed),
                                                                writeFilled("selected.png", 40, 40, kGreen));
    ASSERT_NE(item, nullptr);
    item->setPosition(100, 100);
    engine::Menu* menu = engine::Menu::createWithItems({item});
    // With the menu at the origin, the item's position is also its place in the scene.
    menu->setPosition(0, 0);
    scene()->addChild(menu);
    EXPECT_TRUE(near(kRed, drawFrame().pixel(100, 100)));
    item->selected();
    EXPECT_TRUE(near(kGreen, drawFrame().pixel(100, 100)));
    // Without an image of its own the disabled state shows the normal one.
    item->unselected();
    // The selection is undone first, so the red that follows comes from the disabled state falling
    // back to the normal image.
    item->setEnabled(false);
    EXPECT_TRUE(near(kRed, drawFrame().pixel(100, 100)));
}

} // namespace
} // namespace rendertest

namespace rendertest {
namespace {

// An edit box shows the end of a long text by cutting its label's texture rectangle: only that
// part is drawn, in the label's new, narrower box.
TEST_F(WidgetDrawingTest, ALabelWithACutTextureRectangleShowsOnlyThatPart)
{
    engine::Label* whole = engine::Label::create("一二三四五六七八", "Helvetica", 24);
    whole->setAnchorPoint(Point(0, 0));
    whole->setPosition(20, 500);
    scene()->addChild(whole);
    engine::Label* cut = engine::Label::create("一二三四五六七八", "Helvetica", 24);
    // Read before the cut, because setting the texture rectangle narrows the label and changes its
    // content size.
    const Size full = cut->getContentSize();
    // Rounding to whole pixels keeps both labels on the same pixel grid. For a width of 193 the
    // cut starts at 97 and is 96 wide.
    cut->setTextureRect(Rect(std::ceil(full.width / 2), 0, std::floor(full.width / 2), std::ceil(full.height)));
    cut->setAnchorPoint(Point(0, 0));
    cut->setPosition(20, 200);
    scene()->addChild(cut);

    const engine::FramePixels frame = drawFrame();
    // Row by row, the cut label's pixels are those of the whole label's right half.
    int compared = 0;
    int differing = 0;
    const int offset = int(std::ceil(full.width / 2));
    for (int y = 0; y < int(full.height); ++y) {
        for (int x = 0; x < int(full.width) - offset; ++x) {
            // Both samples are the same glyph pixel: with an offset of 97, column 117 of the whole
            // label is set against column 20 of the cut one.
            const int wholeLit = frame.pixel(20 + offset + x, 500 + y).r > 128;
            const int cutLit = frame.pixel(20 + x, 200 + y).r > 128;
            compared += wholeLit;
            differing += wholeLit != cutLit;
        }
    }
    // Requires enough lit pixels for the comparison to mean something; two blank labels would
    // agree everywhere.
    EXPECT_GT(compared, 100);
    // Up to a twentieth may differ through smoothing. The division is of integers, so 210 lit
    // pixels allow 9 differences.
    EXPECT_LT(differing, compared / 20);
    // Nothing shows past the cut width.
    for (int x = int(full.width) - offset + 22; x < int(full.width) + 22; ++x) {
        // The scan begins two pixels past the cut edge, at 118 for a width of 193, and runs to
        // where the whole text would have ended. The assertion stops at the first lit pixel
        // instead of reporting each one.
        for (int y = 200; y < 200 + int(full.height); ++y) ASSERT_LT(frame.pixel(x, y).r, 60) << x << ", " << y;
    }
}

} // namespace
} // namespace rendertest
