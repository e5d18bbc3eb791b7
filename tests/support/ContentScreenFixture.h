#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/ScenesManager.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/net/HttpClient.h"
#include "engine/ui/Label.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// The screen fixture for screens that the navigator makes the game main scene's content: waiting
// for a screen and for a press's reply, and reading its labels, boxes and toasts.
class ContentScreenFixture : public ScreenFixture {
protected:
    // Steps until the game main scene shows content of kind T, then one frame more.
    template <class T>
    T* awaitContent()
    {
        if (!m_engine.stepTimelessFramesUntil([] { return mainSceneContent<T>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return mainSceneContent<T>();
    }

    // Runs the press and waits, without the clock moving, until its request was answered and the
    // overlay is gone.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] {
            return server().requestCount() > before && !engine::HttpClient::instance().hasRequestsInFlight() && !loadingShown();
        }));
        m_engine.stepFrame();
    }
    static bool loadingShown()
    {
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }

    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }
    static bool shown(engine::Ref* screen, const char* name)
    {
        engine::Node* node = member<engine::Node>(screen, name);
        return node && node->isVisible();
    }
    static std::string messageBoxText()
    {
        WindowsTips* box = newestOnRunningScene<WindowsTips>();
        return box ? box->getMessageLabel()->getString() : "(no box)";
    }
    static std::vector<std::string> toasts(engine::Node* parent) { return toastsOver(parent); }

    static std::string serverError(int command) { return replyBytes(replyHeader(command, "500"), nullptr); }
    static std::string otherCommand(const google::protobuf::MessageLite& content)
    {
        return okReply(RequestEnum_Command_Hero, contentOf(content));
    }
};

} // namespace testsupport
