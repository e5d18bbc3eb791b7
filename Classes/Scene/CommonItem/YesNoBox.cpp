/*
 * Asks a question and routes the answer by request code. askFor loads a box, stores the question,
 * the code and the asking object with its operation, and hands the box to the navigator. On
 * confirm the code picks one of four routes: a resource pack download, the asker's stored
 * operation, the stored confirm action, or the appointment interface. Cancel has a follow-up for
 * just two codes, the pre-login update and the appointment. Both buttons end by removing the box,
 * and while on stage it is also registered with the HTTP connector.
 */
#include "Scene/CommonItem/YesNoBox.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/HostBridge.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/AppointConfirmTarget.h"
#include "Scene/CommonItem/UpdateOfferTarget.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "responseheader.pb.h"


YesNoBox* YesNoBox::create()
{
    return engine::createAutoreleased<YesNoBox>();
}

void YesNoBox::setQuestion(std::string text)
{
    // onNodeLoaded has blanked the label by now, so an empty question on a freshly loaded box
    // leaves it without text.
    if (!text.empty() && m_Question) m_Question->setString(text.c_str());
}

void YesNoBox::askFor(engine::Ref* target, const char* question, YesNoBoxEnum code,
                      engine::CallFuncSelector operation)
{
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    // The box is filled before it is added, so it comes on stage with its question and its
    // operation in place.
    box->setQuestion(question);
    box->setRequestCmd(code);
    box->setAskingObject(target, operation);
    ScenesManager::shareManage()->addSubLayer(box);
}

void YesNoBox::setAskingObject(engine::Ref* target, engine::CallFuncSelector operation)
{
    // The box retains the target, so the member call in onConfirmPressed still has a live object
    // if the screen has left the stage meanwhile.
    m_AskingObject = target;
    m_AskingOperation = operation;
}

void YesNoBox::onConfirmPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Each code but kNoAction has a case here. A new code needs one too: without it confirm falls
    // to the default and just closes the box.
    switch (m_RequestCmd) {
    case kSoundPackDownload:
        downloadResourcePack("sound_donwload_url", "sound.zip", kSoundPackDownloadType);
        break;
    case kLevelPackDownload:
        downloadResourcePack("level_res_download_url", "image.zip", kLevelPackDownloadType);
        break;
    case kArenaBuyCoolTime:
    case kArenaBuyFightCount:
    case kFriendAddToBlackList:
    case kFriendDelete:
    case kBlackListCancel:
    case kBlackListDeleteFriend:
    case kHeroPartnerExit:
    case kRankFriendAddToBlackList:
    case kRankFriendDelete:
    case kMysteryMallRefreshOne:
    case kMysteryMallRefreshAll:
    case kHeroEquipmentSell:
    case kHeroEquipmentShop:
    case kCopyResultOver:
    case kCopyEliteOver:
    case kCopyResetEliteCount:
    case kPreLoginUpdate:
    case kTaskDailyComplete:
    case kTaskDailyRefresh:
    case kCliqueCancelApplication:
    case kCliqueExit:
    case kCliqueAddOre:
    case kCliqueFireMember:
    case kCliqueDismiss:
    case kCliqueTransfer:
    case kSynthesisExchange:
    case kChatIgnore:
    case kBossRevival:
    case kBossRebirth:
        // Both parts are needed, as calling through a null object or a null member pointer is
        // undefined; with either missing, confirm only closes the box.
        if (m_AskingObject && m_AskingOperation) (m_AskingObject.get()->*m_AskingOperation)();
        break;
    case kGodHeadOneKeyUpgrade:
        // This code reads the stored function and not the asking object, so its caller must use
        // setConfirmAction; askFor alone does not set one.
        if (m_ConfirmAction) m_ConfirmAction();
        break;
    case kCliqueAppoint:
        // The row gets both answers through this interface, true from here and false from
        // onCancelPressed; the stored operation is not used for this code.
        if (auto* row = dynamic_cast<AppointConfirmTarget*>(m_AskingObject.get())) row->sendAppointRequest(true);
        break;
    default:
        // The other codes act on the screen that asked; a code with no screen runs nothing.
        break;
    }
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void YesNoBox::onCancelPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A declined optional update lets the login road go on.
    if (m_RequestCmd == kPreLoginUpdate) {
        // Confirm reaches the asker through the stored operation but cancel through this
        // interface, so an asker without it gets no call when the update is declined.
        if (auto* offer = dynamic_cast<UpdateOfferTarget*>(m_AskingObject.get())) offer->getAnnouncement();
    }
    // A declined appointment takes the row's check mark away.
    if (m_RequestCmd == kCliqueAppoint) {
        if (auto* row = dynamic_cast<AppointConfirmTarget*>(m_AskingObject.get())) row->sendAppointRequest(false);
    }
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void YesNoBox::onExecuteHttpReceiveData(ResponseHeader, std::string)
{
    engine::log("[YesNoBox] a reply reached the confirm box");
}

void YesNoBox::onExecuteHttpError(int, const char* text)
{
    // The error code is not used. A null text becomes the empty fallback, so a message box is
    // asked for either way, and this box is not closed.
    WindowsTips::showTextAfterLoading(text);
}

void YesNoBox::onEnter()
{
    SubLayer::onEnter();
    // Paired with the removal in onExit, so the box is registered for replies only between
    // entering and leaving the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void YesNoBox::onExit()
{
    SubLayer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

void YesNoBox::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Both buttons share one priority, counted from the box's current one: a box at -130 puts them
    // at -133.
    if (m_Confirm) dispatcher.setPriority(getTouchPriority() - 3, m_Confirm);
    if (m_Cancel) dispatcher.setPriority(getTouchPriority() - 3, m_Cancel);
}

const engine::LayoutBindingTable& YesNoBox::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<YesNoBox>()
                                  .member("m_Question", &YesNoBox::m_Question)
                                  .member("m_Confirm", &YesNoBox::m_Confirm)
                                  .member("m_Cancel", &YesNoBox::m_Cancel)
                                  .control("onConfirmPressed", &YesNoBox::onConfirmPressed)
                                  .control("onCancelPressed", &YesNoBox::onCancelPressed);
    return table;
}

void YesNoBox::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (m_Question) m_Question->setString("");
}

void YesNoBox::downloadResourcePack(const char* addressKey, const char* fileName, int type)
{
    const std::string address = GameDataManager::shareManager()->getDataInfo()->getResNameAtKey(addressKey);
    engine::log("[YesNoBox] download res url : %s", address.c_str());
    ScenesManager::shareManage()->showDownloadDialog(address.c_str(), fileName, type);
}

YesNoBoxNodeLoader* YesNoBoxNodeLoader::loader()
{
    return engine::createAutoreleased<YesNoBoxNodeLoader>();
}

YesNoBox* YesNoBoxNodeLoader::load()
{
    return LayoutLoader::load<YesNoBox>(loader());
}
