#pragma once

#include "support/EngineHarness.h"
#include "support/GameReplies.h"
#include "support/GameServer.h"
#include "support/RecordingDelegate.h"
#include "support/TempDir.h"

#include "Net/HttpConnector.h"
#include "Net/HttpMessage.h"
#include "Net/HttpMessageManager.h"
#include "Net/HttpReplyViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nettest {

using testsupport::RecordingDelegate;

// The pop-ups the reply handling opens, noted in order.
class RecordingReplyViews : public HttpReplyViews {
public:
    void dimissLoading() override { events.push_back("dismiss loading"); }
    void showReloginBox(const char* text) override { events.push_back(std::string("relogin box ") + text); }
    void showResourcePackBox(const char* question) override { events.push_back(std::string("pack box ") + question); }
    void showPopMessage(const char* text) override { events.push_back(std::string("toast ") + text); }

    std::vector<std::string> events;
};

// A running scene, the package's tables, an empty writable directory, the reply cache, the
// loopback game server as built-in endpoint and one connector.
class NetFixture : public ::testing::Test {
protected:
    NetFixture();
    ~NetFixture() override;

    // Encodes and sends as a send operation does; a background request leaves the slot alone.
    void send(int command, const std::string& content, bool asynchronous = false);
    // Steps frames until the server has answered `count` requests and `done` holds.
    bool waitFor(const std::function<bool()>& done);
    // Answers every request with the bytes.
    void replyWith(const std::string& bytes) { m_server.setReplyBody(bytes); }

    testsupport::EngineHarness m_engine;
    testsupport::TempDir m_writable;
    testsupport::GameServer m_server;
    RecordingDelegate m_screen;
    RecordingReplyViews m_views;
    HttpMessageManager m_encoder;
    HttpConnector* m_connector = nullptr;
};

} // namespace nettest
