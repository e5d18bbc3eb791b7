/*
 * Fills the guild temple from the temple record in the guild data and acts on the replies that
 * change it. A reply is first decoded into that record and the widgets are then written from the
 * record, not from the reply text. An offering passes through both halves and ends by asking for
 * the index, whose reply comes back through the same handler and refreshes the screen.
 */
#include "Business/CliqueBLL/CliqueTempleBLL.h"

#include "AppShell/ToolsUtil.h"
#include "Business/CliqueBLL/CliqueFunctionReplies.h"
#include "Business/CliqueBLL/CliqueHallReplies.h"
#include "Business/CliqueBLL/CliqueHallSceneBLL.h"
#include "Business/CliqueBLL/CliqueTempleProObj.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueTempleIndexData.h"
#include "Data/GameChat.h"
#include "Data/GameDataManager.h"
#include "Scene/Clique/CliqueSceneManager.h"

#include "engine/base/Array.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <ctime>

namespace {

constexpr std::size_t kTimeBufferSize = 32;

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

CUITableView* CliqueTempleBLL::createCliqueTempleTableView(CUITableViewDataSource* dataSource,
                                                          CUITableViewDelegate* delegate, CliqueTempleProObj* holder)
{
    // The holder is checked here because its frame is read on the next line; the frame itself is
    // handed on unchecked.
    if (!holder) return nullptr;
    return CliqueHallSceneBLL::createCliqueHallTableView(dataSource, delegate, holder->m_ContentBG);
}

void CliqueTempleBLL::updateMessage(CliqueTempleProObj* holder)
{
    if (!holder) return;
    const CliqueTempleIndexData* temple = guild().getTempleData();
    if (holder->m_Prosperity) {
        holder->m_Prosperity->setString(ToolsUtil::convertNumberToUnit(temple->prosperity).c_str());
    }
    const engine::Array* kinds = temple->incenseList;
    // Both bounds matter, as the holder has three places and the list its own length. With two
    // kinds, places 0 and 1 are written and place 2 keeps its look; a fourth kind is not shown.
    for (std::size_t place = 0; place < CliqueTempleProObj::kIncenseKinds && place < kinds->count(); ++place) {
        const auto* kind = static_cast<const CliqueIncenseItem*>(kinds->objectAtIndex(place));
        if (holder->m_Counts[place]) holder->m_Counts[place]->setString(std::to_string(kind->money).c_str());
        // The new sprite only lends its frame to the bound picture, which keeps its own node and
        // place in the layout.
        engine::Sprite* picture = ToolsUtil::createSpriteFromPng(kind->moneySpriteId);
        if (holder->m_Images[place] && picture) holder->m_Images[place]->setDisplayFrame(picture->displayFrame());
    }
}

void CliqueTempleBLL::updateChatMessage(int index, engine::Label* label)
{
    const engine::Array* log = guild().getTempleData()->chatList;
    if (!label || index < 0 || static_cast<std::size_t>(index) >= log->count()) return;
    const auto* line = static_cast<const GameChat*>(log->objectAtIndex(static_cast<std::size_t>(index)));
    // The line's time is in milliseconds and the fraction is cut off: 3723999 gives 3723, which
    // reads 01:02:03 where local time is UTC.
    const std::time_t seconds = static_cast<std::time_t>(line->time / 1000);
    std::tm local {};
    localtime_r(&seconds, &local);
    char time[kTimeBufferSize] = {};
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    const std::string text = std::string(time) + "  " + line->nickName + "  " + line->content;
    label->setString(text.c_str());
}

void CliqueTempleBLL::onExecuteSceneHttpReceiveData(CliqueTempleProObj* holder, Clique_Temple_Request_Type pending,
                                                   const ResponseHeader& header, const std::string& content)
{
    if (!CliqueHallReplies::isGuildReply(header)) return;
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    switch (pending) {
    case Clique_Temple_White_Incense:
    case Clique_Temple_Purple_Incense:
    case Clique_Temple_Air_Incense:
        // The decode comes first because updateMessage reads the record it fills; a refusal leaves
        // before goods, prosperity or a new index request.
        if (!guild().decodeGetCliqueTempleMammonincense(content)) return CliqueHallReplies::toastRefusal();
        CliqueFunctionReplies::showGainedGoods();
        updateMessage(holder);
        screens->sendTempleIndexRequest();
        break;
    case Clique_Temple_Index:
        if (!guild().decodeGetCliqueTempleIndexData(content)) return CliqueHallReplies::toastRefusal();
        screens->updateTempleData();
        break;
    case Clique_Temple_Return_Index:
        CliqueFunctionReplies::openWayBack(CliqueFunctionReplies::WayBack::Index, content); // may replace the temple
        break;
    case Clique_Temple_Return_More:
        CliqueFunctionReplies::openWayBack(CliqueFunctionReplies::WayBack::More, content); // may replace the temple
        break;
    }
}
