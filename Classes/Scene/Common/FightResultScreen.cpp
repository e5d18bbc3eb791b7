/*
 * Runs the shared part of a fight result from layout to leaving. Reading the layout stores the
 * hero row places and, at its end, builds the goods and star lists and hides what they hold. A
 * derived result then calls showOutcome, which picks the statue and turns on the stars won.
 * Leaving calls the derived leaveResult and drops the lists and the reply slot.
 */
#include "Scene/Common/FightResultScreen.h"

#include "AppShell/ToolsUtil.h"
#include "Data/RecordList.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ClimbTower/TowerBoxes.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopyGoodsSlots.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"

namespace {

// When no sprite can be made from the path, the current picture stays.
void setFrameOf(engine::Sprite* sprite, const char* path)
{
    if (!sprite) return;
    if (engine::Sprite* made = ToolsUtil::createSpriteFromPath(path)) sprite->setDisplayFrame(made->displayFrame());
}

// Levels of 0 and below share the one-star title, and anything above 2 gets the three-star one.
const char* victoryPictureFor(int starLevel)
{
    if (starLevel <= 1) return "Texture/NEW/ZT_XianSheng.png";
    if (starLevel == 2) return "Texture/NEW/ZT_ShengLi.png";
    return "Texture/NEW/ZT_WanSheng.png";
}

} // namespace

void FightResultScreen::hideStar(engine::Array* stars)
{
    hideGoodsSlots(stars, nullptr, nullptr);
}

void FightResultScreen::showStar(engine::Array* stars, int index)
{
    if (engine::Sprite* star = stars ? recordAt<engine::Sprite>(stars, index) : nullptr) star->setVisible(true);
}

bool FightResultScreen::showOutcome(int resultType, int starLevel)
{
    // A tie counts as lost, for the pictures here and for the caller through the returned value.
    const bool lost = resultType == BattleEnum_BattleResultType_LOSS || resultType == BattleEnum_BattleResultType_TIE;
    if (lost) {
        setFrameOf(m_BattleStatue, "Texture/NEW/ZT_ZhanBai.png");
        setFrameOf(m_BattleStatueBG, "Texture/NEW/TP_back_ZhanBai.png");
    } else {
        setFrameOf(m_BattleStatue, victoryPictureFor(starLevel));
    }
    // Bounded by both the level and kStars: level 2 shows indexes 0 and 1, level 5 stops after
    // index 2. Stars are only switched on here, relying on onNodeLoaded having hidden them.
    for (int star = 0; star < starLevel && star < kStars; ++star) showStar(m_StarSprites, star);
    return lost;
}

void FightResultScreen::showStrengthenTips(float)
{
    CommonTipsSceneManager::showStrengthenTipsSubLayer();
}

void FightResultScreen::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void FightResultScreen::onExit()
{
    // Comes first so that the derived result can still use the lists while it lets go of its own
    // things.
    leaveResult();
    m_GoodsPictures = nullptr;
    m_GoodsBackgrounds = nullptr;
    m_GoodsCounts = nullptr;
    m_StarSprites = nullptr;
    m_HeroRows = nullptr;
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void FightResultScreen::onSubItemsPriorityUpdate(float)
{
    liftAbove(*this, {m_OnSureButton.get(), m_OnBattleAgainButton.get(), m_OnSeeAgainButton.get()});
}

const engine::LayoutBindingTable& FightResultScreen::layoutBindings() const
{
    static const auto table = bind(engine::LayoutBindings<FightResultScreen>());
    return table;
}

bool FightResultScreen::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    // Row places arrive as named single floats, gathered in m_RowPositions; the result tells the
    // layout reader whether the name was one of them.
    return takeHeroRowPlace(m_RowPositions, name, value.floatValue());
}

void FightResultScreen::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The lists can be made only now, when the reader has bound the widgets they are built from.
    m_GoodsPictures = presentNodes(m_GetGoods);
    m_GoodsBackgrounds = presentNodes(m_GetGoodsBG);
    m_GoodsCounts = presentNodes(m_GetGoodsCount);
    m_StarSprites = presentNodes({m_FirstStar, m_SecondStar, m_ThirdStar});
    hideGoodsSlots(m_GoodsPictures, m_GoodsBackgrounds, m_GoodsCounts);
    hideStar(m_StarSprites);
}
