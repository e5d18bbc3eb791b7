/*
 * Shows one applicant in the approval list and sends the officer's yes or no. The row keeps only
 * its tab and its index into the shared member list, and looks the applicant up again by that
 * index when a button is pressed. Once the server's reply decodes as a success, the entry is
 * removed from the list and the tab rebuilds its rows. Replies come back to the row itself, so it
 * has to stay alive while it handles one.
 */
#include "Scene/Clique/CliqueMemberApprovalItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueUserData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueMemberApprovalScene.h"
#include "Scene/Clique/CliqueMemberRow.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "CliqueService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

CliqueMemberApprovalItem* CliqueMemberApprovalItem::create()
{
    return engine::createAutoreleased<CliqueMemberApprovalItem>();
}

// An index with no member leaves the row as it was, tab and index included.
void CliqueMemberApprovalItem::updateItemInfo(CliqueMemberApprovalScene* tab, int index)
{
    const CliqueMember* applicant = CliqueMemberRow::memberAt(index);
    if (!applicant) return;
    m_Tab = tab;
    m_Index = index;
    CliqueMemberRow::fill(*applicant, m_Nick, m_Level, m_Power, nullptr, m_Sprite);
}

void CliqueMemberApprovalItem::onAcceptPressed(engine::Ref*, unsigned int)
{
    answer(kAccept);
}

void CliqueMemberApprovalItem::onRejectPressed(engine::Ref*, unsigned int)
{
    answer(kReject);
}

// The list may have changed since the row was filled; with no applicant at the index nothing is
// sent and no loading cover goes up. m_Pending is set before the send, because the reply handler
// reads it.
void CliqueMemberApprovalItem::answer(PendingRequest pending)
{
    const CliqueMember* applicant = CliqueMemberRow::memberAt(m_Index);
    if (!applicant) return;
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = pending;
    ScenesManager::shareManage()->showLoading("Loading...");
    guild().memberCountBeforePage = static_cast<std::int32_t>(guild().memberList->count());
    CliqueSceneManager::sendCliqueRequest(
        this, pending == kAccept ? CliqueEnum_CliqueRequestType_AGREE : CliqueEnum_CliqueRequestType_REFUSE,
        applicant->userId);
}

void CliqueMemberApprovalItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // The refresh below rebuilds the rows, this one included, while its reply is handled.
    engine::Retained<CliqueMemberApprovalItem> kept;
    kept = this;
    // The tab sees the reply first; one that it takes ends here and is not decoded as an approval.
    if (m_Tab && m_Tab->takeStrayPage(header, content)) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
        return;
    }
    CliqueDataManager& data = guild();
    // Cleared first, so that a message shown below cannot be left over from an earlier reply.
    data.errorMessage.clear();
    if (!data.decodeCliqueMemberApproval(content)) {
        CliqueMemberTabScreen::toastReason(m_Tab);
        return;
    }
    // Success brings a message only for an acceptance; after a refusal the row just goes.
    if (m_Pending == kAccept) CliqueMemberTabScreen::toastReason(m_Tab);
    // The index is checked again before the removal. With five applicants, removing index 2 moves
    // 3 and 4 down to 2 and 3, so the indices stored in the later rows are out of date until the
    // tab rebuilds them.
    if (CliqueMemberRow::memberAt(m_Index)) data.memberList->removeObjectAtIndex(static_cast<std::size_t>(m_Index));
    if (m_Tab) m_Tab->updateTableView();
}

// Nothing is removed on an error: the applicant stays in the list and can be answered again.
void CliqueMemberApprovalItem::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueMemberApprovalItem::onExit()
{
    // The row was the delegate of its own request; a late reply must not reach it after it has
    // left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Node::onExit();
}

const engine::LayoutBindingTable& CliqueMemberApprovalItem::layoutBindings() const
{
    using T = CliqueMemberApprovalItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Nick", &T::m_Nick)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_Sprite", &T::m_Sprite)
                                  .member("m_Accept", &T::m_Accept)
                                  .member("m_Reject", &T::m_Reject)
                                  .control("onAcceptPressed", &T::onAcceptPressed)
                                  .control("onRejectPressed", &T::onRejectPressed);
    return table;
}

CliqueMemberApprovalItemNodeLoader* CliqueMemberApprovalItemNodeLoader::loader()
{
    return engine::createAutoreleased<CliqueMemberApprovalItemNodeLoader>();
}

CliqueMemberApprovalItem* CliqueMemberApprovalItemNodeLoader::load()
{
    return LayoutLoader::load<CliqueMemberApprovalItem>(loader());
}
