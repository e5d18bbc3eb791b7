/*
 * Writes the player record into the hub's summary widgets. init() looks the record up once and
 * keeps a plain pointer to it; setSelfInfo() reads through that pointer, hands the portrait to
 * showHead() and both bars to setProgressSlider(). Widgets that were not bound are skipped one by
 * one.
 */
#include "Scene/MainScene/MainRoleInfo.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

#include <cstdint>
#include <string>

MainRoleInfo* MainRoleInfo::create()
{
    return engine::createAutoreleased<MainRoleInfo>();
}

// False when there is no player record. setSelfInfo() reads the record without checking it, so it
// may be called only after this has returned true.
bool MainRoleInfo::init()
{
    m_Player = GameDataManager::shareManager()->getPlayerInfo();
    return m_Player != nullptr;
}

void MainRoleInfo::setSelfInfo()
{
    if (m_Profession) showHead();
    if (m_Name) m_Name->setString(m_Player->name.c_str());
    if (m_Level) m_Level->setString(ToolsUtil::intToString(m_Player->level).c_str());
    if (m_Popularity) m_Popularity->setString(ToolsUtil::convertNumberToUnit(m_Player->reputation).c_str());
    if (m_Ingot) m_Ingot->setString(ToolsUtil::convertNumberToUnit(m_Player->coupon).c_str());
    if (m_Gold) m_Gold->setString(ToolsUtil::convertNumberToUnit(m_Player->shenbi).c_str());
    if (m_WholePower) m_WholePower->setString(ToolsUtil::intToString(m_Player->totalCombatPower).c_str());
    setProgressSlider(m_ExpSlider, m_ExpProgress, static_cast<double>(m_Player->exp),
                      static_cast<double>(m_Player->upgradeExp));
    setProgressSlider(m_BodySlider, m_BodyProgress, m_Player->power, m_Player->maxPower);
}

void MainRoleInfo::showHead()
{
    engine::SpriteFrame* head = ToolsUtil::createSpriteFromPng(m_Player->headSpriteId)->displayFrame();
    // A head that does not load leaves the square as it is.
    if (!head || head->getOriginalSize().height <= 0.0f) return;
    // The height on screen is measured before the frame is swapped. A square 100 high at scale 0.8
    // shows 80; a head 160 high then gets scale 0.5 and shows 80 too, so repeated refreshes do not
    // make it grow or shrink.
    const float side = m_Profession->getContentSize().height * m_Profession->getScaleY();
    m_Profession->setDisplayFrame(head);
    m_Profession->setScale(side / head->getOriginalSize().height);
}

void MainRoleInfo::setProgressSlider(engine::NineSliceSprite* bar, engine::Label* label, double current, double maximum)
{
    // Label and bar are handled separately, so either may be null. The cast drops the fraction:
    // 12.9 is written as 12.
    if (label) {
        label->setString(std::to_string(static_cast<std::int64_t>(current)).c_str());
        label->setZOrder(kLabelZOrder);
    }
    if (!bar) return;
    // A maximum of 0 gives no share at all rather than a division by zero.
    double ratio = maximum > 0.0 ? current / maximum : 0.0;
    // 300 of 200 is cut to 1 and fills the bar, 50 of 200 gives 0.25, and 1 of 100 is not above
    // the limit and hides it, as does a negative value.
    if (ratio > 1.0) ratio = 1.0;
    if (ratio > kHiddenBarRatio) {
        bar->setVisible(true);
        bar->setScaleX(static_cast<float>(ratio));
    } else {
        bar->setVisible(false);
    }
}
