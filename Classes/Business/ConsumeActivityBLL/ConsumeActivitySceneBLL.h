#pragma once

#include "Business/ConsumeActivityBLL/ConsumeActivityRequestType.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
class ResponseHeader;
class TopMenuView;

namespace engine {
class ControlButton;
class Label;
class Node;
} // namespace engine

// The logic of the consume screen and of its tier rows, each of which owns an instance: builds
// the tier table and the bar, writes the texts, counts the time left down and handles the
// ranking's and the tier award's replies. Main thread only.
class ConsumeActivitySceneBLL : public engine::Ref {
public:
    static ConsumeActivitySceneBLL* create();
    bool init() { return true; }

    // The activity bar at the top of the layer, which stands at z-order 99.
    void addTopActivityMenu(engine::Node* layer);
    TopMenuView* getTopMenu() const { return m_TopMenu; }
    // The vertical tier table over the frame (its size, anchor and place), loaded, not yet added.
    static CUITableView* createChargeTableView(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                               engine::Node* frame);
    // The ranking's (from the screen) and a tier award's (from its row) replies, the overlay gone
    // first; a reply of another command is ignored. An accepted ranking opens its dialog; an
    // accepted award marks the asking row's own tier drawn, shows its goods and switches the row's
    // buttons. Refusals are toasted. The navigator forgets the row after every award reply.
    void onExecuteSceneHttpReceiveData(engine::Node* node, ConsumeActivity_Request_type requestType,
                                       const ResponseHeader& header, std::string content);
    // The countdown text, as the recharge activity writes it.
    static std::string getChinaTime(std::int64_t milliseconds);
    // One tick of the index's own countdown, shown; nothing without an index or label.
    static void changeTime(engine::Label* label, std::int64_t elapsed);
    // The own consume total; nothing without an index or label.
    static void updateSceneMessage(engine::Label* label);
    // A tier row's buttons: only the already-drawn one for a drawn tier, only the get-award one
    // otherwise; nothing for a tier past the list.
    static void changeItemButtonStatue(int tierIndex, engine::ControlButton* getButton,
                                       engine::ControlButton* drawnButton);
    // A tier row's condition ("ConsumeActivity_Desc_Before", threshold, "ChargeActivity_Desc_After")
    // and progress "(total/threshold)" placed 10 points after the condition.
    static void updateSceneItemMessage(int tierIndex, engine::Label* conditionLabel, engine::Label* progressLabel);

private:
    void onRankListReply(engine::Node* node, std::string content);
    void onTierAwardReply(std::string content);

    // The bar added to the screen, a child of it.
    TopMenuView* m_TopMenu = nullptr;
};
