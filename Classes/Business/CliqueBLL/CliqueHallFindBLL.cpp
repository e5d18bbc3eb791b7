#include "Business/CliqueBLL/CliqueHallFindBLL.h"

#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueEditBox.h"
#include "Business/CliqueBLL/CliqueHallBackToHall.h"
#include "Business/CliqueBLL/CliqueHallSceneBLL.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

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
    return CliqueHallSceneBLL::createCliqueHallTableView(dataSource, delegate, frame);
}

CUIEditBox* CliqueHallFindBLL::createCUIEditBox(engine::Node* frame)
{
    return createCliqueEditBox(frame, kIdPlaceholder);
}

void CliqueHallFindBLL::onExecuteSceneHttpReceiveData(Clique_Hall_Request_Type pending, const ResponseHeader& header,
                                                     const std::string& content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
        return;
    }
    switch (pending) {
    case Clique_Hall_Request_Search:
        if (guild().decodeGetCliqueHallFind(content)) {
            CliqueSceneManager::shareManager()->updateHallFindTableView();
        } else {
            PopTipsView::showPopMessage(nullptr, guild().getErrorMessage());
        }
        break;
    case Clique_Hall_Request_BackToHall:
        // A new hall replaces the search.
        if (!CliqueHallBackToHall::open(content)) PopTipsView::showPopMessage(nullptr, guild().getErrorMessage());
        break;
    default:
        break;
    }
}
