#pragma once

#include <string>
#include <vector>

namespace engine {

// Finds package files and reads them: a relative name is looked up in each search path in order
// (a downloaded pack put first wins), then under the package's resource root; an absolute name is
// used as given. Also names the writable directory. Main thread only.
class FileUtils {
public:
    static FileUtils& instance();

    FileUtils();

    // Search paths, tried in order before the resource root; the same folder may be listed twice.
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    void setSearchPaths(const std::vector<std::string>& paths) { m_searchPaths = paths; }
    // The package's own folder, tried after the search paths. The host or the test chooses it.
    void setResourceRoot(const std::string& path) { m_resourceRoot = withSeparator(path); }
    const std::string& getResourceRoot() const { return m_resourceRoot; }

    // Resolution: the full path of the first regular file found, or "" (the miss is logged).
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file as bytes; false, an empty result and a log line when it cannot be read.
    bool getFileData(const std::string& name, std::vector<char>& bytes) const;

    // The writable directory always ends with a separator; the host or the test sets it.
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return m_writablePath; }
    // Whether a relative name stays inside the writable directory: no absolute name, no empty,
    // "." or ".." segment and no backslash.
    static bool isSafeRelativeName(const std::string& name);

    // The missing-file notice: while on, a file that cannot be found is reported as an error
    // (the notice); while off (as on Android) it is only a debug line.
    void setPopupNotify(bool notify) { m_popupNotify = notify; }
    bool isPopupNotify() const { return m_popupNotify; }

private:
    static std::string withSeparator(const std::string& path);
    std::string findFile(const std::string& name) const;
    void reportMissing(const std::string& name) const;

    std::vector<std::string> m_searchPaths;
    std::string m_resourceRoot;
    std::string m_writablePath;
    bool m_popupNotify = true;
};

} // namespace engine
