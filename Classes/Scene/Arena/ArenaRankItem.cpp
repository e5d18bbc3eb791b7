/*
 * Builds one ranking row from an empty layer and four labels, then fills or blanks those labels on
 * request. init must succeed first, because it fetches the shared arena data and creates the
 * labels that the other methods use without checking. The text comes from the entry at the given
 * index, while the colour comes from how far that index lies from the end of the list.
 */
#include "Scene/Arena/ArenaRankItem.h"

#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"

#include <string>

namespace {

const engine::Size kRowSize(370.0f, 25.0f);
constexpr const char* kFont = "helvetica";
constexpr float kFontSize = 18.0f;

// The colour of the first three positions from the top, then of every other.
engine::Color3B colourOfPosition(int position)
{
    switch (position) {
    case 1: return engine::Color3B(0, 213, 255);
    case 2: return engine::Color3B(255, 64, 255);
    case 3: return engine::Color3B(254, 251, 0);
    default: return engine::Color3B(255, 255, 255);
    }
}

} // namespace

ArenaRankItem* ArenaRankItem::create()
{
    return engine::createAutoreleased<ArenaRankItem>();
}

bool ArenaRankItem::init()
{
    if (!engine::Node::init()) return false;
    arenaData = GameDataManager::shareManager()->getArenaData();
    rowLayer = engine::Layer::create();
    if (!rowLayer) return false;
    rowLayer->setContentSize(kRowSize);
    rowLayer->setAnchorPoint(engine::Point(0.0f, 0.0f));
    rowLayer->setPosition(engine::Point(0.0f, 0.0f));
    const engine::Point line(rowLayer->getPosition().x, rowLayer->getPosition().y + kRowSize.height / 2);
    // Column centres for the 370 wide row come to 57.5, 185, 312.5 and 415, all at height 12.5.
    // The last one lies 45 beyond the layer's right edge.
    const float columns[] = {kRowSize.width / 4 - 35, kRowSize.width * 2 / 4, kRowSize.width * 3 / 4 + 35,
                             kRowSize.width + 45};
    // Same order as the columns: entry i of one array places the label that entry i of the other
    // stores.
    engine::Label** labels[] = {&placeLabel, &nickLabel, &levelLabel, &powerLabel};
    for (int i = 0; i < 4; ++i) {
        engine::Label* label = engine::Label::create("", kFont, kFontSize);
        if (!label) return false;
        label->setPosition(engine::Point(line.x + columns[i], line.y));
        addChild(label);
        *labels[i] = label;
    }
    addChild(rowLayer);
    return true;
}

void ArenaRankItem::updateArenaUserAtIndex(int index)
{
    const ArenaUser* entry = arenaData->getRankUserAtIndex(index);
    if (!entry) return;
    placeLabel->setString(std::to_string(entry->place).c_str());
    nickLabel->setString(entry->nick.c_str());
    levelLabel->setString(std::to_string(entry->level).c_str());
    powerLabel->setString(std::to_string(entry->combatPower).c_str());
    // The list is coloured from its end: with 10 entries, index 9 gives position 1 and the first
    // colour, index 7 gives 3, and index 0 gives 10, which is white.
    const engine::Color3B colour = colourOfPosition(arenaData->getRankUserListSize() - index);
    for (engine::Label* label : {placeLabel, nickLabel, levelLabel, powerLabel}) label->setColor(colour);
}

void ArenaRankItem::clearArenaUser()
{
    for (engine::Label* label : {placeLabel, nickLabel, levelLabel, powerLabel}) label->setString("");
}
