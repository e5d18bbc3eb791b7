#pragma once

#include <string>

class HttpDelegate;
class ResponseHeader;

// The login steps the screens share: the senders of the login, pre-login and platform services
// and the device record three of them carry. They only send; the reply or the failure reaches the
// delegate given, always the calling screen. The three "to" operations send nothing: each asks
// the host to show its channel login view; callers pick the one that names their situation
// (first login, failed login, account change). Static, stateless; main thread only.
class LoginUtil {
public:
    LoginUtil() = delete;

    // False on this platform and never changed; sent with the login and the zone selection.
    static constexpr bool isIphone = false;

    // Login service (OpenLogin): the channel login sends a single space as user id and token; the
    // stored-token login sends the stored values.
    static void platformLogin(const char* account, const char* oid, const char* sid, HttpDelegate* delegate);
    static void tokenLogin(const char* account, const char* userId, const char* token, const char* oid,
                           const char* sid, HttpDelegate* delegate);
    static void login(const char* account, const char* userId, const char* token, const char* oid,
                      const char* sid, HttpDelegate* delegate);

    // Pre-login service: the version check.
    static void checkUpdate(HttpDelegate* delegate);

    // Platform service. The binding carries the oid and sid of the last confirmed login.
    static void accountBinding(std::string& account, std::string& newAccount, std::string& newPassword,
                               HttpDelegate* delegate);
    static void accountRegister(std::string account, std::string password, std::string phoneNo,
                                HttpDelegate* delegate);
    static void accountLogin(std::string account, std::string password, HttpDelegate* delegate);
    static void quickLogin(HttpDelegate* delegate);

    // What a reply to a login request (the login service's command) says, once the hub has
    // decoded it: a reply of another service or one that does not read is ignored; SUCCESS and
    // LOGIN_LUCK_DRAW confirm the login; any other result refuses it.
    enum class LoginAnswer { Ignored, Refused, Confirmed };
    static LoginAnswer readLoginReply(const ResponseHeader& header, std::string content);

    // The host's channel login view.
    static void toLoginLayer();
    static void toManualLoginLayer();
    static void toAccountChangeLayer();

    // The device record (LoginPhoneBuf, PlatformPhoneBuf or PreLoginPhoneBuf): each device value
    // that is not null, the version id as decimal text and the package id. A null value stays
    // absent, not empty.
    template <class PhoneBuf>
    static void buildLoginPhoneBuf(char* imei, PhoneBuf* record, char* phoneNo, char* model, char* mac, char* ip,
                                   int version, const char* pub);
    // Frees the device values the host handed over; null ones are skipped.
    static void releasePhoneBufInfo(char* imei, char* phoneNo, char* model, char* mac, char* ip);
};
