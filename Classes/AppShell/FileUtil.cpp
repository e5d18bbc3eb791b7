#include "AppShell/FileUtil.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <fstream>

namespace {

// An identifier file is one short line; anything much longer is not one of ours.
constexpr std::streamsize kMaxIdentifierFile = 256;

std::string readIdentifier(const char* fileName)
{
    const std::string path = engine::FileUtils::instance().fullPathForFilename(fileName);
    if (path.empty()) return std::string();
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(kMaxIdentifierFile) + 1, '\0');
    file.read(&text[0], kMaxIdentifierFile + 1);
    const std::streamsize size = file.gcount();
    if (size > kMaxIdentifierFile) {
        engine::log("identifier file %s is too long", fileName);
        return std::string();
    }
    text.resize(static_cast<std::size_t>(size));
    const std::size_t mark = text.find('=');
    if (mark == std::string::npos) {
        engine::log("identifier file %s holds no value", fileName);
        return std::string();
    }
    return text.substr(mark + 1);
}

} // namespace

void FileUtil::getChannel(std::string& out)
{
    out = readIdentifier("channel.txt");
}

void FileUtil::getPubChannel(std::string& out)
{
    out = readIdentifier("packageId.txt");
}
