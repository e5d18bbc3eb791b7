/*
 * Opens the announcement board on decoded list replies while a loopback server plays the picture
 * host. The server answers with one 40 by 20 PNG, or with a 404 for paths in m_failing, and holds
 * its answers back while m_holding is set. Most tests open the board with openBoard, wait for
 * chainEnded and then examine rows, tap them or count requests. The picture's size is the marker
 * that tells a row with a fetched picture from one that kept its own background.
 */
#include "scene_friend/FriendFixture.h"

#include "support/ImageFiles.h"
#include "support/LoopbackServer.h"

#include "Data/AnnounceInfo.h"
#include "Data/MainData.h"
#include "Scene/Announcement/AnnounceDetailLayer.h"
#include "Scene/Announcement/AnnounceLayer.h"
#include "Scene/Announcement/AnnounceListItem.h"
#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/UI/CUIScrollView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SpriteFrame.h"

#include "AnnouncementService.pb.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kAnnouncement = RequestEnum_Command_GetAnnouncement;

class AnnounceLayerTest : public FriendFixture {
protected:
    AnnounceLayerTest()
    {
        const std::string picture = writableFolder() + "/source.png";
        testsupport::ImageFiles::writePng(picture, 40, 20);
        // Binary mode keeps the bytes as written; text mode could alter line endings inside the
        // PNG on some platforms. The file is read before the responder is set, as its answers copy
        // m_png.
        std::ifstream in(picture, std::ios::binary);
        m_png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        m_images.setResponder([this](const testsupport::RecordedRequest& request) {
            testsupport::ScriptedReply answer;
            // Pictures are asked for with ?v=2 at the end, but the recorded path comes without the
            // query, so m_failing holds entries such as /img/m2.png.
            if (m_failing.count(request.path)) {
                answer.status = 404;
            } else {
                answer.body = m_png;
            }
            // Read anew for each request, so a change of m_holding affects later requests and not
            // those already answered. A 404 is held just as a picture is.
            answer.held = m_holding;
            return answer;
        });
    }
    // The server is stopped by hand because the responder uses m_png, m_failing and m_holding.
    // These are declared after m_images and so are destroyed before it, and a late request would
    // reach dead members.
    ~AnnounceLayerTest() override { m_images.stop(); }

    // A list reply of one announcement per name, each with the picture "/img/<name>.png".
    AnnouncementResponse list(const std::vector<std::string>& names,
                              AnnouncementEnum_AnnouncementResultType result = AnnouncementEnum_AnnouncementResultType_SUCCESS)
    {
        AnnouncementResponse reply;
        reply.mutable_request()->set_requesttype(AnnouncementEnum_AnnouncementRequestType_INDEX);
        reply.set_resulttype(result);
        for (const std::string& name : names) {
            AnnouncementBuf& entry = *reply.add_announcementbuf();
            entry.set_id("id-" + name);
            entry.set_imgurl(m_images.url("/img/" + name + ".png?v=2"));
            entry.set_title("title " + name);
            entry.set_content("content " + name);
            // Unread entries are what give the rows their new mark and let opening one lower the
            // counts.
            entry.set_isread(false);
        }
        return reply;
    }
    // The board pushed over the list, as the more menu opens it.
    AnnounceLayer* openBoard(const AnnouncementResponse& reply)
    {
        EXPECT_TRUE(GameDataManager::shareManager()->decodeAnnoucementProtoData(testsupport::contentOf(reply), false));
        ScenesManager::shareManage()->showAnnouncementScene();
        if (!stepUntil([] { return newestOnRunningScene<AnnounceLayer>() != nullptr; })) return nullptr;
        return newestOnRunningScene<AnnounceLayer>();
    }
    // The chain of downloads counts as over when the loading overlay is gone and the table takes
    // touches again; while a picture is awaited, neither is the case.
    bool chainEnded(AnnounceLayer* board) { return !loadingShown() && board->getTableView()->isTouchEnabled(); }
    // Paths in the order in which the server recorded them, which lets a test check the sequence
    // as well as the set.
    std::vector<std::string> fetched() const
    {
        std::vector<std::string> paths;
        for (const testsupport::RecordedRequest& request : m_images.requests()) paths.push_back(request.path);
        return paths;
    }
    static int boxesOn(AnnounceLayer* board)
    {
        int boxes = 0;
        for (engine::Node* child : board->getChildren()) boxes += dynamic_cast<AnnounceDetailLayer*>(child) ? 1 : 0;
        return boxes;
    }
    // The board's close button, the one button of its layout.
    static engine::ControlButton* closeButtonOf(AnnounceLayer* board)
    {
        // Returns the first ControlButton among the direct children, so a second one added to the
        // board's layout could change which button is tapped.
        for (engine::Node* child : board->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) return button;
        }
        return nullptr;
    }
    // A reference into the game's shared data: assigning through it changes the numbers the board
    // itself lowers.
    static IndexCountList& counts() { return *GameDataManager::shareManager()->getMainData()->indexCounts; }

    testsupport::LoopbackServer m_images;
    std::string m_png;
    std::set<std::string> m_failing;
    std::atomic<bool> m_holding{false};
};

// Held answers make the sequence visible: with a unanswered there must be one request, and b may
// be asked for only once a is released. The overlay and the locked table have to last through all
// three.
TEST_F(AnnounceLayerTest, ThreePicturesAreFetchedOneAfterAnotherAndRowsOpenOnlyAfterTheLast)
{
    // Must be set before the board opens, because opening it starts the first download.
    m_holding = true;
    AnnounceLayer* board = openBoard(list({"a", "b", "c"}));
    ASSERT_NE(nullptr, board);
    for (std::size_t report = 1; report <= 3; ++report) {
        ASSERT_TRUE(stepUntil([&] { return m_images.requestCount() == report; })) << report;
        EXPECT_TRUE(nothingSentSince(kAnnouncement, 0));
        EXPECT_EQ(report, m_images.requestCount()) << "one at a time";
        EXPECT_TRUE(loadingShown()) << report;
        EXPECT_FALSE(board->getTableView()->isTouchEnabled());
        // Lets go of the answer held so far. m_holding stays true, so the next picture's answer is
        // held in its turn.
        m_images.releaseHeldReplies();
    }
    ASSERT_TRUE(stepUntil([&] { return chainEnded(board); }));
    EXPECT_EQ((std::vector<std::string>{"/img/a.png", "/img/b.png", "/img/c.png"}), fetched());
    EXPECT_TRUE(board->getCanTouch());
    AnnounceListItem* row = rowAt<AnnounceListItem>(board->getTableView(), 1);
    ASSERT_NE(nullptr, row);
    // A row that got its picture hides the title.
    EXPECT_FALSE(member<engine::Label>(row, "Title")->isVisible());
    EXPECT_TRUE(row->getNewMark()->isVisible());
    EXPECT_EQ(engine::Size(40, 20), member<engine::NineSliceSprite>(row, "m_ItemBG")->getSpriteFrame()->getOriginalSize());
}

TEST_F(AnnounceLayerTest, AFailingDownloadLeavesItsRowAndTheChainGoesOnToTheEnd)
{
    // Each case has pictures of its own: one fetched before would still be in the folder.
    const struct {
        const char* name;
        std::vector<std::string> pictures;
        std::string failing;
        unsigned int keptRow;
    } cases[] = {{"the middle one", {"m1", "m2", "m3"}, "/img/m2.png", 1}, {"the last one", {"l1", "l2", "l3"}, "/img/l3.png", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned rather than added to, so the path that failed in the previous case is dropped.
        m_failing = {c.failing};
        // The server's record runs on across cases: the second one starts at 3 and must end at 6.
        // Exactly three more also shows that a failed picture is not asked for again.
        const std::size_t before = m_images.requestCount();
        AnnounceLayer* board = openBoard(list(c.pictures));
        ASSERT_NE(nullptr, board);
        ASSERT_TRUE(stepUntil([&] { return chainEnded(board); }));
        EXPECT_EQ(before + 3, m_images.requestCount());
        AnnounceListItem* kept = rowAt<AnnounceListItem>(board->getTableView(), c.keptRow);
        ASSERT_NE(nullptr, kept);
        EXPECT_NE(engine::Size(40, 20), member<engine::NineSliceSprite>(kept, "m_ItemBG")->getSpriteFrame()->getOriginalSize());
        engine::Label* title = member<engine::Label>(kept, "Title");
        EXPECT_TRUE(title->isVisible()) << "a row without its picture writes its title";
        EXPECT_EQ("title " + c.pictures[c.keptRow], title->getString());
        // The board is popped and a frame run, so that the next openBoard cannot mistake this one
        // for the new board.
        engine::Director::instance().popScene();
        m_engine.stepFrame();
    }
}

TEST_F(AnnounceLayerTest, AnEmptyListOpensAtOnceWithoutAnOverlayAndRefusedNamesEndTheChainWithoutAFetch)
{
    AnnounceLayer* board = openBoard(list({}));
    ASSERT_NE(nullptr, board);
    // A single frame instead of a wait, since with nothing to download the board must be ready at
    // once.
    m_engine.stepFrame();
    EXPECT_TRUE(chainEnded(board));
    EXPECT_EQ(0u, m_images.requestCount());
    engine::Director::instance().popScene();
    m_engine.stepFrame();

    AnnouncementResponse refused = list({"a", "b"});
    // The address ends in a slash and so has no file name to save under. Each such entry has to be
    // passed over without a request, and the chain must still reach its end.
    for (AnnouncementBuf& entry : *refused.mutable_announcementbuf()) entry.set_imgurl(m_images.url("/img/"));
    board = openBoard(refused);
    ASSERT_NE(nullptr, board);
    ASSERT_TRUE(stepUntil([&] { return chainEnded(board); }));
    EXPECT_EQ(0u, m_images.requestCount()) << "a name refused is reported at once";
}

TEST_F(AnnounceLayerTest, OpeningAnUnreadAnnouncementLowersTheCountsOnceAndItsButtonsTellTheServer)
{
    AnnounceLayer* board = openBoard(list({"a", "b"}));
    ASSERT_NE(nullptr, board);
    ASSERT_TRUE(stepUntil([&] { return chainEnded(board); }));
    // Set once, before the loop. The first round opens b and lowers 2 to 1 and 5 to 4; in the
    // second round b is already read, so the same expectations prove that the counts are not
    // lowered again.
    counts().announcementCount = 2;
    counts().moreCount = 5;
    for (const char* button : {"m_SureButton", "m_CloseMenu"}) {
        SCOPED_TRACE(button);
        tapCell(board->getTableView(), 1);
        AnnounceDetailLayer* box = lastShownChild<AnnounceDetailLayer>(board);
        ASSERT_NE(nullptr, box);
        m_engine.stepFrame();
        EXPECT_EQ("title b", labelText(box, "Title"));
        EXPECT_FALSE(member<engine::Label>(box, "Content")->isVisible());
        EXPECT_EQ(1, counts().announcementCount) << "once";
        EXPECT_EQ(4, counts().moreCount);
        EXPECT_FALSE(rowAt<AnnounceListItem>(board->getTableView(), 1)->getNewMark()->isVisible());
        EXPECT_FALSE(board->getCanTouch());
        // Row 0 is still unread, so if this tap got through there would be a second box and the
        // count would drop from 1 to 0.
        tapCell(board->getTableView(), 0);
        EXPECT_EQ(1, boxesOn(board));
        EXPECT_EQ(1, counts().announcementCount) << "taps while a box is open open nothing";
        // Taken just before the tap and used as an index below: requests are numbered from 0, so
        // number `before` is the first one sent after this point.
        const std::size_t before = requestsOf(kAnnouncement);
        if (std::string(button) == "m_CloseMenu") {
            // The member is the menu; its first child is the item that takes the touch.
            tap(member<engine::Menu>(box, "m_CloseMenu")->getChildren().front());
        } else {
            tap(member<engine::ControlButton>(box, "m_SureButton"));
        }
        // Both buttons must send this, in the second round too, although the announcement has been
        // read by then.
        const AnnouncementRequest browse = requestOf<AnnouncementRequest>(kAnnouncement, before);
        EXPECT_EQ(AnnouncementEnum_AnnouncementRequestType_BROWSE, browse.requesttype());
        EXPECT_EQ("id-b", browse.announcementid());
        EXPECT_TRUE(board->getCanTouch());
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, lastShownChild<AnnounceDetailLayer>(board));
    }
}

TEST_F(AnnounceLayerTest, TheTitleStandsOnItsCouponRibbon)
{
    AnnounceLayer* board = openBoard(list({"a"}));
    ASSERT_NE(nullptr, board);
    ASSERT_TRUE(stepUntil([&] { return chainEnded(board); }));
    tapCell(board->getTableView(), 0);
    AnnounceDetailLayer* box = lastShownChild<AnnounceDetailLayer>(board);
    ASSERT_NE(nullptr, box);
    // Boxes in world coordinates can be compared even if the two nodes do not share a parent.
    const engine::Rect title = worldBoxOf(member<engine::Node>(box, "Title"));
    const engine::Rect ribbon = worldBoxOf(member<engine::Node>(box, "m_Coupon"));
    EXPECT_TRUE(ribbon.containsPoint(centreOf(member<engine::Node>(box, "Title"))));
    // The centre check alone would also pass for a ribbon that starts partway through the title,
    // so the left edges are compared as well.
    EXPECT_GE(title.getMinX(), ribbon.getMinX()) << "the ribbon starts under the title's first word";
}

TEST_F(AnnounceLayerTest, ALongTextStartsAtItsFirstLine)
{
    AnnouncementResponse reply = list({"a"});
    reply.mutable_announcementbuf(0)->set_content(std::string(3000, 'w'));
    AnnounceLayer* board = openBoard(reply);
    ASSERT_NE(nullptr, board);
    ASSERT_TRUE(stepUntil([&] { return chainEnded(board); }));
    tapCell(board->getTableView(), 0);
    AnnounceDetailLayer* box = lastShownChild<AnnounceDetailLayer>(board);
    ASSERT_NE(nullptr, box);
    CUIScrollView* text = box->getTextView();
    ASSERT_NE(nullptr, text);
    const float height = text->getContainer()->getContentSize().height;
    // The text has to be taller than the view, otherwise there is nothing to scroll and the offset
    // below would prove nothing.
    ASSERT_GT(height, AnnounceDetailLayer::kTextViewHeight);
    // The offset places the container's lower edge relative to the view's, so showing the top
    // needs a negative value: with a view of 300 and a text of 1000 it would be 300 - 1000 = -700.
    EXPECT_FLOAT_EQ(AnnounceDetailLayer::kTextViewHeight - height, text->getContentOffset().y);
}

TEST_F(AnnounceLayerTest, TheMoreMenuPushesTheBoardAndItsCloseLeavesOneMainSceneEveryVisit)
{
    ScenesManager::shareManage()->showMainMoreLayer();
    ASSERT_NE(nullptr, awaitContent<MainMoreLayer>());
    replyWith(kAnnouncement, list({"a"}, AnnouncementEnum_AnnouncementResultType_FAIL));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(content<MainMoreLayer>(), "m_Ann")); });
    EXPECT_EQ(AnnouncementEnum_AnnouncementRequestType_INDEX, lastRequest<AnnouncementRequest>(kAnnouncement).requesttype());
    EXPECT_EQ(1u, engine::Director::instance().getSceneCount()) << "a refused list opens nothing";
    // Stays in force for both visits below, each of which asks for the list again.
    replyWith(kAnnouncement, list({"a"}));
    // The second visit catches a scene left behind by the first, which would raise the scene
    // counts.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        MainMoreLayer* menu = content<MainMoreLayer>();
        ASSERT_NE(nullptr, menu);
        tap(member<engine::ControlButton>(menu, "m_Ann"));
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<AnnounceLayer>() != nullptr; }));
        EXPECT_EQ(2u, engine::Director::instance().getSceneCount());
        AnnounceLayer* board = newestOnRunningScene<AnnounceLayer>();
        ASSERT_TRUE(stepUntil([&] { return chainEnded(board); }));
        tap(closeButtonOf(board));
        // Closing the board builds a new menu layer, so the wait is for one that differs from the
        // old pointer. That is also why the menu is looked up again at each visit.
        ASSERT_TRUE(stepUntil([&] { return content<MainMoreLayer>() != nullptr && content<MainMoreLayer>() != menu; }));
        EXPECT_EQ(1u, engine::Director::instance().getSceneCount());
        m_engine.stepFrame();
    }
}

} // namespace
