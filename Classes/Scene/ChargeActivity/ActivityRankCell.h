#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class ColorLayer;
class Label;
class Sprite;
} // namespace engine

// One 378 x 22 row of a recharge or consume ranking, built in code: the strip behind every second
// row, the currency icon before the amount, and the rank, name and amount labels. The look is set
// on every fill, so a recycled row takes its new position's. A child of a ranking table's cell.
// Main thread only.
class ActivityRankCell : public engine::Node {
public:
    bool init() override;

    // The entry's texts, then the look of the position.
    void showEntry(int rank, const std::string& nick, const std::string& amount, int position);
    // Red, yellow and green labels for positions 0, 1 and 2, white below; the strip only behind
    // odd positions.
    void changeCellColor(int position);

    engine::ColorLayer* getStrip() const { return m_Strip; }
    engine::Sprite* getIcon() const { return m_Icon; }
    engine::Label* getRankLabel() const { return m_RankLabel; }
    engine::Label* getNameLabel() const { return m_NameLabel; }
    engine::Label* getAmountLabel() const { return m_AmountLabel; }

protected:
    ActivityRankCell() = default;

private:
    // Children of the row.
    engine::ColorLayer* m_Strip = nullptr;
    engine::Sprite* m_Icon = nullptr;
    engine::Label* m_RankLabel = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_AmountLabel = nullptr;
};
