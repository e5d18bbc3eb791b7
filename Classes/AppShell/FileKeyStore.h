#pragma once

#include "AppShell/KeyStore.h"

#include <string>
#include <vector>

// The desktop key store: the key lives in a file that only the user may read (mode 0600) in the
// given folder, created with a random key on first use; a file that others could read or write
// is refused and replaced by a new key. Each finding is logged once until a key loads again. A
// phone host installs the platform's store instead (UserData::setKeyStore). Main thread only.
class FileKeyStore : public KeyStore {
public:
    static constexpr const char* kFileName = "zriq.key";

    explicit FileKeyStore(std::string folder);

    bool loadKey(Key& key) override;

private:
    bool readKey(Key& key) const;
    bool createKey(Key& key) const;
    // Logs what was found about the file, unless it was said since the last key that loaded.
    static void report(const std::string& finding);
    static std::vector<std::string>& saidSinceLastKey();

    std::string m_path;
};
