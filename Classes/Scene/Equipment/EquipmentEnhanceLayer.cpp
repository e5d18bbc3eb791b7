/*
 * Hosts one swappable panel under two tabs and turns server replies into the next view. A tab or
 * return handler records in m_Pending what it asks for, shows the loading cover and sends the
 * request with this layer as the delegate. onExecuteHttpReceiveData then uses m_Pending to pick
 * the command check, the decoder and the panel or scene to show. The decoders belong to the shared
 * game data, so a decode has to succeed before the view that reads it is opened. onEnter puts up
 * the enhance panel without any request, and onExit withdraws the delegate.
 */
#include "Scene/Equipment/EquipmentEnhanceLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Data/GoodsData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EnhanceSubLayer.h"
#include "Scene/Equipment/SynthetizeSubLayer.h"

#include "engine/base/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

#include "EquipmentService.pb.h"
#include "EquipmentSynthetizeService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

namespace {

constexpr const char* kLoading = "Loading...";
constexpr int kScreenZOrder = 99;
// Lifts the shown tab over the other one, which markTabs puts back to 0.
constexpr int kShownTabZOrder = 10;

} // namespace

EquipmentEnhanceLayer* EquipmentEnhanceLayer::create()
{
    return engine::createAutoreleased<EquipmentEnhanceLayer>();
}

// Fails when there is no equipment data, so the other methods can use m_Data without a null test.
bool EquipmentEnhanceLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getEquipmentData();
    return m_Data != nullptr;
}

void EquipmentEnhanceLayer::setEquipmentEnhanceLayerReturnType(EquipmentEnhanceLayer_RETURN_TYPE type)
{
    m_ReturnType = type;
}

void EquipmentEnhanceLayer::setSelectHero(int index)
{
    m_SelectHero = index;
}

// Does not leave the screen itself: the scene change waits for a decoded reply, so a failed
// request keeps the player here. With RETURN_TYPE_STORE, for example, m_Pending becomes
// kPendingStoreList, and only a reply that passes the RequestEnum_Command_Store check and decodes
// leads to showNewStoreScene.
void EquipmentEnhanceLayer::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    if (m_ReturnType == RETURN_TYPE_PARTNER) {
        m_Pending = kPendingPartnerList;
        ScenesManager::shareManage()->showLoading("");
        HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
    } else if (m_ReturnType == RETURN_TYPE_STORE) {
        ScenesManager::shareManage()->showLoading("...");
        eCleanStoresEmpty = true;
        m_Pending = kPendingStoreList;
        // The shared goods data is given the same goods type as the request below, so both agree
        // by the time the list comes back.
        GameDataManager::shareManager()->getGoodsData()->storeGoodsType = StoreEnum_StoreGoodsType_EQUIPMENT_Type;
        HttpConnectManager::shareConnectManager()->sendGoodsListRequest(
            StoreEnum_StoreRequestType_List, StoreEnum_StoreGoodsType_EQUIPMENT_Type, 1, this);
    } else if (m_ReturnType == RETURN_TYPE_EQUIPMENT_LIST) {
        m_Pending = kPendingEquipmentList;
        ScenesManager::shareManage()->showLoading("...");
        HttpConnectManager::shareConnectManager()->sendEquipmentListRequest(this, true,
                                                                            EquipmentEnum_EquipmentListType_NORMAL, 1);
    }
}

// Asks for the current item's list again rather than reusing what onEnter showed. The old panel
// stays up until the reply is decoded. A current item must be set, because its id goes into the
// request.
void EquipmentEnhanceLayer::onEnhanceButtonPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kPendingEnhanceIndex;
    ScenesManager::shareManage()->showLoading(kLoading);
    HttpConnectManager::shareConnectManager()->sendEquipmentEnhanceListRequest(m_Data->getEquipment()->id, this);
}

// Takes the same path as the enhance tab, but the reply also carries a result that can refuse the
// panel.
void EquipmentEnhanceLayer::onSynthetizeButtonPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kPendingSynthetizeIndex;
    ScenesManager::shareManage()->showLoading(kLoading);
    HttpConnectManager::shareConnectManager()->sendEquipmentSynthetizeRequest(
        m_Data->getEquipment()->id, EquipmentSynthetizeEnum_RequestType_SynthetizeIndex, this);
}

void EquipmentEnhanceLayer::keyBackClicked()
{
    engine::log("[EquipmentEnhanceLayer] keyBackClicked");
}

void EquipmentEnhanceLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before any check, so that a dropped or undecodable reply still uncovers the screen.
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (m_Pending) {
    case kPendingEnhanceIndex: {
        if (!connection->checkCommandForHeader(RequestEnum_Command_EquipmentEnhance, header)) return;
        std::string text;
        // Whatever the result: a refusal keeps the steps held, which the new panel shows.
        if (!m_Data->decodeEquipmentEnhanceListProtoData(content, text)) return;
        showPanel(EnhanceSubLayerLoader::load(), Tab::Enhance);
        return;
    }
    case kPendingSynthetizeIndex: {
        if (!connection->checkCommandForHeader(RequestEnum_Command_EquipmentSynthetize, header)) return;
        std::string failReason;
        // Starts as Fail, so a result the decoder leaves unset ends in the tip and not in the
        // panel.
        EquipmentSynthetizeEnum_ResulttType result = EquipmentSynthetizeEnum_ResulttType_Fail;
        if (!m_Data->decodeEquipmentSynthetizeProtoData(content, failReason, result)) return;
        // A level mismatch still opens the panel. Any other refusal shows only the reason and
        // leaves the current panel and tab marks untouched.
        if (result == EquipmentSynthetizeEnum_ResulttType_Success ||
            result == EquipmentSynthetizeEnum_ResulttType_Synthetize_LevelNotMatch) {
            showPanel(SynthetizeSubLayerLoader::load(), Tab::Synthetize);
        } else {
            PopTipsView::showPopMessage(this, failReason.c_str());
        }
        return;
    }
    // In this case and the next two the scene call is the last step, because it replaces the layer
    // this method is running on. No member may be touched after it.
    case kPendingEquipmentList:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Equipment, header)) return;
        if (!m_Data->decodeEquipmentListProtoData(content)) return;
        ScenesManager::shareManage()->showEquipmentMainLayer(); // replaces this screen
        return;
    case kPendingStoreList:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Store, header)) return;
        if (!GameDataManager::shareManager()->decodeGoodsProtoData(content)) return;
        ScenesManager::shareManage()->showNewStoreScene(); // replaces this screen
        return;
    case kPendingPartnerList:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (!GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerList(content)) return;
        ScenesManager::shareManage()->showPartnerScene(m_SelectHero); // replaces this screen
        return;
    default:
        return;
    }
}

// Changes neither the panel nor the tab marks, so the tab that was asked for is still enabled and
// can be pressed again.
void EquipmentEnhanceLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

void EquipmentEnhanceLayer::onEnter()
{
    setKeypadEnabled(true);
    // The panel is added before the base onEnter, so it is already a child when the base enters
    // the layer. On a repeated entry showPanel removes the former panel first, so panels do not
    // pile up.
    showPanel(EnhanceSubLayerLoader::load(), Tab::Enhance);
    engine::Layer::onEnter();
    setZOrder(kScreenZOrder);
    // Both tabs' pressed pictures sit centred on the button.
    if (!m_EnhanceButton) return;
    // The enhance button's size serves both tabs, which therefore need equally sized pictures to
    // look centred. A 120 by 40 button puts the middle of each pressed picture at (60, 20).
    const engine::Size& size = m_EnhanceButton->getContentSize();
    for (engine::MenuItemImage* tab : {m_EnhanceButton.get(), m_SynthetizeButton.get()}) {
        engine::Node* pressed = tab ? tab->getSelectedImage() : nullptr;
        if (!pressed) continue;
        pressed->setAnchorPoint(engine::Point(0.5f, 0.5f));
        pressed->setPosition(engine::Point(size.width / 2, size.height / 2));
    }
}

// Requests hand this layer out as their delegate, so it has to be withdrawn on leaving, or a late
// reply would act on a screen no longer shown.
void EquipmentEnhanceLayer::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

// Built once, on the first call, and shared by all instances. The strings are the names used in
// the layout, so renaming one here alone breaks its binding.
const engine::LayoutBindingTable& EquipmentEnhanceLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<EquipmentEnhanceLayer>()
                                  .member("m_ReturnMenu", &EquipmentEnhanceLayer::m_ReturnMenu)
                                  .member("m_Return", &EquipmentEnhanceLayer::m_Return)
                                  .member("m_ContentBG", &EquipmentEnhanceLayer::m_ContentBG)
                                  .member("m_EnhanceButton", &EquipmentEnhanceLayer::m_EnhanceButton)
                                  .member("m_SynthetizeButton", &EquipmentEnhanceLayer::m_SynthetizeButton)
                                  .menu("onReturnPressed", &EquipmentEnhanceLayer::onReturnPressed)
                                  .menu("onEnhanceButtonPressed", &EquipmentEnhanceLayer::onEnhanceButtonPressed)
                                  .menu("onSynthetizeButtonPressed", &EquipmentEnhanceLayer::onSynthetizeButtonPressed);
    return table;
}

// Removing by tag first keeps at most one panel. With a null panel the area stays empty, yet the
// tab is still marked.
void EquipmentEnhanceLayer::showPanel(engine::Node* panel, Tab tab)
{
    removeChildByTag(kPanelTag);
    if (panel) {
        panel->setTag(kPanelTag);
        addChild(panel);
    }
    markTabs(tab);
}

void EquipmentEnhanceLayer::markTabs(Tab shown)
{
    const auto mark = [](engine::MenuItemImage* tab, bool isShown) {
        if (!tab) return;
        // The shown tab is disabled, so it cannot request its own panel again. The pressed look is
        // asked for afterwards, so it is the last state set on that tab.
        tab->setEnabled(!isShown);
        if (isShown) {
            tab->selected();
        } else {
            tab->unselected();
        }
        tab->setZOrder(isShown ? kShownTabZOrder : 0);
    };
    mark(m_EnhanceButton, shown == Tab::Enhance);
    mark(m_SynthetizeButton, shown == Tab::Synthetize);
}

EquipmentEnhanceLayerLoader* EquipmentEnhanceLayerLoader::loader()
{
    return engine::createAutoreleased<EquipmentEnhanceLayerLoader>();
}

EquipmentEnhanceLayer* EquipmentEnhanceLayerLoader::load()
{
    return LayoutLoader::load<EquipmentEnhanceLayer>(loader());
}
