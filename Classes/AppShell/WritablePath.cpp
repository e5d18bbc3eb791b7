#include "AppShell/WritablePath.h"

namespace {

std::string& storedPath()
{
    static std::string path;
    return path;
}

} // namespace

std::string WritablePath::get()
{
    return storedPath();
}

void WritablePath::set(const std::string& path)
{
    storedPath() = path;
    if (!path.empty() && path.back() != '/') storedPath().push_back('/');
}
