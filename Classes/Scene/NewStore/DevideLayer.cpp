/*
 * A press on sure carries the count label's text through validation into one Store request, and
 * m_Requesting stays up from then until the matching reply or an error arrives. The slider writes
 * only to the label, so the label is what a press reads. The reply is decoded into the shared
 * GoodsData, from which m_Data reads the result and its text before the bag is told and the dialog
 * closes. The opener's fields must be filled before the dialog enters the stage, because onEnter
 * sizes the slider and the label from them.
 */
#include "Scene/NewStore/DevideLayer.h"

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

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "responseheader.pb.h"
#include "storeService.pb.h"

namespace {

constexpr const char* kSliderTrack = "Texture/NEW/UI_0035.png";
constexpr const char* kSliderProgress = "Texture/NEW/UI_0036.png";
constexpr const char* kSliderThumb = "Texture/NEW/UI_0037.png";
constexpr float kSliderX = 240.0f;
constexpr float kSliderY = 350.0f;
constexpr int kSliderZOrder = 10;

} // namespace

DevideLayer* DevideLayer::create()
{
    return engine::createAutoreleased<DevideLayer>();
}

bool DevideLayer::init()
{
    if (!SubLayer::init()) return false;
    m_Data = GameDataManager::shareManager()->getGoodsData();
    // Without the goods data init fails, which lets the reply handler use m_Data without testing
    // it.
    return m_Data != nullptr;
}

void DevideLayer::onSurePressed(engine::Ref*, unsigned int)
{
    if (m_Requesting || !m_Count) return;
    const int count = ToolsUtil::checkStringToInt(m_Count->getString());
    // The text is taken first and then cleared, so after either message below the label stands
    // empty until the slider moves again.
    m_Count->setString("");
    // -1 is the converter's mark for text that is not a number; it gets a different message from a
    // plain 0.
    if (count == -1) {
        WindowsTips::showMessageBox(m_InputError.c_str());
        return;
    }
    if (count == 0) {
        WindowsTips::showMessageBox(m_InputCount.c_str());
        return;
    }
    // Kept in a member because tellBag needs the same number once the reply is in, when the label
    // is already empty.
    m_UseCount = count;
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading(kLoadingText);
    m_Requesting = true;
    // A mode that sends nothing will get no reply, so the flag and the overlay are taken back
    // here; otherwise sure and cancel would stay blocked.
    if (!send()) {
        m_Requesting = false;
        ScenesManager::shareManage()->dimissLoading();
    }
}

bool DevideLayer::send()
{
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (devideType) {
    case kUsePowerTool:
        // Each case records its type before sending, since the reply is later matched against
        // m_RequestType. A power tool goes out by id alone, while selling and opening also name
        // the goods type.
        m_RequestType = StoreEnum_StoreRequestType_UsePowerTool;
        connection->sendStoreWithIDRequest(m_RequestType, goodsId, m_UseCount, this);
        return true;
    case kRecycle:
        m_RequestType = StoreEnum_StoreRequestType_Recycle;
        connection->sendGoodsRequest(m_RequestType, goodsType, goodsId, m_UseCount, this);
        return true;
    case kOpenBox:
        m_RequestType = StoreEnum_StoreRequestType_OpenBox;
        connection->sendGoodsRequest(m_RequestType, goodsType, goodsId, m_UseCount, this);
        return true;
    default:
        return false;
    }
}

void DevideLayer::onCancelPressed(engine::Ref*, unsigned int)
{
    if (m_Requesting) return;
    MusicUtil::shareManager()->playReturnEffect();
    closeStoreDialog(this); // this lives on until the end of the frame
}

void DevideLayer::valueChanged(engine::Ref*, unsigned int)
{
    // The cast drops the fraction: a slider at 3.9 writes "3".
    if (m_Slider && m_Count) m_Count->setString(std::to_string(static_cast<int>(m_Slider->getValue())).c_str());
}

void DevideLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Every request out showed an overlay: each reply reaching the slot takes one away.
    ScenesManager::shareManage()->dimissLoading();
    if (!m_Requesting) return;
    // Leaving before the flag is lowered keeps the dialog waiting for its own reply when another
    // request's reply arrives first.
    if (storeReplyKind(header, content, m_RequestType) == StoreReplyKind::kOther) return;
    m_Requesting = false;
    // The flag is already down here, so after an unreadable reply the player can move the slider
    // and press sure again, or cancel.
    if (!GameDataManager::shareManager()->decodeStoreResultData(content)) return;
    // Shown over the parent, because this dialog is about to close and the message has to outlast
    // it.
    PopTipsView::showPopMessage(getParent(), m_Data->resultContent.c_str());
    if (m_Data->result == StoreEnum_StoreResulttType_Success) tellBag();
    closeStoreDialog(this); // this lives on until the end of the frame
}

void DevideLayer::tellBag()
{
    if (!storeLayer) return;
    if (devideType == kOpenBox) {
        // What the box held lands anywhere in the bag: the tab is listed anew.
        storeLayer->sendStoreSortRequest();
    } else {
        // Passes the stack size, the amount used and the row: with 10 held, 3 used and row 4 the
        // call is (10, 3, 4). m_UseCount is the count that was sent, not the slider's present
        // value.
        storeLayer->getStoreManager()->useGoodsAtIndex(goodsCount, m_UseCount, goodsIndex);
    }
}

void DevideLayer::onExecuteHttpError(int, const char* text)
{
    m_Requesting = false;
    WindowsTips::showRequestError(text);
}

void DevideLayer::onEnter()
{
    SubLayer::onEnter();
    if (m_InputSprite) m_InputSprite->setVisible(false);
    // The label starts at the full stack, matching the value a new slider is given, so pressing
    // sure at once takes everything allowed.
    if (m_Count) m_Count->setString(std::to_string(maxUseCount).c_str());
    makeSlider();
    if ((devideType == kOpenBox || devideType == kUsePowerTool) && m_Tips) m_Tips->setString(m_OpenTips.c_str());
    ToolsUtil::setScaleAction(this, 0.0f, true);
}

void DevideLayer::makeSlider()
{
    // On a later entering the slider is already a child with its handler attached; only its upper
    // end follows maxUseCount.
    if (m_Slider) {
        m_Slider->setMaximumValue(static_cast<float>(maxUseCount));
        return;
    }
    m_Slider = engine::ControlSlider::create(kSliderTrack, kSliderProgress, kSliderThumb);
    if (!m_Slider) return;
    m_Slider->setAnchorPoint(engine::Point(0.5f, 0.0f));
    m_Slider->setPosition(engine::Point(kSliderX, kSliderY));
    m_Slider->setMinimumValue(1.0f);
    m_Slider->setMaximumValue(static_cast<float>(maxUseCount));
    // The range is set before the value, so the value lies inside it. The handler is added
    // afterwards, which is why onEnter fills the label itself.
    m_Slider->setValue(static_cast<float>(maxUseCount));
    m_Slider->addTargetWithActionForControlEvents(this, engine::controlSelector(&DevideLayer::valueChanged),
                                                  engine::kControlEventValueChanged);
    addChild(m_Slider, kSliderZOrder);
}

void DevideLayer::onExit()
{
    // The connector must not keep calling a dialog that has left the stage, so the delegate is
    // withdrawn before the base class finishes leaving.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void DevideLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The controls get a number one below the dialog's own; a dialog at -200 puts them at -201.
    // They are derived from the current priority each time, so they follow when it changes.
    const int priority = getTouchPriority() - 1;
    if (m_Sure) dispatcher.setPriority(priority, m_Sure);
    if (m_Cancel) dispatcher.setPriority(priority, m_Cancel);
    if (m_Slider) dispatcher.setPriority(priority, m_Slider);
}

const engine::LayoutBindingTable& DevideLayer::layoutBindings() const
{
    // Built on the first call and shared by every instance. The strings are the names looked up
    // for the layout file, so renaming a member here must leave its string alone.
    static const auto table = engine::LayoutBindings<DevideLayer>()
                                  .member("m_InputSprite", &DevideLayer::m_InputSprite)
                                  .member("m_Count", &DevideLayer::m_Count)
                                  .member("m_Tips", &DevideLayer::m_Tips)
                                  .member("m_Sure", &DevideLayer::m_Sure)
                                  .member("m_Cancel", &DevideLayer::m_Cancel)
                                  .control("onSurePressed", &DevideLayer::onSurePressed)
                                  .control("onCancelPressed", &DevideLayer::onCancelPressed);
    return table;
}

bool DevideLayer::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    const std::string name(propertyName);
    if (name == "OpenTips") {
        m_OpenTips = value.stringValue();
    } else if (name == "Input_Error") {
        m_InputError = value.stringValue();
    } else if (name == "Input_Count") {
        m_InputCount = value.stringValue();
    } else if (name != "InputX" && name != "InputY" && name != "InputHitText") {
        // False tells the caller that the property was not taken; the three names in the condition
        // above fall through to true without being stored.
        return false;
    }
    return true;
}

DevideLayerLoader* DevideLayerLoader::loader()
{
    return engine::createAutoreleased<DevideLayerLoader>();
}

DevideLayer* DevideLayerLoader::load()
{
    return LayoutLoader::load<DevideLayer>(loader());
}
