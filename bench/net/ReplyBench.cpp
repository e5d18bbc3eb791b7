#include "support/EngineHarness.h"
#include "support/GameReplies.h"
#include "support/TempDir.h"

#include "Net/HttpConnector.h"
#include "Net/HttpDataBuffer.h"
#include "Net/HttpDelegate.h"
#include "Net/HttpMessage.h"
#include "Net/HttpMessageManager.h"

#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"

#include "request.pb.h"

#include <benchmark/benchmark.h>

#include <string>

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

std::string bigReply()
{
    ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_Hero);
    header.set_level(30);
    header.set_power(60);
    const std::string content(256 * 1024, 'h');
    return testsupport::replyBytes(header, &content);
}

// The whole handling of a 256 KiB reply: parse, status, header, delivery, tips.
void BM_HandleReply256KiB(benchmark::State& state)
{
    GameSetting setting;
    HttpConnector* connector = HttpConnector::create();
    connector->retain();
    CountingDelegate screen;
    const std::string reply = bigReply();
    for (auto _ : state) connector->handleResponseData(reply.data(), static_cast<int>(reply.size()), false, &screen);
    connector->release();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(reply.size()));
}

// The bare parse of the same bytes.
void BM_ParseReply256KiB(benchmark::State& state)
{
    const std::string reply = bigReply();
    for (auto _ : state) {
        Response response;
        benchmark::DoNotOptimize(response.ParseFromArray(reply.data(), static_cast<int>(reply.size())));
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

// One look-up among range(0) stored replies spread over the commands.
void BM_CacheLookup(benchmark::State& state)
{
    HttpDataBuffer::create();
    const int stored = static_cast<int>(state.range(0));
    const std::string reply = testsupport::okReply(RequestEnum_Command_Store, std::string(64, 's'));
    for (int i = 0; i < stored; ++i) {
        ResponseHeader header = testsupport::replyHeader(1 + i % 55);
        testsupport::askToCache(header, "list-page-" + std::to_string(i));
        HttpDataBuffer::bufferResponse(header, reply.data(), static_cast<int>(reply.size()));
    }
    const std::string key = "list-page-" + std::to_string(stored / 2);
    const int command = 1 + (stored / 2) % 55;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HttpDataBuffer::getDataBuffer(command, key.data(), static_cast<int>(key.size())));
    }
    HttpDataBuffer::destroy();
}

} // namespace

BENCHMARK(BM_HandleReply256KiB);
BENCHMARK(BM_ParseReply256KiB);
BENCHMARK(BM_EncodeEnvelope);
BENCHMARK(BM_SerialiseRequest);
BENCHMARK(BM_CacheLookup)->Arg(10)->Arg(10000);
