/*
 * Builds the creation form's name box, paints its three condition states and routes the replies of
 * its two requests. The conditions are read from the guild data on each call, so the form has to
 * call updateSceneMessage again to show newly decoded ones. A reply passes the shared service
 * check first, and then the pending code picks its decoder.
 */
#include "Business/CliqueBLL/CliqueHallCreateBLL.h"

#include "AppShell/DataInfoFile.h"
#include "Business/CliqueBLL/CliqueEditBox.h"
#include "Business/CliqueBLL/CliqueHallCreateLabelObj.h"
#include "Business/CliqueBLL/CliqueHallReplies.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueGiftData.h"
#include "Data/GameDataManager.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/Label.h"


namespace {

constexpr const char* kNamePlaceholder = "clique_Input_CliqueName";
constexpr const char* kConditionMet = "Clique_Hall_Condition_Yes";
constexpr const char* kConditionUnmet = "Clique_Hall_Condition_No";
const engine::Color3B kMetColour(0, 255, 0);
const engine::Color3B kUnmetColour(255, 38, 0);

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

void showCondition(engine::Label* label, bool met)
{
    // An unbound label is skipped, so the remaining conditions are still written.
    if (!label) return;
    label->setString(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(met ? kConditionMet
                                                                                              : kConditionUnmet)
                         .c_str());
    label->setColor(met ? kMetColour : kUnmetColour);
}

} // namespace

CUIEditBox* CliqueHallCreateBLL::createCUIEditBox(engine::Node* frame)
{
    CUIEditBox* box = createCliqueEditBox(frame, kNamePlaceholder);
    // The shared box builder takes no length, so the limit is set here, and only on a box that was
    // made.
    if (box) box->setMaxLength(kNameMaxLength);
    return box;
}

void CliqueHallCreateBLL::updateSceneMessage(CliqueHallCreateLabelObj* labels)
{
    if (!labels) return;
    const CliqueHallConditionData* conditions = guild().getHallCondition();
    // The slots follow the holder's fixed order, 0 level, 1 token, 2 money; a swapped index would
    // show one condition's state in another's place.
    showCondition(labels->m_IsComplete[0], conditions->userLevel);
    showCondition(labels->m_IsComplete[1], conditions->token);
    showCondition(labels->m_IsComplete[2], conditions->money);
}

void CliqueHallCreateBLL::onExecuteSceneHttpReceiveData(Clique_Hall_Request_Type pending, const ResponseHeader& header,
                                                       const std::string& content)
{
    if (!CliqueHallReplies::isGuildReply(header)) return;
    switch (pending) {
    case Clique_Hall_Request_Create:
        if (guild().decodeGetCliqueHallCreateResult(content)) {
            // The error message also holds the text for an accepted creation. The form stays open
            // behind the box, since nothing here replaces it.
            WindowsTips::showMessageBox(guild().getErrorMessage());
        } else {
            CliqueHallReplies::toastRefusal();
        }
        break;
    case Clique_Hall_Request_BackToHall:
        CliqueHallReplies::openBackToHall(content); // a new hall replaces the form
        break;
    default:
        break;
    }
}
