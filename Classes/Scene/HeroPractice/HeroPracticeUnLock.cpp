/*
 * Supplies what the unlock confirmation adds to the shared dialog: its request and reply values,
 * the place label and the texts. The base constructor receives kUnLock, the base's onEnter calls
 * showTips with the first index record, and the base handles buttons and replies.
 */
#include "Scene/HeroPractice/HeroPracticeUnLock.h"

#include "AppShell/LayoutLoader.h"
#include "Data/HeroPracticeIndexData.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "HeroPracticeService.pb.h"

#include <string>

namespace {

// The base keeps a reference to this record, not a copy, so it must outlive each dialog; a
// namespace-scope constant does.
const HeroPracticeTipsKind kUnLock = {"HeroPracticeUnLock", HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY,
                                      HeroPractice_Index_Request_UnLockResult};

} // namespace

HeroPracticeUnLock* HeroPracticeUnLock::create()
{
    return engine::createAutoreleased<HeroPracticeUnLock>();
}

HeroPracticeUnLock::HeroPracticeUnLock() : HeroPracticeTipsDialog(kUnLock) {}

const engine::LayoutBindingTable& HeroPracticeUnLock::layoutBindings() const
{
    // The shared bindings come first and the extra label is added to them.
    static const auto table = tipsBindings<HeroPracticeUnLock>().member("m_Place", &HeroPracticeUnLock::m_Place);
    return table;
}

void HeroPracticeUnLock::showTips(const HeroPracticeIndexData& index)
{
    if (m_Place) m_Place->setString(std::to_string(index.unlockTips.order).c_str());
    if (m_Count) m_Count->setString(std::to_string(index.unlockTips.cost).c_str());
}

HeroPracticeUnLockLoader* HeroPracticeUnLockLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeUnLockLoader>();
}

HeroPracticeUnLock* HeroPracticeUnLockLoader::load()
{
    return LayoutLoader::load<HeroPracticeUnLock>(loader());
}
