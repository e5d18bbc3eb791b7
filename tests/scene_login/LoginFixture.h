#pragma once

#include "support/JavaVm.h"
#include "support/RecordingActivity.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/LoginScene.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/jni/JavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include "LoginService.pb.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// What the login screen tests share: the recording host activity, the player record and login
// results, login replies with zones, and the screens the navigator shows.
class LoginFixture : public testsupport::ScreenFixture {
protected:
    struct ZoneEntry {
        int id;
        std::string name;
        std::vector<LoginEnum_ZoneStatusType> status;
    };

    void SetUp() override
    {
        testsupport::javaVm(SCENE_LOGIN_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
    }

    // The calls the host received since the last look.
    std::vector<std::string> hostCalls() { return testsupport::RecordingActivity::takeCalls(m_env); }
    // The same without the phone questions a login request asks.
    std::vector<std::string> hostViewCalls()
    {
        std::vector<std::string> views;
        for (std::string& call : hostCalls()) {
            if (call.rfind("getPhone", 0) != 0) views.push_back(std::move(call));
        }
        return views;
    }
    // What the host answers for one phone value ("imei", "model", "mac", "ip", "number"); none
    // answers null.
    void setPhoneValue(const char* field, const std::optional<std::string>& value)
    {
        engine::JavaLocalRef<jclass> type(m_env, m_env->FindClass(testsupport::RecordingActivity::kClassName));
        engine::JavaLocalRef<jbyteArray> bytes =
            value ? engine::JavaBridge::newByteArray(m_env, *value) : engine::JavaLocalRef<jbyteArray>();
        m_env->SetStaticObjectField(type.get(), m_env->GetStaticFieldID(type.get(), field, "[B"), bytes.get());
    }

    static UserInfo* player() { return GameDataManager::shareManager()->getPlayerInfo(); }
    // The player record of a confirmed login.
    static void loggedIn()
    {
        player()->account = "player";
        player()->userId = "10086";
        player()->token = "token-1";
        player()->oid = "oid-1";
        player()->sid = "sid-1";
    }
    // The account record of the local records: account, token, user id, oid, sid.
    static std::vector<std::string> storedAccount()
    {
        std::string account, token, userId, oid, sid;
        UserData::loadAccountData(account, token, userId, oid, sid);
        return {account, token, userId, oid, sid};
    }
    static LoginInfo* loginInfo() { return GameDataManager::shareManager()->loginInfo; }
    static ScenesManager* navigator() { return ScenesManager::shareManage(); }

    // A login-service reply with the result and the zone lists.
    static LoginResponse loginReply(LoginEnum_LoginResulttType result, const std::vector<ZoneEntry>& allZones = {},
                                    const std::vector<ZoneEntry>& lastZones = {})
    {
        LoginResponse reply;
        reply.mutable_request()->set_requesttype(LoginEnum_LoginRequestType_SELECT_ZONE);
        reply.set_result(result);
        for (const ZoneEntry& zone : allZones) fill(reply.add_allzone(), zone);
        for (const ZoneEntry& zone : lastZones) fill(reply.add_lastzone(), zone);
        return reply;
    }
    // The login results as a login reply with these zones leaves them.
    static void haveZones(const std::vector<ZoneEntry>& allZones, const std::vector<ZoneEntry>& lastZones)
    {
        ASSERT_TRUE(GameDataManager::shareManager()->decodeLoginProtoData(
            loginReply(LoginEnum_LoginResulttType_SUCCESS, allZones, lastZones).SerializeAsString()));
    }

    // The layer the running scene's login background shows, when it is a T.
    template <class T>
    static T* shownOnLoginBackground()
    {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        auto* background = running ? dynamic_cast<LoginScene*>(running->getFirstChild()) : nullptr;
        return background ? dynamic_cast<T*>(background->getContentNode()) : nullptr;
    }
    // The picture a badge shows ("ZT_XinFu.png"), or "hidden".
    static std::string pictureOf(const engine::Sprite* badge)
    {
        if (!badge || !badge->isVisible()) return "hidden";
        const engine::SpriteFrame* frame = badge->displayFrame();
        if (!frame || !frame->getTexture()) return "none";
        const std::string& path = frame->getTexture()->getPath();
        return path.substr(path.find_last_of('/') + 1);
    }
    // The server answers every later request with a 503.
    void serverFails()
    {
        testsupport::ScriptedReply broken;
        broken.status = 503;
        server().setReply(broken);
    }
    // Whether the newest message box tells the server's 503.
    static bool failureShown()
    {
        const WindowsTips* box = topPopup<WindowsTips>();
        return box && box->getMessageLabel()->getString().find("(503)") != std::string::npos;
    }
    // Whether the loading overlay is up.
    static bool loading() { return navigator()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }
    // Steps until the reply of the request under way was handled: its overlay is gone.
    bool stepUntilAnswered() { return stepUntil([] { return !loading(); }); }
    // The same with the clock stopped, for tests that time what follows the reply: only the
    // work the HTTP worker hands to the main thread runs, so the overlay cannot time out first.
    static bool answeredWithTheClockStopped()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (loading() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::MainThreadQueue::instance().runPending();
        }
        return !loading();
    }
    // The newest pop-up of the running scene of kind T.
    template <class T>
    static T* topPopup()
    {
        return newestOnRunningScene<T>();
    }

    JNIEnv* m_env = nullptr;

private:
    static void fill(ZoneCfgBuf* buffer, const ZoneEntry& zone)
    {
        buffer->set_zoneid(zone.id);
        buffer->set_zonename(zone.name);
        for (LoginEnum_ZoneStatusType status : zone.status) buffer->add_status(status);
    }
};
