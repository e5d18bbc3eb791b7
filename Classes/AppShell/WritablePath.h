#pragma once

#include <string>

// The folder where the game keeps its own files (the local database, saved files, the local key).
// The host start-up sets it once; readers take it with get(). The path ends with a separator.
// Main thread only.
class WritablePath {
public:
    static std::string get();
    static void set(const std::string& path);
};
