#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Writes a layout file (creating its folders): `body` is what goes inside <layout>.
void writeLayoutFile(const std::string& path, const std::string& body);

// The layout files under `root`, as paths relative to it, sorted.
std::vector<std::string> layoutFilesUnder(const std::string& root);

// Reads every layout file under `root` with the default node loaders and gives one line per
// file that does not read cleanly: no root, or an error line of the reader. The package carries
// no game art yet, so a picture file it lacks is no fault here: missingPackageImages lists it.
// Needs a director (an EngineHarness); leaves the resource root pointing at `root`.
std::vector<std::string> checkLayoutFiles(const std::string& root);

} // namespace testsupport
