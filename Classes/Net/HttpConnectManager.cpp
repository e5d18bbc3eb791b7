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

// Account, login and session

void HttpConnectManager::sendQuickLoginRequest(HttpDelegate* delegate)
{
    post(m_encoder.encodeQuickLoginRequest(), delegate);
}

void HttpConnectManager::sendAccountLoginRequest(const std::string& account, const std::string& password,
                                                 HttpDelegate* delegate)
{
    post(m_encoder.encodeAccountLoginRequest(account, password), delegate);
}

void HttpConnectManager::sendRegisterRequest(const std::string& account, const std::string& password,
                                             const std::string& phoneNo, HttpDelegate* delegate)
{
    post(m_encoder.encodeRegisterRequest(account, password, phoneNo), delegate);
}

void HttpConnectManager::sendPassChangeRequest(const std::string& account, const std::string& password,
                                               const std::string& newPassword, HttpDelegate* delegate)
{
    post(m_encoder.encodePassChangeRequest(account, password, newPassword), delegate);
}

void HttpConnectManager::sendBindingRequest(const std::string& channelId, const std::string& account,
                                            const std::string& newAccount, const std::string& newPassword,
                                            PlatformPhoneBuf* phoneBuf, HttpDelegate* delegate)
{
    post(m_encoder.encodeBindingRequest(channelId, account, newAccount, newPassword, phoneBuf), delegate);
}

void HttpConnectManager::sendPlatformIsBindRequest(const std::string& account, HttpDelegate* delegate)
{
    post(m_encoder.encodePlatformIsBindRequest(account), delegate);
}

void HttpConnectManager::sendOpenLoginRequest(const std::string& loginAccount, const std::string& userId,
                                              const std::string& token, const std::string& oid,
                                              const std::string& sid, const std::string& channelId, bool isIphone,
                                              LoginPhoneBuf* phoneBuf, HttpDelegate* delegate)
{
    post(m_encoder.encodeOpenLoginRequest(loginAccount, userId, token, oid, sid, channelId, isIphone, phoneBuf),
         delegate);
}

void HttpConnectManager::sendZoneListRequest(const std::string& userId, const std::string& token,
                                             HttpDelegate* delegate)
{
    post(m_encoder.encodeZoneListRequest(userId, token), delegate);
}

void HttpConnectManager::sendZoneSelectRequest(const std::string& userId, const std::string& token, int zoneId,
                                               bool isIphone, HttpDelegate* delegate)
{
    post(m_encoder.encodeZoneSelectRequest(userId, token, zoneId, isIphone), delegate);
}

void HttpConnectManager::sendInviteCodeVerificationRequest(const std::string& userId, const std::string& inviteCode,
                                                           HttpDelegate* delegate)
{
    post(m_encoder.encodeInviteCodeVerificationRequest(userId, inviteCode), delegate);
}

void HttpConnectManager::sendCSLoginRequest(const std::string& userId, const std::string& csAccount,
                                            const std::string& csPassword, HttpDelegate* delegate)
{
    post(m_encoder.encodeCSLoginProtoData(userId, csAccount, csPassword), delegate);
}

void HttpConnectManager::sendCheckUpdateRequest(int versionId, const std::string& channelId, bool isIphone,
                                                PreLoginPhoneBuf* phoneBuf, HttpDelegate* delegate)
{
    post(m_encoder.encodeCheckUpdateRequest(versionId, channelId, isIphone, phoneBuf), delegate);
}

void HttpConnectManager::sendSessionRequest(SessionEnum_SessionRequestType type, const std::string& pub,
                                            const std::string& oid, const std::string& sid, HttpDelegate* delegate)
{
    post(m_encoder.encodeSessionRequest(type, pub, oid, sid), delegate);
}

void HttpConnectManager::sendCareerSelectRequest(int gender, const std::string& nick,
                                                 SelectCareerEnum_SelectCareerTypeBuf career, HttpDelegate* delegate)
{
    post(m_encoder.encodeCareerSelectRequest(gender, nick, career), delegate);
}

void HttpConnectManager::sendLoginLuckRequest(HttpDelegate* delegate)
{
    post(m_encoder.encodeLoginLuckDrawPartnerRequest(), delegate);
}

void HttpConnectManager::sendBattleDebugRequest(const std::string& userId, HttpDelegate* delegate)
{
    post(m_encoder.encodeBattleDebugRequest(userId), delegate);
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
