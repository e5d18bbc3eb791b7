#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameAOPTips.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Data/UserInfo.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Array.h"

#include "responseheader.pb.h"

#include <vector>

namespace commontest {

// The screen fixture with the player record reset, the reply-header tip queue and the guide
// state at hand.
class CommonDialogsFixture : public testsupport::ScreenFixture {
protected:
    CommonDialogsFixture()
    {
        // Made first, the navigator hands the tip player its displays, as at the game's start.
        navigator();
        *player() = UserInfo();
        headerData()->tipsList->removeAllObjects();
    }

    static UserInfo* player() { return GameDataManager::shareManager()->getPlayerInfo(); }
    static HeaderData* headerData() { return GameDataManager::shareManager()->getHeaderData(); }
    static ScenesManager* navigator() { return ScenesManager::shareManage(); }
    static int openPopUps() { return navigator()->getSubLayerCount(); }
    static void setGuide(int type, int step)
    {
        player()->guideType = type;
        player()->guideStep = step;
    }
    // The guide's pointer mask, when one is open.
    static engine::Node* guidePointer() { return navigator()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag); }
    static bool loadingShown() { return navigator()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    // Queues the tips as the header of a reply brings them.
    static void queueTips(const std::vector<ResponseHeader_AOPTips>& tips)
    {
        ResponseHeader header = testsupport::replyHeader(22);
        for (const ResponseHeader_AOPTips& tip : tips) *header.add_aoptips() = tip;
        HttpHandleEvent::shareManage()->preExcuteHttpHeadEvent(header);
    }
    static ResponseHeader_AOPTips functionOpenTip(const std::vector<ResponseHeader_AOPTips_FunctionOpen>& functions,
                                                  const char* desc)
    {
        ResponseHeader_AOPTips tip;
        tip.set_type(ResponseHeader_AOPTips_TipsType_FUNCTION_OPEN);
        for (ResponseHeader_AOPTips_FunctionOpen function : functions) tip.mutable_tipsfunctionopen()->add_functionopen(function);
        tip.mutable_tipsfunctionopen()->set_desc(desc);
        return tip;
    }
};

} // namespace commontest
