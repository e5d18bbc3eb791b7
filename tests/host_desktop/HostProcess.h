#pragma once

#include "support/TempDir.h"

#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace hosttest {

// What a run of the desktop host printed, line by line, and how it ended.
struct HostRun {
    int exitCode = -1;
    std::vector<std::string> lines;

    bool has(const std::string& line) const;
    // Whether the lines appear in this order (other lines may come between them).
    bool inOrder(const std::vector<std::string>& expected) const;
    std::string joined() const;
};

// Runs the desktop host in a folder of its own (the package linked in as res/), with standard
// error merged into standard output; `environment` is put before the command.
HostRun runHost(const testsupport::TempDir& folder, const std::string& arguments, const std::string& environment = "");

// Whether the file begins with the eight bytes of every PNG file.
bool isPng(const std::string& path);

// Reads a screenshot the host wrote; false when it cannot be read as a picture.
bool readShot(const std::string& path, engine::Image& shot);

} // namespace hosttest
