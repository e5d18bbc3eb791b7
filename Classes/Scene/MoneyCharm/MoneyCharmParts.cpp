/*
 * Fills the money-tree labels and plays the shake for two hosts, which pass in their own nodes and
 * keep the timing. A shake is a pair of calls: the start hides the tree, and the end must follow
 * to show it again.
 */
#include "Scene/MoneyCharm/MoneyCharmParts.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MoneyCharmData.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr const char* kShakeLayout = "Animation/ZhaoCaiShu_Ani.ccbi";

void setText(engine::Label* label, const std::string& text)
{
    // A layout may lack a label, so null is skipped.
    if (label) label->setString(text.c_str());
}

} // namespace

bool MoneyCharmTexts::take(const char* propertyName, const engine::LayoutPropertyValue& value)
{
    const std::string name = propertyName;
    if (name == "May_Get") {
        mayGet = value.stringValue();
    } else if (name == "Coupon") {
        coupon = value.stringValue();
    } else {
        return false;
    }
    return true;
}

void showMoneyCharm(const MoneyCharmData& data, const MoneyCharmTexts& texts, const MoneyCharmLabels& labels)
{
    const MoneyCharm& tree = data.moneyCharm;
    // With 300 coupons the number stands between the two layout texts; 2 shakes of 10 read "2/10".
    setText(labels.tips, texts.mayGet + std::to_string(tree.coupon) + texts.coupon);
    setText(labels.shakes, std::to_string(tree.times) + "/" + std::to_string(tree.maxCount));
    setText(labels.cost, std::to_string(tree.needPurse));
    setText(labels.purse, ToolsUtil::convertNumberToUnit(data.getPlayerShenBi()));
    setText(labels.coupons, ToolsUtil::convertNumberToUnit(data.getPlayerCoupon()));
}

void playMoneyCharmShake(engine::Node* effectLayer, engine::Sprite* tree)
{
    if (!effectLayer) return;
    // Clears a shake still running, so that two never overlap under one tag.
    effectLayer->removeAllChildren();
    if (engine::Node* shake = LayoutLoader::loadLayoutToNode(kShakeLayout)) {
        if (tree) shake->setPosition(tree->getPosition());
        effectLayer->addChild(shake, 0, kShakeTag);
    }
    // Hidden even when the animation did not load; endMoneyCharmShake brings it back either way.
    if (tree) tree->setVisible(false);
}

void endMoneyCharmShake(engine::Node* effectLayer, engine::Sprite* tree)
{
    if (tree) tree->setVisible(true);
    if (effectLayer) effectLayer->removeChildByTag(kShakeTag);
}

std::string moneyCharmResultText(int cost, int coupon)
{
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    // Cost 10 and 300 coupons give the first word, "10,  ", the second word and "300".
    return texts->copyChineseNameAtKey("MoneyCharm_TAKEPURSE") + std::to_string(cost) + ",  " +
           texts->copyChineseNameAtKey("MoneyCharm_GETCOUPON") + std::to_string(coupon);
}
