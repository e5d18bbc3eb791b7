/*
 * Fills a reward pop-up from the first stored fight result and closes it on either button. Loading
 * comes first: onNodeLoaded gathers the bound slot nodes into arrays and hides them, then onEnter
 * runs updateMessage, which reveals what the result holds. Without a result, a scheduled step
 * leads to the main screen instead. The slot arrays live from loading until onExit, so filling has
 * to happen between the two.
 */
#include "Scene/Copy/CopyGetAwardTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Scene/Copy/CopyGoodsSlots.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

// "+" and the gain, or the pair hidden for a gain below 1.
void showGain(int gain, engine::Sprite* icon, engine::Label* text)
{
    // A gain of 0 hides icon and text, while 1 gives "+1". Nothing here turns a hidden pair
    // visible again, so a positive gain relies on the layout having loaded the pair visible.
    if (gain < 1) {
        if (icon) icon->setVisible(false);
        if (text) text->setVisible(false);
        return;
    }
    if (text) text->setString(("+" + std::to_string(gain)).c_str());
}

} // namespace

CopyGetAwardTips* CopyGetAwardTips::create()
{
    return engine::createAutoreleased<CopyGetAwardTips>();
}

bool CopyGetAwardTips::init()
{
    if (!SubLayer::init()) return false;
    // updateMessage uses this pointer without a check, so init must have succeeded before the
    // pop-up enters the stage.
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return true;
}

void CopyGetAwardTips::updateMessage()
{
    CopyFightResult* result = m_CopyData->getCopyMapResultIndexAt(0);
    if (!result) {
        // One frame later, once the navigator lists this pop-up among those the main screen closes.
        scheduleOnce(engine::scheduleSelector(&CopyGetAwardTips::showGameMainSceneInstead), 0.0f);
        return;
    }
    showGain(result->expAdd, m_ExpPic, m_ExpAdd);
    showGain(result->spritAdd, m_GodGasPic, m_GodGasAdd);
    // The loop runs over the whole goods list and leaves the limit to setGoodsForIndex: with six
    // goods, indexes 0 to 3 fill slots and 4 and 5 are dropped.
    for (int goods = 0; goods < recordCount(result->goodsList); ++goods) {
        setGoodsForIndex(result, goods, m_GoodsIcons, m_GoodsFrames, m_GoodsCounts);
    }
}

void CopyGetAwardTips::showGameMainSceneInstead(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // closes this pop-up
}

void CopyGetAwardTips::setGoodsForIndex(CopyFightResult* result, int index, engine::Array* icons,
                                        engine::Array* frames, engine::Array* counts)
{
    // The index serves as both the place in the goods list and the slot number, so goods n lands
    // in slot n. A null result or a missing record leaves the slot as it was, which after loading
    // means hidden.
    if (index >= kGoodsSlots) return;
    const CopyGetGoods* goods = result ? recordAt<CopyGetGoods>(result->goodsList, index) : nullptr;
    if (goods) showGoodsInSlot(*goods, index, icons, frames, counts);
}

void CopyGetAwardTips::hideGoods(engine::Array* icons, engine::Array* frames, engine::Array* counts)
{
    hideGoodsSlots(icons, frames, counts);
}

void CopyGetAwardTips::onSureButton(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CopyGetAwardTips::onCloseMenu(engine::Ref*)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CopyGetAwardTips::onEnter()
{
    SubLayer::onEnter();
    // The content is filled before the scale action starts, so the pop-up does not animate with
    // unfilled slots.
    updateMessage();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void CopyGetAwardTips::onExit()
{
    // The switch to the main screen may still be waiting when the pop-up leaves, so it is
    // cancelled here. Dropping the arrays releases their hold on the widgets; the bound row
    // members keep their own.
    unschedule(engine::scheduleSelector(&CopyGetAwardTips::showGameMainSceneInstead));
    m_GoodsIcons = nullptr;
    m_GoodsFrames = nullptr;
    m_GoodsCounts = nullptr;
    SubLayer::onExit();
}

void CopyGetAwardTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The buttons follow the pop-up's own priority at a fixed distance: a pop-up at -10 puts both
    // at -11. A button the layout did not bind is skipped.
    const int priority = getTouchPriority() - 1;
    if (m_OnCloseMenu) dispatcher.setPriority(priority, m_OnCloseMenu);
    if (m_OnSureButton) dispatcher.setPriority(priority, m_OnSureButton);
}

const engine::LayoutBindingTable& CopyGetAwardTips::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CopyGetAwardTips>()
                                  .member("m_ExpPic", &CopyGetAwardTips::m_ExpPic)
                                  .member("m_ExpAdd", &CopyGetAwardTips::m_ExpAdd)
                                  .member("m_GodGasPic", &CopyGetAwardTips::m_GodGasPic)
                                  .member("m_GodGasAdd", &CopyGetAwardTips::m_GodGasAdd)
                                  .row("m_GetGoods", &CopyGetAwardTips::m_GetGoods, 1)
                                  .row("m_GetGoodsBG", &CopyGetAwardTips::m_GetGoodsBG, 1)
                                  .row("m_GetGoodsCount", &CopyGetAwardTips::m_GetGoodsCount, 1)
                                  .member("m_OnCloseMenu", &CopyGetAwardTips::m_OnCloseMenu)
                                  .member("m_OnSureButton", &CopyGetAwardTips::m_OnSureButton)
                                  .menu("onCloseMenu", &CopyGetAwardTips::onCloseMenu)
                                  .control("onSureButton", &CopyGetAwardTips::onSureButton);
    return table;
}

void CopyGetAwardTips::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The arrays leave out nodes the layout did not bind, so an array position equals the slot
    // number only while each earlier slot is bound.
    m_GoodsIcons = presentNodes(m_GetGoods);
    m_GoodsFrames = presentNodes(m_GetGoodsBG);
    m_GoodsCounts = presentNodes(m_GetGoodsCount);
    // Hiding all slots first lets updateMessage merely switch on the used ones: with two goods,
    // slots 2 and 3 stay hidden.
    hideGoods(m_GoodsIcons, m_GoodsFrames, m_GoodsCounts);
}

CopyGetAwardTipsLoader* CopyGetAwardTipsLoader::loader()
{
    return engine::createAutoreleased<CopyGetAwardTipsLoader>();
}

CopyGetAwardTips* CopyGetAwardTipsLoader::load()
{
    return LayoutLoader::load<CopyGetAwardTips>(loader());
}
