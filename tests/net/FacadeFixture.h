#pragma once

#include "NetFixture.h"

#include "Net/HttpConnectManager.h"

#include "engine/base/AutoreleasePool.h"

#include <cstddef>
#include <vector>

namespace nettest {

// The facade's connector posting to the loopback game server.
class FacadeFixture : public NetFixture {
protected:
    HttpConnectManager* facade() { return HttpConnectManager::shareConnectManager(); }
    HttpConnector* slot() { return facade()->getHttpConnector(); }
    ~FacadeFixture() override { engine::AutoreleasePool::current().drain(); }

    // Steps frames until the server holds `count` requests, and returns the last one.
    testsupport::GameRequest received(std::size_t count = 1)
    {
        EXPECT_TRUE(waitFor([this, count] { return m_server.requestCount() >= count; }));
        const std::vector<testsupport::GameRequest> requests = m_server.requests();
        EXPECT_EQ(count, requests.size());
        return requests.empty() ? testsupport::GameRequest{} : requests.back();
    }

    RecordingDelegate m_waiting;
};

} // namespace nettest
