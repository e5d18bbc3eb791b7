/*
 * Writes the mine's ore and turn counts and handles the replies to digs, bought turns and the two
 * ways back. The mountain record in the guild data is the only source of the counts: a reply
 * changes the record first, and updateMessage then copies it to the labels. The pending code must
 * name the request that was sent, since it alone picks the decoder.
 */
#include "Business/CliqueBLL/CliqueMountainBLL.h"

#include "AppShell/ToolsUtil.h"
#include "Business/CliqueBLL/CliqueFunctionReplies.h"
#include "Business/CliqueBLL/CliqueHallReplies.h"
#include "Business/CliqueBLL/CliqueMountainLabelObj.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueUserData.h"
#include "Data/GameDataManager.h"

#include "engine/ui/Label.h"

namespace {

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

void CliqueMountainBLL::updateMessage(CliqueMountainLabelObj* holder)
{
    if (!holder) return;
    const CliqueUserData* mountain = guild().getMountainData();
    // Each label is checked on its own, so a missing one does not keep the other from being
    // written.
    if (holder->m_OreCount) holder->m_OreCount->setString(ToolsUtil::convertNumberToUnit(mountain->stoneCount).c_str());
    if (holder->m_MiningCount) {
        // Turns left come first: 3 left of 5 reads "3/5", then "2/5" after a dig or "4/5" after a
        // bought turn.
        const std::string turns = std::to_string(mountain->exploitCouont) + "/" + std::to_string(mountain->maxExploitCouont);
        holder->m_MiningCount->setString(turns.c_str());
    }
}

void CliqueMountainBLL::onExecuteSceneHttpReceiveData(CliqueMountainLabelObj* holder,
                                                     Clique_Mountain_Request_Type pending, const ResponseHeader& header,
                                                     const std::string& content)
{
    if (!CliqueHallReplies::isGuildReply(header)) return;
    switch (pending) {
    case Clique_Mountain_Normal_Ore:
    case Clique_Mountain_Super_Ore: {
        // The two digs differ only in their decoder; goods, turn and labels are handled alike
        // below.
        const bool dug = pending == Clique_Mountain_Normal_Ore ? guild().decodeGetCliqueMountainNormalOre(content)
                                                                : guild().decodeGetCliqueMountainSuperOre(content);
        // Returning here keeps a refused dig from costing a turn or showing the goods of an
        // earlier one.
        if (!dug) return CliqueHallReplies::toastRefusal();
        CliqueFunctionReplies::showGainedGoods();
        // The turn is taken at once, without a new index: the server granted the dig.
        guild().getMountainData()->exploitCouont -= 1;
        // Has to follow the change of the record, or the label would still show the old turns.
        updateMessage(holder);
        break;
    }
    case Clique_Mountain_Add_Ore:
        if (!guild().decodeGetCliqueMountainAddOre(content)) return CliqueHallReplies::toastRefusal();
        // Only the turns left grow; the maximum is untouched, so the first number may exceed the
        // second.
        guild().getMountainData()->exploitCouont += 1;
        updateMessage(holder);
        break;
    case Clique_Mountain_Return_Index:
        CliqueFunctionReplies::openWayBack(CliqueFunctionReplies::WayBack::Index, content); // may replace the mine
        break;
    case Clique_Mountain_Return_More:
        CliqueFunctionReplies::openWayBack(CliqueFunctionReplies::WayBack::More, content); // may replace the mine
        break;
    }
}
