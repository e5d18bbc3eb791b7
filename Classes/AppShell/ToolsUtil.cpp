#include "AppShell/ToolsUtil.h"

#include "engine/base/Clock.h"

#include <charconv>
#include <climits>

namespace {

constexpr const char* kDefaultImage = "Texture/Common/HaLei.png";

struct SpriteFolder {
    int m_first;
    int m_last;
    const char* m_folder;
};

constexpr SpriteFolder kSpriteFolders[] = {
    {10001, 19999, "Texture/Org/"},    {20001, 22999, "Texture/Equ/"},   {23001, 24999, "Texture/Item/"},
    {25001, 25499, "Texture/Drug/"},   {25501, 25999, "Texture/God/"},   {26001, 26999, "Texture/Head/"},
    {27001, 27999, "Texture/Common/"}, {28001, 28999, "Texture/Scene/"},
};

// A signed decimal guide type; -1 (empty) for anything else.
int parseGuideType(const std::string& piece)
{
    int value = -1;
    const char* end = piece.data() + piece.size();
    const auto result = std::from_chars(piece.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? value : -1;
}

} // namespace

std::string ToolsUtil::spriteIdToReadImageName(int spriteId, const std::string& imageName)
{
    if (spriteId == 0 || imageName.empty()) return kDefaultImage;
    for (const SpriteFolder& range : kSpriteFolders) {
        if (spriteId >= range.m_first && spriteId <= range.m_last) return range.m_folder + imageName;
    }
    return imageName;
}

std::string ToolsUtil::intToString(int n)
{
    return std::to_string(n);
}

int ToolsUtil::checkStringToInt(const std::string& text)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        const int digit = c - '0';
        if (value > (INT_MAX - digit) / 10) return -1;
        value = value * 10 + digit;
    }
    return value;
}

void ToolsUtil::splitGuideType(const std::string& text, int (&types)[2])
{
    const size_t mark = text.find('!');
    types[0] = parseGuideType(text.substr(0, mark));
    if (mark == std::string::npos) {
        types[1] = -1;
        return;
    }
    const size_t next = text.find('!', mark + 1);
    types[1] = parseGuideType(text.substr(mark + 1, next == std::string::npos ? std::string::npos : next - mark - 1));
}

std::string ToolsUtil::pickGuideType(const int (&types)[2])
{
    std::string text = std::to_string(types[0]);
    if (types[1] != -1) text += "!" + std::to_string(types[1]);
    return text;
}

std::int64_t ToolsUtil::getCurrentTime()
{
    return engine::Clock::current().secondsSinceEpoch();
}

std::tm* ToolsUtil::getCurrentTimeInfo()
{
    const std::time_t now = static_cast<std::time_t>(getCurrentTime());
    return std::localtime(&now);
}
