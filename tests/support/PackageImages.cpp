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
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace testsupport {

namespace {

constexpr const char* kImageTable = "Data/Image_Info.plist";

bool endsWithNoCase(const std::string& text, const std::string& end)
{
    if (text.size() < end.size()) return false;
    // Only the text's side is lowered, so `end` must be given in lower case: "A.PNG" ends with
    // ".png", but nothing ends with ".PNG".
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

bool isPackageFile(const std::string& root, const std::string& name)
{
    return std::filesystem::is_regular_file(std::filesystem::path(root) / name);
}

// The frame names of a sheet's list ("frames" keys); none when the list does not read.
std::set<std::string> sheetFrames(const std::string& root, const std::string& sheet)
{
    std::set<std::string> frames;
    pugi::xml_document document;
    // An unreadable list gives no frames, so a layout that relies on it has its frames reported.
    if (!document.load_file((std::filesystem::path(root) / sheet).string().c_str())) return frames;
    const pugi::xml_node top = document.child("plist").child("dict");
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) != "frames") continue;
        // In a property list a key and its value are siblings, so the dict after "frames" is its
        // value. Stepping from key to key passes over each frame's own dict.
        for (pugi::xml_node frame = key.next_sibling("dict").child("key"); frame; frame = frame.next_sibling("key")) {
            frames.insert(frame.text().get());
        }
    }
    return frames;
}

// Every frame of every sheet list under the package's Texture folder.
std::set<std::string> packageFrames(const std::string& root)
{
    std::set<std::string> frames;
    const std::filesystem::path textures = std::filesystem::path(root) / "Texture";
    // The directory iterator throws on a folder that does not exist, so a package without one
    // returns early with no frames.
    if (!std::filesystem::is_directory(textures)) return frames;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(textures)) {
        if (entry.path().extension() != ".plist") continue;
        const std::set<std::string> sheet =
            sheetFrames(root, std::filesystem::relative(entry.path(), root).generic_string());
        frames.insert(sheet.begin(), sheet.end());
    }
    return frames;
}

// The double-quoted strings of a line of code.
std::vector<std::string> stringLiterals(const std::string& line)
{
    std::vector<std::string> literals;
    // Quotes are taken in pairs: f("a.png", "b") gives a.png and b. A quote without a partner ends
    // the scan of the line.
    for (std::size_t open = line.find('"'); open != std::string::npos;) {
        const std::size_t close = line.find('"', open + 1);
        if (close == std::string::npos) break;
        literals.push_back(line.substr(open + 1, close - open - 1));
        open = line.find('"', close + 1);
    }
    return literals;
}

// "Texture/..." with a picture's or a sheet list's extension, no format directive in it.
bool isPackageFileName(const std::string& literal)
{
    // Searching backwards from position 0 tests the prefix only. Names with a "%" are left to
    // isNamePattern.
    if (literal.rfind("Texture/", 0) != 0 || literal.find('%') != std::string::npos) return false;
    return isImageName(literal) || endsWithNoCase(literal, ".plist");
}

// A bare "name.png", as sheet frames are named.
bool isFrameName(const std::string& literal)
{
    // The length test comes first, as the subtraction below needs at least four characters.
    // "btn_ok.png" passes; "1.png" and "a-b.png" do not.
    if (literal.size() <= 4 || !std::isalpha(static_cast<unsigned char>(literal[0]))) return false;
    if (literal.compare(literal.size() - 4, 4, ".png") != 0) return false;
    return std::all_of(literal.begin(), literal.end() - 4,
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A layout's picture files in `named`, its frames in `frames`.
void collectLayoutPictures(const pugi::xml_node& node, const std::string& file, std::set<MissingImage>& named,
                           std::set<std::string>& frames)
{
    for (const pugi::xml_node& child : node.children("node")) {
        for (const pugi::xml_attribute& attribute : child.attributes()) {
            const std::string value = attribute.value();
            if (!isImageName(value)) continue;
            if (namesASheetFrame(attribute.name())) {
                frames.insert(value);
            } else {
                // The name is stored with its layout, so a picture used by two layouts is reported
                // for both.
                named.insert({value, file});
            }
        }
        // Nodes nest, so children are searched too; they share the sets, which end up holding the
        // whole layout's names.
        collectLayoutPictures(child, file, named, frames);
    }
}

// The frames a layout names that none of the sheets it loads (any of the package's when it loads
// none) holds; its sheet files go into `named`.
void collectMissingFrames(const std::string& root, const pugi::xml_node& layout, const std::string& file,
                          const std::set<std::string>& frames, const std::set<std::string>& allFrames,
                          std::set<MissingImage>& named, std::vector<MissingImage>& missing)
{
    std::set<std::string> ownFrames;
    bool loadsSheets = false;
    for (const pugi::xml_node& sheet : layout.children("sheet")) {
        const std::string list = sheet.attribute("file").value();
        // The list itself joins the files to look for, so an absent sheet is reported as well as
        // the frames it fails to supply.
        named.insert({list, file});
        const std::set<std::string> listed = sheetFrames(root, list);
        ownFrames.insert(listed.begin(), listed.end());
        loadsSheets = true;
    }
    for (const std::string& frame : frames) {
        // One sheet element is enough to limit the search to the layout's own lists, even if they
        // hold no frames. A frame that exists only in some other sheet is then reported.
        if (!(loadsSheets ? ownFrames : allFrames).count(frame)) missing.push_back({frame, file});
    }
}

void collectTablePictures(std::set<MissingImage>& named)
{
    PListRes table(kImageTable);
    table.load();
    if (!table.get()) return;
    for (const std::string& key : table.get()->allKeys()) {
        const char* name = table.getValue(key);
        // Rows without a name have no picture to look for.
        if (!name || !*name) continue;
        // The row's key is the sprite number as text; the number and the name together give the
        // file name.
        named.insert({ToolsUtil::spriteIdToReadImageName(std::atoi(key.c_str()), name), kImageTable});
    }
}

// A "Texture/..." picture name with a number filled in at run time.
bool isNamePattern(const std::string& literal)
{
    // The prefix and extension rules match those for whole picture names, but a "%" is required
    // here and barred there, so no literal counts as both.
    return literal.rfind("Texture/", 0) == 0 && literal.find('%') != std::string::npos && isImageName(literal);
}

// Calls `visit` with each string literal of the code under `sourceDirs` and its file, relative
// to its source folder's parent; comment lines are skipped.
void forEachCodeLiteral(const std::vector<std::string>& sourceDirs,
                        const std::function<void(const std::string& literal, const std::string& file)>& visit)
{
    for (const std::string& dir : sourceDirs) {
        // For "src/game" the base is "src", and a file is reported as "game/a.cpp". Give the
        // folder without a trailing slash, or its own name drops out of the report.
        const std::filesystem::path base = std::filesystem::path(dir).parent_path();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string file = std::filesystem::relative(entry.path(), base).generic_string();
            std::ifstream source(entry.path());
            std::string line;
            while (std::getline(source, line)) {
                const std::size_t text = line.find_first_not_of(" \t");
                // Only lines that begin with "//" are skipped; a quoted name in a comment after
                // code is still visited.
                if (text == std::string::npos || line.compare(text, 2, "//") == 0) continue;
                for (const std::string& literal : stringLiterals(line)) visit(literal, file);
            }
        }
    }
}

// The pictures the stand-in table paints: each row's file, and for a sheet's frame the picture
// beside its list.
std::set<std::string> standinPainted(const std::string& table)
{
    std::set<std::string> painted;
    std::ifstream rows(table);
    for (std::string line; std::getline(rows, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The path is the first tab-separated column; a row without a tab is taken whole.
        const std::string path = line.substr(0, line.find('\t'));
        const std::size_t colon = path.find(':');
        // A row "Texture/ui/a.plist:ok.png" has its colon after the list's name, so the last dot
        // before it is cut at and "Texture/ui/a.png" results. All the rows of one sheet thus give
        // one picture.
        painted.insert(colon == std::string::npos ? path : path.substr(0, path.rfind('.', colon)) + ".png");
    }
    return painted;
}

} // namespace

std::vector<MissingImage> missingPackageImages(const std::string& root)
{
    // Set before collectTablePictures, which loads the table by a relative path and is not given
    // the root.
    engine::FileUtils::instance().setResourceRoot(root);
    std::set<MissingImage> named;
    std::vector<MissingImage> missing;
    // Gathered once for all the layouts, as it reads each sheet list in the Texture folder.
    const std::set<std::string> allFrames = packageFrames(root);
    collectTablePictures(named);
    for (const std::string& file : layoutFilesUnder(root)) {
        pugi::xml_document document;
        const std::string path = (std::filesystem::path(root) / file).string();
        // A layout that does not parse adds nothing to the report.
        if (!document.load_file(path.c_str())) continue;
        std::set<std::string> frames;
        collectLayoutPictures(document.child("layout"), file, named, frames);
        collectMissingFrames(root, document.child("layout"), file, frames, allFrames, named, missing);
    }
    // Runs after the loop, because the layouts and their sheets are still adding names until then.
    for (const MissingImage& entry : named) {
        if (!isPackageFile(root, entry.image)) missing.push_back(entry);
    }
    // Frames were added layout by layout and files after them, so the two groups are merged into
    // one order.
    std::sort(missing.begin(), missing.end());
    return missing;
}

std::vector<MissingImage> missingCodeImages(const std::string& root, const std::vector<std::string>& sourceDirs)
{
    const std::set<std::string> frames = packageFrames(root);
    std::set<MissingImage> missing;
    forEachCodeLiteral(sourceDirs, [&](const std::string& literal, const std::string& file) {
        // "Texture/a.png" is looked up on disk and "btn_ok.png" among the frames; a literal of
        // neither form, such as "hello", counts as found and is ignored.
        const bool found = isPackageFileName(literal) ? isPackageFile(root, literal)
                           : isFrameName(literal)     ? frames.count(literal) > 0
                                                      : true;
        if (!found) missing.insert({literal, file});
    });
    return {missing.begin(), missing.end()};
}

std::vector<std::string> picturesWithoutStandinRow(const std::string& root, const std::string& table)
{
    const std::set<std::string> painted = standinPainted(table);
    std::vector<std::string> unpainted;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        // Names are compared exactly, so a row must spell the path relative to the root, with
        // forward slashes and the same case.
        if (entry.is_regular_file() && isImageName(name) && !painted.count(name)) unpainted.push_back(name);
    }
    std::sort(unpainted.begin(), unpainted.end());
    return unpainted;
}

std::vector<std::string> namesOfPattern(const NamePattern& pattern)
{
    // For "Texture/n%03d.png" the text between "%" and "d" is "03", so the width is 3 and number 7
    // gives "Texture/n007.png".
    const std::size_t percent = pattern.pattern.find('%');
    const std::size_t directive = pattern.pattern.find('d', percent);
    // Without a directive the pattern is a plain name, returned once whatever its range. The
    // search for "d" above is harmless when "%" is absent, as it then finds nothing.
    if (percent == std::string::npos || directive == std::string::npos) return {pattern.pattern};
    const std::string widthText = pattern.pattern.substr(percent + 1, directive - percent - 1);
    const std::size_t width = widthText.empty() ? 0 : std::size_t(std::atoi(widthText.c_str()));
    std::vector<std::string> names;
    // Both ends of the range count; if `lowest` is above `highest` the list is empty.
    for (int number = pattern.lowest; number <= pattern.highest; ++number) {
        std::string digits = std::to_string(number);
        // The width is a minimum: with width 2, 5 becomes "05" and 100 stays "100".
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        names.push_back(pattern.pattern.substr(0, percent) + digits + pattern.pattern.substr(directive + 1));
    }
    return names;
}

std::vector<MissingImage> missingPatternImages(const std::string& root, const std::string& table,
                                               const std::vector<NamePattern>& patterns)
{
    const std::set<std::string> painted = standinPainted(table);
    std::set<MissingImage> missing;
    for (const NamePattern& pattern : patterns) {
        for (const std::string& name : namesOfPattern(pattern)) {
            // A name must be both in the package and painted by the table; failing either reports
            // it, with its pattern in place of a file.
            if (!isPackageFile(root, name) || !painted.count(name)) missing.insert({name, pattern.pattern});
        }
    }
    return {missing.begin(), missing.end()};
}

std::vector<MissingImage> unlistedCodePatterns(const std::vector<std::string>& sourceDirs,
                                               const std::vector<NamePattern>& patterns)
{
    std::set<std::string> listed;
    for (const NamePattern& pattern : patterns) listed.insert(pattern.pattern);
    std::set<MissingImage> unlisted;
    forEachCodeLiteral(sourceDirs, [&](const std::string& literal, const std::string& file) {
        // Patterns are compared as text, so listing "Texture/n%d.png" does not cover
        // "Texture/n%02d.png" in the code.
        if (isNamePattern(literal) && !listed.count(literal)) unlisted.insert({literal, file});
    });
    return {unlisted.begin(), unlisted.end()};
}

} // namespace testsupport
