#pragma once

#include "engine/base/Ref.h"

#include <string>

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
struct FirstChargeButtonObj;
class ResponseHeader;
class TopMenuView;

namespace engine {
class Node;
}

// What the first-recharge screen sends, and so how it reads the reply.
enum FirstCharge_Request_Type : int { kFirstChargeTakeAward = 0, kFirstChargeRechargeList = 1 };

// The logic of the first-recharge screen: its award strip, its activity bar, the buttons by the
// drawn flag and its replies. Owned by the screen; main thread only.
class FirstChargeSceneBLL : public engine::Ref {
public:
    FirstChargeSceneBLL() = default;

    // A horizontal strip over the frame (its size and place), loaded, without deceleration; null
    // when it cannot be made.
    static CUITableView* createSceneTableView(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                              engine::Node* contentFrame);
    // A new activity bar on the screen, which goes to z-order 99; the bar is kept for the replies.
    void addTopActivityMenu(engine::Node* screen);
    TopMenuView* getTopMenu() const { return m_TopMenu; }
    // Drawn: the already-got button; not drawn: the take button.
    static void changeButtonByIsDraw(FirstChargeButtonObj* buttons);
    // A reply to the pending request, the overlay dismissed first; a reply of another command is
    // ignored. An accepted take marks the gift drawn, shows every award in the goods box and
    // toasts; a refused one toasts the reason. The recharge list opens on its offers (replacing
    // the scene, so the screen may be freed at the end of the frame).
    void onExecuteSceneHttpReceiveData(engine::Node* screen, FirstCharge_Request_Type pending,
                                       const ResponseHeader& header, std::string content);

private:
    // A child of the screen, not owned.
    TopMenuView* m_TopMenu = nullptr;
};
