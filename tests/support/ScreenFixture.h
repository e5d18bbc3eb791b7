#pragma once

#include "support/EngineHarness.h"
#include "support/GameServer.h"
#include "support/PackageRoot.h"
#include "support/TempDir.h"

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace engine {
class Scene;
}

namespace testsupport {

// What every screen test stands on: the package as the resource root, an empty writable folder,
// a running scene on a fake clock and the loopback game server as the connection's endpoint,
// with the verbs a screen test reads in. Main thread, besides the server's own threads.
class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    // The package (packageRoot()) is the resource root; the game writes in the writable folder.
    const std::string& writableFolder() const { return m_writable.path(); }
    engine::Scene* scene() const { return m_scene; }
    GameServer& server() { return m_server; }

    // Shows the screen as the newest pop-up through the navigator and steps one frame, so its
    // buttons are lifted above it.
    template <class T>
    T* show(T* screen)
    {
        showNode(screen);
        return screen;
    }
    // Taps the centre of a widget, where a finger would.
    void tap(engine::Node* widget);
    static engine::Point centreOf(engine::Node* node);
    // The node's bounding box in window points.
    static engine::Rect worldBoxOf(engine::Node* node);

    // The server answers every later request of the command with a "200" reply carrying the
    // message, or with the reply bytes as given; other commands get an empty 200.
    void replyWith(int command, const google::protobuf::MessageLite& content);
    void replyWithBytes(int command, std::string replyBytes);
    // The content of the last request of the command the server received, read once the exchanges
    // have settled: every request sent has had its reply handled or waits behind a reply the server
    // holds. So it is the last one the test's actions led to on any machine; a failure naming the
    // command when none came. A request another of its command follows is read by its order.
    template <class T>
    T lastRequest(int command)
    {
        T message;
        const std::optional<GameRequest> request = settledLastOf(command);
        parseRequest(command, request ? std::optional<std::string>(request->content()) : std::nullopt, message);
        return message;
    }
    // The envelope header of that same request.
    RequestHeader lastHeader(int command);
    // The requests of the command the server received so far.
    std::size_t requestsOf(int command) const;
    // The content of the request of the command at `index` in the order the server received them
    // (0 the first), waited for with the harness's long bound; a failure when it never came.
    template <class T>
    T requestOf(int command, std::size_t index)
    {
        T message;
        std::optional<std::string> content = requestContentAt(command, index);
        if (!content) stepUntil([&] { return (content = requestContentAt(command, index)).has_value(); });
        parseRequest(command, content, message);
        return message;
    }
    // Runs the action and returns the first request of the command sent after it, waited for.
    template <class T>
    T requestSentBy(int command, const std::function<void()>& action)
    {
        const std::size_t before = requestsOf(command);
        action();
        return requestOf<T>(command, before);
    }
    // Steps frames over a short while of real time and tells whether no request of the command
    // came beyond the first `count`. Only for where nothing may be sent: a request that must come
    // is waited for with the long bound.
    bool nothingSentSince(int command, std::size_t count);

    // Steps frames (and lets real time pass for the HTTP worker) until the condition holds.
    bool stepUntil(const std::function<bool()>& done) { return m_engine.stepFramesUntil(done); }
    // Steps until every request sent has had its reply handled: for replies that change nothing seen.
    bool stepUntilRepliesHandled()
    {
        return stepUntil([] { return !engine::HttpClient::instance().hasRequestsInFlight(); });
    }

    // The newest child of the running scene of kind T, or null.
    template <class T>
    T* lastShown() const
    {
        const auto& children = sceneChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (T* node = dynamic_cast<T*>(*child)) return node;
        }
        return nullptr;
    }
    // The newest child of kind T of whichever scene runs now (a screen may have replaced the
    // fixture's own), or null.
    template <class T>
    static T* newestOnRunningScene()
    {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        if (!running) return nullptr;
        const auto& children = running->getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (T* node = dynamic_cast<T*>(*child)) return node;
        }
        return nullptr;
    }
    // The content of kind T of the game main scene (a grandchild of the running scene), or null.
    template <class T>
    static T* mainSceneContent()
    {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        if (!running) return nullptr;
        for (engine::Node* child : running->getChildren()) {
            for (engine::Node* inner : child->getChildren()) {
                if (T* node = dynamic_cast<T*>(inner)) return node;
            }
        }
        return nullptr;
    }
    // A member of a bound screen by its layout name, through the class's binding table; null when
    // the table lists no such member or it holds no T.
    template <class T>
    static T* member(engine::Ref* screen, const char* name)
    {
        auto* bound = dynamic_cast<engine::LayoutBound*>(screen);
        return bound ? dynamic_cast<T*>(bound->layoutBindings().memberNode(*screen, name)) : nullptr;
    }

    // The director on its fake clock, built first and gone last: every node lives inside it.
    EngineHarness m_engine;

private:
    // The reply bytes by command, read on the server's threads, which share them.
    struct ScriptedReplies {
        std::mutex mutex;
        std::map<int, std::string> byCommand;
    };

    void showNode(engine::Node* screen);
    // Steps frames that take no time (so no timer sends what the test did not ask for) until every
    // reply the server sends has been handled; a failure naming the command when they do not come.
    void settleExchanges(int command);
    std::optional<GameRequest> settledLastOf(int command);
    std::optional<std::string> requestContentAt(int command, std::size_t index) const;
    // Parses the content into the message; a failure when there is none or it does not parse.
    static void parseRequest(int command, const std::optional<std::string>& content,
                             google::protobuf::MessageLite& message);
    const std::vector<engine::Node*>& sceneChildren() const;

    TempDir m_writable;
    std::shared_ptr<ScriptedReplies> m_replies = std::make_shared<ScriptedReplies>();
    GameServer m_server;
    engine::Scene* m_scene = nullptr;
};

} // namespace testsupport
