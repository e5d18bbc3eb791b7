/*
 * Shows the outcome of a practice as a pop-up with at most one result row. On first entering, it
 * picks the row's layout from the kind of the shared result, adds it and then starts the scale
 * action. Both buttons end in the same close step, and the shared result is released when the
 * pop-up is destroyed, not when it is closed.
 */
#include "Scene/HeroPractice/HeroPracticeSuccess.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Data/HeroPracticeResultData.h"
#include "Scene/HeroPractice/HeroPracticeSuccessParam.h"
#include "Scene/HeroPractice/HeroPracticeSuccessPart.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include "HeroPracticeService.pb.h"

HeroPracticeSuccess* HeroPracticeSuccess::create()
{
    return engine::createAutoreleased<HeroPracticeSuccess>();
}

HeroPracticeSuccess::~HeroPracticeSuccess()
{
    GameDataManager::shareManager()->getHeroPracticeDataManager()->releaseResultData();
}

void HeroPracticeSuccess::onCloseMenu(engine::Ref*)
{
    close("HeroPracticeSuccess [onCloseMenu]");
}

void HeroPracticeSuccess::onSureButton(engine::Ref*, unsigned int)
{
    close("HeroPracticeSuccess [onSureButton]");
}

void HeroPracticeSuccess::onEnter()
{
    SubLayer::onEnter();
    // The flag keeps a second entry from adding another row. The row goes in before the scale
    // action starts, so it is part of the pop-up from the beginning.
    if (!m_RowAdded) addResultRow();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void HeroPracticeSuccess::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One below the pop-up's own priority, so a pop-up at -140 puts both buttons at -141.
    const int priority = getTouchPriority() - 1;
    if (m_OnCloseMenu) dispatcher.setPriority(priority, m_OnCloseMenu);
    if (m_OnSureButton) dispatcher.setPriority(priority, m_OnSureButton);
}

const engine::LayoutBindingTable& HeroPracticeSuccess::layoutBindings() const
{
    using S = HeroPracticeSuccess;
    static const auto table = engine::LayoutBindings<S>()
                                  .member("m_OnCloseMenu", &S::m_OnCloseMenu)
                                  .member("m_OnSureButton", &S::m_OnSureButton)
                                  .menu("onCloseMenu", &S::onCloseMenu)
                                  .control("onSureButton", &S::onSureButton);
    return table;
}

void HeroPracticeSuccess::close(const char* logLine)
{
    engine::log("%s", logLine);
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroPracticeSuccess::addResultRow()
{
    // Set before the early returns, so a missing result or a row that fails to load is not tried
    // again on a later entry.
    m_RowAdded = true;
    const HeroPracticeResultData* result = GameDataManager::shareManager()->getHeroPracticeDataManager()->getResultData();
    if (!result) return;
    engine::Node* row = nullptr;
    // Money and spirit share one row layout, while experience has its own. Any other kind leaves
    // row null, and the pop-up opens without a row.
    switch (result->kind) {
    case HeroPracticeEnum_HeroPracticeType_EXP:
        row = HeroPracticeSuccessPartLoader::load();
        break;
    case HeroPracticeEnum_HeroPracticeType_MONEY:
    case HeroPracticeEnum_HeroPracticeType_SPIRIT:
        row = HeroPracticeSuccessParamLoader::load();
        break;
    }
    if (!row) return;
    row->setPosition(engine::Point(kRowX, kRowY));
    addChild(row);
}

HeroPracticeSuccessLoader* HeroPracticeSuccessLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSuccessLoader>();
}

HeroPracticeSuccess* HeroPracticeSuccessLoader::load()
{
    return LayoutLoader::load<HeroPracticeSuccess>(loader());
}
