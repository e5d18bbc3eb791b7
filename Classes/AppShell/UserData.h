#pragma once

#include "AppShell/KeyStore.h"

#include <memory>
#include <string>

// The only reader and writer of the local records in "zriq.db" of the writable directory: the
// last account, the two volumes, the client version and each user's guide progress. Every
// operation opens the database, does its work and closes it again; a damaged file is moved aside
// and made anew, and one unchanged since this process last checked or wrote it is not checked
// again. The token and the channel ids are stored sealed under the platform's key and never
// logged; the clear values of the earlier client are read as they stand and sealed at once.
// Main thread only.
class UserData {
public:
    static constexpr const char* kDatabaseName = "zriq.db";
    static constexpr int kClientVersion = 5;

    UserData() = default;
    ~UserData() = default;

    // Account record
    static void saveAccountData(const std::string& account, const std::string& token, const std::string& uin,
                                const std::string& oid, const std::string& sid);
    static void loadAccountData(std::string& account, std::string& token, std::string& uin, std::string& oid,
                                std::string& sid);

    // Volumes
    static void saveSettingState(double sound, double music);
    static void loadSettingState(double& sound, double& music);

    // Client version
    static void loadVersionData(int& version);

    // Guide progress of the current user
    static void saveGuideData(const int (&types)[2], int step);
    static void loadGuideData(int (&types)[2], int& step);

    // The platform's key store; without one, the key lives in a user-only file beside the database.
    static void setKeyStore(std::unique_ptr<KeyStore> store);
};
