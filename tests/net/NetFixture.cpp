/*
 * Builds the surroundings of a network test: file paths, a running scene, the reply cache and a
 * connector pointed at the fixture's own server, with send and waitFor to drive them.
 */
#include "NetFixture.h"

#include "support/PackageRoot.h"

#include "Net/HttpDataBuffer.h"

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStorage.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

namespace nettest {

NetFixture::NetFixture()
{
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(testsupport::packageRoot());
    files.setSearchPaths({});
    files.setWritablePath(m_writable.path());
    m_engine.runScene(engine::Scene::create());
    HttpDataBuffer::create();
    HttpConnector::setBuiltInEndpoint(m_server.endpoint());
    HttpConnector::setReplyViews(&m_views);
    m_connector = HttpConnector::create();
    // Keeps the connector alive across frames until the release in the destructor.
    m_connector->retain();
    m_connector->setTransferTimeout(std::chrono::seconds(5));
}

NetFixture::~NetFixture()
{
    // The client goes first, while the connector, views and cache it may still reach through a
    // running transfer exist.
    engine::HttpClient::destroyInstance();
    m_connector->release();
    HttpConnector::setReplyViews(nullptr);
    HttpDataBuffer::destroy();
}

void NetFixture::send(int command, const std::string& content, bool asynchronous)
{
    HttpMessage* message =
        m_encoder.encodeHttpRequestBySContent(static_cast<RequestEnum_Command>(command), content, false, asynchronous);
    // Only foreground requests name the screen as their delegate.
    if (!asynchronous) m_connector->setHttpDelegate(&m_screen);
    m_connector->sendHttpPostMessage(message);
}

bool NetFixture::waitFor(const std::function<bool()>& done)
{
    return m_engine.stepFramesUntil(done);
}

} // namespace nettest
