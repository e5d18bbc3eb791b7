#include "Scene/Login/LoginUtil.h"

#include "AppShell/FileUtil.h"
#include "AppShell/HostBridge.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Net/HttpConnectManager.h"

#include "LoginService.pb.h"
#include "PlatformService.pb.h"
#include "PreLoginService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstdlib>

namespace {

const char* orEmpty(const char* text)
{
    return text ? text : "";
}

// What a device record is made of, read in the order the requests need it: the channel id and
// the package id from the package, the version id from the local records, then the five device
// values in one host call. The device values are freed when it goes, after the send. None of
// them is ever logged.
class PhoneInfo {
public:
    PhoneInfo()
    {
        FileUtil::getChannel(m_channelId);
        FileUtil::getPubChannel(m_pub);
        UserData::loadVersionData(m_version);
        gainPhoneInfoByJNI(&m_phoneNo, &m_model, &m_mac, &m_ip, &m_imei);
    }
    ~PhoneInfo() { LoginUtil::releasePhoneBufInfo(m_imei, m_phoneNo, m_model, m_mac, m_ip); }
    PhoneInfo(const PhoneInfo&) = delete;
    PhoneInfo& operator=(const PhoneInfo&) = delete;

    const std::string& channelId() const { return m_channelId; }
    int versionId() const { return m_version; }
    // A new record, which the send operation takes over.
    template <class PhoneBuf>
    PhoneBuf* newRecord() const
    {
        auto* record = new PhoneBuf();
        LoginUtil::buildLoginPhoneBuf(m_imei, record, m_phoneNo, m_model, m_mac, m_ip, m_version, m_pub.c_str());
        return record;
    }

private:
    std::string m_channelId;
    std::string m_pub;
    // The built-in version until the local records say otherwise.
    int m_version = UserData::kClientVersion;
    char* m_phoneNo = nullptr;
    char* m_model = nullptr;
    char* m_mac = nullptr;
    char* m_ip = nullptr;
    char* m_imei = nullptr;
};

} // namespace

void LoginUtil::platformLogin(const char* account, const char* oid, const char* sid, HttpDelegate* delegate)
{
    login(account, " ", " ", oid, sid, delegate);
}

void LoginUtil::tokenLogin(const char* account, const char* userId, const char* token, const char* oid,
                           const char* sid, HttpDelegate* delegate)
{
    login(account, userId, token, oid, sid, delegate);
}

void LoginUtil::login(const char* account, const char* userId, const char* token, const char* oid, const char* sid,
                      HttpDelegate* delegate)
{
    const PhoneInfo phone;
    HttpConnectManager::shareConnectManager()->sendOpenLoginRequest(
        orEmpty(account), orEmpty(userId), orEmpty(token), orEmpty(oid), orEmpty(sid), phone.channelId(), isIphone,
        phone.newRecord<LoginPhoneBuf>(), delegate);
}

void LoginUtil::checkUpdate(HttpDelegate* delegate)
{
    const PhoneInfo phone;
    HttpConnectManager::shareConnectManager()->sendCheckUpdateRequest(phone.versionId(), phone.channelId(), isIphone,
                                                                      phone.newRecord<PreLoginPhoneBuf>(), delegate);
}

void LoginUtil::accountBinding(std::string& account, std::string& newAccount, std::string& newPassword,
                               HttpDelegate* delegate)
{
    const PhoneInfo phone;
    HttpConnectManager::shareConnectManager()->sendBindingRequest(phone.channelId(), account, newAccount, newPassword,
                                                                  phone.newRecord<PlatformPhoneBuf>(), delegate);
}

void LoginUtil::accountRegister(std::string account, std::string password, std::string phoneNo,
                                HttpDelegate* delegate)
{
    HttpConnectManager::shareConnectManager()->sendRegisterRequest(account, password, phoneNo, delegate);
}

void LoginUtil::accountLogin(std::string account, std::string password, HttpDelegate* delegate)
{
    HttpConnectManager::shareConnectManager()->sendAccountLoginRequest(account, password, delegate);
}

void LoginUtil::quickLogin(HttpDelegate* delegate)
{
    HttpConnectManager::shareConnectManager()->sendQuickLoginRequest(delegate);
}

LoginUtil::LoginAnswer LoginUtil::readLoginReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Login, header)) {
        return LoginAnswer::Ignored;
    }
    GameDataManager* data = GameDataManager::shareManager();
    if (!data->decodeLoginProtoData(std::move(content))) return LoginAnswer::Ignored;
    const int result = data->loginInfo->result;
    return result == LoginEnum_LoginResulttType_SUCCESS || result == LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW
               ? LoginAnswer::Confirmed
               : LoginAnswer::Refused;
}

void LoginUtil::toLoginLayer()
{
    showLoginView();
}

void LoginUtil::toManualLoginLayer()
{
    showLoginView();
}

void LoginUtil::toAccountChangeLayer()
{
    showLoginView();
}

template <class PhoneBuf>
void LoginUtil::buildLoginPhoneBuf(char* imei, PhoneBuf* record, char* phoneNo, char* model, char* mac, char* ip,
                                   int version, const char* pub)
{
    if (imei) record->set_imei(imei);
    if (phoneNo) record->set_phoneno(phoneNo);
    if (model) record->set_phonemodel(model);
    if (mac) record->set_mac(mac);
    if (ip) record->set_ip(ip);
    record->set_version(std::to_string(version));
    record->set_pub(orEmpty(pub));
}

template void LoginUtil::buildLoginPhoneBuf(char*, LoginPhoneBuf*, char*, char*, char*, char*, int, const char*);
template void LoginUtil::buildLoginPhoneBuf(char*, PlatformPhoneBuf*, char*, char*, char*, char*, int, const char*);
template void LoginUtil::buildLoginPhoneBuf(char*, PreLoginPhoneBuf*, char*, char*, char*, char*, int, const char*);

void LoginUtil::releasePhoneBufInfo(char* imei, char* phoneNo, char* model, char* mac, char* ip)
{
    for (char* value : {imei, phoneNo, model, mac, ip}) std::free(value);
}
