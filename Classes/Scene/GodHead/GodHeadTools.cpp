#include "Scene/GodHead/GodHeadTools.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GodHeadData.h"
#include "Data/UserInfo.h"

#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include <array>

namespace {

const std::array<engine::Color3B, 9> kQualityColors = {{
    {255, 255, 255}, // NOCOLOR
    {255, 255, 255}, // WHITE
    {0, 255, 0},     // GREEN
    {128, 236, 255}, // BLUE
    {255, 111, 207}, // PINK
    {255, 125, 255}, // PURPLE
    {255, 255, 0},   // YELLOW
    {255, 127, 0},   // ORANGE
    {255, 0, 0},     // RED
}};

} // namespace

bool GodHeadTools::isTouchedInPoint(const engine::Node* node, const engine::Point& point)
{
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(point));
}

engine::Color3B GodHeadTools::getColorByQuality(int quality)
{
    if (quality < 0 || quality >= static_cast<int>(kQualityColors.size())) return kQualityColors[0];
    return kQualityColors[static_cast<std::size_t>(quality)];
}

void GodHeadTools::appendPresent(engine::Array* list, std::initializer_list<engine::Node*> nodes)
{
    for (engine::Node* node : nodes) {
        if (node) list->addObject(node);
    }
}

void GodHeadTools::showPlayerValues(engine::Label* coupon, engine::Label* shenbi, engine::Label* fragments)
{
    GameDataManager* hub = GameDataManager::shareManager();
    const UserInfo& player = *hub->getPlayerInfo();
    if (coupon) coupon->setString(ToolsUtil::convertNumberToUnit(player.coupon).c_str());
    if (shenbi) shenbi->setString(ToolsUtil::convertNumberToUnit(player.shenbi).c_str());
    if (fragments) fragments->setString(ToolsUtil::convertNumberToUnit(hub->getGodHeadData()->fragment).c_str());
}
