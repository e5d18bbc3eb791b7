/*
 * Keeps one frame's drawn boxes in memory and carries them through a text file. record() adds a
 * box with its node path and whether anything on the way up to the root is running an action.
 * write() and read() are mirror images: the order of the fields, the tab separators and the
 * escaping must change in both together. Coordinates go out at the stream's default six
 * significant digits, so 1234.567 reads back as 1234.57.
 */
#include "engine/render/DrawnBoxes.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace engine {
namespace {

// Indexed by the value of Kind, so the order must follow the enum.
const char* const kKindNames[] = {"label", "picture", "colour"};

// The class name of a node, without the engine's namespace.
std::string kindOf(const Node& node)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. Should it
    // fail, the raw type name stands in.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(node).name();
    const std::string engineScope = "engine::";
    if (name.compare(0, engineScope.size(), engineScope) == 0) name.erase(0, engineScope.size());
    return name;
}

// Backslashes are doubled as well, so that a typed backslash followed by "n" does not read back as
// a line break.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

std::string unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A backslash that ends the text has nothing to pair with and is kept as it is.
        if (text[at] != '\\' || at + 1 == text.size()) {
            out += text[at];
            continue;
        }
        const char next = text[++at];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

void writeRect(std::ostream& out, const Rect& rect)
{
    out << rect.origin.x << '\t' << rect.origin.y << '\t' << rect.size.width << '\t' << rect.size.height << '\t';
}

bool readRect(std::istream& in, Rect& rect)
{
    return bool(in >> rect.origin.x >> rect.origin.y >> rect.size.width >> rect.size.height);
}

} // namespace

void DrawnBoxes::record(Kind kind, const Node& node, std::string text, const Rect& box, const Rect& shown,
                        std::uint8_t opacity)
{
    bool moving = false;
    for (const Node* at = &node; at && !moving; at = at->getParent()) moving = at->getNumberOfRunningActions() > 0;
    m_boxes.push_back(Box{kind, std::move(text), pathOf(node), box, shown, opacity, moving});
}

bool DrawnBoxes::write(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const Box& box : m_boxes) {
        out << kKindNames[int(box.kind)] << '\t';
        writeRect(out, box.box);
        writeRect(out, box.shown);
        out << int(box.opacity) << '\t' << int(box.moving) << '\t' << escaped(box.node) << '\t' << escaped(box.text) << '\n';
    }
    // Flushing first brings out errors still hidden in the buffer, so the test below sees them.
    out.flush();
    if (!out) {
        log("DrawnBoxes: \"%s\" cannot be written", path.c_str());
        return false;
    }
    return true;
}

std::vector<DrawnBoxes::Box> DrawnBoxes::read(const std::string& path)
{
    std::vector<Box> boxes;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("DrawnBoxes: \"%s\" cannot be read", path.c_str());
        return boxes;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        Box box;
        int opacity = 0;
        int moving = 0;
        std::getline(fields, kind, '\t');
        // A line without all ten numbers is skipped. Opacity is read as an int, since a
        // std::uint8_t would take in a single character.
        if (!readRect(fields, box.box) || !readRect(fields, box.shown) || !(fields >> opacity >> moving)) continue;
        box.opacity = std::uint8_t(opacity);
        box.moving = moving != 0;
        // Drops the tab left after the last number; otherwise the node would read as empty and its
        // path would land in the text.
        fields.ignore(1);
        std::string node;
        std::getline(fields, node, '\t');
        std::getline(fields, box.text);
        box.node = unescaped(node);
        box.text = unescaped(box.text);
        box.kind = kind == kKindNames[0] ? Kind::Label : kind == kKindNames[1] ? Kind::Picture : Kind::Colour;
        boxes.push_back(std::move(box));
    }
    return boxes;
}

std::string DrawnBoxes::pathOf(const Node& node)
{
    std::string path = kindOf(node);
    if (node.getTag() != Node::kNoTag) path += "#" + std::to_string(node.getTag());
    return node.getParent() ? pathOf(*node.getParent()) + "/" + path : path;
}

} // namespace engine
