#pragma once

#include "Business/ChargeActivityBLL/ChargeActivityRequestType.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
struct ChargeActivitySceneLabelObject;
class ChargeActivityScenePart;
class ResponseHeader;
class TopMenuView;

namespace engine {
class Label;
class Node;
} // namespace engine

// The logic of the recharge screen, of its tier rows and of the tier-contents dialog, each of
// which owns an instance: builds the tables over the frames the navigator gives, writes the
// texts, counts the time left down and handles the replies. It reaches the others through the
// recharge navigator. Main thread only.
class ChargeActivitySceneBLL : public engine::Ref {
public:
    static ChargeActivitySceneBLL* create();
    bool init() { return true; }

    // Screen. The horizontal tier table over the screen's frame (its size, anchor and place),
    // loaded, not yet added; null without a frame.
    static CUITableView* createChargeTableView(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate);
    // The activity bar at the top of the layer, which stands at z-order 99.
    void addTopActivityMenu(engine::Node* layer);
    TopMenuView* getTopMenu() const { return m_TopMenu; }
    // The own total and the time left of the index; nothing without one.
    static void updateMessage(ChargeActivitySceneLabelObject* labels);
    // Days, hours, minutes and seconds of the milliseconds, each with its unit word, zeros shown and
    // nothing between them; a negative time is all zeros.
    static std::string getChinaTime(std::int64_t milliseconds);
    // One tick: the step taken from the countdown, and 10 ms or less left counts as none.
    static void countDown(std::int64_t& countdown, std::int64_t step);
    // One tick of the index's own countdown, shown; nothing without an index.
    static void changeTime(ChargeActivitySceneLabelObject* labels, std::int64_t step);
    // The description box titled "活动说明" with the activity's description.
    static void showMessageTipsScene();
    // The screen's replies by what it asked: the contents open their dialog, the ranking its
    // dialog, the recharge list its scene (which replaces this one's); refusals are toasted over
    // the layer. The overlay goes first; a reply of another command is ignored.
    void onExecuteSceneHttpReceiveData(engine::Node* layer, RequestType pending, const ResponseHeader& header,
                                       std::string content);

    // Tier rows and the contents dialog. The dialog over the running scene for the tier touched
    // last; nothing for a missing layer.
    static void addPartMsg(engine::Node* layer);
    // The dialog's vertical gift table over its frame, 10 points to the right; null without a frame.
    static CUITableView* createChargeMsgPartTableView(CUITableViewDataSource* dataSource,
                                                     CUITableViewDelegate* delegate);
    // "ChargeActivity_Desc_Before", the tier's threshold and "ChargeActivity_Desc_After".
    static void updatePartMsg(engine::Label* label, int position);
    // A row's draw reply, while the navigator holds the row: the tier is marked drawn and the row
    // refilled, the goods shown, the gift list let go and "领取成功" toasted over the screen.
    void onExecuteScenePartHttpReceiveData(ChargeActivityScenePart* row, RequestType pending,
                                           const ResponseHeader& header, std::string content);
    // The ranking dialog at (0, 0) over the running scene, registered before it enters; nothing for
    // a missing layer.
    static void addChargeActivityRank(engine::Node* layer);

private:
    // The bar added to the screen, a child of it.
    TopMenuView* m_TopMenu = nullptr;
};
