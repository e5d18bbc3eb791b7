/*
 * Runs the inheritance screen: two hero cards, a details panel and the requests that preview,
 * perform or leave the inheritance. Each request first records what it is waiting for, and the
 * reply handler uses that record to pick the command to check and the step to take. Giver and
 * receiver come from the shared inheritance data, which the replies update, so the receiver is
 * fetched again before it is redrawn. The screen listens for replies only between entering and
 * leaving the stage. Some replies replace the screen, so nothing may touch its members after those
 * calls.
 */
#include "Scene/HeroInheritance/HeroInheritanceScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroInheritanceData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/InheritanceInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroInheritance/HeroInheritManager.h"
#include "Scene/HeroInheritance/InheritanceDetails.h"
#include "Scene/HeroInheritance/InheritancerInfo.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "HeroInheritService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
constexpr const char* kBusyText = "...";

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

// Only the value 1 asks for the HIGH kind; 0 and anything else ask for LOWE.
HeroInheritEnum_HeroInheritTyep kindOf(int perfect)
{
    return perfect == 1 ? HeroInheritEnum_HeroInheritTyep_HIGH : HeroInheritEnum_HeroInheritTyep_LOWE;
}

std::string textOfKey(const char* key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

// Places the node and makes it a child, once.
void placeAsChild(engine::Node* parent, engine::Node* child, const engine::Point& position)
{
    if (!child) return;
    child->setPosition(position);
    if (!child->getParent()) parent->addChild(child);
}

} // namespace

HeroInheritanceScene* HeroInheritanceScene::create()
{
    return engine::createAutoreleased<HeroInheritanceScene>();
}

bool HeroInheritanceScene::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getHeroInheritData();
    // The giver is taken once for the life of the screen, unlike the receiver, which is read again
    // when the details are added and after replies.
    m_Giver = m_Data->giver;
    m_Receiver = receiverOfData();
    m_GiverCard = InheritancerInfoNodeLoader::load();
    m_ReceiverCard = InheritancerInfoNodeLoader::load();
    m_Details = InheritanceDetailsNodeLoader::load();
    m_Busy = false;
    // However the screen was opened, the confirm pop-up sends through the one made last.
    HeroInheritManager::shareManager()->setInheritanceScene(this);
    return true;
}

HeroInheritanceScene::~HeroInheritanceScene()
{
    // Leaving the stage already does this, but a screen that was made and never shown registered
    // itself in init and would otherwise stay known after its destruction.
    HeroInheritManager::shareManager()->removeInheritanceScene(this);
}

InheritanceInfo* HeroInheritanceScene::receiverOfData() const
{
    // Row 1 of the details is the receiver; null means that none has been chosen, and the callers
    // test for it.
    return m_Data->getInheritanceDetailAtIndex(1);
}

void HeroInheritanceScene::updateInheritanceInfo()
{
    if (m_GiverCard) m_GiverCard->setMessage(m_Giver);
}

void HeroInheritanceScene::updateInheritancedInfo()
{
    if (!m_ReceiverCard) return;
    if (m_Receiver) {
        m_ReceiverCard->setMessage(m_Receiver);
    } else {
        // Without a receiver the card is emptied, so it does not go on showing an earlier hero.
        m_ReceiverCard->cleanMessage();
    }
}

void HeroInheritanceScene::updateInheritanceDetails()
{
    if (m_Details && m_Receiver) m_Details->setMessage(m_Receiver);
}

void HeroInheritanceScene::addInheritanceInfo()
{
    updateInheritanceInfo();
    placeAsChild(this, m_GiverCard, m_GiverCardPosition);
}

void HeroInheritanceScene::addInheritancedInfo()
{
    updateInheritancedInfo();
    placeAsChild(this, m_ReceiverCard, m_ReceiverCardPosition);
}

void HeroInheritanceScene::addInheritanceDetails()
{
    m_Receiver = receiverOfData();
    updateInheritanceDetails();
    placeAsChild(this, m_Details, m_DetailsPosition);
}

// Called through the manager once the confirm pop-up is accepted, not by the button on this
// screen. The kind follows the perfect switch as it stands at that moment.
void HeroInheritanceScene::sendInheritanceRequest()
{
    if (!m_Giver || !m_Receiver) return;
    send(kInherit, kBusyText);
    connection()->sendHeroInheritanceRequest(this, HeroInheritEnum_HeroInheritRequestType_INHERIT, kindOf(m_Perfect),
                                             m_Giver->heroId.c_str(), m_Receiver->heroId.c_str(), 0);
}

void HeroInheritanceScene::onReturnMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    send(kPartnerList, "");
    connection()->sendHeroPartnerListRequest(this);
}

void HeroInheritanceScene::onInheritancePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Nothing is sent here: with a receiver the confirm pop-up opens and sends later, and without
    // one the player is told to choose.
    if (m_Receiver) {
        HeroInheritManager::shareManager()->showInheritanceResult(m_Receiver);
    } else {
        showToast(textOfKey(kChooseReceiverKey));
    }
}

void HeroInheritanceScene::onAllPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The busy flag is raised only after all three tests, because just a reply or an error lowers
    // it again. Raised before them, a press without a receiver would lock the switch with no
    // request under way.
    if (m_Busy || !m_Giver || !m_Receiver) return;
    m_Busy = true;
    // The first press turns 0 into 1, shows the tick and previews HIGH. A second press before the
    // answer is ignored; one after it turns 1 back into 0, hides the tick and previews LOWE.
    m_Perfect = m_Perfect == 1 ? 0 : 1;
    if (m_SelectAll) m_SelectAll->setVisible(m_Perfect == 1);
    send(kPreview, nullptr);
    connection()->sendHeroInheritanceRequest(this, HeroInheritEnum_HeroInheritRequestType_SELECT, kindOf(m_Perfect),
                                             m_Giver->heroId.c_str(), m_Receiver->heroId.c_str(), 0);
}

// Call this before the request goes out, since the reply is read according to the value stored
// here. A null text means no loading display, as for the preview.
void HeroInheritanceScene::send(Pending pending, const char* loading)
{
    m_Pending = pending;
    if (loading) ScenesManager::shareManage()->showLoading(loading);
}

bool HeroInheritanceScene::touchBegan(engine::Touch* touch)
{
    // Touching the receiver's head asks for the heroes to choose from. The picker does not open
    // here but when the reply arrives, once the data holds its rows.
    if (m_ReceiverCard && ToolsUtil::isTouchInNode(touch, m_ReceiverCard->getHeadSprite())) {
        send(kHeroList, kBusyText);
        connection()->sendHeroInheritanceRequest(this, HeroInheritEnum_HeroInheritRequestType_HEROLIST,
                                                 HeroInheritEnum_HeroInheritTyep_LOWE, m_Giver->heroId.c_str(), "", 1);
    }
    return true;
}

void HeroInheritanceScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Lowered before the header is checked, so a reply that fails the check also frees the switch
    // and ends the loading display.
    m_Busy = false;
    ScenesManager::shareManage()->dimissLoading();
    // The partner list answers under a different command from the inheritance requests, so the
    // record of what is pending decides which command the header is checked against.
    if (m_Pending == kPartnerList) {
        if (connection()->checkCommandForHeader(RequestEnum_Command_Hero, header)) {
            handlePartnerListReply(content); // may replace this screen
        }
        return;
    }
    if (connection()->checkCommandForHeader(RequestEnum_Command_HeroInheritService, header)) {
        handleInheritanceReply(content); // may replace this screen
    }
}

void HeroInheritanceScene::handlePartnerListReply(const std::string& content)
{
    // If the list does not decode, the player stays on this screen.
    if (!GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerList(content)) return;
    ScenesManager::shareManage()->showPartnerScene(0); // replaces this screen
}

void HeroInheritanceScene::handleInheritanceReply(const std::string& content)
{
    // A result of 0 stops here, so the cards and details keep what they were showing.
    if (GameDataManager::shareManager()->decodeHeroInheritanceProtoData(content) == 0) return;
    switch (m_Pending) {
    case kInherit:
        if (m_Data->resultType == HeroInheritEnum_HeroInheritResultType_Success) {
            // The giver's card redraws from the pointer held since init, while the receiver is
            // fetched from the updated data before its card is drawn.
            updateInheritanceInfo();
            m_Receiver = receiverOfData();
            updateInheritancedInfo();
            // Stops the same inheritance from being started twice; entering the stage enables the
            // button again.
            if (m_InheritanceButton) m_InheritanceButton->setEnabled(false);
        }
        // Shown for success and failure alike, with the reason taken from the reply.
        showToast(m_Data->reason);
        break;
    case kPreview:
        // A preview changes only the details panel; both hero cards stay as they are.
        m_Receiver = receiverOfData();
        updateInheritanceDetails();
        break;
    case kHeroList:
        // Whatever the result: the picker shows the rows the data holds.
        HeroInheritManager::shareManager()->showHeroList(); // replaces this screen
        break;
    case kPartnerList: break;
    }
}

void HeroInheritanceScene::showToast(const std::string& text)
{
    // A reply without a reason has nothing to say.
    if (!text.empty()) PopTipsView::showPopMessage(this, text.c_str());
}

void HeroInheritanceScene::onExecuteHttpError(int, const char* text)
{
    // A failed request must free the switch as a reply does, or it would ignore every later press.
    m_Busy = false;
    ScenesManager::shareManage()->dimissLoading();
    // The null test comes before the first character is read. Null or empty text falls back to the
    // time-out message from the data file.
    showToast(text && *text ? std::string(text) : textOfKey(kTimeOutKey));
}

void HeroInheritanceScene::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setZOrder(kScreenZOrder);
    // Each entry starts with the switch off, so the mark is hidden to match and the next request
    // uses the LOWE kind.
    m_Perfect = 0;
    if (m_SelectAll) m_SelectAll->setVisible(false);
    if (m_InheritanceButton) m_InheritanceButton->setEnabled(true);
    // These calls also serve a second entry: the contents are refreshed and the positions set
    // again, but a card that already has a parent is not added twice.
    addInheritanceInfo();
    addInheritancedInfo();
    addInheritanceDetails();
    if (m_Cost) m_Cost->setString(kCost);
    // Comes last, so replies are delivered to the screen only after its cards and details are in
    // place.
    connection()->getHttpConnector()->addHttpDelegate(this);
}

void HeroInheritanceScene::onExit()
{
    // Undoes the registration made on entering, so a reply that arrives later is not delivered to
    // a screen that has left.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    HeroInheritManager::shareManager()->removeInheritanceScene(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroInheritanceScene::layoutBindings() const
{
    using S = HeroInheritanceScene;
    // Built on the first call and shared by all screens. The quoted names are matched with those
    // in the layout file, so a rename has to be made in both places.
    static const auto table = engine::LayoutBindings<S>()
                                  .member("m_InheritanceButton", &S::m_InheritanceButton)
                                  .member("m_AllButton", &S::m_AllButton)
                                  .member("m_ReturnMenu", &S::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &S::m_ReturnMenuItem)
                                  .member("m_SelectAll", &S::m_SelectAll)
                                  .member("m_Purse", &S::m_Purse)
                                  .member("m_Cost", &S::m_Cost)
                                  .member("m_PerfectInheritance", &S::m_PerfectInheritance)
                                  .member("m_MainBG", &S::m_MainBG)
                                  .member("m_SecondBG", &S::m_SecondBG)
                                  .menu("onReturnMenuItemPressed", &S::onReturnMenuItemPressed)
                                  .control("onInheritancePressed", &S::onInheritancePressed)
                                  .control("onAllPressed", &S::onAllPressed);
    return table;
}

bool HeroInheritanceScene::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    // Collects the six coordinates one at a time while the layout loads. They take effect on
    // entering the stage, when the cards and the details panel are placed.
    const std::string property = name;
    if (property == "InheritanceX") {
        m_GiverCardPosition.x = value.floatValue();
    } else if (property == "InheritanceY") {
        m_GiverCardPosition.y = value.floatValue();
    } else if (property == "InheritancedX") {
        m_ReceiverCardPosition.x = value.floatValue();
    } else if (property == "InheritancedY") {
        m_ReceiverCardPosition.y = value.floatValue();
    } else if (property == "InfoX") {
        m_DetailsPosition.x = value.floatValue();
    } else if (property == "InfoY") {
        m_DetailsPosition.y = value.floatValue();
    } else {
        // Reports that the property is not one of this screen's own.
        return false;
    }
    return true;
}

HeroInheritanceSceneLoader* HeroInheritanceSceneLoader::loader()
{
    return engine::createAutoreleased<HeroInheritanceSceneLoader>();
}

HeroInheritanceScene* HeroInheritanceSceneLoader::load()
{
    return LayoutLoader::load<HeroInheritanceScene>(loader());
}
