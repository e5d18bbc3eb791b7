/*
 * Sets up the engine, file paths, scene and loopback server for a screen test, and carries out the
 * steps behind the fixture's templates. Scripted replies go into a map under a mutex, which the
 * server's responder reads for each request. Requests travel the other way: the server records
 * them, and the readers here pick them out by command. Reading the last request first settles the
 * outstanding exchanges, while counting and reading by index look at what has arrived so far.
 */
#include "support/ScreenFixture.h"

#include "support/GameReplies.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"

#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

#include "requestheader.pb.h"

#include <google/protobuf/message_lite.h>

#include <chrono>
#include <string>

namespace testsupport {

namespace {

// A request goes out within a frame or two; nothing in this long means nothing was sent.
constexpr std::chrono::milliseconds kNothingSentWait(200);

// The command by its name and number, for failures.
std::string commandName(int command)
{
    // The generated name lookup is used only for numbers the enum knows; others read like "command
    // (9999)" in the failure text.
    const std::string name = RequestEnum_Command_IsValid(command)
                                 ? RequestEnum_Command_Name(static_cast<RequestEnum_Command>(command))
                                 : "command";
    return name + " (" + std::to_string(command) + ")";
}

} // namespace

ScreenFixture::ScreenFixture()
{
    engine::FileUtils& files = engine::FileUtils::instance();
    // The file utilities are one shared instance, so root, search paths and writable folder are
    // all set anew for each test.
    files.setResourceRoot(packageRoot());
    files.setSearchPaths({});
    files.setWritablePath(m_writable.path());
    m_scene = m_engine.runScene(engine::Scene::create());
    HttpConnector::setBuiltInEndpoint(m_server.endpoint());
    // The lambda holds its own shared pointer to the replies, so they live as long as the
    // responder does.
    m_server.setResponder([replies = m_replies](const GameRequest& request) {
        ScriptedReply reply;
        std::lock_guard<std::mutex> lock(replies->mutex);
        const auto found = replies->byCommand.find(request.command());
        // A command without an entry keeps the default ScriptedReply.
        if (found != replies->byCommand.end()) reply.body = found->second;
        return reply;
    });
}

ScreenFixture::~ScreenFixture()
{
    // The worker ends before the server does, and no reply reaches a screen of this test later.
    engine::HttpClient::destroyInstance();
    HttpConnector* connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    // The connector is shared and outlives the fixture, so it must not keep a pointer to a screen
    // that is about to go.
    connector->setHttpDelegate(nullptr);
}

void ScreenFixture::tap(engine::Node* widget)
{
    ASSERT_NE(nullptr, widget);
    TouchInjector::tap(centreOf(widget));
}

engine::Point ScreenFixture::centreOf(engine::Node* node)
{
    const engine::Rect box = node->getBoundingBox();
    const engine::Point centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    // The bounding box is in the parent's coordinates, so the parent does the conversion. A box at
    // (10, 20) sized 40 by 20 has its centre at (30, 30) there. A node without a parent is taken
    // to be in world coordinates already.
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

engine::Rect ScreenFixture::worldBoxOf(engine::Node* node)
{
    const engine::Rect box = node->getBoundingBox();
    engine::Node* parent = node->getParent();
    if (!parent) return box;
    const engine::Point low = parent->convertToWorldSpace(box.origin);
    const engine::Point high = parent->convertToWorldSpace(engine::Point(box.getMaxX(), box.getMaxY()));
    // Two opposite corners are enough while the ancestors only move and scale; under a rotated one
    // this would not be the enclosing box.
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void ScreenFixture::replyWith(int command, const google::protobuf::MessageLite& content)
{
    replyWithBytes(command, okReply(command, content.SerializeAsString()));
}

void ScreenFixture::replyWithBytes(int command, std::string replyBytes)
{
    std::lock_guard<std::mutex> lock(m_replies->mutex);
    // A second reply for the same command replaces the first, and it is served to every later
    // request until replaced. The lock is needed because the responder reads the map on the
    // server's threads.
    m_replies->byCommand[command] = std::move(replyBytes);
}

void ScreenFixture::showNode(engine::Node* screen)
{
    // Returns before the navigator is touched; show still hands the null back to the test, which
    // goes on after the failure.
    ASSERT_NE(nullptr, screen);
    ScenesManager::shareManage()->addSubLayer(screen);
    m_engine.stepFrame();
}

void ScreenFixture::settleExchanges(int command)
{
    engine::HttpClient& client = engine::HttpClient::instance();
    if (!client.hasRequestsInFlight()) return;
    // The worker sends one request at a time, so behind a held reply nothing moves until the test
    // lets it go; a frame after the hold began has run the completions posted before it.
    bool heldBeforeFrame = m_server.heldReplyCount() > 0;
    // A hold first noticed in one check ends the wait only at the next. With no held reply on
    // entry and one at the first check, the first check returns false and the second true, unless
    // all requests finish sooner. The old value must therefore be read before it is updated.
    const bool settled = m_engine.stepTimelessFramesUntil([&] {
        const bool done = !client.hasRequestsInFlight() || heldBeforeFrame;
        heldBeforeFrame = m_server.heldReplyCount() > 0;
        return done;
    });
    // The failure is not fatal, so the caller still reads whatever requests have arrived.
    if (!settled) ADD_FAILURE() << "replies still outstanding when reading the last request of " << commandName(command);
}

std::optional<GameRequest> ScreenFixture::settledLastOf(int command)
{
    settleExchanges(command);
    // The reverse search runs over a local list, so its iterators stay valid while the server goes
    // on receiving.
    const std::vector<GameRequest> requests = m_server.requests();
    for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
        if (request->command() == command) return *request;
    }
    return std::nullopt;
}

RequestHeader ScreenFixture::lastHeader(int command)
{
    const std::optional<GameRequest> request = settledLastOf(command);
    if (!request) {
        ADD_FAILURE() << "no request of " << commandName(command) << " reached the server";
        // The empty header only lets the function return; the test has already been marked as
        // failed.
        return RequestHeader();
    }
    return request->envelope.header();
}

std::optional<std::string> ScreenFixture::requestContentAt(int command, std::size_t index) const
{
    std::size_t seen = 0;
    for (const GameRequest& request : m_server.requests()) {
        // The counter moves only on a matching command, because && stops at the first false
        // operand. For commands 5, 7, 5, index 1 of command 5 gives the third request.
        if (request.command() == command && seen++ == index) return request.content();
    }
    return std::nullopt;
}

std::size_t ScreenFixture::requestsOf(int command) const
{
    std::size_t count = 0;
    for (const GameRequest& request : m_server.requests()) count += request.command() == command ? 1 : 0;
    return count;
}

// The count must be taken with requestsOf before the action under test; a count taken afterwards
// would include the very request being looked for.
bool ScreenFixture::nothingSentSince(int command, std::size_t count)
{
    // The condition never holds, so the frames run for the whole wait instead of ending early.
    m_engine.stepFramesUntil([] { return false; }, kNothingSentWait);
    return requestsOf(command) == count;
}

void ScreenFixture::parseRequest(int command, const std::optional<std::string>& content,
                                 google::protobuf::MessageLite& message)
{
    // Both failures are non-fatal because the templates that call this must still return a
    // message. After one, its fields are not to be relied on.
    if (!content) {
        ADD_FAILURE() << "no request of " << commandName(command) << " reached the server";
    } else if (!message.ParseFromString(*content)) {
        ADD_FAILURE() << "the request of " << commandName(command) << " does not parse as " << message.GetTypeName();
    }
}

const std::vector<engine::Node*>& ScreenFixture::sceneChildren() const
{
    // This is the scene the constructor started, even when another one is running by now.
    return m_scene->getChildren();
}

} // namespace testsupport
