/*
 * Runs one small dialog in three modes that share a layout and differ in the button shown and in
 * what sure does. The loader copies its mode and count into the new dialog, the reader binds the
 * members, and onNodeLoaded then picks the button. A confirm's sure sets m_Sent and sends; the
 * Extend reply or an error clears it. m_Data is the shared bag data, so the text shown on entering
 * is whatever reply was decoded last.
 */
#include "Scene/NewStore/ExpandSelector.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GoodsData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/NewStore/NewStoreLayer.h"
#include "Scene/NewStore/StoreDialogSupport.h"
#include "Scene/NewStore/StoreManager.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "responseheader.pb.h"
#include "storeService.pb.h"

ExpandSelector* ExpandSelector::create()
{
    return engine::createAutoreleased<ExpandSelector>();
}

bool ExpandSelector::init()
{
    if (!SubLayer::init()) return false;
    m_Data = GameDataManager::shareManager()->getGoodsData();
    // Failing here without bag data lets onEnter and the reply handler use m_Data unchecked.
    return m_Data != nullptr;
}

void ExpandSelector::onSurePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (mode == kNotice) {
        closeStoreDialog(this); // this lives on until the end of the frame
        return;
    }
    // An extension is paid: one request at a time.
    if (mode != kConfirm || m_Sent) return;
    // Set before the send: the reply handler drops any reply that finds it false, and a second tap
    // on sure stops at the check above.
    m_Sent = true;
    HttpConnectManager::shareConnectManager()->sendGoodsExtendRequest(StoreEnum_StoreRequestType_Extend,
                                                                      extensionCount, this);
}

void ExpandSelector::onCancelPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    closeStoreDialog(this); // this lives on until the end of the frame
}

void ExpandSelector::onChargePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showChargeScene(); // replaces the scene in the next frame
}

void ExpandSelector::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the checks, so the loading display goes even when the reply is then ignored.
    ScenesManager::shareManage()->dimissLoading();
    if (!m_Sent) return;
    // Another request's reply leaves m_Sent set, so the dialog goes on waiting for its own.
    if (storeReplyKind(header, content, StoreEnum_StoreRequestType_Extend) == StoreReplyKind::kOther) return;
    m_Sent = false;
    // A reply that does not read has no text of its own: the one held is an earlier reply's.
    if (GameDataManager::shareManager()->decodeStoreExpandData(content)) {
        // Toasted on the parent because this dialog is closed below and would take the toast with
        // it.
        if (!m_Data->resultContent.empty()) PopTipsView::showPopMessage(getParent(), m_Data->resultContent.c_str());
        // Null when the opener is not the bag screen; there is then no capacity label to refresh.
        auto* bag = dynamic_cast<NewStoreLayer*>(getParent());
        if (bag && m_Data->result == StoreEnum_StoreResulttType_Success) bag->getStoreManager()->updateCapacity();
    }
    closeStoreDialog(this); // this lives on until the end of the frame
}

void ExpandSelector::onExecuteHttpError(int, const char* text)
{
    // Lets sure send again, as the dialog stays open after an error.
    m_Sent = false;
    WindowsTips::showTextAfterLoading(text, kStoreNetworkErrorText);
}

void ExpandSelector::onEnter()
{
    SubLayer::onEnter();
    setTouchEnabled(true);
    if (m_Result) m_Result->setString(m_Data->resultContent.c_str());
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void ExpandSelector::onExit()
{
    // The request was sent with this as its delegate, so a late reply must not find a dialog that
    // has been freed.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void ExpandSelector::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - 1;
    for (engine::ControlButton* button : {m_Sure.get(), m_Cancel.get(), m_Charge.get()}) {
        if (button) dispatcher.setPriority(priority, button);
    }
}

// Runs while the file is read, so a mode set on the dialog after that changes what sure does but
// not which button is visible.
void ExpandSelector::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (m_Sure) m_Sure->setVisible(false);
    if (m_Charge) m_Charge->setVisible(false);
    // Modes 0 and 2 both show sure, and onSurePressed tells them apart; only mode 1 shows
    // recharge.
    engine::ControlButton* shown = mode == kRecharge ? m_Charge.get() : m_Sure.get();
    if (!shown) return;
    shown->setTouchEnabled(true);
    shown->setVisible(true);
}

const engine::LayoutBindingTable& ExpandSelector::layoutBindings() const
{
    // Built on the first call and shared by every instance, which works because it holds member
    // pointers and no object's address.
    static const auto table = engine::LayoutBindings<ExpandSelector>()
                                  .member("m_Result", &ExpandSelector::m_Result)
                                  .member("m_Sure", &ExpandSelector::m_Sure)
                                  .member("m_Cancel", &ExpandSelector::m_Cancel)
                                  .member("m_Charge", &ExpandSelector::m_Charge)
                                  .control("onSurePressed", &ExpandSelector::onSurePressed)
                                  .control("onCancelPressed", &ExpandSelector::onCancelPressed)
                                  .control("onChargePressed", &ExpandSelector::onChargePressed);
    return table;
}

bool ExpandSelector::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

ExpandSelectorLoader* ExpandSelectorLoader::loader()
{
    return engine::createAutoreleased<ExpandSelectorLoader>();
}

ExpandSelector* ExpandSelectorLoader::load(int mode, int extensionCount)
{
    ExpandSelectorLoader* chosen = loader();
    // Both values must be in the loader before the load, since createNode reads them during it.
    chosen->m_Mode = mode;
    chosen->m_ExtensionCount = extensionCount;
    return LayoutLoader::load<ExpandSelector>(chosen);
}

engine::Node* ExpandSelectorLoader::createNode(const engine::LayoutAttributes&, engine::LayoutReader&)
{
    ExpandSelector* dialog = ExpandSelector::create();
    if (!dialog) return nullptr;
    dialog->mode = m_Mode;
    dialog->extensionCount = m_ExtensionCount;
    return dialog;
}
