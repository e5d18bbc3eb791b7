#pragma once

#include "support/GameReplies.h"
#include "support/JavaVm.h"
#include "support/RecordingActivity.h"
#include "support/RecordingMessageBox.h"
#include "support/RecordingTextInput.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

// What the developer tool tests share: the recording host (its text dialog and message box), the
// navigator's show operations and the scene the director runs after them.
class DemoFixture : public testsupport::ScreenFixture {
protected:
    void SetUp() override
    {
        testsupport::javaVm(SCENE_DEMO_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
    }

    static ScenesManager* navigator() { return ScenesManager::shareManage(); }
    // The scene the director runs, as T; null when it is another.
    template <class T>
    static T* running()
    {
        return dynamic_cast<T*>(engine::Director::instance().getRunningScene());
    }

    // The player taps the box and confirms the text in the host's dialog.
    void type(CUIEditBox* box, const std::string& typed)
    {
        ASSERT_NE(nullptr, box);
        tap(box);
        testsupport::RecordingTextInput::answer(m_env, typed);
        m_engine.stepFrame();
    }

    JNIEnv* m_env = nullptr;
};
