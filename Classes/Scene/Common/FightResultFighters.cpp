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
constexpr int kStars = 3;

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
    for (engine::Node* star : std::initializer_list<engine::Node*>{m_Star0, m_Star1, m_Star2, m_StarBG0, m_StarBG1, m_StarBG2}) {
        showNode(star, false);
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
        if (m_ResultImage && m_DefeatTitle) m_ResultImage->setDisplayFrame(m_DefeatTitle);
        if (m_ResultBGImage && m_DefeatBackground) m_ResultBGImage->setDisplayFrame(m_DefeatBackground);
    }
    takeFrameOf(m_ActivePlayerImage, ToolsUtil::createSpriteFromPng(player.headSpriteId));
    takeFrameOf(m_PosivePlayerImage, ToolsUtil::createSpriteFromPng(rival.headSpriteId));
    engine::Node* starRows[kStars][2] = {{m_Star0, m_StarBG0}, {m_Star1, m_StarBG1}, {m_Star2, m_StarBG2}};
    for (int star = 0; star < kStars && star < starLevel; ++star) {
        for (engine::Node* part : starRows[star]) showNode(part, true);
    }
    takeFrameOf(m_ActivePlayerVIPImage, ToolsUtil::createSpriteFromPng(player.vipSpriteId));
    takeFrameOf(m_PosivePlayerVIPImage, vipSpriteOfLevel(rival.vipLevel));
}

engine::Sprite* FightResultFighters::vipSpriteOfLevel(int level)
{
    if (level < 0 || level > kHighestVipLevel) return ToolsUtil::createSpriteFromPath("");
    char path[48];
    std::snprintf(path, sizeof path, "Texture/Common/ZT_VIP_%02d.png", level);
    return ToolsUtil::createSpriteFromPath(path);
}
