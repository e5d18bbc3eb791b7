/*
 * Builds one ranking row in code and restyles it for each entry it shows. init creates the strip,
 * icon and labels once, with placeholder texts; showEntry then replaces the texts and passes the
 * position to changeCellColor. The rank is only printed, while the position alone decides colour
 * and strip.
 */
#include "Scene/ChargeActivity/ActivityRankCell.h"

#include "AppShell/ToolsUtil.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

const engine::Size kRowSize(378, 22);
const engine::Color4B kStripColour(29, 90, 138, 255);
constexpr const char* kCurrencyIcon = "Texture/NEW/icon_YuanBao.png";
constexpr float kIconScale = 0.75f;
constexpr float kIconGap = 5.0f;
constexpr const char* kFont = "helvetica";
constexpr float kFontSize = 18.0f;
const engine::Point kRankPlace(10, 0);
const engine::Point kNamePlace(110, 0);
const engine::Point kAmountPlace(280, 0);

// The row holds the label as its child, so the returned pointer is borrowed. A null return makes
// init fail, which is why later fills use the labels unchecked.
engine::Label* addLabel(engine::Node* row, const char* text, const engine::Point& place)
{
    engine::Label* label = engine::Label::create(text, kFont, kFontSize);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(place);
    row->addChild(label);
    return label;
}

} // namespace

bool ActivityRankCell::init()
{
    if (!engine::Node::init()) return false;
    setContentSize(kRowSize);
    m_Strip = engine::ColorLayer::create(kStripColour, kRowSize.width, kRowSize.height);
    if (!m_Strip) return false;
    m_Strip->setAnchorPoint(engine::Point(0, 0));
    m_Strip->setPosition(engine::Point(0, 0));
    addChild(m_Strip);
    m_Icon = ToolsUtil::createSpriteFromPath(kCurrencyIcon);
    if (!m_Icon) return false;
    m_Icon->setAnchorPoint(engine::Point(1, 0));
    m_Icon->setScale(kIconScale);
    addChild(m_Icon);
    m_RankLabel = addLabel(this, "1", kRankPlace);
    m_NameLabel = addLabel(this, "Name", kNamePlace);
    m_AmountLabel = addLabel(this, "999", kAmountPlace);
    if (!m_RankLabel || !m_NameLabel || !m_AmountLabel) return false;
    // Anchored at its right edge, the icon ends at x = 280 - 5 = 275, just left of the amount,
    // whatever its width.
    m_Icon->setPosition(engine::Point(kAmountPlace.x - kIconGap, kAmountPlace.y));
    return true;
}

void ActivityRankCell::showEntry(int rank, const std::string& nick, const std::string& amount, int position)
{
    m_RankLabel->setString(std::to_string(rank).c_str());
    m_NameLabel->setString(nick.c_str());
    m_AmountLabel->setString(amount.c_str());
    changeCellColor(position);
}

void ActivityRankCell::changeCellColor(int position)
{
    static const engine::Color3B kPlaceColours[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    // Positions 0 to 2 index the array; the range test sends 3 and above, or a negative position,
    // to white.
    const engine::Color3B colour = position >= 0 && position < 3 ? kPlaceColours[position] : engine::Color3B(255, 255, 255);
    for (engine::Label* label : {m_RankLabel, m_NameLabel, m_AmountLabel}) label->setColor(colour);
    // Position 1 shows the strip and 2 hides it; -1 % 2 is -1, so a negative position shows none.
    m_Strip->setVisible(position % 2 == 1);
}
