/*
 * Fills one row of a member pick list and carries an appointment from tap to server reply. The row
 * keeps just its list and an index; the member and the chosen seat are read from the shared guild
 * data whenever they are needed. updateItemInfo has to run first, then touchItem checks the tap
 * and opens the confirm box, whose answer arrives in sendAppointRequest. The reply either replaces
 * the whole list with a fresh chart or leaves the row in place with a toast.
 */
#include "Scene/Clique/CliqueAppointItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliquePositionData.h"
#include "Data/CliqueUserData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueAppointPart.h"
#include "Scene/Clique/CliqueAppointSelectScene.h"
#include "Scene/Clique/CliqueMemberRow.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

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

std::string text(const char* key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

// The chart's entry of the post being appointed, when it still offers the appointment.
CliquePositionData* appointedSeat()
{
    CliqueDataManager& data = guild();
    CliquePositionData* entry =
        data.getCliquePositionData(static_cast<CliqueEnum_CliquePositionTypeBuf>(data.selectedPositionType));
    return entry && entry->CliqueOperate == CliquePositionDetailBuf_CliqueOperateType_APPOINT ? entry : nullptr;
}

} // namespace

CliqueAppointItem* CliqueAppointItem::create()
{
    return engine::createAutoreleased<CliqueAppointItem>();
}

void CliqueAppointItem::updateItemInfo(CliqueAppointSelectScene* list, int index)
{
    const CliqueMember* member = CliqueMemberRow::memberAt(index);
    // Leaves before the list and index are stored, so a new row that never got a member keeps
    // index -1 and a null list.
    if (!member) return;
    m_List = list;
    m_Index = index;
    CliqueMemberRow::fill(*member, m_Nick, m_Level, m_Power, m_Contribution, m_Sprite);
    // This lookup goes by user id, while appointedSeat looks up by post type. A null result means
    // the member has no entry in the position list, which selects the check box frame instead of
    // the post badge.
    const CliquePositionData* held = guild().getCliquePositionData(member->userId);
    if (m_Selected) m_Selected->setVisible(false);
    if (m_SelectedBG) m_SelectedBG->setVisible(!held);
    if (m_PositionBG) m_PositionBG->setVisible(held != nullptr);
    if (!held || !m_Position) return;
    // Ordinary members and idle seats have no post to name.
    if (const char* key = CliqueAppointPart::shortNameKey(held->cliquePositionTypeBuf)) {
        m_Position->setString(text(key).c_str());
    }
}

void CliqueAppointItem::touchItem(const engine::Point& point)
{
    // The check mark itself is the hit area, even while hidden: its bounding box does not depend
    // on visibility. That box is in the coordinates of the mark's parent, so the world point is
    // converted to the row's space first, which fits as long as the mark is a direct child of the
    // row.
    if (!m_Selected || !m_Selected->getBoundingBox().containsPoint(convertToNodeSpace(point))) return;
    MusicUtil::shareManager()->playTouchEffect();
    const CliqueMember* member = CliqueMemberRow::memberAt(m_Index);
    const CliquePositionData* seat = appointedSeat();
    const char* postKey = CliqueAppointPart::fullNameKey(guild().selectedPositionType);
    if (!member || !seat || !postKey) return;
    // Neither the seat's holder, nor the player, nor a member holding a post is offered.
    if (member->userId == seat->userId || member->userId == GameDataManager::shareManager()->getPlayerInfo()->userId) {
        return;
    }
    if (guild().hasPosition(member->userId)) return;
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    // Set after the box has loaded, so a failed load leaves no mark behind. sendAppointRequest
    // clears it on either answer.
    m_Selected->setVisible(true);
    box->setQuestion(text("que_ding") + text("ren_ming") + member->nick + text("wei") + text(postKey));
    box->setRequestCmd(YesNoBox::kCliqueAppoint);
    // No callback is passed with this command: the answer comes back through sendAppointRequest,
    // with false for a refusal.
    box->setAskingObject(this, nullptr);
    ScenesManager::shareManage()->addSubLayer(box);
}

void CliqueAppointItem::sendAppointRequest(bool confirmed)
{
    if (m_Selected) m_Selected->setVisible(false);
    if (!confirmed) return;
    // Member and seat are looked up again rather than kept from the tap, because the guild data
    // may have been replaced while the box was open. If either is gone, or the seat no longer
    // offers APPOINT, nothing is sent.
    const CliqueMember* member = CliqueMemberRow::memberAt(m_Index);
    const CliquePositionData* seat = appointedSeat();
    if (!member || !seat) return;
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendCliquePositionRequest(
        this, CliqueEnum_CliqueRequestType_APPOINT, static_cast<CliqueEnum_CliquePositionTypeBuf>(seat->cliquePositionTypeBuf),
        member->userId);
}

void CliqueAppointItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Runs ahead of the checks below, so the loading overlay goes away even for a reply that is
    // then ignored.
    ScenesManager::shareManage()->dimissLoading();
    // A page the list asked before the appointment went out is still the list's.
    if (m_List && m_List->takeStrayPage(header, content)) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
        return;
    }
    // Emptied before decoding, so that text left by an earlier reply is not taken for the reason
    // of this one.
    guild().errorMessage.clear();
    // A reply that decodes replaced the position list, whether it says SUCCESS or NO_MORE.
    if (guild().decodeCliquePosition(content)) {
        ScenesManager::shareManage()->showCliqueAppointScene(); // replaces this row's list
        return;
    }
    CliqueMemberTabScreen::toastReason(m_List);
}

void CliqueAppointItem::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueAppointItem::onExit()
{
    // After this the connector no longer holds the row as a receiver, so a reply arriving later is
    // not delivered to a row that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Node::onExit();
}

const engine::LayoutBindingTable& CliqueAppointItem::layoutBindings() const
{
    using T = CliqueAppointItem;
    // Built on the first call and shared by all rows. The strings are the names used in the layout
    // file, so renaming a member here without the layout breaks its binding.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Nick", &T::m_Nick)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_Contribution", &T::m_Contribution)
                                  .member("m_Sprite", &T::m_Sprite)
                                  .member("m_Selected", &T::m_Selected)
                                  .member("m_SelectedBG", &T::m_SelectedBG)
                                  .member("m_PositionBG", &T::m_PositionBG)
                                  .member("m_Position", &T::m_Position);
    return table;
}

CliqueAppointItemNodeLoader* CliqueAppointItemNodeLoader::loader()
{
    return engine::createAutoreleased<CliqueAppointItemNodeLoader>();
}

CliqueAppointItem* CliqueAppointItemNodeLoader::load()
{
    return LayoutLoader::load<CliqueAppointItem>(loader());
}
