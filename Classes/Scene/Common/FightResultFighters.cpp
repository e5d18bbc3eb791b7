/*
 * Fills the part of a fight result that shows both fighters, from the player record and the rival
 * handed in. prepare has to run before show: it fetches the defeat frames and hides the stars,
 * while show only ever turns stars on. Widgets the layout did not bind are skipped, so a result
 * may lay out fewer of them.
 */
#include "Scene/Common/FightResultFighters.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

#include <cstdio>
#include <initializer_list>

namespace {

constexpr int kHighestVipLevel = 10;

// An empty sprite empties the picture.
void takeFrameOf(engine::Sprite* target, engine::Sprite* made)
{
    if (target && made) target->setDisplayFrame(made->displayFrame());
}

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

void showNode(engine::Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}

} // namespace

void FightResultFighters::prepare()
{
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    m_DefeatTitle = frames.spriteFrameByName(kDefeatTitleFrame);
    m_DefeatBackground = frames.spriteFrameByName(kDefeatBackgroundFrame);
    for (std::size_t star = 0; star < kStars; ++star) {
        showNode(m_Star[star], false);
        showNode(m_StarBG[star], false);
    }
}

void FightResultFighters::show(const Rival& rival, int starLevel, bool lost)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    setText(m_ActivePlayerName, player.name);
    setText(m_PosivePlayerName, rival.nick);
    setText(m_ActivePlayerLevel, "LV." + std::to_string(player.level));
    setText(m_PosivePlayerLevel, "LV." + std::to_string(rival.level));
    if (lost) {
        // The layout's own pictures stay when the fight was not lost, or when the cache had no
        // defeat frame.
        if (m_ResultImage && m_DefeatTitle) m_ResultImage->setDisplayFrame(m_DefeatTitle);
        if (m_ResultBGImage && m_DefeatBackground) m_ResultBGImage->setDisplayFrame(m_DefeatBackground);
    }
    takeFrameOf(m_ActivePlayerImage, ToolsUtil::createSpriteFromPng(player.headSpriteId));
    takeFrameOf(m_PosivePlayerImage, ToolsUtil::createSpriteFromPng(rival.headSpriteId));
    // The cast keeps the comparison signed: a level of -1 shows no star, where an unsigned
    // comparison would show three. Level 2 shows stars 0 and 1.
    for (std::size_t star = 0; star < kStars && static_cast<int>(star) < starLevel; ++star) {
        showNode(m_Star[star], true);
        showNode(m_StarBG[star], true);
    }
    takeFrameOf(m_ActivePlayerVIPImage, ToolsUtil::createSpriteFromPng(player.vipSpriteId));
    // The rival comes with a bare VIP level, so his picture is found by path, while the player
    // record already holds a sprite id.
    takeFrameOf(m_PosivePlayerVIPImage, vipSpriteOfLevel(rival.vipLevel));
}

engine::Sprite* FightResultFighters::vipSpriteOfLevel(int level)
{
    // The check also keeps the number at two digits, so the path fits its buffer. Level 7 gives
    // ZT_VIP_07.png and level 10 gives ZT_VIP_10.png.
    if (level < 0 || level > kHighestVipLevel) return ToolsUtil::createSpriteFromPath("");
    char path[48];
    std::snprintf(path, sizeof path, "Texture/Common/ZT_VIP_%02d.png", level);
    return ToolsUtil::createSpriteFromPath(path);
}
