// Writes arbitrary bytes as the local records database, then loads and saves every record as the
// game does from start-up on: a damaged file is moved aside and made anew, and what is saved
// after it is what is loaded. The folder is in memory, so the database's syncs cost nothing:
// 160 to 240 inputs a second on a heavily loaded machine (250 without the sanitizer's quarantine).
// Each of the eight operations opens the database, reads its schema (about 1,100 allocations: the
// sanitizer's allocator takes a third of the time) and makes about 40 file-system calls, as SQLite
// looks for a journal before each statement (the kernel takes another third). Only the first
// checks the file's integrity and tries a write; the others find it as the records last left it.

#include "FuzzSupport.h"

#include "AppShell/UserData.h"

#include "engine/io/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string folder = [] {
        fuzzsupport::quietLog();
        const std::string made = fuzzsupport::scratchFolder("records_fuzzer");
        engine::FileUtils::instance().setWritablePath(made);
        return made;
    }();
    fuzzsupport::writeFile(folder + UserData::kDatabaseName, data, size);

    int version = 0;
    UserData::loadVersionData(version);
    std::string account, token, uin, oid, sid;
    UserData::loadAccountData(account, token, uin, oid, sid);
    double sound = 0.0, music = 0.0;
    UserData::loadSettingState(sound, music);
    fuzzsupport::require(sound >= 0.0 && sound <= 1.0 && music >= 0.0 && music <= 1.0);
    int types[2] = {0, 0}, step = 0;
    UserData::loadGuideData(types, step);

    UserData::saveAccountData("account", "token", "10086", "oid", "sid");
    UserData::saveSettingState(0.5, 0.25);
    UserData::loadAccountData(account, token, uin, oid, sid);
    UserData::loadSettingState(sound, music);
    fuzzsupport::require(account == "account" && token == "token" && uin == "10086" && oid == "oid" && sid == "sid");
    fuzzsupport::require(sound == 0.5 && music == 0.25);

    // Each input starts from an empty folder but the device key.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(UserData::kDatabaseName, 0) == 0) std::filesystem::remove(entry.path());
    }
    return 0;
}
