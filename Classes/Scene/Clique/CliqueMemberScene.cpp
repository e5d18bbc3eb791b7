/*
 * Shows the guild's current members as rows on the shared list screen and opens an action dialog
 * for a touched row. The row, the touch handler and the dialog all name a member by its index in
 * the guild data's member list, so this screen holds no member itself. On entering, the base
 * screen is set up first, then the header is added, the count line written and the officer tabs
 * hidden from ordinary members.
 */
#include "Scene/Clique/CliqueMemberScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueHallItemData.h"
#include "Data/CliqueUserData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Clique/CliqueMemberItem.h"
#include "Scene/Clique/CliqueMemberMsgSubLayer.h"
#include "Scene/Clique/CliqueMemberRow.h"
#include "Scene/Clique/MembeRankMenu.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"

#include "CliqueService.pb.h"

namespace {

constexpr float kListHeight = 440.0f;
const engine::Point kHeaderPosition(12.0f, 563.0f);
constexpr const char* kCountKey = "ren_shu";

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

CliqueMemberScene* CliqueMemberScene::create()
{
    return engine::createAutoreleased<CliqueMemberScene>();
}

CliqueMemberScene::CliqueMemberScene()
    : CliqueMemberListScreen(kMembersTab, kListHeight, CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK)
{
}

// Ids are compared as text. The guild record is dereferenced directly, so cliqueInfo must be set
// before this or memberCountLine is called.
bool CliqueMemberScene::isManager()
{
    const std::string& player = GameDataManager::shareManager()->getPlayerInfo()->userId;
    const CliqueHallItemData& clique = *guild().cliqueInfo;
    return player == clique.leaderId || player == clique.viceLeaderId;
}

// With a membership of 12 and a limit of 30 the line ends in ":12/30".
std::string CliqueMemberScene::memberCountLine()
{
    const CliqueHallItemData& clique = *guild().cliqueInfo;
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kCountKey) + ":" +
           std::to_string(clique.membership) + "/" + std::to_string(clique.maxMembership);
}

// Gives null when the row's layout does not load; otherwise the row fills itself from the index.
engine::Node* CliqueMemberScene::makeRow(int index)
{
    CliqueMemberItem* row = CliqueMemberItemNodeLoader::load();
    if (row) row->updateItemInfo(index);
    return row;
}

// Also called from onEnter, so the first count line and later ones are written in one place.
void CliqueMemberScene::onListChanged()
{
    if (m_MemberCount) m_MemberCount->setString(memberCountLine().c_str());
}

void CliqueMemberScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    if (!cell) return;
    const int index = static_cast<int>(cell->getIdx());
    const CliqueMember* member = CliqueMemberRow::memberAt(index);
    // Stops here for an index past the list and for the player's own row.
    if (!member || member->userId == GameDataManager::shareManager()->getPlayerInfo()->userId) return;
    CliqueMemberMsgSubLayer* dialog = CliqueMemberMsgSubLayerLoader::load();
    if (!dialog) return;
    dialog->updateInfo(this, index);
    ScenesManager::shareManage()->addSubLayer(dialog);
}

void CliqueMemberScene::onEnter()
{
    CliqueMemberListScreen::onEnter();
    // The header stays a child across a later entering, so it is loaded and added only while the
    // pointer is null.
    if (!m_Header) {
        m_Header = MembeRankMenuLoader::load();
        if (m_Header) {
            m_Header->setPosition(kHeaderPosition);
            addChild(m_Header);
        }
    }
    onListChanged();
    if (isManager()) return;
    // The current-members tab is not in this list and stays visible for everyone.
    engine::Node* officerTabs[] = {m_ModifyDeclaration, m_ApprovalMember, m_AppointMember,
                                   m_ModifyDeclarationLabel, m_ApprovalMemberLabel, m_AppointMemberLabel};
    for (engine::Node* tab : officerTabs) {
        if (tab) tab->setVisible(false);
    }
}

const engine::LayoutBindingTable& CliqueMemberScene::layoutBindings() const
{
    // Built once and shared by every instance, since the table holds member pointers rather than
    // widgets.
    static const auto table = tabBindings<CliqueMemberScene>();
    return table;
}

CliqueMemberSceneLoader* CliqueMemberSceneLoader::loader()
{
    return engine::createAutoreleased<CliqueMemberSceneLoader>();
}

CliqueMemberScene* CliqueMemberSceneLoader::load()
{
    return LayoutLoader::load<CliqueMemberScene>(loader());
}
