#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"

#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A received header of range(0) tips, each with two goods, and one announcement and activity
// menu per tip: parsed from its bytes and applied, as the connection does for every reply.
void BM_ApplyReceivedHeader(benchmark::State& state)
{
    ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_Login);
    header.set_level(20);
    header.set_coupon(123456789012LL);
    for (int i = 0; i < state.range(0); ++i) {
        ResponseHeader_AOPTips* tip = header.add_aoptips();
        tip->set_type(ResponseHeader_AOPTips::TASK_COMPLETED);
        tip->set_name("task " + std::to_string(i));
        for (int goods = 0; goods < 2; ++goods) tip->add_tipsgood()->set_sprinteid(goods);
        auto* announcement = header.add_headerannoucementlist();
        announcement->set_issys(true);
        auto* segment = announcement->add_content();
        segment->set_content("announcement");
        segment->set_color(ResponseHeader_HeaderAnnoucement::Yellow);
        header.add_activitymenubuf()->set_count(i);
    }
    const std::string bytes = header.SerializeAsString();
    HeaderData* headerData = GameDataManager::shareManager()->getHeaderData();
    for (auto _ : state) {
        ResponseHeader received;
        received.ParseFromString(bytes);
        headerData->decodeResponseHeaderProtoData(received);
        headerData->tipsList->removeAllObjects();
        engine::AutoreleasePool::current().drain();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ApplyReceivedHeader)->Arg(10)->Arg(100);
