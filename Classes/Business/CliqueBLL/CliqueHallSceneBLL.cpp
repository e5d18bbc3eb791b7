/*
 * Fills hall rows from the guild list and turns the replies of the hall and its rows into data
 * changes, refreshed tables or new screens. Each reply is decoded into the guild data first, and
 * only a success goes on to touch a screen. Rows and replies meet in that shared list: an accepted
 * application changes the selected record, and the refreshed tables then read the flag back
 * through updateItemMessage.
 */
#include "Business/CliqueBLL/CliqueHallSceneBLL.h"

#include "AppShell/ToolsUtil.h"
#include "Business/CliqueBLL/CliqueHallReplies.h"
#include "Business/CliqueBLL/CliqueHallItemButtonObj.h"
#include "Business/CliqueBLL/CliqueHallItemLabelObj.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueHallItemData.h"
#include "Data/GameDataManager.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUITableView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "CliqueService.pb.h"

namespace {

constexpr const char* kApplicationSent = "申请成功";

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

void setLabel(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

void setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

} // namespace

CUITableView* CliqueHallSceneBLL::createCliqueHallTableView(CUITableViewDataSource* dataSource,
                                                           CUITableViewDelegate* delegate, engine::Node* frame)
{
    return CUITableView::createOverFrame(dataSource, delegate, frame, kCUIScrollViewDirectionVertical);
}

void CliqueHallSceneBLL::updateItemMessage(int index, CliqueHallItemLabelObj* labels, CliqueHallItemButtonObj* buttons)
{
    const CliqueHallItemData* item = guild().getHallItemAt(index);
    // One missing holder stops the whole fill, so a row is never given texts without its button
    // state.
    if (!item || !labels || !buttons) return;
    setLabel(labels->m_CliqueContent, item->declaration);
    setLabel(labels->m_CliqueLevel, ToolsUtil::intToString(item->level));
    setLabel(labels->m_CliqueName, item->name);
    setLabel(labels->m_CliqueHost, item->leaderName);
    // Members over capacity: 12 members of at most 30 give "12/30".
    setLabel(labels->m_CliqueMember,
             ToolsUtil::intToString(item->membership) + "/" + ToolsUtil::intToString(item->maxMembership));
    // Membership belongs to the player, not to the row, so it hides both buttons on all rows at
    // once.
    const bool member = guild().IsInClique();
    // The two conditions exclude each other: for a player without a guild, isApplying true shows
    // cancel and false shows apply.
    setShown(buttons->m_OnAlreadyApplButton, !member && item->isApplying);
    setShown(buttons->m_OnApplicationButton, !member && !item->isApplying);
}

void CliqueHallSceneBLL::onExecuteSceneHttpReceiveData(Clique_Hall_Request_Type pending, const ResponseHeader& header,
                                                      const std::string& content)
{
    if (!CliqueHallReplies::isGuildReply(header)) return;
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    switch (pending) {
    case Clique_Hall_Request_CreateDetail:
        if (!guild().decodeGetCliqueHallCreateIndex(content)) return CliqueHallReplies::toastRefusal();
        screens->showCliqueHallCreate(); // replaces the hall
        break;
    case Clique_Hall_Request_Apply:
        if (!guild().decodeGetCliqueHallApplication(content)) return CliqueHallReplies::toastRefusal();
        // The flag is flipped locally once the decoder accepts the reply, so the list need not be
        // asked for again.
        markSelectedRowApplying(true);
        PopTipsView::showPopMessage(nullptr, kApplicationSent);
        break;
    case Clique_Hall_Request_Cancel:
        if (!guild().decodeGetCliqueHallCancel(content)) return CliqueHallReplies::toastRefusal();
        markSelectedRowApplying(false);
        break;
    case Clique_Hall_Request_More:
        // A refused MORE carries no counts to show.
        if (!guild().decodeCliqueUpgradeProtoData(content) || guild().lastResult != CliqueEnum_CliqueResulttType_SUCCESS) {
            return CliqueHallReplies::toastRefusal();
        }
        screens->showCliqueMore(); // replaces the hall
        break;
    case Clique_Hall_Request_NextPage: {
        // Must be read before the decode, which can change the list's size. With 20 guilds listed
        // so far, 20 is passed on, however many the new page adds, and the table can tell old rows
        // from new.
        const int oldCount = guild().getHallItemListSize();
        if (!guild().decodeGetCliqueHallMoreIndex(content)) return CliqueHallReplies::toastRefusal();
        screens->updateHallMoreTableView(oldCount);
        break;
    }
    default:
        break;
    }
}

void CliqueHallSceneBLL::markSelectedRowApplying(bool applying)
{
    // The row is found through the selected index at the time the reply arrives, so the selection
    // has to stay on the row that sent the request until then.
    CliqueHallItemData* row = guild().getHallItemAt(guild().getHallSceneItemIndex());
    if (!row) return;
    row->isApplying = applying;
    // Both tables are refreshed because the logic is shared and does not know whether the row was
    // pressed in the hall or in the search.
    CliqueSceneManager::shareManager()->updateHallSceneTableView();
    CliqueSceneManager::shareManager()->updateHallFindTableView();
}
