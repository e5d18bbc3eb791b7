/*
 * Sends the typed text to the friend service and acts on its reply, with the box itself as the
 * reply's receiver. Confirm reads the text, puts up the loading display and sends; the reply takes
 * the display down, updates the player record and the hub or shows the refusal, then removes the
 * box. The loader and the binding table connect the layout's names to the members and the confirm
 * handler.
 */
#include "Scene/Friend/SignatureChange.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Friend/FriendScene.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kBackground = "Texture/NEW/UI_0033.png";
constexpr const char* kRefusedKey = "Signature_Change_Fail";

} // namespace

SignatureChange* SignatureChange::create()
{
    return engine::createAutoreleased<SignatureChange>();
}

SignatureChange::SignatureChange() : FriendInputBox(kBackground, kEditBoxInputModeAny) {}

void SignatureChange::onConfirmButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const std::string signature = text();
    // Checked before the loading display goes up, so this early return has nothing to take down.
    if (signature.empty()) {
        ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
        return;
    }
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendSignatureChangeRequest(signature, this);
}

void SignatureChange::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the header check, so the early return below also leaves the loading display
    // down; the box then stays open and the record unchanged.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) {
        return;
    }
    if (GameDataManager::shareManager()->decodeSignatureChangeProtoData(content)) {
        // The record is written before the hub is called, because showPlayerInfo draws from that
        // record.
        GameDataManager::shareManager()->getPlayerInfo()->signature = text();
        // Null unless setFriendScene was called after creation.
        if (m_Hub) m_Hub->showPlayerInfo();
    } else {
        // The player is told the old signature stays.
        const std::string refused = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kRefusedKey);
        PopTipsView::showPopMessage(nullptr, refused.c_str());
    }
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

engine::ControlButton* SignatureChange::button() const
{
    return m_Confirm;
}

const engine::LayoutBindingTable& SignatureChange::layoutBindings() const
{
    using T = SignatureChange;
    // Built once, on the first call, and shared by all boxes; the strings must match the names in
    // the layout file.
    static const auto table = engine::LayoutBindings<T>()
                                  .member<engine::NineSliceSprite>("m_BG", &T::m_BG)
                                  .member("m_Confirm", &T::m_Confirm)
                                  .control("onConfirmButtonPressed", &T::onConfirmButtonPressed);
    return table;
}

SignatureChangeLoader* SignatureChangeLoader::loader()
{
    return engine::createAutoreleased<SignatureChangeLoader>();
}

SignatureChange* SignatureChangeLoader::load()
{
    return LayoutLoader::load<SignatureChange>(loader());
}
