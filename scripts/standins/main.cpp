// Writes the package's stand-in pictures from the table of kinds and words:
//   standin_painter TABLE RES_DIR
// Each row is "path<TAB>kind<TAB>WIDTHxHEIGHT<TAB>word[<TAB>RRGGBB[AA]]"; a sheet's frame is
// "Texture/Sheet.plist:frame.png" with "-" for its size, painted into the sheet's picture at the
// place its list gives; a bitmap font's page, kind "font", has each character its ".fnt" lists
// painted at its place. Lines starting with '#' are comments.
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Canvas.h"
#include "StandinPainter.h"
#include "engine/render/FontFace.h"
#include "engine/ui/Utf8.h"

namespace {

// A frame row leaves width and height at 0, since its size comes from the sheet's list.
struct Row {
    std::string path;
    std::string frame;  // empty unless the row is a sheet's frame
    int width = 0;
    int height = 0;
    standins::Standin standin;
};

// Empty fields between tabs are kept, so a row with no word but a colour still has the colour at
// index 4. An empty field after the last tab is dropped, which is why parseRow() checks the count
// before it reads the later columns.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) fields.push_back(field);
    return fields;
}

// RRGGBB, or RRGGBBAA for a colour that lets what lies beneath show (AA 00: a frame's open centre).
bool parseTint(const std::string& text, standins::Rgba& tint)
{
    unsigned value = 0;
    if ((text.size() != 6 && text.size() != 8) || std::sscanf(text.c_str(), "%8x", &value) != 1) return false;
    // Six digits are moved up to make room for an opaque alpha, so both forms unpack alike: FF8000
    // becomes FF8000FF, which is {255, 128, 0, 255}.
    if (text.size() == 6) value = value << 8 | 0xff;
    tint = {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
    return true;
}

// Fills `row` as it goes, so after false it may be half filled and must not be used.
bool parseRow(const std::string& line, Row& row)
{
    const std::vector<std::string> fields = splitTabs(line);
    if (fields.size() < 3) return false;
    row.path = fields[0];
    const std::size_t colon = row.path.find(':');
    // "Texture/Sheet.plist:frame.png" splits into the sheet's path and the frame's name. The size
    // column is read only when there is no colon, so the "-" of a frame row is never parsed.
    if (colon != std::string::npos) {
        row.frame = row.path.substr(colon + 1);
        row.path.resize(colon);
    } else if (std::sscanf(fields[2].c_str(), "%dx%d", &row.width, &row.height) != 2 || row.width <= 0
               || row.height <= 0) {
        return false;
    }
    row.standin.kind = fields[1];
    row.standin.word = fields.size() > 3 ? fields[3] : "";
    // Gives the tint its default first; the optional fifth column then overwrites it. Swapping the
    // two would lose the row's own colour.
    if (!standins::StandinPainter::kindColour(row.standin.kind, row.standin.tint)) return false;
    if (fields.size() > 4 && !parseTint(fields[4], row.standin.tint)) return false;
    // For a frame, the marks are looked for in its own name and not in the sheet's path, so one
    // sheet can hold normal, lit and dark frames.
    const std::string stem = (row.frame.empty() ? row.path : row.frame);
    row.standin.lit = stem.find("_GL") != std::string::npos;
    row.standin.dark = stem.find("_AN") != std::string::npos;
    return true;
}

// The value that follows `<key>name</key>` in a plist dictionary.
pugi::xml_node valueOf(const pugi::xml_node& dict, const char* name)
{
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // The value is simply the next element after its key. A name that isn't found gives an
        // empty node, and pugixml answers lookups on that with more empty nodes and empty text, so
        // callers can chain calls and check just the final parse.
        if (std::string(key.text().get()) == name) return key.next_sibling();
    }
    return {};
}

// Paints a sheet's frames into one picture: its size and texture from the list's metadata, each
// frame at its place.
bool paintSheet(standins::StandinPainter& painter, const std::string& resDir, const std::string& plist,
                const std::vector<const Row*>& frames)
{
    pugi::xml_document document;
    if (!document.load_file((resDir + "/" + plist).c_str())) return false;
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node metadata = valueOf(root, "metadata");
    int width = 0;
    int height = 0;
    // The size is text such as "{512,256}"; a missing key reads as empty text and fails here as
    // well.
    if (std::sscanf(valueOf(metadata, "size").text().get(), "{%d,%d}", &width, &height) != 2) return false;
    standins::Canvas sheet(width, height);
    for (const Row* row : frames) {
        const pugi::xml_node frame = valueOf(valueOf(root, "frames"), row->frame.c_str());
        int x = 0, y = 0, w = 0, h = 0;
        // "{{2,4},{60,40}}" means x 2, y 4, width 60, height 40. The "rotated" value is an element
        // named true or false, so its name is compared; a frame without that key is refused too.
        if (std::sscanf(valueOf(frame, "frame").text().get(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) != 4
            || valueOf(frame, "rotated").name() != std::string("false")) {
            std::fprintf(stderr, "standin_painter: %s has no upright frame %s\n", plist.c_str(), row->frame.c_str());
            return false;
        }
        // Painted on a canvas of the frame's own size, because paint() derives its proportions
        // from the canvas, and then pasted at the frame's place.
        standins::Canvas picture(w, h);
        painter.paint(row->standin, picture);
        sheet.paste(picture, x, y);
    }
    // Keeps the slash: "Texture/Sheet.plist" gives "Texture/". Without a slash, npos + 1 wraps to
    // 0 and the folder is empty.
    const std::string folder = plist.substr(0, plist.find_last_of('/') + 1);
    return sheet.writePng(resDir + "/" + folder + valueOf(metadata, "textureFileName").text().get());
}

// Paints a bitmap font's page: each character the font's list names, in its place and size.
bool paintFontPage(standins::StandinPainter& painter, const std::string& resDir, const Row& row)
{
    const std::string page = row.path;
    // The list sits beside the page under the same stem: "a/b.png" is read with "a/b.fnt".
    std::ifstream list(resDir + "/" + page.substr(0, page.find_last_of('.')) + ".fnt");
    if (!list) return false;
    standins::Canvas canvas(row.width, row.height);
    std::string line;
    while (std::getline(list, line)) {
        int id = 0, x = 0, y = 0, w = 0, h = 0;
        // Lines of other sorts don't match all five numbers and are passed over. A space in the
        // format matches a run of spaces, so padded columns parse as well.
        if (std::sscanf(line.c_str(), "char id=%d x=%d y=%d width=%d height=%d", &id, &x, &y, &w, &h) != 5) continue;
        // A character without a visible area, such as a space may be, has nothing to paint.
        if (w <= 0 || h <= 0) continue;
        // The copy carries over the row's tint and its lit or dark state; the kind and word are
        // replaced for each character.
        standins::Standin glyph = row.standin;
        glyph.kind = "digit";
        glyph.word = engine::encodeUtf8(std::u32string(1, char32_t(id)));
        standins::Canvas picture(w, h);
        painter.paint(glyph, picture);
        canvas.paste(picture, x, y);
    }
    return canvas.writePng(resDir + "/" + page);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: standin_painter TABLE RES_DIR\n");
        return 2;
    }
    std::unique_ptr<engine::FontFace> face = engine::FontFace::openSystemFont();
    // Checked before the painter takes ownership, as the painter uses the face without testing it.
    if (!face) return 1;
    standins::StandinPainter painter(std::move(face));
    const std::string resDir = argv[2];
    std::ifstream table(argv[1]);
    std::vector<Row> rows;
    std::string line;
    // Comments and blank lines are counted too, so the number in the message is the line's place
    // in the table. The whole table is parsed before the first picture is painted, so a bad row
    // stops the run with nothing written.
    for (int number = 1; std::getline(table, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        Row row;
        if (!parseRow(line, row)) {
            std::fprintf(stderr, "standin_painter: line %d is not a stand-in: %s\n", number, line.c_str());
            return 1;
        }
        rows.push_back(row);
    }
    // Holds pointers into `rows`, which must not grow from here on, or they would dangle.
    std::map<std::string, std::vector<const Row*>> sheets;
    int written = 0;
    for (const Row& row : rows) {
        if (!row.frame.empty()) {
            // Set aside until the loop has seen every row, because a sheet is one picture and its
            // frames may be scattered over the table.
            sheets[row.path].push_back(&row);
            continue;
        }
        if (row.standin.kind == "font") {
            if (!paintFontPage(painter, resDir, row)) {
                std::fprintf(stderr, "standin_painter: cannot paint the font page %s\n", row.path.c_str());
                return 1;
            }
            ++written;
            continue;
        }
        standins::Canvas canvas(row.width, row.height);
        painter.paint(row.standin, canvas);
        const std::filesystem::path target = std::filesystem::path(resDir) / row.path;
        // A failure here isn't reported by itself: without the folder, the write below fails and
        // names the picture.
        std::error_code ignored;
        std::filesystem::create_directories(target.parent_path(), ignored);
        if (!canvas.writePng(target.string())) {
            std::fprintf(stderr, "standin_painter: cannot write %s\n", row.path.c_str());
            return 1;
        }
        ++written;
    }
    for (const auto& [plist, frames] : sheets) {
        if (!paintSheet(painter, resDir, plist, frames)) {
            std::fprintf(stderr, "standin_painter: cannot paint the sheet %s\n", plist.c_str());
            return 1;
        }
        // A sheet counts as one picture, however many frames it has.
        ++written;
    }
    std::printf("standin_painter: %d pictures written\n", written);
    return 0;
}
