#include "AppShell/ToolsUtil.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/LineMeter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <ctime>

namespace {

constexpr const char* kDefaultImage = "Texture/Common/HaLei.png";
constexpr int kBackdropTag = 10;
constexpr int kBackdropZOrder = -1;
constexpr std::uint8_t kBackdropAlpha = 128;
constexpr std::int64_t kTenThousand = 10000;
constexpr std::int64_t kHundredMillion = 100000000;
constexpr const char* kWrapFont = "helvetica";
constexpr float kWrapFontSize = 18.0f;

struct Career {
    const char* m_frame;
    const char* m_nameKey;
};

constexpr Career kCareers[] = {
    {"Texture/NEW/frame_part_WZ.png", "Role_Name_WuZun"},     {"Texture/NEW/frame_part_JX.png", "Role_Name_JianXian"},
    {"Texture/NEW/frame_part_YX.png", "Role_Name_YuShen"},    {"Texture/NEW/frame_part_HJ.png", "Role_Name_HanJiang"},
    {"Texture/NEW/frame_part_WZhu.png", "Role_Name_WuZhu"},   {"Texture/NEW/frame_part_TM.png", "Role_Name_TianMing"},
};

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
int parseGuideType(const std::string& field)
{
    int value = -1;
    const char* end = field.data() + field.size();
    const auto result = std::from_chars(field.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? value : -1;
}

const Career* careerOf(int career)
{
    const int count = static_cast<int>(sizeof kCareers / sizeof kCareers[0]);
    return career >= 0 && career < count ? &kCareers[career] : nullptr;
}

DataInfoFile& dataInfo()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

engine::Point shiftedPoint(const engine::Point& place, float distance, int direction)
{
    switch (direction) {
    case 0: return engine::Point(place.x - distance, place.y);
    case 1: return engine::Point(place.x + distance, place.y);
    case 2: return engine::Point(place.x, place.y + distance);
    case 3: return engine::Point(place.x, place.y - distance);
    default: return place;
    }
}

// Bytes of the UTF-8 character that starts with this byte; a stray byte counts alone.
std::size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

void ToolsUtil::setMoveOutAction(engine::Node* node, float delay, float distance, float duration, int direction)
{
    const engine::Point place = node->getPosition();
    node->setPosition(shiftedPoint(place, distance, direction));
    node->runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::MoveTo::create(duration, place)}));
}

void ToolsUtil::setExitOutAction(engine::Node* node, float delay, float distance, float duration, int direction)
{
    const engine::Point target = shiftedPoint(node->getPosition(), distance, direction);
    node->runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::MoveTo::create(duration, target)}));
}

void ToolsUtil::setAppearOutAction(engine::Node* node, float delay)
{
    node->runAction(
        engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(delay), engine::Show::create()}));
}

void ToolsUtil::setScaleAction(engine::Node* node, float delay, bool scale)
{
    setScaleAction(node, delay, scale, true);
}

void ToolsUtil::setScaleAction(engine::Node* node, float delay, bool scale, bool backdrop)
{
    const engine::Size window = engine::Director::instance().getWinSize();
    engine::ColorLayer* shade =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, kBackdropAlpha), window.width, window.height);
    shade->setAnchorCountsForPosition(true);
    shade->setPosition(window.width / 2, window.height / 2);
    if (backdrop) node->addChild(shade, kBackdropZOrder, kBackdropTag);
    if (!scale) return;
    node->setScale(0.5f);
    shade->setScale(3.0f);
    node->runAction(engine::Sequence::create(
        {engine::FadeOut::create(0.0f), engine::DelayTime::create(delay), engine::ScaleTo::create(0.1f, 1.0f)}));
}

engine::Sprite* ToolsUtil::createSpriteFromPng(int spriteId)
{
    dataInfo().loadImageInfoData();
    const char* found = dataInfo().getImageNameAtKey(std::to_string(spriteId));
    std::string name = found ? found : "";
    // Table values may come from a downloaded pack: only plain package names are opened.
    if (!name.empty() && !engine::FileUtils::isSafeRelativeName(name)) {
        engine::log("sprite %d: refused image name %s", spriteId, name.c_str());
        name.clear();
    }
    return createSpriteFromPath(spriteIdToReadImageName(name.empty() ? 0 : spriteId, name));
}

engine::Sprite* ToolsUtil::createSpriteFromPath(const std::string& path)
{
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(path);
    engine::Sprite* sprite = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    return sprite ? sprite : engine::Sprite::create();
}

std::string ToolsUtil::spriteIdToReadImageName(int spriteId, const std::string& imageName)
{
    if (spriteId == 0 || imageName.empty()) return kDefaultImage;
    for (const SpriteFolder& range : kSpriteFolders) {
        if (spriteId >= range.m_first && spriteId <= range.m_last) return range.m_folder + imageName;
    }
    return imageName;
}

bool ToolsUtil::isTouchInNode(const engine::Touch* touch, const engine::Node* node)
{
    if (!touch || !node) return false;
    const engine::Node* parent = node->getParent();
    const engine::Point point = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return node->getBoundingBox().containsPoint(point);
}

engine::Sprite* ToolsUtil::getSiteSpriteByCareerType(int career)
{
    const Career* entry = careerOf(career);
    return entry ? createSpriteFromPath(entry->m_frame) : engine::Sprite::create();
}

std::string ToolsUtil::getCareerNameByCareerType(int career)
{
    const Career* entry = careerOf(career);
    return entry ? dataInfo().copyChineseNameAtKey(entry->m_nameKey) : std::string();
}

std::string ToolsUtil::convertNumberToUnit(std::int64_t count)
{
    if (count < 10 * kTenThousand) return std::to_string(count);
    if (count < kHundredMillion) {
        return std::to_string(count / kTenThousand) + dataInfo().copyChineseNameAtKey("ToolsUtil_Coupion_Name_One");
    }
    return std::to_string(count / kHundredMillion) + dataInfo().copyChineseNameAtKey("ToolsUtil_Coupion_Name_Two");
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

void ToolsUtil::convertStringBySpecialLength(const std::string& text, std::string& out, float width, int maxLines)
{
    // The line's width grows with each character instead of being measured again whole, so a
    // long text that never wraps takes linear time.
    engine::LineMeter line(kWrapFont, kWrapFontSize);
    out.clear();
    int lines = 0;
    std::size_t next = 0;
    while (next < text.size() && lines < maxLines) {
        if (line.width() < width) {
            // A whole character at a time, cut short only where the text itself ends.
            const std::size_t length =
                std::min(utf8Length(static_cast<unsigned char>(text[next])), text.size() - next);
            out.append(text, next, length);
            line.append(text.substr(next, length));
            next += length;
        } else {
            out.push_back('\n');
            line.clear();
            ++lines;
        }
    }
}
