/*
 * Sends arena requests through the connector and checks where the answer ends up: at the asking
 * screen's delegate, or in a pop-up. Every test queues its reply on the loopback server first,
 * then sends and steps the engine until the effect is seen. The recording delegate stands for the
 * asking screen, so its list of events tells whether the reply, an error or nothing was passed on.
 */
#include "support/GameReplies.h"
#include "support/RecordingDelegate.h"
#include "support/ScreenFixture.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpMessage.h"
#include "Net/HttpMessageManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/ui/Label.h"

#include "ArenaService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The real navigator and pop-ups behind the product connector, with the loopback game server as
// the endpoint: a reply opens the pop-up nodes in the running scene.
class ReplyPopupsTest : public testsupport::ScreenFixture {
protected:
    // Shows the loading overlay as a screen does, sends, and steps until a pop-up of type T shows.
    template <class T>
    T* sendUntilShown(const std::string& reply)
    {
        // The reply must be in place before the message goes out, since the server answers with
        // it. The overlay is opened so that the tests can see whether the reply closes it.
        replyWithBytes(RequestEnum_Command_ArenaService, reply);
        m_manager->showLoading("");
        HttpMessage* message = m_encoder.encodeHttpRequestBySContent(RequestEnum_Command_ArenaService, "ask", false, false);
        m_connector->setHttpDelegate(&m_screen);
        m_connector->sendHttpPostMessage(message);
        T* shown = nullptr;
        // The lambda stores the node it finds. If the wait ends without one, shown is still null,
        // which is why the callers assert on it first.
        stepUntil([this, &shown] { return (shown = lastShown<T>()) != nullptr; });
        return shown;
    }
    // Expected texts come from the game's own text table. The tests also check that the text is
    // not empty, because two empty strings would otherwise pass as a match.
    static std::string displayText(const std::string& key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
    bool loadingShown() { return m_manager->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    ScenesManager* m_manager = ScenesManager::shareManage();
    HttpConnector* m_connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    HttpMessageManager m_encoder;
    testsupport::RecordingDelegate m_screen;
};

TEST_F(ReplyPopupsTest, AGoodReplyReachesTheAskingScreenAndTheServerKeepsTheRequest)
{
    ArenaResponse arena;
    arena.mutable_request()->set_requesttype(ArenaEnum_ArenaRequestType_RANK);
    arena.set_resulttype(ArenaEnum_ArenaResultType_Success);
    arena.set_costfee(12);
    replyWith(RequestEnum_Command_ArenaService, arena);
    HttpConnectManager::shareConnectManager()->sendArenaRankRequest(ArenaEnum_ArenaRequestType_RANK, 3, &m_screen);
    ASSERT_TRUE(stepUntil([this] { return !m_screen.events.empty(); }));

    // Comparing the whole vector proves that exactly one event came, with the payload unchanged
    // byte for byte.
    EXPECT_EQ(std::vector<std::string>{"data 22 " + arena.SerializeAsString()}, m_screen.events);
    const ArenaRequest sent = lastRequest<ArenaRequest>(RequestEnum_Command_ArenaService);
    EXPECT_EQ(ArenaEnum_ArenaRequestType_RANK, sent.requesttype());
    EXPECT_EQ(3, sent.pageno());
}

// The status in the header decides here: the reply has no content, and the screen hears neither
// data nor an error.
TEST_F(ReplyPopupsTest, Status404ClosesTheOverlayAndOpensTheReloginBox)
{
    WindowsTips* box = sendUntilShown<WindowsTips>(testsupport::replyBytes(testsupport::replyHeader(22, "404"), nullptr));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(WindowsTips::kTypeChannelLogin, box->getType());
    EXPECT_FALSE(displayText("application_404").empty());
    EXPECT_EQ(displayText("application_404"), box->getMessageLabel()->getString());
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(m_screen.events.empty());
}

TEST_F(ReplyPopupsTest, AMissingLevelPackOpensThePackConfirmBox)
{
    // The box needs both sides: the pack is marked as absent locally and the header says that the
    // reply needs a pack.
    GameDataManager::shareManager()->getDataInfo()->updateResProperty("res_30_level", false);
    ResponseHeader header = testsupport::replyHeader(22);
    header.set_needsourcepack(true);
    const std::string content = "arena";
    YesNoBox* box = sendUntilShown<YesNoBox>(testsupport::replyBytes(header, &content));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kLevelPackDownload, box->getRequestCmd());
    EXPECT_FALSE(displayText("Res_Download").empty());
    EXPECT_EQ(displayText("Res_Download"), member<engine::Label>(box, "m_Question")->getString());
    // Unlike the relogin box and the toast, this case does report to the screen, as an error
    // without a text.
    EXPECT_EQ(std::vector<std::string>{"error 0 (null)"}, m_screen.events);
}

// The limit text in the header takes precedence over the content: the content is sent too, yet no
// data event reaches the screen.
TEST_F(ReplyPopupsTest, ALevelLimitClosesTheOverlayAndShowsItsTextAsAToast)
{
    ResponseHeader header = testsupport::replyHeader(22);
    header.set_levellimit("等级不足，无法进入");
    const std::string content = "arena";
    PopTipsView* toast = sendUntilShown<PopTipsView>(testsupport::replyBytes(header, &content));
    ASSERT_NE(nullptr, toast);
    EXPECT_EQ("等级不足，无法进入", toast->getTextLabel()->getString());
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(m_screen.events.empty());
}

} // namespace
