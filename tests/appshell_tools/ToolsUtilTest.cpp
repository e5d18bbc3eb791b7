/*
 * Checks the ToolsUtil helpers: node actions, sprites chosen by id or career, number and guide
 * texts, line wrapping and the current time. Node tests start an action on a node in a running
 * scene and step the engine's time by hand to look at it before, during and after. Sprite tests
 * write pictures of different sizes into a folder that is searched before the package, so the size
 * of a sprite tells which file was opened. Several helpers look up names in tables of the shared
 * data object, and the tests check whether each table is still loaded afterwards.
 */
#include "AppShell/DataInfoFile.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"
#include "engine/ui/Utf8.h"
#include "support/EngineHarness.h"
#include "support/FakeClock.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The object whose tables ToolsUtil itself uses, so a test can hold a table open or see what a
// call left behind.
DataInfoFile& dataInfo()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

// A running scene on a stepped director, the package tables, and a pack folder first on the
// search path where a test puts its images.
class ToolsUtilNodeTest : public ::testing::Test {
protected:
    // Members are complete before this body runs, so the folder and the engine both exist here.
    // The paths are set before the scene starts.
    ToolsUtilNodeTest()
    {
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
        engine::FileUtils::instance().setSearchPaths({m_pack.path()});
        m_scene = m_engine.runScene(engine::Scene::create());
    }
    engine::Node* addNode(float x, float y)
    {
        engine::Node* node = engine::Node::create();
        node->setPosition(x, y);
        m_scene->addChild(node);
        return node;
    }
    // ASSERT_TRUE needs a function returning void and leaves only this helper: on a failed write
    // the calling test goes on.
    void writeImage(const std::string& name, int width, int height)
    {
        std::filesystem::create_directories(std::filesystem::path(m_pack.file(name)).parent_path());
        ASSERT_TRUE(testsupport::ImageFiles::writePng(m_pack.file(name), width, height));
    }
    static engine::Size sizeOf(const engine::Sprite* sprite) { return sprite->getContentSize(); }

    // Declared before the engine, so the folder is destroyed after it.
    testsupport::TempDir m_pack;
    testsupport::EngineHarness m_engine;
    engine::Scene* m_scene = nullptr;
};

// Directions 0 and 1 shift x by minus and plus 30, 2 and 3 shift y by plus and minus 30, and
// another value such as 7 shifts nothing. Moving in puts the node at the shifted point at once and
// brings it home later; moving out starts at home and ends at the shifted point.
TEST_F(ToolsUtilNodeTest, SlidesStartOrEndAtTheShiftedPoint)
{
    const struct {
        int direction;
        float x;
        float y;
    } cases[] = {{0, 70, 200}, {1, 130, 200}, {2, 100, 230}, {3, 100, 170}, {7, 100, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        engine::Node* in = addNode(100, 200);
        ToolsUtil::setMoveOutAction(in, 0.5f, 30, 0.2f, c.direction);
        EXPECT_FLOAT_EQ(c.x, in->getPosition().x);
        EXPECT_FLOAT_EQ(c.y, in->getPosition().y);
        engine::Node* out = addNode(100, 200);
        ToolsUtil::setExitOutAction(out, 0.5f, 30, 0.2f, c.direction);

        // The delay is 0.5 s and the move takes 0.2 s, so both are over at 0.7 s. At 0.4 s neither
        // node has moved, and at 0.8 s both have arrived.
        m_engine.stepSeconds(0.4);
        EXPECT_FLOAT_EQ(c.x, in->getPosition().x) << "still waiting for its delay";
        EXPECT_FLOAT_EQ(100, out->getPosition().x);
        m_engine.stepSeconds(0.4);
        EXPECT_FLOAT_EQ(100, in->getPosition().x);
        EXPECT_FLOAT_EQ(200, in->getPosition().y);
        EXPECT_FLOAT_EQ(c.x, out->getPosition().x);
        EXPECT_FLOAT_EQ(c.y, out->getPosition().y);
    }
}

TEST_F(ToolsUtilNodeTest, AppearingHidesTheNodeForTheDelay)
{
    engine::Node* node = addNode(0, 0);
    ToolsUtil::setAppearOutAction(node, 1.0f);
    m_engine.stepFrame();
    EXPECT_FALSE(node->isVisible());
    // Together with the frame before it this stays below the delay of one second; the further 0.3
    // s passes it.
    m_engine.stepSeconds(0.8);
    EXPECT_FALSE(node->isVisible());
    m_engine.stepSeconds(0.3);
    EXPECT_TRUE(node->isVisible());
}

// The backdrop is a half-transparent black child, found by tag 10 and drawn behind the popup's own
// content through order -1. The third argument chooses whether the popup grows in, the fourth,
// true by default, whether there is a backdrop.
TEST_F(ToolsUtilNodeTest, PopUpsAddTheBackdropAndGrowIn)
{
    engine::Node* popup = addNode(0, 0);
    ToolsUtil::setScaleAction(popup, 0.3f, true);
    auto* shade = dynamic_cast<engine::ColorLayer*>(popup->getChildByTag(10));
    ASSERT_NE(nullptr, shade);
    EXPECT_EQ(-1, shade->getZOrder());
    EXPECT_EQ(128, shade->getOpacity());
    EXPECT_EQ(0, shade->getColor().r);
    EXPECT_FLOAT_EQ(480, shade->getContentSize().width);
    EXPECT_FLOAT_EQ(720, shade->getContentSize().height);
    EXPECT_TRUE(shade->isAnchorCountsForPosition());
    EXPECT_FLOAT_EQ(240, shade->getPosition().x);
    EXPECT_FLOAT_EQ(360, shade->getPosition().y);
    // The backdrop inherits the popup's scale. At the starting 0.5 a factor of 3 gives 1.5 times
    // its 480 by 720 size, so it still covers that area while the popup is small.
    EXPECT_FLOAT_EQ(3.0f, shade->getScale());
    EXPECT_FLOAT_EQ(0.5f, popup->getScale());
    // 0.2 s is within the delay of 0.3 s, so growth has not begun. At 0.5 s in total it has
    // finished.
    m_engine.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(0.5f, popup->getScale());
    m_engine.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(1.0f, popup->getScale());

    engine::Node* still = addNode(0, 0);
    ToolsUtil::setScaleAction(still, 0.3f, false);
    ASSERT_NE(nullptr, still->getChildByTag(10));
    // Without growth the popup is at full size from the start and the backdrop needs no enlarging.
    EXPECT_FLOAT_EQ(1.0f, still->getChildByTag(10)->getScale());
    EXPECT_FLOAT_EQ(1.0f, still->getScale());

    engine::Node* bare = addNode(0, 0);
    ToolsUtil::setScaleAction(bare, 0.0f, true, false);
    EXPECT_EQ(nullptr, bare->getChildByTag(10));
    EXPECT_FLOAT_EQ(0.5f, bare->getScale());
    m_engine.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(1.0f, bare->getScale());
}

TEST_F(ToolsUtilNodeTest, SpritesOfIdsFallBackToTheDefaultImageOrAnEmptySprite)
{
    writeImage("Texture/Common/HaLei.png", 4, 4);
    writeImage("Texture/Org/hero_10001.png", 10, 11);
    writeImage("Texture/Scene/scene_28999.png", 12, 13);
    writeImage("loose_29000.png", 14, 15);
    // The id picks the folder and the package's image table gives the name: 10001 leads to
    // Texture/Org, 28999 to Texture/Scene, and 29000 lies outside the ranges and uses the bare
    // name. 12345 is in the first range but has no name, so it gets the default image, as 0 does.
    const struct {
        int id;
        float width;
        float height;
    } cases[] = {
        {10001, 10, 11}, {28999, 12, 13}, {29000, 14, 15}, {0, 4, 4}, {12345, 4, 4},
    };
    for (const auto& c : cases) {
        engine::Sprite* sprite = ToolsUtil::createSpriteFromPng(c.id);
        ASSERT_NE(nullptr, sprite) << c.id;
        EXPECT_FLOAT_EQ(c.width, sizeOf(sprite).width) << c.id;
        EXPECT_FLOAT_EQ(c.height, sizeOf(sprite).height) << c.id;
    }
    EXPECT_NE(nullptr, dataInfo().getImageInfoDict()) << "the screen releases the image table when it is done";

    // A path that cannot be opened gives a sprite without a texture, not null and not the default
    // image, so callers can add the result to a scene without a check.
    engine::Sprite* missing = ToolsUtil::createSpriteFromPath("Texture/none.png");
    ASSERT_NE(nullptr, missing);
    EXPECT_EQ(nullptr, missing->getTexture());
}

TEST_F(ToolsUtilNodeTest, ThePackageHoldsTheDefaultImage)
{
    // Nothing in the pack folder: the id without an image name falls back to the package's own.
    for (int id : {0, 12345}) {
        engine::Sprite* sprite = ToolsUtil::createSpriteFromPng(id);
        ASSERT_NE(nullptr, sprite->getTexture()) << id;
        EXPECT_FLOAT_EQ(32, sizeOf(sprite).width) << id;
    }
}

TEST_F(ToolsUtilNodeTest, ImageNamesThatLeaveThePackageAreNotOpened)
{
    // The table written here hides the package's image table, so these three ids have exactly the
    // names below.
    std::filesystem::create_directories(m_pack.file("Data"));
    std::ofstream(m_pack.file("Data/Image_Info.plist"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>10002</key><string>../../secret.png</string>"
           "<key>10003</key><string>/abs.png</string>"
           "<key>10004</key><string></string>"
           "</dict></plist>";
    writeImage("Texture/Common/HaLei.png", 4, 4);
    // This file really exists where "Texture/Org/" plus the first name leads: two steps up is the
    // pack folder itself. A width of 4 and not 9 therefore shows that the name was refused, not
    // merely that nothing was found.
    writeImage("secret.png", 9, 9);
    for (int id : {10002, 10003, 10004}) {
        engine::Sprite* sprite = ToolsUtil::createSpriteFromPng(id);
        EXPECT_FLOAT_EQ(4, sizeOf(sprite).width) << id;
    }
}

TEST_F(ToolsUtilNodeTest, CareersHaveAFrameAndACopiedName)
{
    const char* frames[] = {"WZ", "JX", "YX", "HJ", "WZhu", "TM"};
    const char* names[] = {"武尊", "剑仙", "羽神", "悍将", "巫祝", "天命"};
    for (int career = 0; career < 6; ++career) {
        // Widths run from 20 to 25, one per career, so a frame mixed up with another career's
        // would show.
        writeImage(std::string("Texture/NEW/frame_part_") + frames[career] + ".png", 20 + career, 5);
        engine::Sprite* frame = ToolsUtil::getSiteSpriteByCareerType(career);
        ASSERT_NE(nullptr, frame);
        EXPECT_FLOAT_EQ(20 + career, sizeOf(frame).width) << career;
        EXPECT_EQ(names[career], ToolsUtil::getCareerNameByCareerType(career));
    }
    // Just outside both ends of the range 0 to 5: the sprite is still an object, only without a
    // texture, and the name is empty.
    for (int career : {-1, 6}) {
        EXPECT_EQ(nullptr, ToolsUtil::getSiteSpriteByCareerType(career)->getTexture());
        EXPECT_EQ("", ToolsUtil::getCareerNameByCareerType(career));
    }
    // Without the pack's picture the package's own frame shows.
    std::filesystem::remove(m_pack.file("Texture/NEW/frame_part_TM.png"));
    // Deleting the file is not enough, since a loaded picture stays cached. Without this call the
    // pack's 25-wide frame would appear again instead of the package's 36-wide one.
    engine::TextureCache::instance().removeAllTextures();
    EXPECT_FLOAT_EQ(36, sizeOf(ToolsUtil::getSiteSpriteByCareerType(5)).width);

    // The name stays valid after the table goes, and a table a screen holds stays loaded.
    const std::string name = ToolsUtil::getCareerNameByCareerType(1);
    EXPECT_EQ(nullptr, dataInfo().getChineseInfoDict());
    EXPECT_EQ("剑仙", name);
    ASSERT_TRUE(dataInfo().loadChineseInfoData());
    ToolsUtil::getCareerNameByCareerType(2);
    EXPECT_NE(nullptr, dataInfo().getChineseInfoDict());
}

// Counts turn to units of ten thousand from 100000, not from 10000, and to units of a hundred
// million from 100000000. The division drops the rest: 99999999 becomes 9999 units and
// 123456789012 becomes 1234. Negative numbers stay plain digits whatever their size.
TEST_F(ToolsUtilNodeTest, LargeCountsAreShownInUnits)
{
    const struct {
        std::int64_t count;
        const char* text;
    } cases[] = {
        {99999, "99999"},         {100000, "10万"},          {99999999, "9999万"},
        {100000000, "1亿"},       {-5, "-5"},                {0, "0"},
        {123456789012LL, "1234亿"}, {-100000000LL, "-100000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, ToolsUtil::convertNumberToUnit(c.count)) << c.count;
    // The unit texts come from the text table, which the helper has released again because nobody
    // held it before the calls.
    EXPECT_EQ(nullptr, dataInfo().getChineseInfoDict());

    ASSERT_TRUE(dataInfo().loadChineseInfoData());
    EXPECT_EQ("10万", ToolsUtil::convertNumberToUnit(100000));
    EXPECT_NE(nullptr, dataInfo().getChineseInfoDict()) << "an outer user's table stays loaded";
}

// A line is closed after the character that reaches or passes the width, so it may run over: in 20
// points the first wide character takes 18, the second makes 36, and only then comes the break. A
// break is written only if more text follows. When the line limit cuts the text, the last kept
// line still ends with one, and an unfinished sequence at the end is copied as it is.
TEST_F(ToolsUtilNodeTest, WrappingBreaksBetweenWholeCharacters)
{
    // Measured in "helvetica" 18: a narrow character is 9 points wide, a wide one 18.
    const struct {
        std::string text;
        float width;
        int maxLines;
        std::string out;
    } cases[] = {
        {"ab中文cd", 36, 5, "ab中\n文cd"},
        {"中文字", 20, 5, "中文\n字"},
        {"aé😀b😀", 20, 10, "aé😀\nb😀"},
        {"aé😀b😀", 20, 1, "aé😀\n"},
        {"ab\xE4\xB8", 100, 3, "ab\xE4\xB8"},
        {"abcdef", 18, 2, "ab\ncd\n"},
        {"abc", 18, 0, ""},
        {"", 18, 3, ""},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        ToolsUtil::convertStringBySpecialLength(c.text, out, c.width, c.maxLines);
        EXPECT_EQ(c.out, out) << c.text;
    }

    const std::string mixed = "恭喜你获得了ABC装备x10，请到背包查看！Level 30开启新功能。";
    std::string out;
    // Twenty lines are more than this text needs, so the limit cuts nothing off and the pieces
    // must add up to the whole.
    ToolsUtil::convertStringBySpecialLength(mixed, out, 100, 20);
    std::string joined;
    std::size_t start = 0;
    while (start < out.size()) {
        // After the last break find returns npos, the largest size, and min turns that into the
        // end of the text. The start then moves past the end and the loop stops.
        const std::size_t end = std::min(out.find('\n', start), out.size());
        const std::string line = out.substr(start, end - start);
        // Decoding puts U+FFFD in place of broken bytes, so finding one would mean that a break
        // had split a character.
        EXPECT_EQ(std::u32string::npos, engine::decodeUtf8(line).find(U'\uFFFD')) << line;
        joined += line;
        start = end + 1;
    }
    EXPECT_EQ(mixed, joined);
}

// Both ends of each range are left out: 20001 to 22999 have a folder, while 20000 and 23000 give
// the bare name. Id 0 and an empty name both lead to the default image, whatever the other
// argument is.
TEST(SpriteFolderTest, TheIdRangeChoosesTheFolder)
{
    const struct {
        int id;
        const char* path;
    } cases[] = {
        {10001, "Texture/Org/a.png"},    {19999, "Texture/Org/a.png"},   {20000, "a.png"},
        {20001, "Texture/Equ/a.png"},    {22999, "Texture/Equ/a.png"},   {23000, "a.png"},
        {23001, "Texture/Item/a.png"},   {24999, "Texture/Item/a.png"},  {25000, "a.png"},
        {25001, "Texture/Drug/a.png"},   {25499, "Texture/Drug/a.png"},  {25500, "a.png"},
        {25501, "Texture/God/a.png"},    {25999, "Texture/God/a.png"},   {26000, "a.png"},
        {26001, "Texture/Head/a.png"},   {26999, "Texture/Head/a.png"},  {27000, "a.png"},
        {27001, "Texture/Common/a.png"}, {27999, "Texture/Common/a.png"}, {28000, "a.png"},
        {28001, "Texture/Scene/a.png"},  {28999, "Texture/Scene/a.png"}, {29000, "a.png"},
        {10000, "a.png"},                {-3, "a.png"},                  {0, "Texture/Common/HaLei.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.path, ToolsUtil::spriteIdToReadImageName(c.id, "a.png")) << c.id;
    EXPECT_EQ("Texture/Common/HaLei.png", ToolsUtil::spriteIdToReadImageName(10001, ""));
}

// -1 stands for a sign, a space, a letter or a value above 2147483647, the largest int, while an
// empty text counts as 0. Leading zeros do not count against the size, so 21 characters can still
// give 7.
TEST(NumberTextTest, DigitsOnlyAndBounded)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"12a", -1},         {"0012", 12},        {"", 0},           {"-5", -1},        {" 5", -1},
        {"2147483647", 2147483647}, {"2147483648", -1}, {"99999999999999999999", -1}, {"000000000000000000007", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, ToolsUtil::checkStringToInt(c.text)) << c.text;
    EXPECT_EQ("-42", ToolsUtil::intToString(-42));
    EXPECT_EQ("0", ToolsUtil::intToString(0));
}

// The second type is left out of the text when it is -1, but the first is written even then, so
// {-1, 4} keeps its positions as "-1!4". Reading back gives -1 for a part that is absent or not a
// number and ignores a third part.
TEST(GuideTypeTest, TypesRoundTripThroughTheirText)
{
    EXPECT_EQ("7", ToolsUtil::pickGuideType({7, -1}));
    EXPECT_EQ("7!9", ToolsUtil::pickGuideType({7, 9}));
    EXPECT_EQ("-1", ToolsUtil::pickGuideType({-1, -1}));
    EXPECT_EQ("-1!4", ToolsUtil::pickGuideType({-1, 4}));

    const struct {
        const char* text;
        int first;
        int second;
    } cases[] = {{"7!9", 7, 9}, {"7!9!11", 7, 9}, {"12", 12, -1}, {"-1", -1, -1}, {"", -1, -1}, {"x!3", -1, 3}};
    for (const auto& c : cases) {
        // The filler 55 shows that both places are written in each case, even for an empty text.
        int types[2] = {55, 55};
        ToolsUtil::splitGuideType(c.text, types);
        EXPECT_EQ(c.first, types[0]) << c.text;
        EXPECT_EQ(c.second, types[1]) << c.text;
    }
}

TEST(CurrentTimeTest, ReadsTheEngineClockInWholeSecondsAndLocalTime)
{
    setenv("TZ", "CST-8", 1);
    tzset();
    testsupport::FakeClock clock;
    // This moment is midnight UTC at the start of 2027, so the zone eight hours east reads 8
    // o'clock on 1 January. The extra quarter of a second must vanish from the whole-second
    // result.
    clock.set(1798761600, 250000);
    EXPECT_EQ(1798761600, ToolsUtil::getCurrentTime());
    const std::tm* local = ToolsUtil::getCurrentTimeInfo();
    ASSERT_NE(nullptr, local);
    EXPECT_EQ(2027 - 1900, local->tm_year);
    EXPECT_EQ(0, local->tm_mon);
    EXPECT_EQ(1, local->tm_mday);
    EXPECT_EQ(8, local->tm_hour);
}

} // namespace
