/*
 * Feeds announcements to RollingTips and checks which text each marquee pass shows, in what
 * colours and where the label stands. Announcements normally arrive as a protobuf reply header
 * decoded into the shared HeaderData, which RollingTips reads when a pass begins; the label's
 * children are then the coloured pieces of one message. Because HeaderData belongs to a singleton,
 * its list outlives a test and has to be cleared before each one. Time moves only through the
 * engine harness, so positions can be computed to the frame.
 */
#include "support/EngineHarness.h"
#include "support/GameReplies.h"

#include "Scene/CommonItem/RollingTips.h"

#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Scene/UI/CUIMultiLabel.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color3B;

namespace {

// Compared whole with what the label shows, so it must match the default text of RollingTips
// exactly.
const std::string kDefaultText = "欢迎来到游戏世界，祝您游戏愉快！";
constexpr int kStripWidth = 300;

// A reply header whose announcements are one white piece each: the text, and whether the server
// marks it a system announcement.
ResponseHeader announcementHeader(const std::vector<std::pair<std::string, bool>>& announcements)
{
    ResponseHeader header = testsupport::replyHeader(22);
    for (const auto& [text, isSys] : announcements) {
        ResponseHeader_HeaderAnnoucement* entry = header.add_headerannoucementlist();
        entry->set_issys(isSys);
        ResponseHeader_HeaderAnnoucement_ColorTextBuf* piece = entry->add_content();
        piece->set_content(text);
        piece->set_color(ResponseHeader_HeaderAnnoucement::White);
    }
    return header;
}

class RollingTipsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
        header()->headerAnnouncements.clear();
        engine::Scene* scene = m_engine.runScene(engine::Scene::create());
        // Held here too, so a test may stop the passes that hold it.
        m_tips = RollingTips::create(kStripWidth, header());
        m_tips->retain();
        // Only the label joins the scene, so the scene does not keep the RollingTips object itself
        // alive.
        scene->addChild(m_tips->getTipsLabel());
    }
    // Balances the retain in SetUp.
    void TearDown() override { m_tips->release(); }

    static HeaderData* header() { return GameDataManager::shareManager()->getHeaderData(); }
    static void arrive(const ResponseHeader& reply) { header()->decodeResponseHeaderProtoData(reply); }
    // The cast is unchecked and relies on the label having nothing but Label children. The index
    // follows the order of the message's parts.
    engine::Label* piece(std::size_t index) const
    {
        return static_cast<engine::Label*>(m_tips->getTipsLabel()->getChildren().at(index));
    }
    // The label's text, its pieces joined.
    std::string shown() const
    {
        std::string text;
        for (engine::Node* node : m_tips->getTipsLabel()->getChildren()) text += static_cast<engine::Label*>(node)->getString();
        return text;
    }
    // Starts the marquee and gives the text of each pass, read halfway through it.
    std::vector<std::string> passes(int count)
    {
        std::vector<std::string> texts;
        m_tips->rollingTipsBegin();
        // Half a pass in, each later step of a full pass lands in the middle of the next one, well
        // away from the change of text at the boundary.
        m_engine.stepSeconds(RollingTips::kPassSeconds / 2);
        for (int pass = 0; pass < count; ++pass) {
            texts.push_back(shown());
            m_engine.stepSeconds(RollingTips::kPassSeconds);
        }
        return texts;
    }

    testsupport::EngineHarness m_engine;
    RollingTips* m_tips = nullptr;
};

TEST_F(RollingTipsTest, EachPlayerAnnouncementShowsOnceAndSystemOnesTakeTurns)
{
    // The expected passes follow a queue: the front message is shown, then a player's is dropped
    // and a system one goes to the back. P1, S, P2 thus gives P1, then S, which moves behind P2,
    // then P2, then S from there on. When the queue runs empty, the default text enters it as a
    // system message and repeats.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, bool>> announcements;
        std::vector<std::string> passes;
    } cases[] = {
        {"none: the default text repeats", {}, {kDefaultText, kDefaultText, kDefaultText}},
        {"one system among three",
         {{"P1", false}, {"S", true}, {"P2", false}},
         {"P1", "S", "P2", "S", "S"}},
        {"only players", {{"P1", false}, {"P2", false}}, {"P1", "P2", kDefaultText, kDefaultText}},
        {"two system ones", {{"S1", true}, {"S2", true}}, {"S1", "S2", "S1", "S2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        header()->headerAnnouncements.clear();
        if (!c.announcements.empty()) arrive(announcementHeader(c.announcements));
        // The previous case's marquee is still running on this label. Its actions and pieces have
        // to go first, or they would mix with the new run.
        m_tips->getTipsLabel()->stopAllActions();
        m_tips->getTipsLabel()->cleanAllLabels();
        EXPECT_EQ(c.passes, passes(static_cast<int>(c.passes.size())));
    }
}

TEST_F(RollingTipsTest, TheDefaultMessageIsOneWhiteSystemPiece)
{
    m_tips->rollingTipsBegin();
    // The default text is stored in the shared list itself, not just displayed, which is why it
    // can be inspected here.
    ASSERT_EQ(1u, header()->headerAnnouncements.size());
    const AnnouncementMsg& message = header()->headerAnnouncements.back();
    EXPECT_TRUE(message.isSys);
    EXPECT_EQ(1, header()->systemAnnouncementCount);
    ASSERT_EQ(1u, message.parts.size());
    EXPECT_EQ(1, message.parts[0].color);
    EXPECT_EQ(kDefaultText, piece(0)->getString());
    EXPECT_EQ(Color3B(255, 255, 255), piece(0)->getColor());
}

TEST_F(RollingTipsTest, EachCodeHasItsColourAndOtherCodesKeepThePreviousOne)
{
    AnnouncementMsg message;
    // The first 9 has no colour before it and comes out white; the second follows 3 and stays
    // blue; the closing 0 keeps the colour of 8.
    for (int code : {9, 3, 9, 1, 2, 4, 5, 6, 7, 8, 0}) message.parts.push_back({"x" + std::to_string(code), code});
    // Put into the list directly, without a reply header, so that codes without a colour of their
    // own can be tried.
    header()->headerAnnouncements.push_back(message);
    m_tips->rollingTipsBegin();
    const std::vector<Color3B> expected = {
        Color3B(255, 255, 255), Color3B(0, 0, 255),   Color3B(0, 0, 255),     Color3B(255, 255, 255),
        Color3B(0, 255, 0),     Color3B(255, 255, 0), Color3B(255, 127, 0),   Color3B(255, 0, 0),
        Color3B(255, 111, 207), Color3B(128, 0, 255), Color3B(128, 0, 255),
    };
    ASSERT_EQ(expected.size(), m_tips->getTipsLabel()->getChildrenCount());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i], piece(i)->getColor()) << i;
}

TEST_F(RollingTipsTest, APassCrossesFromTheStripsEdgeToTheLabelsWidthInEightSecondsWhateverItsLength)
{
    CUIMultiLabel* label = m_tips->getTipsLabel();
    EXPECT_EQ(RollingTips::kLabelZOrder, label->getZOrder());
    // Two lengths show that the time is fixed and the speed varies. The path is 300 + width over
    // 240 frames: a label 60 points wide would move 360 / 240 = 1.5 points a frame and stand at
    // 120 halfway.
    for (const std::string& text : {std::string("short"), std::string(40, 'w')}) {
        SCOPED_TRACE(text.size());
        header()->headerAnnouncements.clear();
        // Marked as a system message so that it returns in the next pass; a player's would give
        // way to the default text, and the width used in the last check would no longer fit.
        arrive(announcementHeader({{text, true}}));
        label->stopAllActions();
        label->cleanAllLabels();
        m_tips->rollingTipsBegin();
        const float width = label->getContentSize().width;
        ASSERT_GT(width, 0.0f);
        m_engine.stepFrame();
        EXPECT_NEAR(kStripWidth - (kStripWidth + width) / 240, label->getPosition().x, 1e-2);
        // One frame and these 119 make 120, half of the pass; the next 119 lead to frame 239, one
        // step before the end.
        m_engine.stepSeconds(4.0 - 1.0 / 30);
        EXPECT_NEAR((kStripWidth - width) / 2, label->getPosition().x, 1e-2);
        EXPECT_EQ(0.0f, label->getPosition().y);
        m_engine.stepSeconds(4.0 - 1.0 / 30);
        EXPECT_NEAR(-width + (kStripWidth + width) / 240, label->getPosition().x, 1e-2);
        // The last frame ends the pass at -width, and the next one starts at the strip's edge.
        m_engine.stepFrame();
        m_engine.stepFrame();
        EXPECT_NEAR(kStripWidth - (kStripWidth + width) / 240, label->getPosition().x, 1e-2);
    }
}

TEST_F(RollingTipsTest, AHeaderArrivingMidPassShowsFromTheNextPass)
{
    m_tips->rollingTipsBegin();
    m_engine.stepSeconds(4.0);
    EXPECT_EQ(kDefaultText, shown());
    // The new header's announcements replace the default system text in the list.
    arrive(announcementHeader({{"P1", false}}));
    // The running pass keeps the pieces it was built with, although the list behind it has already
    // changed.
    EXPECT_EQ(kDefaultText, shown());
    // From the middle of one pass to the middle of the next.
    m_engine.stepSeconds(RollingTips::kPassSeconds);
    EXPECT_EQ("P1", shown());
    arrive(announcementHeader({{"S", true}}));
    EXPECT_EQ("P1", shown());
    m_engine.stepSeconds(RollingTips::kPassSeconds);
    EXPECT_EQ("S", shown());
    m_engine.stepSeconds(RollingTips::kPassSeconds);
    EXPECT_EQ("S", shown());
    // Only S is left: P1 and the default text are both gone from the list, and S stays in it after
    // being shown.
    ASSERT_EQ(1u, header()->headerAnnouncements.size());
}

} // namespace
