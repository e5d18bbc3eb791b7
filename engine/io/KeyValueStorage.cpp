#include "engine/io/KeyValueStorage.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <pugixml.hpp>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

const char* const kTag = "KeyValueStorage";
const char* const kRootName = "storage";
const char* const kEntryName = "value";

template <class Number>
Number parseNumber(const std::string& text)
{
    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    std::from_chars(begin, end, value);
    return value;
}

template <class Number>
std::string formatNumber(Number value)
{
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Writes all of `text` to `path` and makes it durable before the caller renames it into place.
bool writeDurably(const std::string& path, const std::string& text)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        ok = count > 0;
        if (ok) written += static_cast<std::size_t>(count);
    }
    ok = ::fsync(descriptor) == 0 && ok;
    ok = ::close(descriptor) == 0 && ok;
    return ok;
}

} // namespace

KeyValueStorage& KeyValueStorage::instance()
{
    static std::unique_ptr<KeyValueStorage> storage;
    const std::string filePath = FileUtils::instance().getWritablePath() + "storage.xml";
    if (!storage || storage->m_filePath != filePath) storage = std::make_unique<KeyValueStorage>(filePath);
    return *storage;
}

KeyValueStorage::KeyValueStorage(const std::string& filePath)
    : m_filePath(filePath)
{
    load();
}

bool KeyValueStorage::getBoolForKey(const std::string& key) const
{
    const std::string* text = find(key);
    return text && *text == "true";
}

int KeyValueStorage::getIntegerForKey(const std::string& key) const
{
    const std::string* text = find(key);
    return text ? parseNumber<int>(*text) : 0;
}

float KeyValueStorage::getFloatForKey(const std::string& key) const
{
    const std::string* text = find(key);
    return text ? parseNumber<float>(*text) : 0.0f;
}

double KeyValueStorage::getDoubleForKey(const std::string& key) const
{
    const std::string* text = find(key);
    return text ? parseNumber<double>(*text) : 0.0;
}

std::string KeyValueStorage::getStringForKey(const std::string& key) const
{
    const std::string* text = find(key);
    return text ? *text : std::string();
}

void KeyValueStorage::setBoolForKey(const std::string& key, bool value)
{
    m_values[key] = value ? "true" : "false";
}

void KeyValueStorage::setIntegerForKey(const std::string& key, int value)
{
    m_values[key] = formatNumber(value);
}

void KeyValueStorage::setFloatForKey(const std::string& key, float value)
{
    m_values[key] = formatNumber(value);
}

void KeyValueStorage::setDoubleForKey(const std::string& key, double value)
{
    m_values[key] = formatNumber(value);
}

void KeyValueStorage::setStringForKey(const std::string& key, const std::string& value)
{
    m_values[key] = value;
}

bool KeyValueStorage::flush()
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootName);
    for (const auto& entry : m_values) {
        pugi::xml_node node = root.append_child(kEntryName);
        node.append_attribute("key").set_value(entry.first.c_str());
        node.text().set(entry.second.c_str());
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);

    const std::string temporary = m_filePath + ".tmp";
    if (!writeDurably(temporary, text.str())) {
        logTagged(LogPriority::Error, kTag, "cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), m_filePath.c_str()) != 0) {
        logTagged(LogPriority::Error, kTag, "cannot replace %s: %s", m_filePath.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void KeyValueStorage::load()
{
    struct stat status {};
    if (::stat(m_filePath.c_str(), &status) != 0) return;
    pugi::xml_document document;
    // Whitespace-only values are values too, and line ends are kept as written (a "\r" stays).
    const pugi::xml_parse_result parsed =
        document.load_file(m_filePath.c_str(), (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata);
    const pugi::xml_node root = document.child(kRootName);
    if (!parsed || !root) {
        logTagged(LogPriority::Error, kTag, "damaged storage file %s (%s); starting empty", m_filePath.c_str(),
                  parsed ? "no storage element" : parsed.description());
        return;
    }
    for (const pugi::xml_node& node : root.children(kEntryName)) {
        const pugi::xml_attribute key = node.attribute("key");
        if (!key) {
            logTagged(LogPriority::Warn, kTag, "an entry without a key in %s is skipped", m_filePath.c_str());
            continue;
        }
        m_values[key.value()] = node.text().get();
    }
}

const std::string* KeyValueStorage::find(const std::string& key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

} // namespace engine
