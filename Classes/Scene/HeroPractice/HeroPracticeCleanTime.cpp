/*
 * Supplies the cool-down form of the shared tips dialog: kCleanTime hands the base class the
 * confirming request and its reply kind, and showTips fills the labels from the practice index
 * data.
 */
#include "Scene/HeroPractice/HeroPracticeCleanTime.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/StringUtil.h"
#include "Data/HeroPracticeIndexData.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "HeroPracticeService.pb.h"

#include <string>

namespace {

const HeroPracticeTipsKind kCleanTime = {"HeroPracticeCleanTime", HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_CLEAR_CD,
                                         HeroPractice_Index_Request_CleanTimeResult};

} // namespace

HeroPracticeCleanTime* HeroPracticeCleanTime::create()
{
    return engine::createAutoreleased<HeroPracticeCleanTime>();
}

HeroPracticeCleanTime::HeroPracticeCleanTime() : HeroPracticeTipsDialog(kCleanTime) {}

const engine::LayoutBindingTable& HeroPracticeCleanTime::layoutBindings() const
{
    // Built on the first call and shared by all dialogs of this class; m_Time joins the rows that
    // tipsBindings already gives.
    static const auto table =
        tipsBindings<HeroPracticeCleanTime>().member("m_Time", &HeroPracticeCleanTime::m_Time);
    return table;
}

void HeroPracticeCleanTime::showTips(const HeroPracticeIndexData& index)
{
    std::string time;
    StringUtil::getDownTimeString(index.cooldownTips.countdown, time);
    // Each label is checked on its own, so a layout without one still shows the other. Nothing in
    // this class counts the written time down afterwards.
    if (m_Time) m_Time->setString(time.c_str());
    if (m_Count) m_Count->setString(std::to_string(index.cooldownTips.cost).c_str());
}

HeroPracticeCleanTimeLoader* HeroPracticeCleanTimeLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeCleanTimeLoader>();
}

HeroPracticeCleanTime* HeroPracticeCleanTimeLoader::load()
{
    return LayoutLoader::load<HeroPracticeCleanTime>(loader());
}
