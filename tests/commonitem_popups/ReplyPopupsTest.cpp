#include "support/EngineHarness.h"
#include "support/GameReplies.h"
#include "support/GameServer.h"
#include "support/TempDir.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpDelegate.h"
#include "Net/HttpMessage.h"
#include "Net/HttpMessageManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen in the reply slot that notes what reaches it.
class RecordingScreen : public HttpDelegate {
public:
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override
    {
        events.push_back("data " + std::to_string(header.command()) + " " + content);
    }
    void onExecuteHttpError(int code, const char* text) override
    {
        events.push_back("error " + std::to_string(code) + " " + (text ? text : "(null)"));
    }

    std::vector<std::string> events;
};

// The real navigator and pop-ups behind the product connector, with the loopback game server as
// the endpoint: a reply opens the pop-up nodes in the running scene.
class ReplyPopupsTest : public ::testing::Test {
protected:
    ReplyPopupsTest()
    {
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot(PACKAGE_RES_DIR);
        files.setSearchPaths({});
        files.setWritablePath(m_writable.path());
        m_engine.runScene(engine::Scene::create());
        HttpConnector::setBuiltInEndpoint(m_server.endpoint());
    }
    ~ReplyPopupsTest() override
    {
        m_connector->removeHttpDelegate(&m_screen);
        engine::HttpClient::destroyInstance();
    }

    // Shows the loading overlay as a screen does, sends, and steps until a pop-up of type T shows.
    template <class T>
    T* sendUntilShown(const std::string& reply)
    {
        m_server.setReplyBody(reply);
        m_manager->showLoading("");
        HttpMessage* message = m_encoder.encodeHttpRequestBySContent(RequestEnum_Command_ArenaService, "ask", false, false);
        m_connector->setHttpDelegate(&m_screen);
        m_connector->sendHttpPostMessage(message);
        T* shown = nullptr;
        m_engine.stepFramesUntil([&shown] { return (shown = lastShown<T>()) != nullptr; });
        return shown;
    }
    template <class T>
    static T* lastShown()
    {
        const std::vector<engine::Node*>& children = engine::Director::instance().getRunningScene()->getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (T* node = dynamic_cast<T*>(*child)) return node;
        }
        return nullptr;
    }
    static std::string displayText(const std::string& key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
    bool loadingShown() { return m_manager->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    testsupport::EngineHarness m_engine;
    testsupport::TempDir m_writable;
    testsupport::GameServer m_server;
    ScenesManager* m_manager = ScenesManager::shareManage();
    HttpConnector* m_connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    HttpMessageManager m_encoder;
    RecordingScreen m_screen;
};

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
    GameDataManager::shareManager()->getDataInfo()->updateResProperty("res_30_level", false);
    ResponseHeader header = testsupport::replyHeader(22);
    header.set_needsourcepack(true);
    const std::string content = "arena";
    YesNoBox* box = sendUntilShown<YesNoBox>(testsupport::replyBytes(header, &content));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kLevelPackDownload, box->getRequestCmd());
    EXPECT_FALSE(displayText("Res_Download").empty());
    EXPECT_EQ(displayText("Res_Download"), box->getQuestionLabel()->getString());
    EXPECT_EQ(std::vector<std::string>{"error 0 (null)"}, m_screen.events);
}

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
