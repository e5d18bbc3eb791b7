#pragma once

#include <array>
#include <cstddef>

// Where the platform keeps the device's key for local secrets (the stored session token and
// channel ids). The host installs its own store; the desktop default is FileKeyStore.
// Main thread only.
class KeyStore {
public:
    static constexpr std::size_t kKeySize = 32;
    using Key = std::array<unsigned char, kKeySize>;

    virtual ~KeyStore() = default;

    // Fills key with the device's key, creating it on first use; false when no key can be had.
    virtual bool loadKey(Key& key) = 0;
};
