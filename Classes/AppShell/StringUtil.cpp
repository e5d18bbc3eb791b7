#include "AppShell/StringUtil.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "engine/base/Clock.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>

namespace {

constexpr std::size_t kTimeBufferSize = 64;
constexpr std::int64_t kJustNowSeconds = 300;

std::tm localTime(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm broken {};
    localtime_r(&t, &broken);
    return broken;
}

// Days since 1970-01-01 of a local calendar date, so that year ends count like any other day.
std::int64_t localDayNumber(std::int64_t seconds)
{
    const std::tm broken = localTime(seconds);
    std::int64_t year = broken.tm_year + 1900;
    const std::int64_t month = broken.tm_mon + 1;
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + broken.tm_mday - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string formatLocal(std::int64_t seconds, const char* format)
{
    const std::tm broken = localTime(seconds);
    char buffer[kTimeBufferSize];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &broken);
    return std::string(buffer, length);
}

std::int64_t nowSeconds()
{
    return engine::Clock::current().secondsSinceEpoch();
}

std::string twoDigits(std::int64_t value)
{
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

bool isHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

bool StringUtil::getTimeString(std::int64_t ms, std::string& out)
{
    const std::int64_t seconds = ms / 1000;
    const std::int64_t now = nowSeconds();
    const std::int64_t difference = localDayNumber(now) - localDayNumber(seconds);
    if (now - seconds <= kJustNowSeconds) {
        out = "刚刚";
        return true;
    }
    const char* format = "%m.%d %H:%M";
    if (difference == 0) format = "%H:%M";
    else if (difference == 1) format = "昨天%H:%M";
    else if (difference == 2) format = "前天%H:%M";
    else if (difference >= 180) format = "%y.%m.%d %H:%M";
    out = formatLocal(seconds, format);
    return true;
}

bool StringUtil::getDownTimeString(std::int64_t ms, std::string& out)
{
    return getDownTimeString(ms, out, ":");
}

bool StringUtil::getDownTimeString(std::int64_t ms, std::string& out, const char* separator)
{
    // A countdown that has run out shows zero rather than negative parts.
    const std::int64_t seconds = std::max<std::int64_t>(ms / 1000, 0);
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 - hours * 60;
    out = twoDigits(hours) + separator + twoDigits(minutes) + separator + twoDigits(seconds % 60);
    return true;
}

bool StringUtil::getChatTimeString(std::int64_t ms, std::string& out)
{
    const std::int64_t seconds = ms / 1000;
    const std::int64_t difference = localDayNumber(nowSeconds()) - localDayNumber(seconds);
    if (difference > 30) {
        out = formatLocal(seconds, "(%y/%m/%d %H:%M)");
        return true;
    }
    const char* key = nullptr;
    if (difference == 1) key = "String_Yesterday";
    else if (difference == 2) key = "String_BeforeYesterday";
    else if (difference >= 3 && difference <= 7) key = "String_LastWeek";
    else if (difference >= 8) key = "String_LastMonth";
    out = "(";
    if (key) out += GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    out += formatLocal(seconds, "%H:%M)");
    return true;
}

bool StringUtil::isValidChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '@' || c == '_';
}

bool StringUtil::isPasswordValid(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), isValidChar);
}

bool StringUtil::isEmailValid(const std::string& text)
{
    if (text.size() <= 4 || !isPasswordValid(text)) return false;
    if (std::count(text.begin(), text.end(), '@') != 1) return false;
    const std::size_t at = text.find('@');
    const auto dots = std::count(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), '.');
    if (dots < 1 || dots > 3) return false;
    if (text.back() == '.') return false;
    return text.find("@.") == std::string::npos && text.find(".@") == std::string::npos;
}

int StringUtil::hex2int(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

void StringUtil::hex2str(const std::string& hex, std::string& out)
{
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(hex2int(hex[i]) * 16 + hex2int(hex[i + 1])));
    }
}

std::unique_ptr<char[]> StringUtil::ascii2hex(const unsigned char* bytes, std::size_t n)
{
    if (!bytes) return nullptr;
    static const char kDigits[] = "0123456789ABCDEF";
    std::unique_ptr<char[]> text(new char[5 * n + 1]());
    for (std::size_t i = 0; i < n; ++i) {
        char* entry = text.get() + 5 * i;
        entry[0] = '0';
        entry[1] = 'x';
        entry[2] = kDigits[bytes[i] >> 4];
        entry[3] = kDigits[bytes[i] & 0x0F];
        entry[4] = ' ';
    }
    return text;
}

void StringUtil::hex2bin(const char* hex, unsigned char* buffer, std::size_t capacity, std::size_t& length)
{
    if (!hex) return;
    const std::size_t size = std::strlen(hex);
    if (size == 0) {
        length = 0;
        return;
    }
    const std::size_t digits = static_cast<std::size_t>(std::count_if(hex, hex + size, isHexDigit));
    const std::size_t needed = (digits + 1) / 2;
    if (capacity < needed || !buffer) {
        length = needed;
        return;
    }
    std::size_t written = 0;
    bool highHalf = true;
    for (std::size_t i = 0; i < size; ++i) {
        if (!isHexDigit(hex[i])) continue;
        const unsigned char value = static_cast<unsigned char>(hex2int(hex[i]));
        if (highHalf) {
            buffer[written] = static_cast<unsigned char>(value << 4);
        } else {
            buffer[written] = static_cast<unsigned char>(buffer[written] | value);
            ++written;
        }
        highHalf = !highHalf;
    }
    length = written;
}
