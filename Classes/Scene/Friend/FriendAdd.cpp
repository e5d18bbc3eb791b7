/*
 * Sends a friend request for a typed numeric id, then reopens the friend hub with a fresh list.
 * The two steps share one reply handler, and m_Pending, set before each send, tells it which
 * answer has come. An accepted add puts up a tips box with this object as its target; requestMain
 * then fetches the list, whose reply replaces the screen.
 */
#include "Scene/Friend/FriendAdd.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <vector>

namespace {

constexpr const char* kBackground = "Texture/NEW/UI_ShuRuKuang.png";
// The host's dialog asks for a number.
constexpr CUIEditBoxInputMode kNumericId = 5;

} // namespace

FriendAdd* FriendAdd::create()
{
    return engine::createAutoreleased<FriendAdd>();
}

FriendAdd::FriendAdd() : FriendInputBox(kBackground, kNumericId) {}

void FriendAdd::requestMain()
{
    // A box closed meanwhile has nobody to show the hub for.
    if (!isRunning()) return;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    // Switched from the add before sending, or the list reply would be decoded as an add answer.
    m_Pending = FriendEnum_FriendRequestType_LIST;
    HttpConnectManager::shareConnectManager()->sendFriendListRequest(this, 1);
}

void FriendAdd::onAddButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // An empty box sends nothing and leaves the loading overlay and m_Pending untouched.
    const std::string typed = text();
    if (typed.empty()) return;
    // Ids are plain decimal numbers; anything else, or one beyond the int range, sends nothing.
    const int serialId = ToolsUtil::checkStringToInt(typed);
    // A negative result marks unusable text: "123" goes out as 123, while "12a" stops here before
    // any state changes.
    if (serialId < 0) return;
    m_Pending = FriendEnum_FriendRequestType_ADD_FRIEND;
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendFriendAddByIDRequest(serialId, this);
}

void FriendAdd::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the checks, so a rejected reply also takes the overlay down.
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager& connection = *HttpConnectManager::shareConnectManager();
    GameDataManager& hub = *GameDataManager::shareManager();
    if (m_Pending == FriendEnum_FriendRequestType_ADD_FRIEND) {
        if (!connection.checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
        std::vector<std::string> ids;
        FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_FAIL;
        // A refusal is shown by the decoder.
        if (!hub.decodeFriendAddData(content, ids, result, m_Reason)) return;
        WindowsTips* box = WindowsTipsNodeLoader::load();
        if (!box) return;
        box->setType(WindowsTips::kTypeMainRequest);
        // The box keeps this one alive until it closes.
        box->setTarget(this);
        ScenesManager::shareManage()->addSubLayer(box);
        box->setMessage(m_Reason);
    } else if (m_Pending == FriendEnum_FriendRequestType_LIST) {
        if (!connection.checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
        // A list that does not decode leaves this box open.
        if (hub.decodeFriendProtoData(content)) ScenesManager::shareManage()->showFriendScene(); // removes this box
    }
}

engine::ControlButton* FriendAdd::button() const
{
    return m_Add;
}

const engine::LayoutBindingTable& FriendAdd::layoutBindings() const
{
    using T = FriendAdd;
    // m_BG is bound with its widget type spelled out, whereas for m_Add it is deduced from the
    // member.
    static const auto table = engine::LayoutBindings<T>()
                                  .member<engine::NineSliceSprite>("m_BG", &T::m_BG)
                                  .member("m_Add", &T::m_Add)
                                  .control("onAddButtonPressed", &T::onAddButtonPressed);
    return table;
}

FriendAddLoader* FriendAddLoader::loader()
{
    return engine::createAutoreleased<FriendAddLoader>();
}

FriendAdd* FriendAddLoader::load()
{
    return LayoutLoader::load<FriendAdd>(loader());
}
