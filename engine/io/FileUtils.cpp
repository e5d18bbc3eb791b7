#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

const char* const kTag = "FileUtils";

bool isRegularFile(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string currentDirectory()
{
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

FileUtils& FileUtils::instance()
{
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils()
    : m_resourceRoot(withSeparator(currentDirectory()) + "res/")
    , m_writablePath(withSeparator(currentDirectory()))
{
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    const std::string found = findFile(name);
    if (found.empty()) reportMissing(name);
    return found;
}

bool FileUtils::isFileExist(const std::string& name) const
{
    return !findFile(name).empty();
}

bool FileUtils::getFileData(const std::string& name, std::vector<char>& bytes) const
{
    bytes.clear();
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        logTagged(LogPriority::Warn, kTag, "cannot open %s", path.c_str());
        return false;
    }
    char chunk[16384];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + count);
    if (std::ferror(file.get())) {
        logTagged(LogPriority::Warn, kTag, "cannot read %s", path.c_str());
        bytes.clear();
        return false;
    }
    return true;
}

void FileUtils::setWritablePath(const std::string& path)
{
    if (path.empty()) {
        logTagged(LogPriority::Warn, kTag, "an empty writable directory is refused; it stays %s", m_writablePath.c_str());
        return;
    }
    m_writablePath = withSeparator(path);
}

bool FileUtils::isSafeRelativeName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type slash = name.find('/', start);
        const std::string segment = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

std::string FileUtils::withSeparator(const std::string& path)
{
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

std::string FileUtils::findFile(const std::string& name) const
{
    if (name.empty()) return std::string();
    if (name.front() == '/') return isRegularFile(name) ? name : std::string();
    for (const std::string& folder : m_searchPaths) {
        const std::string candidate = withSeparator(folder) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    const std::string packaged = m_resourceRoot + name;
    return isRegularFile(packaged) ? packaged : std::string();
}

void FileUtils::reportMissing(const std::string& name) const
{
    if (m_popupNotify) {
        logTagged(LogPriority::Error, kTag, "file not found: %s", name.c_str());
    } else {
        logTagged(LogPriority::Debug, kTag, "file not found: %s", name.c_str());
    }
}

} // namespace engine
