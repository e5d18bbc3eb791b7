#pragma once

#include <string>

namespace testsupport {

// A fresh directory under the system's temporary folder, removed with everything in it when the
// object goes. path() ends with a separator, as the engine's writable directory does.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // The full path of a file inside the directory.
    std::string file(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

} // namespace testsupport
