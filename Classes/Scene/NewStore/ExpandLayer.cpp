/*
 * Offers up to four bag extensions taken from the shared GoodsData and buys the one pressed. The
 * four button handlers differ only in the slot number they pass to chooseOption, which looks up
 * the option and sends its count. The reply is decoded into the same GoodsData, and its result
 * decides whether the dialog closes or gives way to the recharge scene. The options and the tip
 * text must be in place before the dialog enters the stage, since setPage reads them there.
 */
#include "Scene/NewStore/ExpandLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GoodsData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/NewStore/NewStoreLayer.h"
#include "Scene/NewStore/StoreDialogSupport.h"
#include "Scene/NewStore/StoreManager.h"

#include "engine/base/Array.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "responseheader.pb.h"
#include "storeService.pb.h"

namespace {

// The server's text of a result, when it sent one.
void toastResult(engine::Node* over, const std::string& text)
{
    // An empty text shows nothing, so no blank message appears.
    if (!text.empty()) PopTipsView::showPopMessage(over, text.c_str());
}

} // namespace

ExpandLayer* ExpandLayer::create()
{
    return engine::createAutoreleased<ExpandLayer>();
}

bool ExpandLayer::init()
{
    if (!SubLayer::init()) return false;
    m_Data = GameDataManager::shareManager()->getGoodsData();
    // A dialog without goods data fails here, so the methods below use m_Data without testing it.
    return m_Data != nullptr;
}

void ExpandLayer::initButtons()
{
    for (std::size_t slot = 0; slot < kOptionSlots; ++slot) {
        if (m_Expand[slot]) m_Expand[slot]->setVisible(false);
        if (m_ExtendDes[slot]) m_ExtendDes[slot]->setVisible(false);
    }
}

void ExpandLayer::setPage()
{
    // Everything is hidden first, so slots without an option stay hidden, even when the page is
    // set again with fewer options.
    initButtons();
    const std::size_t options = m_Data->extendDesBuf->count();
    // With 3 options, slots 0 to 2 are filled and slot 3 stays hidden. With none, or more than
    // there are slots, no button is shown at all and only the tip text remains.
    if (options >= 1 && options <= kOptionSlots) {
        for (std::size_t slot = 0; slot < options; ++slot) {
            ExtendDes* option = getDes(static_cast<int>(slot));
            // An entry that is not an ExtendDes leaves its slot hidden, and the slots after it
            // keep their own positions.
            if (!option) continue;
            if (m_ExtendDes[slot]) {
                m_ExtendDes[slot]->setString(option->des.c_str());
                m_ExtendDes[slot]->setVisible(true);
            }
            if (m_Expand[slot]) m_Expand[slot]->setVisible(true);
        }
    }
    if (m_ExtendTips) {
        m_ExtendTips->setHorizontalAlignment(engine::TextAlignment::Center);
        m_ExtendTips->setString(m_Data->resultContent.c_str());
    }
}

ExtendDes* ExpandLayer::getDes(int index) const
{
    // The bounds test lets callers pass a slot number unchecked: with 2 options, index 2 gives
    // null, and chooseOption then sends nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Data->extendDesBuf->count()) return nullptr;
    return dynamic_cast<ExtendDes*>(m_Data->extendDesBuf->objectAtIndex(static_cast<std::size_t>(index)));
}

void ExpandLayer::onExpand1Pressed(engine::Ref*, unsigned int)
{
    chooseOption(0);
}

void ExpandLayer::onExpand2Pressed(engine::Ref*, unsigned int)
{
    chooseOption(1);
}

void ExpandLayer::onExpand3Pressed(engine::Ref*, unsigned int)
{
    chooseOption(2);
}

void ExpandLayer::onExpand4Pressed(engine::Ref*, unsigned int)
{
    chooseOption(3);
}

void ExpandLayer::chooseOption(int index)
{
    // The sound plays for every press, including one that is refused below.
    MusicUtil::shareManager()->playTouchEffect();
    // A purchase is paid: a second press while one is out would buy twice.
    ExtendDes* option = getDes(index);
    if (m_Requesting || !option) return;
    // What is sent is the option's own count, not its slot: pressing the second button on an
    // option with count 5 asks for 5.
    extendTimes = option->count;
    m_Requesting = true;
    // The flag is raised before this call, so a reply finds it up whenever it comes.
    HttpConnectManager::shareConnectManager()->sendGoodsExtendRequest(StoreEnum_StoreRequestType_Extend, extendTimes,
                                                                      this);
}

void ExpandLayer::onClosePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    refreshBagCapacity();
    // Only these three openers have the dialog closed from here; with any other openType the press
    // plays its sound and the dialog stays.
    if (openType == kOpenedByBag || openType == kOpenedByTempStore || openType == kOpenedByNavigator) close();
}

void ExpandLayer::refreshBagCapacity()
{
    // Only the bag has a capacity display to bring up to date, and storeLayer may be null, so both
    // are tested.
    if (openType == kOpenedByBag && storeLayer) storeLayer->getStoreManager()->updateCapacity();
}

void ExpandLayer::close()
{
    closeStoreDialog(this); // this lives on until the end of the frame
}

void ExpandLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!m_Requesting) return;
    // Another request's reply leaves the flag up, so the purchase is still awaited and a second
    // one stays blocked.
    if (storeReplyKind(header, content, StoreEnum_StoreRequestType_Extend) == StoreReplyKind::kOther) return;
    m_Requesting = false;
    // Decoding comes before the switch because it supplies the result and text read there. An
    // unreadable reply closes the dialog without a message.
    if (!GameDataManager::shareManager()->decodeStoreExpandData(content)) {
        close();
        return;
    }
    switch (m_Data->result) {
    case StoreEnum_StoreResulttType_Success:
        toastResult(getParent(), m_Data->resultContent);
        // Capacity is updated only on success, and before closing, while the dialog is still in
        // use.
        refreshBagCapacity();
        close();
        break;
    case StoreEnum_StoreResulttType_LackMoney:
        // The recharge list takes the scene's place; the dialog stays under it.
        ScenesManager::shareManage()->showChargeScene();
        break;
    default:
        // Any other result is final for this dialog: the server's text goes over the parent, so it
        // does not depend on the dialog that closes next.
        toastResult(getParent(), m_Data->resultContent);
        close();
        break;
    }
}

void ExpandLayer::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    m_Requesting = false;
    // The message is shown over the dialog itself, which stays open for another try. A null text
    // is replaced by the general network error text.
    PopTipsView::showPopMessage(this, text ? text : kStoreNetworkErrorText);
}

void ExpandLayer::onEnter()
{
    SubLayer::onEnter();
    // The page is set on every entering, so it shows the options held at that moment.
    setPage();
    setTouchEnabled(true);
    ToolsUtil::setScaleAction(this, 0.0f, true);
}

void ExpandLayer::onExit()
{
    // Withdraws the dialog from the connector, so a reply that comes after it has left the stage
    // is not delivered to it.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void ExpandLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Close and the option buttons share one number, one below the dialog's, so -200 gives -201.
    // Buttons the layout did not supply are skipped.
    const int priority = getTouchPriority() - 1;
    if (m_Close) dispatcher.setPriority(priority, m_Close);
    for (const auto& button : m_Expand) {
        if (button) dispatcher.setPriority(priority, button);
    }
}

const engine::LayoutBindingTable& ExpandLayer::layoutBindings() const
{
    // The file's names count from 1 and the arrays from 0, so "m_Expand1" and "m_Extend1Des" both
    // land in slot 0. setPage relies on this pairing to show a text beside its own button.
    static const auto table = engine::LayoutBindings<ExpandLayer>()
                                  .member("m_Expand1", &ExpandLayer::m_Expand, 0)
                                  .member("m_Expand2", &ExpandLayer::m_Expand, 1)
                                  .member("m_Expand3", &ExpandLayer::m_Expand, 2)
                                  .member("m_Expand4", &ExpandLayer::m_Expand, 3)
                                  .member("m_Extend1Des", &ExpandLayer::m_ExtendDes, 0)
                                  .member("m_Extend2Des", &ExpandLayer::m_ExtendDes, 1)
                                  .member("m_Extend3Des", &ExpandLayer::m_ExtendDes, 2)
                                  .member("m_Extend4Des", &ExpandLayer::m_ExtendDes, 3)
                                  .member("m_ExtendTips", &ExpandLayer::m_ExtendTips)
                                  .member("m_Close", &ExpandLayer::m_Close)
                                  .control("onExpand1Pressed", &ExpandLayer::onExpand1Pressed)
                                  .control("onExpand2Pressed", &ExpandLayer::onExpand2Pressed)
                                  .control("onExpand3Pressed", &ExpandLayer::onExpand3Pressed)
                                  .control("onExpand4Pressed", &ExpandLayer::onExpand4Pressed)
                                  .control("onClosePressed", &ExpandLayer::onClosePressed);
    return table;
}

bool ExpandLayer::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    // Every custom property is reported as taken and none is stored, so no property in the layout
    // file is refused.
    return true;
}

ExpandLayerLoader* ExpandLayerLoader::loader()
{
    return engine::createAutoreleased<ExpandLayerLoader>();
}

ExpandLayer* ExpandLayerLoader::load()
{
    return LayoutLoader::load<ExpandLayer>(loader());
}
