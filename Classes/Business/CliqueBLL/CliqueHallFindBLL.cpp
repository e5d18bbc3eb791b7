/*
 * Gives the guild search its result table and id box and routes the replies of its search and back
 * requests. Found guilds travel through the guild data: the decoder stores them there, and the
 * scene manager is then told to refresh the search's table from it.
 */
#include "Business/CliqueBLL/CliqueHallFindBLL.h"

#include "Business/CliqueBLL/CliqueEditBox.h"
#include "Business/CliqueBLL/CliqueHallReplies.h"
#include "Business/CliqueBLL/CliqueHallSceneBLL.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Scene/Clique/CliqueSceneManager.h"


namespace {

constexpr const char* kIdPlaceholder = "clique_Find_By_CliqueID";

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

CUITableView* CliqueHallFindBLL::createCliqueHallTableView(CUITableViewDataSource* dataSource,
                                                          CUITableViewDelegate* delegate, engine::Node* frame)
{
    // Sharing the hall's builder keeps both tables alike, so a change there shows up here too.
    return CliqueHallSceneBLL::createCliqueHallTableView(dataSource, delegate, frame);
}

CUIEditBox* CliqueHallFindBLL::createCUIEditBox(engine::Node* frame)
{
    return createCliqueEditBox(frame, kIdPlaceholder);
}

void CliqueHallFindBLL::onExecuteSceneHttpReceiveData(Clique_Hall_Request_Type pending, const ResponseHeader& header,
                                                     const std::string& content)
{
    // This call also dismisses the loading overlay, so it has to run before the switch, even for
    // codes the switch ignores.
    if (!CliqueHallReplies::isGuildReply(header)) return;
    switch (pending) {
    case Clique_Hall_Request_Search:
        if (guild().decodeGetCliqueHallFind(content)) {
            // The refresh comes after a successful decode only; a refused search leaves the table
            // untouched.
            CliqueSceneManager::shareManager()->updateHallFindTableView();
        } else {
            CliqueHallReplies::toastRefusal();
        }
        break;
    case Clique_Hall_Request_BackToHall:
        CliqueHallReplies::openBackToHall(content); // a new hall replaces the search
        break;
    default:
        break;
    }
}
