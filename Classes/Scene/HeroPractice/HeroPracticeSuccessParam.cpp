/*
 * Fills the currency row of the practice result at the moment it comes on stage. The loader builds
 * the node from its layout through LayoutLoader, the binding table ties the image and the count to
 * their members, and onEnter picks icon and amount by the kind of the current result. That result
 * must therefore be stored in the shared data manager before the row enters.
 */
#include "Scene/HeroPractice/HeroPracticeSuccessParam.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Data/HeroPracticeResultData.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "HeroPracticeService.pb.h"

#include <string>

HeroPracticeSuccessParam* HeroPracticeSuccessParam::create()
{
    return engine::createAutoreleased<HeroPracticeSuccessParam>();
}

void HeroPracticeSuccessParam::onEnter()
{
    const HeroPracticeResultData* result = GameDataManager::shareManager()->getHeroPracticeDataManager()->getResultData();
    const char* icon = nullptr;
    std::string amount;
    // Without a result, or with another kind, icon stays null and amount empty: the layout's
    // picture remains and the count is set to an empty text.
    if (result && result->kind == HeroPracticeEnum_HeroPracticeType_MONEY) {
        icon = "Texture/Common/TP_TongQian.png";
        amount = std::to_string(result->moneyResult.money);
    } else if (result && result->kind == HeroPracticeEnum_HeroPracticeType_SPIRIT) {
        icon = "Texture/Common/TP_XianQi.png";
        amount = std::to_string(result->spiritResult.spirit);
    }
    if (icon && m_Image) m_Image->setDisplayFrame(ToolsUtil::createSpriteFromPath(icon)->displayFrame());
    if (m_Count) m_Count->setString(amount.c_str());
    engine::Layer::onEnter();
}

const engine::LayoutBindingTable& HeroPracticeSuccessParam::layoutBindings() const
{
    using P = HeroPracticeSuccessParam;
    static const auto table = engine::LayoutBindings<P>().member("m_Image", &P::m_Image).member("m_Count", &P::m_Count);
    return table;
}

HeroPracticeSuccessParamLoader* HeroPracticeSuccessParamLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSuccessParamLoader>();
}

HeroPracticeSuccessParam* HeroPracticeSuccessParamLoader::load()
{
    return LayoutLoader::load<HeroPracticeSuccessParam>(loader());
}
