/*
 * Starts the desktop host through a shell in a test's own folder and turns its output into lines
 * that tests can search. A run blocks until the host closes its output and ends, so its
 * screenshots can be read back afterwards from the same folder.
 */
#include "HostProcess.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace hosttest {

bool HostRun::has(const std::string& line) const
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HostRun::inOrder(const std::vector<std::string>& expected) const
{
    // The search resumes just past each match, so expecting A twice needs two printed A lines; an
    // empty list passes.
    auto at = lines.begin();
    for (const std::string& line : expected) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end()) return false;
        ++at;
    }
    return true;
}

std::string HostRun::joined() const
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

HostRun runHost(const testsupport::TempDir& folder, const std::string& arguments, const std::string& environment)
{
    // Throws if res already exists, so each run needs a fresh folder.
    std::filesystem::create_directory_symlink(HOST_PACKAGE_DIR, folder.file("res"));
    std::string preload = HOST_PRELOAD;
    std::ostringstream command;
    command << "cd '" << folder.path() << "' && ";
    if (!preload.empty()) command << "LD_PRELOAD='" << preload << "' ";
    command << environment << " ";
    // Leak reports are off because they would change the exit code the tests check; segmentation
    // faults are left to the program's own handling.
    command << "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0 '" << HOST_LAUNCHER << "' "
            << arguments << " 2>&1";
    HostRun run;
    FILE* output = popen(command.str().c_str(), "r");
    if (!output) return run;
    std::string line;
    // An int keeps EOF distinct from the byte 0xFF.
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        run.lines.push_back(line);
        line.clear();
    }
    const int status = pclose(output);
    // A host killed by a signal has no exit status and yields -1, as does a failed popen.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool isPng(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char signature[8] = {};
    const bool read = std::fread(signature, 1, sizeof signature, file) == sizeof signature;
    std::fclose(file);
    const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return read && std::equal(signature, signature + 8, png);
}

bool readShot(const std::string& path, engine::Image& shot)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return shot.initWithBytes(bytes.data(), bytes.size(), path);
}

} // namespace hosttest
