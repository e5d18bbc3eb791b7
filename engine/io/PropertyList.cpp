#include "engine/io/PropertyList.h"

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/io/FileUtils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
namespace {

const char* const kTag = "PropertyList";

// One read: remembers the first problem so the whole file can be refused with one log line.
class Reader {
public:
    Ref* value(const pugi::xml_node& node, int depth)
    {
        // Nesting deeper than any real list is refused rather than walked on the stack.
        if (depth > kMaxDepth) return fail("nesting too deep", node);
        const char* kind = node.name();
        if (std::strcmp(kind, "dict") == 0) return dictionary(node, depth);
        if (std::strcmp(kind, "array") == 0) return array(node, depth);
        if (std::strcmp(kind, "string") == 0 || std::strcmp(kind, "date") == 0 || std::strcmp(kind, "data") == 0)
            return String::create(node.text().get());
        if (std::strcmp(kind, "integer") == 0) return integer(node);
        if (std::strcmp(kind, "real") == 0) return real(node);
        if (std::strcmp(kind, "true") == 0) return Bool::create(true);
        if (std::strcmp(kind, "false") == 0) return Bool::create(false);
        return fail("unknown element", node);
    }

    Dictionary* dictionary(const pugi::xml_node& node, int depth) { return entries(node, depth, nullptr); }

    // Where reading a damaged file stops: its bytes, and the byte after the one the XML parser
    // stopped at (-1 when the XML is whole).
    struct Damage {
        std::string_view bytes;
        std::ptrdiff_t brokenAt;
    };

    // The entries of the top dictionary up to its first problem. After broken XML, a value not
    // closed before the parser stopped may have been cut there, so it is left out too.
    Dictionary* leadingEntries(const pugi::xml_node& node, const Damage& damage) { return entries(node, 0, &damage); }

    const std::string& problem() const { return m_problem; }
    std::ptrdiff_t stoppedAt() const { return m_stoppedAt; }

private:
    static constexpr int kMaxDepth = 64;

    // A dictionary's entries. Without `damage` any problem refuses the whole dictionary; with it
    // the entries read before the problem are kept.
    Dictionary* entries(const pugi::xml_node& node, int depth, const Damage* damage)
    {
        Dictionary* result = Dictionary::create();
        std::string key;
        bool haveKey = false;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") == 0) {
                if (haveKey) return stopAt("a key without a value", child, result, damage);
                key = child.text().get();
                haveKey = true;
                continue;
            }
            if (!haveKey) return stopAt("a value without a key", child, result, damage);
            if (damage && damage->brokenAt >= 0 && !closedBefore(child, damage->bytes, damage->brokenAt))
                return stopAt("the damaged end", child, result, damage);
            Ref* item = value(child, depth + 1);
            if (!item) return stopAt(m_problem.c_str(), child, result, damage);
            result->setObject(item, key);
            haveKey = false;
        }
        if (haveKey) return stopAt("a key without a value", node, result, damage);
        return result;
    }

    Array* array(const pugi::xml_node& node, int depth)
    {
        Array* result = Array::create();
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            Ref* item = value(child, depth + 1);
            if (!item) return nullptr;
            result->addObject(item);
        }
        return result;
    }

    Integer* integer(const pugi::xml_node& node)
    {
        const std::string text = trimmed(node.text().get());
        std::int64_t parsed = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
            return fail("an integer that does not fit in 64 bits", node);
        return Integer::create(parsed);
    }

    Double* real(const pugi::xml_node& node)
    {
        const std::string text = trimmed(node.text().get());
        double parsed = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
            return fail("a real that is not a number", node);
        return Double::create(parsed);
    }

    static std::string trimmed(const char* text)
    {
        std::string value(text);
        const std::size_t first = value.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return std::string();
        const std::size_t last = value.find_last_not_of(" \t\r\n");
        value = value.substr(first, last - first + 1);
        // from_chars takes no leading "+".
        if (!value.empty() && value.front() == '+') value.erase(0, 1);
        return value;
    }

    std::nullptr_t fail(const char* what, const pugi::xml_node& node)
    {
        if (m_problem.empty()) m_problem = std::string(what) + " at <" + node.name() + ">";
        return nullptr;
    }

    // Whether the element's end tag (or its own closing "/>") lies wholly before `end`.
    static bool closedBefore(const pugi::xml_node& node, std::string_view bytes, std::ptrdiff_t end)
    {
        const std::ptrdiff_t start = node.offset_debug();
        if (start < 0 || start >= end) return false;
        const std::string_view read = bytes.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        const std::size_t tagEnd = read.find('>');
        if (tagEnd != std::string_view::npos && tagEnd > 0 && read[tagEnd - 1] == '/') return true;
        return read.find("</" + std::string(node.name()) + ">") != std::string_view::npos;
    }

    // Refuses the dictionary, or with `damage` keeps what was read and notes where it stopped.
    Dictionary* stopAt(const std::string& what, const pugi::xml_node& node, Dictionary* result, const Damage* damage)
    {
        if (m_problem.empty()) fail(what.c_str(), node);
        if (!damage) return nullptr;
        m_stoppedAt = node.offset_debug();
        return result;
    }

    std::string m_problem;
    std::ptrdiff_t m_stoppedAt = -1;
};

} // namespace

Dictionary* PropertyList::readDictionary(const std::string& name, Damage damage)
{
    std::vector<char> bytes;
    if (!FileUtils::instance().getFileData(name, bytes)) {
        logTagged(LogPriority::Warn, kTag, "property list %s is missing or unreadable", name.c_str());
        return nullptr;
    }
    return parseDictionary(bytes.data(), bytes.size(), name, damage);
}

Dictionary* PropertyList::parseDictionary(const char* data, std::size_t size, const std::string& source, Damage damage)
{
    pugi::xml_document document;
    // Texts of spaces only are values too.
    const pugi::xml_parse_result parsed = data && size > 0
                                              ? document.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata)
                                              : pugi::xml_parse_result();
    const bool keepBefore = damage == Damage::KeepEntriesBefore;
    if (!parsed && !keepBefore) {
        logTagged(LogPriority::Warn, kTag, "property list %s is not XML: %s at byte %lld", source.c_str(),
                  size > 0 ? parsed.description() : "empty", static_cast<long long>(parsed.offset));
        return nullptr;
    }
    // What the parser read before broken XML is still in the document.
    const pugi::xml_node root =
        document.child("plist").find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    if (!root || std::strcmp(root.name(), "dict") != 0) {
        logTagged(LogPriority::Warn, kTag, "property list %s has no dictionary at its top", source.c_str());
        return nullptr;
    }
    Reader reader;
    if (keepBefore) {
        // The parser names the byte it stopped at, the last one for a file cut short: what ends there is read.
        const std::ptrdiff_t brokenAt =
            parsed ? -1 : std::min(static_cast<std::ptrdiff_t>(size), static_cast<std::ptrdiff_t>(parsed.offset) + 1);
        Dictionary* result = reader.leadingEntries(root, {std::string_view(data, size), brokenAt});
        if (!parsed || !reader.problem().empty()) {
            const long long where = reader.stoppedAt() >= 0 ? reader.stoppedAt() : static_cast<long long>(parsed.offset);
            logTagged(LogPriority::Warn, kTag, "property list %s is damaged at byte %lld (%s); the %zu entries before it are kept",
                      source.c_str(), where, !parsed ? parsed.description() : reader.problem().c_str(),
                      result->count());
        }
        return result;
    }
    Dictionary* result = reader.dictionary(root, 0);
    if (!result) {
        logTagged(LogPriority::Warn, kTag, "property list %s is malformed: %s", source.c_str(), reader.problem().c_str());
    }
    return result;
}

} // namespace engine
