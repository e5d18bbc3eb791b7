/*
 * Writes layout files for tests and reads whole folders of them through the engine's reader.
 * checkLayoutFiles takes its files from layoutFilesUnder and judges each by the errors the reader
 * logs, which it catches by swapping the log sink during the run, and by whether a root came back.
 */
#include "support/LayoutFiles.h"

#include "support/PackageImages.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace testsupport {

namespace {

// A reader's line about a picture file that the package lacks: it names the file that names the
// picture, then the picture in quotes.
bool isMissingImageLine(const std::string& line, const std::vector<MissingImage>& missing)
{
    // The line must start with the naming file, and the quotes keep "a.png" from matching inside
    // "extra.png".
    return std::any_of(missing.begin(), missing.end(), [&line](const MissingImage& entry) {
        return line.rfind(entry.namedBy + ": ", 0) == 0 && line.find("\"" + entry.image + "\"") != std::string::npos;
    });
}

} // namespace

void writeLayoutFile(const std::string& path, const std::string& body)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return;
    // an existing one is overwritten.
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<layout>\n" << body
                                          << "\n</layout>\n";
}

std::vector<std::string> layoutFilesUnder(const std::string& root)
{
    std::vector<std::string> files;
    // A root that is not a folder gives an empty list, where the iterator would throw.
    if (std::filesystem::is_directory(root)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().extension() == ".layout") {
                files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
            }
        }
    }
    // Directory iteration has no set order, so sorting keeps results repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> checkLayoutFiles(const std::string& root)
{
    const std::vector<std::string> files = layoutFilesUnder(root);
    const std::vector<MissingImage> missing = missingPackageImages(root);
    std::vector<std::string> errors;
    const engine::LogSink previous = engine::setLogSink(
        [&errors, &missing](engine::LogPriority priority, const std::string& tag, const std::string& line) {
            if (priority >= engine::LogPriority::Error && tag == "Layout" && !isMissingImageLine(line, missing)) {
                errors.push_back(line);
            }
        });
    std::vector<std::string> faults;
    for (const std::string& file : files) {
        // Errors are gathered per file, so "no root" is added only when this file left no other
        // line: a null root with two kept errors gives two faults, not three.
        errors.clear();
        engine::LayoutReader* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::createDefault());
        const bool read = reader->readNodeGraphFromFile(file) != nullptr;
        reader->release();
        if (!read && errors.empty()) errors.push_back(file + ": no root");
        faults.insert(faults.end(), errors.begin(), errors.end());
    }
    // The sink refers to the locals `errors` and `missing`, so it must be replaced before they go
    // out of scope.
    engine::setLogSink(previous);
    return faults;
}

} // namespace testsupport
