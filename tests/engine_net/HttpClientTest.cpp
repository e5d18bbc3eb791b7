/*
 * Runs an HttpClient against a loopback server and checks status, body, error text, order, thread
 * and object lifetime. A request goes from the test thread to the client's worker; the finished
 * response is queued in MainThreadQueue, and a stepped frame hands it to a Recorder, which copies
 * it into a Completion. Nothing is delivered without a frame, so tests either step frames until a
 * condition holds or watch the queue first to see the state in between. Requests and recorders
 * start with one reference, which their creator has to release.
 */
#include "support/EngineHarness.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Copies of the response values taken inside the callback, so a test can inspect them later
// without holding the response. Recorder fills the fields by position, so their order here and the
// list in onCompleted have to change together.
struct Completion {
    std::string tag;
    bool succeeded = false;
    int code = 0;
    std::string body;
    std::string error;
    std::thread::id thread;
    HttpResponse::BodyFault fault = HttpResponse::BodyFault::None;
    std::size_t size = 0;
};

// A completion target that records what it hears and tells when it is destroyed.
class Recorder : public engine::Ref {
public:
    // The vector is held by reference and has to outlive the recorder. So does the optional flag,
    // as the destructor writes through the pointer.
    explicit Recorder(std::vector<Completion>& into, bool* destroyed = nullptr)
        : m_into(into)
        , m_destroyed(destroyed)
    {
    }
    ~Recorder() override
    {
        if (m_destroyed) *m_destroyed = true;
    }

    void onCompleted(HttpClient*, HttpResponse* response)
    {
        // The thread id is taken here, on the thread that runs the callback, so that tests can
        // compare it with their own.
        m_into.push_back({response->getRequest()->getTag(), response->isSucceeded(), response->getResponseCode(),
                          response->getResponseData(), response->getErrorText(),
                          std::this_thread::get_id(), response->getBodyFault(), response->getBodySize()});
    }

private:
    std::vector<Completion>& m_into;
    bool* m_destroyed;
};

// The network is real, so the test waits for it in real time; completions only run inside the
// frames it steps.
bool stepFramesUntil(testsupport::EngineHarness& engine, const std::function<bool()>& done,
                     std::chrono::milliseconds limit = 10s)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // A frame runs before the condition is tested, so a completion delivered by that frame
        // counts at once.
        engine.stepFrame();
        if (done()) return true;
        // The short sleep leaves processor time to the worker and the server between frames.
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// Waits, without running a frame, until the worker has handed `count` completions to the main thread.
bool awaitQueued(std::size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (engine::MainThreadQueue::instance().pendingCount() < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // The loop also ends when more than count are queued or the time has run out; the exact
    // comparison turns both into false.
    return engine::MainThreadQueue::instance().pendingCount() == count;
}

// Members are destroyed in reverse order, so the client goes before the server it talks to and
// before the engine harness.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousSink = engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& line) {
            m_log.push_back(line);
        });
        m_recorder = new Recorder(m_completions);
        // Shorter than the 10 seconds that stepFramesUntil waits by default, so a hanging transfer
        // comes back as a failed completion with an error text before the wait itself runs out.
        m_client.setTransferTimeout(5s);
    }
    void TearDown() override
    {
        m_recorder->release();
        // The sink captures this and must not stay installed once the fixture is gone.
        engine::setLogSink(m_previousSink);
    }

    void send(HttpRequest::Method method, const std::string& url, const std::string& body = std::string(),
              const std::vector<std::string>& headers = {}, const std::string& tag = std::string())
    {
        auto* request = new HttpRequest();
        request->setMethod(method);
        request->setUrl(url);
        request->setHeaders(headers);
        // The body is passed as pointer and length, so zero bytes inside it do not cut it short.
        request->setBody(body.data(), body.size());
        request->setTag(tag);
        request->setMaxResponseSize(m_maxResponseSize);
        request->setResponseFile(m_responseFile);
        // The callback type is declared for the base class, hence the cast. It holds because the
        // target passed beside it really is a Recorder.
        request->setCompletion(m_recorder, static_cast<engine::HttpCompletion>(&Recorder::onCompleted));
        m_client.send(request);
        // The client keeps its own reference to the request after send, so the one from new can be
        // given up here.
        request->release();
    }

    const Completion& awaitOne()
    {
        // An expectation and not an assertion, because googletest's fatal assertions need a
        // function that returns void. After a timeout the static default below gives the caller a
        // valid object to read.
        EXPECT_TRUE(stepFramesUntil(m_engine, [this] { return !m_completions.empty(); }));
        static const Completion none;
        // The reference points into m_completions and ends with the next clear or added element.
        // It is the oldest entry, so a test that sends in a loop has to clear the vector first, or
        // it would get the previous answer at once.
        return m_completions.empty() ? none : m_completions.front();
    }

    testsupport::EngineHarness m_engine;
    testsupport::LoopbackServer m_server;
    HttpClient m_client;
    std::vector<Completion> m_completions;
    std::vector<std::string> m_log;
    engine::LogSink m_previousSink;
    Recorder* m_recorder = nullptr;
    // What the next requests keep of their replies.
    std::size_t m_maxResponseSize = 0;
    std::string m_responseFile;
};

TEST_F(HttpClientTest, PostCarriesPathQueryHeaderLinesAndABinaryBodyBothWays)
{
    const std::string sent("head\0\0mid\xff\0tail", 14);
    // The explicit length keeps the zero bytes. This reply has eight bytes and begins with a zero,
    // so a string built from the bare literal would be empty.
    const std::string answered("\0reply\0\x01", 8);
    m_server.setReply({200, answered});

    send(HttpRequest::Method::Post, m_server.url("/ZirqApp/service.action?userId=-1&zoneId=0"), sent,
         {"Content-type: application/octet-stream;", "X-Zirq-Probe: one two"}, "login");

    const Completion& completion = awaitOne();
    EXPECT_TRUE(completion.succeeded);
    EXPECT_EQ(200, completion.code);
    EXPECT_EQ(answered, completion.body);
    EXPECT_EQ("", completion.error);
    EXPECT_EQ("login", completion.tag);
    EXPECT_EQ(std::this_thread::get_id(), completion.thread);

    const std::vector<testsupport::RecordedRequest> received = m_server.requests();
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ("POST", received[0].method);
    EXPECT_EQ("/ZirqApp/service.action", received[0].path);
    EXPECT_EQ("userId=-1&zoneId=0", received[0].query);
    EXPECT_EQ(sent, received[0].body);
    // Sent as "Content-type" and looked up as "Content-Type". The value arrives unaltered, down to
    // the trailing semicolon.
    EXPECT_EQ("application/octet-stream;", received[0].header("Content-Type"));
    EXPECT_EQ("one two", received[0].header("X-Zirq-Probe"));
}

TEST_F(HttpClientTest, GetSendsNoBody)
{
    m_server.setReply({200, "picture bytes"});
    // The body handed over with a GET is dropped, while the header line that goes with it is still
    // sent.
    send(HttpRequest::Method::Get, m_server.url("/announce/a.png"), "ignored for a get",
         {"Content-type: application/octet-stream; charset=UTF-8"});

    EXPECT_EQ("picture bytes", awaitOne().body);
    const std::vector<testsupport::RecordedRequest> received = m_server.requests();
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ("GET", received[0].method);
    EXPECT_EQ("", received[0].body);
    EXPECT_EQ("application/octet-stream; charset=UTF-8", received[0].header("Content-Type"));
}

TEST_F(HttpClientTest, StatusAndBodyDecideTheOutcome)
{
    struct Case {
        int status;
        std::string body;
        bool succeeded;
    };
    // The status decides and not the body: 200 and 204 succeed although both are empty. The 302 is
    // reported as a failure with its own code, and a failing status still delivers its body, such
    // as "busy" with 500. The error text is empty exactly when the request succeeded.
    const std::vector<Case> cases = {
        {200, "", true}, {204, "", true}, {404, "not here", false}, {500, "busy", false}, {302, "", false},
    };
    for (const Case& c : cases) {
        m_completions.clear();
        m_server.setReply({c.status, c.body});
        send(HttpRequest::Method::Post, m_server.url("/status"), "x");
        const Completion& completion = awaitOne();
        SCOPED_TRACE(c.status);
        EXPECT_EQ(c.succeeded, completion.succeeded);
        EXPECT_EQ(c.status, completion.code);
        EXPECT_EQ(c.body, completion.body);
        EXPECT_EQ(c.succeeded, completion.error.empty());
    }
}

TEST_F(HttpClientTest, OneMebibyteTravelsBothWays)
{
    std::string big(1 << 20, '\0');
    // The pattern repeats after 251 bytes, a prime that divides no power of two, so a block of,
    // say, 4096 bytes that is lost, doubled or swapped shows up as a difference.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    m_server.setResponder([](const testsupport::RecordedRequest& request) {
        // Reversing the bytes makes reply and request differ, so each direction is compared with
        // its own expected content.
        return testsupport::ScriptedReply{200, std::string(request.body.rbegin(), request.body.rend())};
    });

    send(HttpRequest::Method::Post, m_server.url("/big"), big, {"Content-type: application/octet-stream;"});

    const Completion& completion = awaitOne();
    EXPECT_TRUE(completion.succeeded) << completion.error;
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings of a mebibyte on
    // failure.
    EXPECT_TRUE(std::string(big.rbegin(), big.rend()) == completion.body);
    ASSERT_EQ(1u, m_server.requestCount());
    EXPECT_TRUE(big == m_server.requests()[0].body);
}

TEST_F(HttpClientTest, ABodyBeyondItsCapEndsTheTransferAndKeepsNothing)
{
    const std::string body(64 * 1024, 'b');
    m_server.setReply({200, body});
    struct Case {
        std::size_t cap;
        bool kept;
    };
    // The cap is inclusive: a body of 65536 bytes passes a cap of 65536 and fails one of 65535.
    // The cap of 100 is exceeded long before the body ends.
    for (const Case& c : {Case{body.size(), true}, Case{body.size() - 1, false}, Case{100, false}}) {
        SCOPED_TRACE(c.cap);
        m_completions.clear();
        m_log.clear();
        m_maxResponseSize = c.cap;
        send(HttpRequest::Method::Get, m_server.url("/big"));
        const Completion& completion = awaitOne();
        EXPECT_EQ(c.kept, completion.succeeded);
        // A body over the cap is dropped whole, including the bytes that arrived before the cap
        // was reached.
        EXPECT_EQ(c.kept ? body : std::string(), completion.body);
        EXPECT_EQ(c.kept ? HttpResponse::BodyFault::None : HttpResponse::BodyFault::TooLarge, completion.fault);
        EXPECT_EQ(c.kept, m_log.empty());
    }
}

TEST_F(HttpClientTest, ABodyFileGetsTheBodyAsItArrivesAndAFailedTransferLeavesNoFile)
{
    testsupport::TempDir folder;
    const std::string body(300 * 1024, 'f');
    m_server.setReply({200, body});
    m_responseFile = folder.file("body.part");
    send(HttpRequest::Method::Get, m_server.url("/file"));
    const Completion& whole = awaitOne();
    EXPECT_TRUE(whole.succeeded);
    // With a response file set, the body is not kept in memory as well; the reported size still
    // counts its 307200 bytes.
    EXPECT_EQ("", whole.body);
    EXPECT_EQ(body.size(), whole.size);
    std::ifstream written(m_responseFile, std::ios::binary);
    EXPECT_TRUE(body == std::string(std::istreambuf_iterator<char>(written), {}));

    struct Case {
        const char* what;
        std::size_t cap;
        int status;
        std::string file;
        HttpResponse::BodyFault fault;
    };
    // Three different reasons to fail. The first body exceeds its cap of 1024. The 404 carries no
    // body fault, as the status alone fails it. The folder "none" does not exist, so the last file
    // cannot be created.
    const Case cases[] = {
        {"too large", 1024, 200, folder.file("big.part"), HttpResponse::BodyFault::TooLarge},
        {"status 404", 0, 404, folder.file("missing.part"), HttpResponse::BodyFault::None},
        {"folder missing", 0, 200, folder.file("none/x.part"), HttpResponse::BodyFault::FileUnwritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_completions.clear();
        m_server.setReply({c.status, body});
        m_maxResponseSize = c.cap;
        m_responseFile = c.file;
        send(HttpRequest::Method::Get, m_server.url("/file"));
        const Completion& completion = awaitOne();
        EXPECT_FALSE(completion.succeeded);
        EXPECT_EQ(c.fault, completion.fault);
        // Whatever had been written before the failure must be gone too, so a file that exists
        // stands for a complete body.
        EXPECT_FALSE(std::filesystem::exists(c.file));
    }
}

TEST_F(HttpClientTest, TransportFailuresReportCodeMinusOneWithAnErrorText)
{
    // The address comes from a function because it also scripts the server or changes the timeout,
    // which has to happen right before that case's request. Run in advance, a later setReply would
    // replace the earlier ones.
    struct Case {
        std::string name;
        std::function<std::string()> prepare;
    };
    const std::vector<Case> cases = {
        {"connection closed", [this] {
             testsupport::ScriptedReply reply{200, "promised body"};
             reply.dropConnection = true;
             m_server.setReply(reply);
             return m_server.url("/drop");
         }},
        {"never answers", [this] {
             m_client.setTransferTimeout(300ms);
             testsupport::ScriptedReply reply;
             // Far beyond the 300 ms bound, so the client has to end the transfer by itself.
             reply.delay = 60s;
             m_server.setReply(reply);
             return m_server.url("/stall");
         }},
        {"not a web address", [] { return std::string("file:///etc/hostname"); }},
        {"empty address", [] { return std::string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_completions.clear();
        m_log.clear();
        send(HttpRequest::Method::Post, c.prepare(), "body");
        const Completion& completion = awaitOne();
        EXPECT_FALSE(completion.succeeded);
        // The value -1 keeps a failed transfer apart from a real HTTP status such as 404, and the
        // error text tells the cause.
        EXPECT_EQ(-1, completion.code);
        EXPECT_EQ("", completion.body);
        EXPECT_NE("", completion.error);
        EXPECT_FALSE(m_log.empty());
    }
}

TEST_F(HttpClientTest, AStalledServerDoesNotHoldBackTheNextRequest)
{
    m_client.setTransferTimeout(300ms);
    m_server.setResponder([](const testsupport::RecordedRequest& request) {
        testsupport::ScriptedReply reply{200, "answer to " + request.path};
        if (request.path == "/stall") reply.delay = 60s;
        return reply;
    });
    send(HttpRequest::Method::Post, m_server.url("/stall"), "", {}, "first");
    // The follow-up gets a bound of its own, so a loaded machine cannot time it out as well.
    m_client.setTransferTimeout(30s);
    send(HttpRequest::Method::Post, m_server.url("/next"), "", {}, "second");

    // The 10-second limit also shows that the first request kept its 300 ms: had it taken on the
    // 30 seconds set after it was sent, the wait would run out before both were done.
    ASSERT_TRUE(stepFramesUntil(m_engine, [this] { return m_completions.size() == 2; }));
    EXPECT_EQ("first", m_completions[0].tag);
    EXPECT_FALSE(m_completions[0].succeeded);
    EXPECT_NE(std::string::npos, m_completions[0].error.find("timed out")) << m_completions[0].error;
    EXPECT_EQ("second", m_completions[1].tag);
    EXPECT_TRUE(m_completions[1].succeeded);
    EXPECT_EQ("answer to /next", m_completions[1].body);
}

TEST_F(HttpClientTest, APortWithNothingListeningFails)
{
    // The address is taken while the server still has its port; stop then leaves nothing listening
    // there.
    const std::string url = m_server.url("/gone");
    m_server.stop();
    send(HttpRequest::Method::Post, url, "body");

    const Completion& completion = awaitOne();
    EXPECT_FALSE(completion.succeeded);
    EXPECT_EQ(-1, completion.code);
    EXPECT_NE("", completion.error);
}

TEST_F(HttpClientTest, TenRequestsArriveAndCompleteInHandOverOrder)
{
    m_server.setResponder([](const testsupport::RecordedRequest& request) {
        return testsupport::ScriptedReply{200, "reply " + request.body};
    });
    for (int i = 0; i < 10; ++i) {
        const std::string index = std::to_string(i);
        send(HttpRequest::Method::Post, m_server.url("/order?n=" + index), index, {}, index);
    }
    // Holds however fast the replies are, as no frame has run since the first send.
    EXPECT_TRUE(m_completions.empty());

    ASSERT_TRUE(stepFramesUntil(m_engine, [this] { return m_completions.size() == 10; }));
    const std::vector<testsupport::RecordedRequest> received = m_server.requests();
    ASSERT_EQ(10u, received.size());
    for (int i = 0; i < 10; ++i) {
        const std::string index = std::to_string(i);
        // The server's list shows the order of arrival and m_completions the order of delivery;
        // both have to match the order of the send calls.
        EXPECT_EQ("n=" + index, received[i].query);
        EXPECT_EQ(index, m_completions[i].tag);
        EXPECT_EQ("reply " + index, m_completions[i].body);
    }
}

TEST_F(HttpClientTest, TheCompletionRunsInTheNextFrameOnTheMainThread)
{
    send(HttpRequest::Method::Post, m_server.url("/wait"), "x");

    ASSERT_TRUE(awaitQueued(1));
    // The completion is queued but not yet delivered: the worker must not call the target itself,
    // and one stepped frame is enough to run it.
    EXPECT_TRUE(m_completions.empty());
    m_engine.stepFrame();
    ASSERT_EQ(1u, m_completions.size());
    EXPECT_EQ(std::this_thread::get_id(), m_completions[0].thread);
}

TEST_F(HttpClientTest, AwaitingQueuedCompletionsReturnsOnceEveryReplyIsQueuedForTheNextFrame)
{
    // Nothing in flight: at once.
    m_client.awaitQueuedCompletions();
    m_server.setResponder([](const testsupport::RecordedRequest& request) {
        testsupport::ScriptedReply reply{200, "late " + request.body};
        // The delay keeps both replies outstanding when the wait begins, so finding two queued
        // afterwards shows that the call really waited.
        reply.delay = 200ms;
        return reply;
    });
    send(HttpRequest::Method::Post, m_server.url("/first"), "1", {}, "first");
    send(HttpRequest::Method::Post, m_server.url("/second"), "2", {}, "second");

    m_client.awaitQueuedCompletions();
    EXPECT_EQ(2u, engine::MainThreadQueue::instance().pendingCount());
    EXPECT_TRUE(m_completions.empty());
    m_engine.stepFrame();
    ASSERT_EQ(2u, m_completions.size());
    EXPECT_EQ("late 1", m_completions[0].body);
    EXPECT_EQ("late 2", m_completions[1].body);
    // Everything has been delivered, so this must return instead of blocking for a reply that is
    // not coming.
    m_client.awaitQueuedCompletions();
}

TEST_F(HttpClientTest, TheRequestKeepsItsTargetUntilTheCompletionHasRun)
{
    std::vector<Completion> heard;
    bool destroyed = false;
    // Not the fixture's recorder, because the reference the fixture holds would keep that one
    // alive whatever the client did.
    auto* target = new Recorder(heard, &destroyed);
    auto* request = new HttpRequest();
    request->setUrl(m_server.url("/kept"));
    request->setCompletion(target, static_cast<engine::HttpCompletion>(&Recorder::onCompleted));
    m_client.send(request);
    request->release();
    target->release();
    // The test has given up its references to request and target, so the target now lives through
    // the request that the client holds.
    EXPECT_FALSE(destroyed);

    ASSERT_TRUE(stepFramesUntil(m_engine, [&] { return destroyed; }));
    // The one completion was heard although the wait ended at the target's destruction, so
    // delivery came before the release.
    EXPECT_EQ(1u, heard.size());
}

TEST(HttpClientShutdownTest, NoCompletionRunsOnceTheClientIsGone)
{
    testsupport::EngineHarness engine;
    testsupport::LoopbackServer server;
    server.setResponder([](const testsupport::RecordedRequest& request) {
        testsupport::ScriptedReply reply;
        if (request.path == "/stall") reply.delay = 60s;
        return reply;
    });
    std::vector<Completion> heard;
    bool destroyed = false;
    auto* target = new Recorder(heard, &destroyed);
    const auto sendTo = [&](HttpClient& client, const std::string& path) {
        auto* request = new HttpRequest();
        request->setUrl(server.url(path));
        request->setCompletion(target, static_cast<engine::HttpCompletion>(&Recorder::onCompleted));
        client.send(request);
        request->release();
    };
    {
        // One completion already queued for the main thread, one transfer stalled, one waiting.
        HttpClient client;
        // The client lives in a block of its own so that it is destroyed in the middle of the
        // test, with its requests in three different states.
        sendTo(client, "/done");
        ASSERT_TRUE(awaitQueued(1));
        sendTo(client, "/stall");
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        sendTo(client, "/never-sent");
        // Two requests at the server are /done and /stall, so the worker is now busy with the
        // stalled transfer and /never-sent is still waiting behind it. Leaving the block earlier
        // would not reach that state.
        while (server.requestCount() < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        ASSERT_EQ(2u, server.requestCount());
    }
    // These frames would run the completion of /done if it had stayed in the queue after the
    // client was destroyed.
    engine.stepFrames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(2u, server.requestCount());
    // One reference is the test's own, so all three requests have let go of the target, including
    // the one that was never sent.
    EXPECT_EQ(1u, target->getReferenceCount());
    target->release();
    EXPECT_TRUE(destroyed);
}

TEST(HttpClientSharedTest, TheProcessWideClientKeepsItsSettingsUntilDestroyed)
{
    HttpClient& client = HttpClient::instance();
    EXPECT_EQ(&client, &HttpClient::instance());
    EXPECT_EQ(std::chrono::milliseconds(20s), client.getConnectTimeout());
    client.setConnectTimeout(3s);
    EXPECT_EQ(std::chrono::milliseconds(3s), HttpClient::instance().getConnectTimeout());
    // From here on the reference client refers to a destroyed object, so the next line asks for
    // the instance again. It gets a new one with the default of 20 seconds and not the 3 set
    // before.
    HttpClient::destroyInstance();
    EXPECT_EQ(std::chrono::milliseconds(20s), HttpClient::instance().getConnectTimeout());
    // Leaves no shared client behind, so a later test starts with default settings.
    HttpClient::destroyInstance();
}

TEST(HttpClientInputTest, SendWithoutARequestIsLoggedAndIgnored)
{
    std::vector<std::string> lines;
    engine::LogSink previous = engine::setLogSink(
        [&](engine::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    HttpClient client;
    client.send(nullptr);
    // The sink writes into the local vector, so the previous one is restored before the test ends.
    engine::setLogSink(previous);
    EXPECT_EQ(1u, lines.size());
    // There is no request and so no target to inform: the log line is the whole outcome, and
    // nothing is queued.
    EXPECT_EQ(0u, engine::MainThreadQueue::instance().pendingCount());
}

} // namespace
