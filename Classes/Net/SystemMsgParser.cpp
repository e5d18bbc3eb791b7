/*
 * Routes each background reply by its header's command to the main screen set at start-up, where a
 * successful decode into the game data is followed by the matching redraw.
 */
#include "Net/SystemMsgParser.h"

#include "Net/MainScreenRefresh.h"

#include "engine/base/Log.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

MainScreenRefresh* SystemMsgParser::s_mainScreen = nullptr;

void SystemMsgParser::setMainScreen(MainScreenRefresh* mainScreen)
{
    s_mainScreen = mainScreen;
}

void SystemMsgParser::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    if (!s_mainScreen) return;
    switch (header.command()) {
    case RequestEnum_Command_ShopService:
        // The order of the tests matters: with the main layer hidden the content is not even
        // decoded, so this reply leaves the game data as it was.
        if (s_mainScreen->isMainLayerShown() && s_mainScreen->decodeShopGetPowerData(content)) s_mainScreen->updateSelfInfo();
        break;
    case RequestEnum_Command_GeneralActivityService:
        if (s_mainScreen->isMainLayerShown() && s_mainScreen->decodeActivityGiftProtoData(content)) {
            s_mainScreen->handle_response_online_index();
        }
        break;
    default:
        break;
    }
}

void SystemMsgParser::onExecuteHttpError(int code, const char*)
{
    engine::logTagged(engine::LogPriority::Info, engine::kGameLogTag, "background request dropped: error %d", code);
}
