#include "support/PackageImages.h"

#include "support/LayoutFiles.h"

#include "AppShell/PListRes.h"
#include "AppShell/ToolsUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/io/FileUtils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace testsupport {

namespace {

constexpr const char* kImageTable = "Data/Image_Info.plist";

bool endsWithNoCase(const std::string& text, const std::string& end)
{
    if (text.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char wanted, char found) { return std::tolower(static_cast<unsigned char>(found)) == wanted; });
}

bool isImageName(const std::string& value)
{
    return endsWithNoCase(value, ".png") || endsWithNoCase(value, ".jpg") || endsWithNoCase(value, ".jpeg");
}

// Attributes such as `frame` and `normalFrame` name sheet frames, not files.
bool namesASheetFrame(const std::string& attribute)
{
    return endsWithNoCase(attribute, "frame");
}

void collectLayoutPictures(const pugi::xml_node& node, const std::string& file, std::set<MissingImage>& named)
{
    for (const pugi::xml_node& child : node.children("node")) {
        for (const pugi::xml_attribute& attribute : child.attributes()) {
            const std::string value = attribute.value();
            if (!namesASheetFrame(attribute.name()) && isImageName(value)) named.insert({value, file});
        }
        collectLayoutPictures(child, file, named);
    }
}

void collectTablePictures(std::set<MissingImage>& named)
{
    PListRes table(kImageTable);
    table.load();
    if (!table.get()) return;
    for (const std::string& key : table.get()->allKeys()) {
        const char* name = table.getValue(key);
        if (!name || !*name) continue;
        named.insert({ToolsUtil::spriteIdToReadImageName(std::atoi(key.c_str()), name), kImageTable});
    }
}

} // namespace

std::vector<MissingImage> missingPackageImages(const std::string& root)
{
    engine::FileUtils::instance().setResourceRoot(root);
    std::set<MissingImage> named;
    collectTablePictures(named);
    for (const std::string& file : layoutFilesUnder(root)) {
        pugi::xml_document document;
        const std::string path = (std::filesystem::path(root) / file).string();
        if (document.load_file(path.c_str())) collectLayoutPictures(document.child("layout"), file, named);
    }
    std::vector<MissingImage> missing;
    for (const MissingImage& entry : named) {
        if (!std::filesystem::is_regular_file(std::filesystem::path(root) / entry.image)) missing.push_back(entry);
    }
    return missing;
}

} // namespace testsupport
