#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

class CopyDataManager;

namespace engine {
class ControlButton;
class Label;
class Menu;
} // namespace engine

// The offer of more award times for the chosen team dungeon: the price and the times still
// buyable from the holder's offer. Confirming buys, then asks for the first page of teams and
// shows the purchase's message over the fresh list of teams. Opened by CopyTeamList over the
// running scene; the holder owns the offer, which this pop-up has dropped when it goes. Main thread only.
class CopyTeamBuyTips : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/FuBenPart_07";
    static constexpr const char* kLayoutClass = "CopyTeamBuyTips";

    static CopyTeamBuyTips* create();
    bool init() override;

    // The offer's price and times.
    void updateMessage();
    // The first page of teams after a purchase.
    void sendMapTeamIndexRequest(float dt);

    // Handlers. Once a purchase is accepted, sure asks only for the list again.
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);
    // Closes the pop-up.
    void onCloseMenu(engine::Ref* sender);

    // Replies: only the dungeon service's; the list's success replaces the content and closes
    // every pop-up, this one included.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: pops in; leaving drops the offer and gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyTeamBuyTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void onPurchaseReply(const std::string& content);
    void onTeamListReply(const std::string& content);

    engine::Retained<engine::Label> m_MoneyCount;
    engine::Retained<engine::Label> m_BuyCount;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnSureButton;
    CopyDataManager* m_CopyData = nullptr;
    int m_PendingRequestType = 0;
};

class CopyTeamBuyTipsLoader : public engine::CustomNodeLoader<CopyTeamBuyTips, engine::LayerLoader> {
public:
    static CopyTeamBuyTipsLoader* loader();
    // The pop-up; null when the file does not read as one.
    static CopyTeamBuyTips* load();
};
