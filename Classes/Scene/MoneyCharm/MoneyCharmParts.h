#pragma once

#include <string>

class MoneyCharmData;

namespace engine {
class Label;
class LayoutPropertyValue;
class Node;
class Sprite;
} // namespace engine

// What the money-tree screen and the money-tree box show alike: the tree's labels, the shake
// played over the tree and the shake's toast text. Main thread only.

// The layout's two texts around the coupons a shake yields.
struct MoneyCharmTexts {
    std::string mayGet;
    std::string coupon;
    // Takes "May_Get" and "Coupon"; any other property is refused.
    bool take(const char* propertyName, const engine::LayoutPropertyValue& value);
};

// The labels of a money tree, any of which a layout may leave out.
struct MoneyCharmLabels {
    engine::Label* tips = nullptr;
    engine::Label* shakes = nullptr;
    engine::Label* cost = nullptr;
    engine::Label* purse = nullptr;
    engine::Label* coupons = nullptr;
};

// The coupons of a shake between the two texts, the shakes used and allowed, the next cost and the
// player's god coins and coupons in units.
void showMoneyCharm(const MoneyCharmData& data, const MoneyCharmTexts& texts, const MoneyCharmLabels& labels);

// The shake animation tagged kShakeTag over the tree in the effect layer, the tree hidden, any
// earlier shake removed first; its host ends it with endMoneyCharmShake after kShakeSeconds.
constexpr int kShakeTag = 10;
constexpr float kShakeSeconds = 1.0f;
void playMoneyCharmShake(engine::Node* effectLayer, engine::Sprite* tree);
void endMoneyCharmShake(engine::Node* effectLayer, engine::Sprite* tree);

// "What the shake cost, what it brought" from the text table's two words.
std::string moneyCharmResultText(int cost, int coupon);
