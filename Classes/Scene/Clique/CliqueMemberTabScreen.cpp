/*
 * Runs the tab bar shared by the guild's member screens: a press sends a request, and its reply
 * decides which screen comes next. The pending value set at sending is what tells the reply
 * handler how to decode the content, because the reply itself is checked only for belonging to the
 * guild service. An accepted tab reply fills the guild data first and then has the navigator
 * replace this screen. Replies for a further page go to onOwnReply, which derived screens
 * override. Entering and leaving must stay paired, as the tables loaded in one are released in the
 * other.
 */
#include "Scene/Clique/CliqueMemberTabScreen.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueNavigationLayer.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"

#include "CliqueService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kZOrder = 99;
constexpr int kPageSize = 10;

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

void CliqueMemberTabScreen::onCurrentMemberPressed(engine::Ref*)
{
    sendTabRequest(kMemberList, CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, kPageSize);
}

void CliqueMemberTabScreen::onApprovalMemberPressed(engine::Ref*)
{
    sendTabRequest(kApplicantList, CliqueEnum_CliqueRequestType_APPLYING_LIST, kPageSize);
}

// A count of 0 marks a request without paging, since the position chart is not read page by page.
void CliqueMemberTabScreen::onAppointMemberPressed(engine::Ref*)
{
    sendTabRequest(kPositionList, CliqueEnum_CliqueRequestType_POSITION_INDEX, 0);
}

void CliqueMemberTabScreen::onModifyDeclarationPressed(engine::Ref*)
{
    ScenesManager::shareManage()->showCliqueDeclarationScene(); // replaces this screen
}

// The pending value is set before sending so that it already matches when the reply is handled.
void CliqueMemberTabScreen::sendTabRequest(PendingRequest pending, CliqueEnum_CliqueRequestType type, int count)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = pending;
    ScenesManager::shareManage()->showLoading("Loading...");
    CliqueDataManager& data = guild();
    // Must come before the page is worked out, which reads the counter this resets.
    data.resetPageData();
    // With memberPageCount at 0, a count of 10 asks for page 1; a count of 0 sends page 0 whatever
    // the counter holds.
    const int page = count > 0 ? data.memberPageCount + 1 : 0;
    CliqueSceneManager::sendCliqueRequest(this, type, "", "", page, count);
}

void CliqueMemberTabScreen::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Done before the command check, so the overlay also goes away for a reply that is then
    // ignored.
    ScenesManager::shareManage()->dimissLoading();
    // A late reply meant for another screen is not read as this one's.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
        return;
    }
    // A reply that does not read gives no reason, and must not show an older one.
    guild().errorMessage.clear();
    switch (m_Pending) {
    case kApplicantList:
    case kMemberList:
    case kPositionList: handleTabReply(m_Pending, content); break;
    case kNextPage: onOwnReply(m_Pending, content); break;
    case kNoRequest: break;
    }
}

// A case that succeeds returns at once, because the screen has been replaced; a break means the
// decoding was refused and leads to the toast at the end.
void CliqueMemberTabScreen::handleTabReply(PendingRequest pending, const std::string& content)
{
    CliqueDataManager& data = guild();
    ScenesManager& navigator = *ScenesManager::shareManage();
    // The list held is replaced only by a page that was read and accepted.
    switch (pending) {
    case kApplicantList:
        if (!data.decodeCliqueMemberApplyFirstPage(content)) break;
        navigator.showCliqueMemberApprovalScene(); // replaces this screen
        return;
    case kMemberList:
        if (!data.decodeCliqueMemberFirstPage(content)) break;
        navigator.showCliqueMemberScene(); // replaces this screen
        return;
    case kPositionList:
        if (!data.decodeCliquePosition(content)) break;
        navigator.showCliqueAppointScene(); // replaces this screen
        return;
    default: return;
    }
    toastReason(this);
}

// An empty reason shows no toast, which is why handleTabReply can call this after any refusal.
void CliqueMemberTabScreen::toastReason(engine::Node* over)
{
    const char* reason = guild().getErrorMessage();
    if (*reason) PopTipsView::showPopMessage(over, reason);
}

// Does nothing by default; a screen that asks for further pages overrides it to read them.
void CliqueMemberTabScreen::onOwnReply(PendingRequest, const std::string&) {}

void CliqueMemberTabScreen::onRequestFailed() {}

void CliqueMemberTabScreen::onExecuteHttpError(int, const char* text)
{
    // Runs before the message box, so a derived screen can put its own state right first.
    onRequestFailed();
    WindowsTips::showRequestError(text);
}

// The result may be null for a tab whose widget the layout did not bind, so callers check it.
engine::MenuItemImage* CliqueMemberTabScreen::tabItem(Tab tab) const
{
    switch (tab) {
    case kMembersTab: return m_CurrentMember;
    case kApplicantsTab: return m_ApprovalMember;
    case kAppointmentsTab: return m_AppointMember;
    case kDeclarationTab: return m_ModifyDeclaration;
    }
    return nullptr;
}

void CliqueMemberTabScreen::onEnter()
{
    engine::Layer::onEnter();
    DataInfoFile& tables = *GameDataManager::shareManager()->getDataInfo();
    // The results are kept so that onExit releases only the tables whose loading reported success
    // here.
    m_LoadedTexts = tables.loadChineseInfoData();
    m_LoadedImages = tables.loadImageInfoData();
    // A disabled item takes no press, so the tab already open cannot ask for itself again.
    if (engine::MenuItemImage* own = tabItem(m_OwnTab)) own->setEnabled(false);
    // Only the member list counts the members.
    if (m_MemberCount && m_OwnTab != kMembersTab) m_MemberCount->setVisible(false);
    CliqueNavigationLayer::addToScreen(this, CliqueNavigationLayer::kMembers);
    setZOrder(kZOrder);
}

void CliqueMemberTabScreen::onExit()
{
    DataInfoFile& tables = *GameDataManager::shareManager()->getDataInfo();
    if (m_LoadedImages) tables.releaseImageInfoData();
    if (m_LoadedTexts) tables.releaseChineseInfoData();
    // Clearing both flags keeps a second exit from releasing a table twice.
    m_LoadedImages = false;
    m_LoadedTexts = false;
    // Takes this screen off the connector's delegates before it goes, so that a late reply is not
    // delivered to it.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}
