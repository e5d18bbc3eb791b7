/*
 * Sends login-board and in-game replies through one decoder of the game data singleton, with a
 * flag that says which kind of message the bytes hold, and checks the list, the two result fields
 * and the reason kept by the shared announcement holder. The tests cover how successive replies
 * change that holder, how a record's fields and jump target are filled, and how long the records
 * live.
 */
#include "Data/AnnounceInfo.h"
#include "Data/GameDataManager.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "AnnouncementService.pb.h"
#include "PreLoginService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::contentOf;

AnnounceInfo& board()
{
    return *GameDataManager::shareManager()->getAnnounceInfo();
}

void addAnnouncement(google::protobuf::RepeatedPtrField<AnnouncementBuf>* list, const char* id)
{
    list->Add()->set_id(id);
}

std::vector<std::string> listedIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < board().getAnnounceListSize(); ++i) ids.push_back(board().getAnnounceAtIndex(i)->id);
    return ids;
}

// The echoed request type decides how much the decoder takes: with GetAnnouncement the list is
// replaced and a reason is stored, with CHECK_UPDATE just the result is recorded. A null reason
// leaves the field unset, and the holder then keeps its earlier text.
PreLoginResponse loginBoardReply(PreLoginEnum_PreLoginRequestType echoed, PreLoginEnum_PreLoginResultType result,
                                 std::vector<const char*> ids, const char* reason = nullptr)
{
    PreLoginResponse reply;
    reply.mutable_request()->set_requesttype(echoed);
    reply.set_resulttype(result);
    if (reason) reply.set_reason(reason);
    for (const char* id : ids) addAnnouncement(reply.mutable_announcementbuf(), id);
    return reply;
}

AnnouncementResponse gameBoardReply(AnnouncementEnum_AnnouncementResultType result, std::vector<const char*> ids,
                                    const char* reason = nullptr)
{
    AnnouncementResponse reply;
    reply.mutable_request()->set_requesttype(AnnouncementEnum_AnnouncementRequestType_INDEX);
    reply.set_resulttype(result);
    if (reason) reply.set_reason(reason);
    for (const char* id : ids) addAnnouncement(reply.mutable_announcementbuf(), id);
    return reply;
}

class AnnounceInfoTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }

    // Returns whether the list was replaced, which is also true of a refused in-game reply. The
    // drain drops the pool's references, so tests that decode through here read records that the
    // list alone keeps alive.
    bool decode(const google::protobuf::MessageLite& reply, bool isLogin)
    {
        const bool replaced = GameDataManager::shareManager()->decodeAnnoucementProtoData(contentOf(reply), isLogin);
        engine::AutoreleasePool::current().drain();
        return replaced;
    }
};

TEST_F(AnnounceInfoTest, EachReplyKindRecordsItsResultAndReplacesTheListAsItMay)
{
    struct Case {
        const char* label;
        std::string bytes;
        bool isLogin;
        bool replaced;
        std::vector<std::string> ids;
        int loginResult;
        int gameResult;
        const char* reason;
    };
    // The rows share one holder, and each result field changes only with its own kind of reply.
    // The version check sets the login result to 1, which stays through both in-game rows until
    // the last login reply brings it back to 0, while the game result runs 0, 0, 2, 1, 1. The
    // reason "game" outlasts the two replies after it because neither carries one.
    const Case cases[] = {
        {"login board", contentOf(loginBoardReply(PreLoginEnum_PreLoginRequestType_GetAnnouncement,
                                                  PreLoginEnum_PreLoginResultType_SUCCESS, {"a", "b"}, "news")),
         true, true, {"a", "b"}, 0, 0, "news"},
        {"a version-check echo records the result only",
         contentOf(loginBoardReply(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE, PreLoginEnum_PreLoginResultType_FAIL,
                                   {"c"}, "not news")),
         true, false, {"a", "b"}, 1, 0, "news"},
        {"in-game list replaces", contentOf(gameBoardReply(AnnouncementEnum_AnnouncementResultType_NO_MORE, {"d"}, "game")),
         false, true, {"d"}, 1, 2, "game"},
        {"a refused in-game reply still replaces",
         contentOf(gameBoardReply(AnnouncementEnum_AnnouncementResultType_FAIL, {})), false, true, {}, 1, 1, "game"},
        {"a login board without reason keeps it",
         contentOf(loginBoardReply(PreLoginEnum_PreLoginRequestType_GetAnnouncement,
                                   PreLoginEnum_PreLoginResultType_SUCCESS, {"e"})),
         true, true, {"e"}, 0, 1, "game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.replaced, GameDataManager::shareManager()->decodeAnnoucementProtoData(c.bytes, c.isLogin));
        EXPECT_EQ(c.ids, listedIds());
        EXPECT_EQ(c.loginResult, board().loginAnnouncementResult);
        EXPECT_EQ(c.gameResult, board().announcementResult);
        EXPECT_EQ(c.reason, board().reason);
    }
}

TEST_F(AnnounceInfoTest, AnnouncementFieldsAndJumpTarget)
{
    AnnouncementResponse reply = gameBoardReply(AnnouncementEnum_AnnouncementResultType_SUCCESS, {});
    AnnouncementBuf* full = reply.add_announcementbuf();
    full->set_id("n1");
    full->set_imgurl("http://img.invalid/n1.png");
    full->set_title("Festival");
    full->set_content("Double drops");
    full->set_isread(true);
    full->mutable_jumpto()->set_title("Go");
    full->mutable_jumpto()->set_target(AnnouncementBuf_Jumpto_Target_LieShenGe);
    reply.add_announcementbuf()->set_id("bare");
    AnnouncementBuf* captionOnly = reply.add_announcementbuf();
    captionOnly->set_id("caption");
    captionOnly->mutable_jumpto()->set_title("Look");
    ASSERT_TRUE(decode(reply, false));

    ASSERT_EQ(3, board().getAnnounceListSize());
    const Announce& first = *board().getAnnounceAtIndex(0);
    EXPECT_EQ("n1", first.id);
    EXPECT_EQ("http://img.invalid/n1.png", first.imgUrl);
    EXPECT_EQ("Festival", first.title);
    EXPECT_EQ("Double drops", first.content);
    EXPECT_TRUE(first.isRead);
    EXPECT_EQ("Go", first.jumpTitle);
    EXPECT_EQ(1, first.jumpTarget);

    const Announce& bare = *board().getAnnounceAtIndex(1);
    EXPECT_EQ("", bare.imgUrl);
    EXPECT_FALSE(bare.isRead);
    EXPECT_EQ("", bare.jumpTitle);
    // A record without a jump gets this marker, which has to differ from every real target number,
    // such as the 1 above, for a caller to tell the two apart.
    EXPECT_EQ(Announce::kNoJumpTarget, bare.jumpTarget);
    // A jump without a target names no screen, although the schema's default would.
    EXPECT_EQ("Look", board().getAnnounceAtIndex(2)->jumpTitle);
    EXPECT_EQ(Announce::kNoJumpTarget, board().getAnnounceAtIndex(2)->jumpTarget);
}

TEST_F(AnnounceInfoTest, IndexOutsideTheListGivesNull)
{
    // Relies on no earlier board being left in the holder. Index 0 is tried on the empty list
    // first, before two entries make 0 and 1 the valid indexes.
    EXPECT_EQ(0, board().getAnnounceListSize());
    EXPECT_EQ(nullptr, board().getAnnounceAtIndex(0));
    ASSERT_TRUE(decode(gameBoardReply(AnnouncementEnum_AnnouncementResultType_SUCCESS, {"a", "b"}), false));
    EXPECT_EQ(nullptr, board().getAnnounceAtIndex(-1));
    EXPECT_EQ(nullptr, board().getAnnounceAtIndex(2));
    ASSERT_NE(nullptr, board().getAnnounceAtIndex(1));
    EXPECT_EQ("b", board().getAnnounceAtIndex(1)->id);
    // The records are the list's: they stay after the frame that made them, until it is cleaned.
    Announce* kept = board().getAnnounceAtIndex(0);
    EXPECT_EQ(1u, kept->getReferenceCount());
    // Cleaning drops the one reference counted above, so kept must not be read from here on; only
    // the size is checked.
    board().cleanAnnounceList();
    EXPECT_EQ(0, board().getAnnounceListSize());
}

} // namespace
