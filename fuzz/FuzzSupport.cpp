/*
 * Gives fuzz targets their shared surroundings: scratch folders removed at exit, input files,
 * silenced logs and a scene on a hand-stepped clock. Failed set-up and broken invariants end in
 * the same abort. A RunningScene installs its clock before it starts the director, so the first
 * loop already reads stepped time.
 */
#include "FuzzSupport.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <google/protobuf/stubs/logging.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fuzzsupport {

namespace {

// Never destroyed: the exit handler below still reads it.
std::vector<std::string>& madeFolders()
{
    static std::vector<std::string>* folders = new std::vector<std::string>();
    return *folders;
}

void removeMadeFolders()
{
    // Errors are dropped: the process is exiting, and a folder that cannot be removed must not
    // stop the rest.
    std::error_code ignored;
    for (const std::string& folder : madeFolders()) std::filesystem::remove_all(folder, ignored);
}

} // namespace

std::string scratchFolder(const char* target)
{
    struct stat memory {};
    const char* root = ::stat("/dev/shm", &memory) == 0 && S_ISDIR(memory.st_mode) ? "/dev/shm/" : "/tmp/";
    // mkdtemp replaces the six X's in place, so pattern holds the real folder name afterwards.
    std::string pattern = std::string(root) + target + ".XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    require(made != nullptr);
    // Registered once, with the first folder, while the list is still empty.
    if (madeFolders().empty()) std::atexit(removeMadeFolders);
    madeFolders().push_back(pattern);
    return pattern + "/";
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    require(file != nullptr);
    // An empty input skips the write and leaves an empty file.
    require(size == 0 || std::fwrite(data, 1, size, file) == size);
    std::fclose(file);
}

void quietLog()
{
    engine::setLogSink([](engine::LogPriority, const std::string&, const std::string&) {});
    // The protobuf library's own complaints (invalid UTF-8, missing fields) go too.
    google::protobuf::SetLogHandler(nullptr);
}

void require(bool holds)
{
    if (!holds) std::abort();
}

void SteppedClock::stepFrame()
{
    // 33333 microseconds a frame: after 30 steps from zero the count is 999990, and the 31st
    // carries, leaving 33323.
    m_now.microseconds += 1000000 / 30;
    if (m_now.microseconds >= 1000000) {
        m_now.microseconds -= 1000000;
        ++m_now.seconds;
    }
}

RunningScene::RunningScene()
{
    engine::Clock::setCurrent(&m_clock);
    m_scene = engine::Scene::create();
    engine::Director::instance().runWithScene(m_scene);
    engine::Director::instance().mainLoop();
}

void RunningScene::play(engine::Node* node, int frames)
{
    m_scene->addChild(node);
    for (int frame = 0; frame < frames; ++frame) {
        m_clock.stepFrame();
        engine::Director::instance().mainLoop();
    }
    node->removeFromParent();
}

} // namespace fuzzsupport
