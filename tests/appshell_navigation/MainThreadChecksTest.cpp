#include "support/EngineHarness.h"
#include "support/LogCapture.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"

#include "engine/base/MainThread.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

namespace {

// The director's thread is the main one; the navigator, the data hub and the connection each say
// so, naming their own file, when they are reached from another thread.
class MainThreadChecksTest : public ::testing::Test {
protected:
    static void onAnotherThread(const std::function<void()>& call)
    {
        std::thread thread(call);
        thread.join();
    }

    testsupport::EngineHarness m_engine;
};

TEST_F(MainThreadChecksTest, TheDirectorsThreadIsTheMainOne)
{
    EXPECT_TRUE(engine::isMainThread());
    bool elsewhere = true;
    onAnotherThread([&elsewhere] { elsewhere = engine::isMainThread(); });
    EXPECT_FALSE(elsewhere);
}

TEST_F(MainThreadChecksTest, EntryPointsReachedFromAnotherThreadAreReported)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the checks are compiled out of release builds";
#endif
    // Made on the main thread first, so the other thread only reaches them.
    ScenesManager* navigator = ScenesManager::shareManage();
    GameDataManager::shareManager();
    HttpConnector* connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    testsupport::LogCapture log;
    navigator->getSubLayerCount();
    EXPECT_FALSE(log.mentioned("off the main thread"));

    const struct {
        const char* file;
        std::function<void()> call;
    } cases[] = {
        {"Classes/AppShell/ScenesManager.cpp", [] { ScenesManager::shareManage(); }},
        {"Classes/Data/GameDataManager.cpp", [] { GameDataManager::shareManager(); }},
        {"Classes/Net/HttpConnector.cpp", [connector] { connector->removeHttpDelegate(nullptr); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.file);
        onAnotherThread(entry.call);
        EXPECT_EQ(1u, log.countMentions(std::string(entry.file)));
    }
    EXPECT_EQ(3u, log.countMentions("called off the main thread"));
}

} // namespace
