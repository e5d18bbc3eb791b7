/*
 * Shows the guild's souls as table rows and in a detail dialog, marks the chosen tab and handles
 * the replies of the soul screen. Rows and dialog read the same soul index in the guild data and
 * share one routine for what they have in common. A practise takes two round trips: its own reply
 * only triggers a new list request, and the list's reply then refreshes the table and the dialog.
 * The loading overlay stays up across both.
 */
#include "Business/CliqueBLL/CliqueSoulBLL.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/CliqueBLL/CliqueFunctionReplies.h"
#include "Business/CliqueBLL/CliqueHallReplies.h"
#include "Business/CliqueBLL/CliqueHallSceneBLL.h"
#include "Business/CliqueBLL/CliqueSoulItemProObj.h"
#include "Business/CliqueBLL/CliqueSoulMenuObj.h"
#include "Business/CliqueBLL/CliqueSoulPartProObj.h"
#include "Business/CliqueBLL/CliqueSoulWidgets.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueSoulIndexData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Clique/CliqueSceneManager.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "CliqueService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

// Looks up a soul in the current list and gives null outside it, so callers can pass a row index
// without checking the size first.
const CliqueSoulItemData* soulAt(int index)
{
    const engine::Array* souls = guild().getSoulIndexData()->soulItemList;
    // The sign is tested before the cast to an unsigned type. In a list of 4, index 3 is the last
    // that passes, while 4 and -1 give null.
    if (index < 0 || static_cast<std::size_t>(index) >= souls->count()) return nullptr;
    // The array is untyped, so the cast relies on the list holding nothing but CliqueSoulItemData.
    return static_cast<const CliqueSoulItemData*>(souls->objectAtIndex(static_cast<std::size_t>(index)));
}

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

void setImage(engine::Sprite* image, int spriteId)
{
    engine::Sprite* picture = ToolsUtil::createSpriteFromPng(spriteId);
    // Only the frame is taken from the temporary sprite; the laid-out sprite keeps its place and
    // size settings. When no picture can be made, the old one stays.
    if (image && picture) image->setDisplayFrame(picture->displayFrame());
}

// Exactly one of the three shows by the soul's state; another state leaves them as they are.
void showButtonFor(int canPra, engine::ControlButton* notOpen, engine::ControlButton* soul, engine::ControlButton* full)
{
    // The range test needs NOTENOUGH to stay the lowest and FULL_LEVEL the highest of the three
    // values. Without it, an unknown state would hide all three buttons.
    if (canPra < CliqueEnum_CliqueSoulStatusBuf_NOTENOUGH || canPra > CliqueEnum_CliqueSoulStatusBuf_FULL_LEVEL) return;
    if (notOpen) notOpen->setVisible(canPra == CliqueEnum_CliqueSoulStatusBuf_NOTENOUGH);
    if (soul) soul->setVisible(canPra == CliqueEnum_CliqueSoulStatusBuf_ENOUGH);
    if (full) full->setVisible(canPra == CliqueEnum_CliqueSoulStatusBuf_FULL_LEVEL);
}

// What a row and the dialog write alike; the bonuses follow `bonusName` (empty in a row).
void showSoul(const CliqueSoulItemData& soul, const std::string& bonusName, CliqueSoulWidgets& widgets)
{
    // With a current bonus of 12, a row reads "+12" and the dialog puts the soul's name in front
    // of the plus sign.
    setText(widgets.m_CurrentAdd, bonusName + "+" + std::to_string(soul.currentAdd));
    setText(widgets.m_NextAdd, bonusName + "+" + std::to_string(soul.nextAdd));
    setText(widgets.m_Level, "Lv." + std::to_string(soul.level));
    setText(widgets.m_TypeName, soul.name);
    setImage(widgets.m_Image, soul.spriteId);
    showButtonFor(soul.canPra, widgets.m_OnNotOpenButton, widgets.m_OnSoulButton, widgets.m_OnFullButton);
}

void selectTab(engine::MenuItemImage* item, bool chosen)
{
    // Lets the tab switches pass an unbound menu item without checking it themselves.
    if (!item) return;
    if (chosen) {
        item->selected();
    } else {
        item->unselected();
    }
}

} // namespace

CUITableView* CliqueSoulBLL::createCliqueHallTableView(CUITableViewDataSource* dataSource,
                                                      CUITableViewDelegate* delegate, engine::Node* frame)
{
    return CliqueHallSceneBLL::createCliqueHallTableView(dataSource, delegate, frame);
}

void CliqueSoulBLL::updateSceneMessage(engine::Label* label)
{
    // Written in full digits here, while the dialog passes the same contribution through
    // convertNumberToUnit.
    setText(label, std::to_string(guild().getSoulIndexData()->contribution));
}

void CliqueSoulBLL::updateItemMessage(int index, CliqueSoulItemProObj* holder)
{
    const CliqueSoulItemData* soul = soulAt(index);
    if (!holder || !soul) return;
    // The empty name leaves just the plus sign and the number, as the row has its own label for
    // the soul's name.
    showSoul(*soul, "", *holder);
    setText(holder->m_Contribution, ToolsUtil::convertNumberToUnit(soul->needContribution));
}

// Fills the dialog from a row index and returns the soul's id, with which the other overload can
// find the same soul again after the list has been replaced. An empty string means that nothing
// was written.
std::string CliqueSoulBLL::updatePartMessage(int index, CliqueSoulPartProObj* holder)
{
    const CliqueSoulItemData* soul = soulAt(index);
    if (!holder || !soul) return "";
    showSoul(*soul, soul->name, *holder);
    setText(holder->m_NeedContribution, ToolsUtil::convertNumberToUnit(soul->needContribution));
    // The contribution at hand belongs to the index and not to the soul, so it is the same
    // whichever soul the dialog shows.
    setText(holder->m_CanUseContribution, ToolsUtil::convertNumberToUnit(guild().getSoulIndexData()->contribution));
    return soul->id;
}

// Refreshes an open dialog by id, so it does not depend on the soul keeping its old place in the
// list. If the id is not in the current list, the dialog keeps its former texts.
void CliqueSoulBLL::updatePartMessage(const std::string& id, CliqueSoulPartProObj* holder)
{
    const int count = static_cast<int>(guild().getSoulIndexData()->soulItemList->count());
    for (int i = 0; i < count; ++i) {
        // The index stays below the list's count, so soulAt cannot give null here. The overload's
        // returned id is the one already known and is dropped.
        if (soulAt(i)->id == id) updatePartMessage(i, holder);
    }
}

void CliqueSoulBLL::showSoulMagic(CliqueSoulMenuObj* holder)
{
    if (!holder) return;
    // Both tabs are set on each switch, so the result does not depend on which was marked before.
    selectTab(holder->m_OnKnackMenu, false);
    selectTab(holder->m_OnMagicMenu, true);
}

void CliqueSoulBLL::showSoulKnack(CliqueSoulMenuObj* holder)
{
    if (!holder) return;
    selectTab(holder->m_OnKnackMenu, true);
    selectTab(holder->m_OnMagicMenu, false);
}

void CliqueSoulBLL::onExecuteSceneHttpReceiveData(Clique_Soul_Request_Type pending, const ResponseHeader& header,
                                                 const std::string& content)
{
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    // Handled ahead of the shared check because isGuildReply would dismiss the overlay at once.
    if (pending == Clique_Soul_Practice) {
        // The overlay stays for the list asked next; a reply of another service leaves it too,
        // since the practise's own reply follows.
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
            return;
        }
        if (!guild().decodeGetCliqueSoulPRAResult(content)) {
            // This branch skipped isGuildReply, and no list request follows a refusal, so the
            // overlay has to be dismissed here or it would stay up.
            ScenesManager::shareManage()->dimissLoading();
            return CliqueHallReplies::toastRefusal();
        }
        // The practise reply updates no widget itself; the new levels and bonuses reach the screen
        // with the list that is asked for here.
        screens->sendSoulIndexRequest();
        return;
    }
    if (!CliqueHallReplies::isGuildReply(header)) return;
    switch (pending) {
    case Clique_Soul_Magic_Index:
    case Clique_Soul_Knack_Index: {
        // The decoder must match the list that was requested; from here on both lists are shown
        // the same way.
        const bool listed = pending == Clique_Soul_Magic_Index ? guild().decodeGetCliqueSoulMagicData(content)
                                                                : guild().decodeGetCliqueSoulKnackData(content);
        if (!listed) return CliqueHallReplies::toastRefusal();
        // Both refreshes read the soul index, so they come after the decode. The second brings an
        // open dialog up to date after a practise.
        screens->updateSoulTableView();
        screens->updateCliqueSoulPartMsg();
        break;
    }
    case Clique_Soul_Return_Index:
        CliqueFunctionReplies::openWayBack(CliqueFunctionReplies::WayBack::Index, content); // may replace the screen
        break;
    case Clique_Soul_Return_More:
        CliqueFunctionReplies::openWayBack(CliqueFunctionReplies::WayBack::More, content); // may replace the screen
        break;
    // Not reached, since the branch ahead of the switch returns for this code.
    case Clique_Soul_Practice:
        break;
    }
}
