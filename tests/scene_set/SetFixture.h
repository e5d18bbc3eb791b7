#pragma once

#include "support/GameReplies.h"
#include "support/JavaVm.h"
#include "support/RecordingActivity.h"
#include "support/RecordingMessageBox.h"
#include "support/RecordingTextInput.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/PlatformData.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/Set/SetScene.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/audio/AudioEngine.h"
#include "engine/jni/JavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "PlatformService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <functional>
#include <string>
#include <vector>

// What the settings tests share: the settings screen shown by the navigator in the game main
// scene, typing through the host's text dialog, the host's message box, the platform's binding
// replies, and what the player hears, reads and is told.
class SetFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kPlatform = RequestEnum_Command_PlatformService;

    void SetUp() override
    {
        testsupport::javaVm(SCENE_SET_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
        // The touch and return sounds are heard unless a test turns them down.
        MusicUtil::shareManager()->setEffectVolume(1.0);
    }

    static ScenesManager* navigator() { return ScenesManager::shareManage(); }
    static UserInfo* player() { return GameDataManager::shareManager()->getPlayerInfo(); }
    static PlatformData* platform() { return GameDataManager::shareManager()->getPlatformData(); }
    static LoginInfo* loginInfo() { return GameDataManager::shareManager()->loginInfo; }

    // The settings screen as the navigator shows it, entered; null when it is not the content.
    SetScene* openSettings()
    {
        navigator()->showSetScene();
        m_engine.stepFrame();
        return settings();
    }
    static SetScene* settings()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<SetScene*>(frame->getContentLayer()) : nullptr;
    }
    static engine::ControlButton* button(engine::Ref* screen, const char* name)
    {
        return member<engine::ControlButton>(screen, name);
    }
    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }
    static std::string text(const char* key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
    static std::vector<std::string> sceneToasts()
    {
        return testsupport::toastsOver(engine::Director::instance().getRunningScene());
    }

    // The player taps the box and confirms the text in the host's dialog.
    void type(CUIEditBox* box, const std::string& typed)
    {
        ASSERT_NE(nullptr, box);
        tap(box);
        testsupport::RecordingTextInput::answer(m_env, typed);
        m_engine.stepFrame();
    }

    // The effects the engine played while `run` ran, whether the game's effects are on or off.
    static unsigned int effectsWhile(const std::function<void()>& run)
    {
        engine::AudioEngine& audio = engine::AudioEngine::instance();
        const unsigned int before = audio.playEffect("Audio/touch_effect.wav");
        run();
        return audio.playEffect("Audio/touch_effect.wav") - before - 1;
    }

    // The host's message box: how often it was shown and what it showed last.
    int messageBoxesShown() { return testsupport::RecordingMessageBox::shownCount(m_env); }
    std::string messageBoxText(const char* name) { return testsupport::RecordingMessageBox::lastText(m_env, name); }

    // The newest message box's text, "" when none is shown.
    static std::string told()
    {
        WindowsTips* box = newestOnRunningScene<WindowsTips>();
        return box ? box->getMessageLabel()->getString() : "";
    }
    static bool loading() { return navigator()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    // The account record of the local records: account, token, user id, oid, sid.
    static std::vector<std::string> storedAccount()
    {
        std::string account, token, userId, oid, sid;
        UserData::loadAccountData(account, token, userId, oid, sid);
        return {account, token, userId, oid, sid};
    }
    static std::vector<double> storedVolumes()
    {
        double sound = -1.0, music = -1.0;
        UserData::loadSettingState(sound, music);
        return {sound, music};
    }

    static PlatformResponse bindingReply(PlatformServiceEnum_PlatformResulttType result, const std::string& reason = "")
    {
        PlatformResponse reply;
        reply.mutable_request()->set_requesttype(PlatformServiceEnum_PlatformRequestType_bindAccount);
        reply.set_result(result);
        if (!reason.empty()) reply.set_resultreason(reason);
        if (result == PlatformServiceEnum_PlatformResulttType_SUCCESS) reply.set_binded(true);
        return reply;
    }

    JNIEnv* m_env = nullptr;
};
