/*
 * Stores captions from named layout properties by career number and joins those of an item's six
 * slots into one text.
 */
#include "Scene/HeroPartner/CareerCaptions.h"

#include <cstring>
#include <iterator>

namespace {

struct CaptionProperty {
    const char* name;
    int career;
};

constexpr CaptionProperty kProperties[] = {
    {"wuzunName", 0}, {"jianxianName", 1}, {"yushengName", 2}, {"hanjiangName", 3}, {"tianmingName", 5},
};

} // namespace

bool CareerCaptions::assign(const char* name, const engine::LayoutPropertyValue& value)
{
    for (const CaptionProperty& property : kProperties) {
        if (std::strcmp(property.name, name) != 0) continue;
        m_Captions[static_cast<std::size_t>(property.career)] = value.stringValue();
        return true;
    }
    return false;
}

std::string CareerCaptions::describe(const std::array<int, 6>& careers) const
{
    std::string text;
    for (const int career : careers) {
        if (career < 0 || career >= static_cast<int>(m_Captions.size())) continue;
        // With "A" for career 0 and "B" for 5, slots {0, -1, 4, 5, -1, -1} give " A", " " and "
        // B", so " A  B".
        text += " " + m_Captions[static_cast<std::size_t>(career)];
    }
    return text;
}
