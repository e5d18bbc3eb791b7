#pragma once

#include "AppShell/KeyStore.h"

#include <string>

// Seals and opens the secret texts of the local records with the device's key (authenticated
// encryption), as printable text for a text column. Main thread only.
class LocalSecret {
public:
    // The sealed form of the text; empty when sealing is impossible.
    static std::string seal(const KeyStore::Key& key, const std::string& text);
    // The original text; false (and out emptied) when the sealed text is not ours, or is ours but
    // empty, cut or altered (that one logged).
    static bool open(const KeyStore::Key& key, const std::string& sealed, std::string& out);
    // True when the text has the sealed form's mark (whether or not it opens).
    static bool isSealed(const std::string& text);
};
