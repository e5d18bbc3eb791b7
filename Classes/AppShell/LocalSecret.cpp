#include "AppShell/LocalSecret.h"

#include "engine/base/Log.h"

#include <sodium.h>

#include <vector>

namespace {

// Marks the format of a sealed value: nonce and box, in base64.
constexpr const char* kPrefix = "zs1:";
constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL;

// A value of our format that does not open (cut, altered, or sealed under another key).
bool damaged()
{
    engine::log("LocalSecret: a sealed value does not open and reads as empty");
    return false;
}

} // namespace

std::string LocalSecret::seal(const KeyStore::Key& key, const std::string& text)
{
    if (sodium_init() < 0) return std::string();
    std::vector<unsigned char> packed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size());
    unsigned char* nonce = packed.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(text.data()),
                          text.size(), nonce, key.data());
    std::string encoded(sodium_base64_encoded_len(packed.size(), kBase64Variant), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), packed.data(), packed.size(), kBase64Variant);
    encoded.resize(encoded.size() - 1);
    return kPrefix + encoded;
}

bool LocalSecret::open(const KeyStore::Key& key, const std::string& sealed, std::string& out)
{
    out.clear();
    if (sodium_init() < 0 || !isSealed(sealed)) return false;
    const std::string encoded = sealed.substr(std::char_traits<char>::length(kPrefix));
    std::vector<unsigned char> packed(encoded.size());
    size_t length = 0;
    if (encoded.empty() ||
        sodium_base642bin(packed.data(), packed.size(), encoded.data(), encoded.size(), nullptr, &length, nullptr,
                          kBase64Variant) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return damaged();
    }
    const unsigned char* nonce = packed.data();
    const size_t boxLength = length - crypto_secretbox_NONCEBYTES;
    std::string plain(boxLength - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   boxLength, nonce, key.data()) != 0) {
        return damaged();
    }
    out = std::move(plain);
    return true;
}

bool LocalSecret::isSealed(const std::string& text)
{
    return text.rfind(kPrefix, 0) == 0;
}
