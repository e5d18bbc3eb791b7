#include "Net/HttpConnectManager.h"

#include "Net/HttpConnector.h"
#include "Net/HttpMessage.h"

#include "engine/base/Log.h"

namespace {

HttpConnectManager* s_manager = nullptr;

} // namespace

HttpConnectManager* HttpConnectManager::shareConnectManager()
{
    if (!s_manager) s_manager = new HttpConnectManager();
    return s_manager;
}

bool HttpConnectManager::checkCommandForHeader(RequestEnum_Command expected, ResponseHeader header)
{
    engine::log("header.command=%d, reqestComd = %d", static_cast<int>(header.command()), static_cast<int>(expected));
    // A header that lost its command would otherwise read as the schema's first command.
    return header.has_command() && header.command() == expected;
}

// Dungeons, formation, arena, boss, tower, duel and ranks

void HttpConnectManager::sendArenaFightRequest(const std::string& rivalId, HttpDelegate* delegate, bool needUserInfo)
{
    post(m_encoder.encodeArenaFightRequest(rivalId, needUserInfo), delegate);
}

HttpConnectManager::HttpConnectManager() : m_connector(HttpConnector::create())
{
    m_connector->retain();
}

void HttpConnectManager::post(HttpMessage* message, HttpDelegate* delegate)
{
    m_connector->setHttpDelegate(delegate);
    m_connector->sendHttpPostMessage(message);
}
