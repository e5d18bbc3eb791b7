#include "support/EngineHarness.h"
#include "support/GameReplies.h"
#include "support/TempDir.h"

#include "Net/HttpConnector.h"
#include "Net/HttpDataBuffer.h"
#include "Net/HttpDelegate.h"
#include "Net/HttpHandleEvent.h"
#include "Net/HttpMessage.h"
#include "Net/HttpMessageManager.h"

#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Data/UserInfo.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Scene.h"

#include "kv.pb.h"
#include "request.pb.h"
#include "requestbody.pb.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A screen that only looks at the size of what it gets.
class CountingDelegate : public HttpDelegate {
public:
    void onExecuteHttpReceiveData(ResponseHeader, std::string content) override { benchmark::DoNotOptimize(content.size()); }
};

// The package's tables, a writable directory and a running scene, as the game has them.
class GameSetting {
public:
    GameSetting()
    {
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
        engine::FileUtils::instance().setWritablePath(m_writable.path());
        m_engine.runScene(engine::Scene::create());
    }

private:
    testsupport::TempDir m_writable;
    testsupport::EngineHarness m_engine;
};

// A 256 KiB hero list as the server sends it: the header asks for the reply to be kept, and
// carries player values, two tips, a system announcement and an activity menu.
std::string bigReply()
{
    ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_Hero);
    header.set_level(30);
    header.set_exp(123456);
    header.set_coupon(987654321);
    header.set_power(60);
    header.set_viplevel(3);
    header.set_totalcombatpower(45678);
    testsupport::askToCache(header, "hero list page 1");
    ResponseHeader_AOPTips* task = header.add_aoptips();
    task->set_type(ResponseHeader_AOPTips::TASK_COMPLETED);
    task->set_taskid("task-1001");
    task->set_name("a task done");
    task->add_tipsgood()->set_sprinteid(7);
    ResponseHeader_AOPTips* power = header.add_aoptips();
    power->set_type(ResponseHeader_AOPTips::COMBATPOWER_CHANGE);
    power->mutable_tipscombatpower()->set_before(45000);
    power->mutable_tipscombatpower()->set_after(45678);
    auto* announcement = header.add_headerannoucementlist();
    announcement->set_issys(true);
    auto* segment = announcement->add_content();
    segment->set_content("the arena opens at eight");
    segment->set_color(ResponseHeader_HeaderAnnoucement::Yellow);
    header.add_activitymenubuf()->set_count(2);
    const std::string content(256 * 1024, 'h');
    return testsupport::replyBytes(header, &content);
}

// The bytes as the HTTP client collects a body: appended piece by piece as the network gives them.
std::string asReceived(const std::string& reply)
{
    constexpr std::size_t kPiece = 16 * 1024;
    std::string body;
    for (std::size_t at = 0; at < reply.size(); at += kPiece) body.append(reply, at, kPiece);
    return body;
}

// The whole handling of that reply as it arrives from the HTTP client: parse, status, keeping it
// in the reply cache, header, delivery and tips. Each round starts from a fresh response and an
// empty tip queue.
void BM_HandleReply256KiB(benchmark::State& state)
{
    GameSetting setting;
    HttpDataBuffer::create();
    HttpConnector* connector = HttpConnector::create();
    connector->retain();
    CountingDelegate screen;
    connector->setHttpDelegate(&screen);
    engine::HttpRequest* request = new engine::HttpRequest();
    const std::string reply = bigReply();
    HttpHandleEvent* tipPlayer = HttpHandleEvent::shareManage();
    engine::Array* tips = GameDataManager::shareManager()->getHeaderData()->tipsList;
    for (auto _ : state) {
        state.PauseTiming();
        tips->removeAllObjects();
        tipPlayer->stopAllActions();
        engine::AutoreleasePool::current().drain();
        auto* response = new engine::HttpResponse(request, true, 200, asReceived(reply), std::string(),
                                                  engine::HttpResponse::BodyFault::None, reply.size());
        state.ResumeTiming();
        connector->onHttpRequestCompleted(nullptr, response);
        response->release();
    }
    if (HttpDataBuffer::storedCount() != 1) state.SkipWithError("the reply was not kept");
    request->release();
    connector->release();
    HttpDataBuffer::destroy();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(reply.size()));
}

// The bare parse of the same bytes, each round from a freshly received copy as above, so both
// measure from the same state of the caches.
void BM_ParseReply256KiB(benchmark::State& state)
{
    const std::string reply = bigReply();
    std::string received;
    for (auto _ : state) {
        state.PauseTiming();
        received = asReceived(reply);
        state.ResumeTiming();
        Response response;
        benchmark::DoNotOptimize(response.ParseFromArray(received.data(), static_cast<int>(received.size())));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(reply.size()));
}

std::string serviceRequest()
{
    return std::string("\x08\x01\x12\x10page-of-the-list\x18\x07", 22);
}

// Encoding one envelope as every send operation does.
void BM_EncodeEnvelope(benchmark::State& state)
{
    GameSetting setting;
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    player->userId = "1000123";
    player->token = "0123456789abcdef0123456789abcdef";
    HttpMessageManager encoder;
    const std::string content = serviceRequest();
    for (auto _ : state) {
        benchmark::DoNotOptimize(encoder.encodeHttpRequestBySContent(RequestEnum_Command_ArenaService, content, false, false));
        engine::AutoreleasePool::current().drain();
    }
}

// Building and serialising the same Request directly.
void BM_SerialiseRequest(benchmark::State& state)
{
    const std::string content = serviceRequest();
    for (auto _ : state) {
        Request request;
        RequestHeader* header = request.mutable_header();
        header->set_userid("1000123");
        header->set_token("0123456789abcdef0123456789abcdef");
        header->set_url("url");
        header->set_command(RequestEnum_Command_ArenaService);
        header->set_client("1");
        header->set_needuerinfo(false);
        header->set_iscompletedpack(true);
        header->set_cachekey(content);
        header->set_asynchronous(false);
        Kv* pair = request.mutable_body()->add_kvlist();
        pair->set_key("id");
        pair->set_value("1000123");
        request.mutable_body()->set_serialized_content(content);
        benchmark::DoNotOptimize(request.SerializeAsString());
    }
}

// One look-up among range(0) stored replies spread over the commands, each round asking for the
// next stored key in turn, so every entry is looked up as often as any other.
void BM_CacheLookup(benchmark::State& state)
{
    HttpDataBuffer::create();
    const int stored = static_cast<int>(state.range(0));
    const std::string reply = testsupport::okReply(RequestEnum_Command_Store, std::string(64, 's'));
    struct Key {
        int command;
        std::string bytes;
    };
    std::vector<Key> keys;
    for (int i = 0; i < stored; ++i) {
        ResponseHeader header = testsupport::replyHeader(1 + i % 55);
        keys.push_back({header.command(), "list-page-" + std::to_string(i)});
        testsupport::askToCache(header, keys.back().bytes);
        HttpDataBuffer::bufferResponse(header, reply.data(), static_cast<int>(reply.size()));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const Key& key = keys[next];
        benchmark::DoNotOptimize(HttpDataBuffer::getDataBuffer(key.command, key.bytes.data(), static_cast<int>(key.bytes.size())));
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
    if (HttpDataBuffer::storedCount() != keys.size()) state.SkipWithError("not every reply was kept");
    HttpDataBuffer::destroy();
}

} // namespace

BENCHMARK(BM_HandleReply256KiB);
BENCHMARK(BM_ParseReply256KiB);
BENCHMARK(BM_EncodeEnvelope);
BENCHMARK(BM_SerialiseRequest);
BENCHMARK(BM_CacheLookup)->Arg(10)->Arg(10000);
