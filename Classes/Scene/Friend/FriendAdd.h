#pragma once

#include "Scene/CommonItem/MainRequestTarget.h"
#include "Scene/Friend/FriendInputBox.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

enum FriendEnum_FriendRequestType : int;

// The add-friend box: the player types another player's numeric id and asks the friend service
// to add him. The server's answer to a good add is shown in a message box whose confirm reloads
// the friend hub (through requestMain); a refusal keeps the box for another try. Opened by the
// hub's add button through the navigator; main thread only.
class FriendAdd : public FriendInputBox, public MainRequestTarget {
public:
    static constexpr const char* kLayoutPath = "Layer/ShuRuKuang_02";
    static constexpr const char* kLayoutClass = "FriendAdd";

    static FriendAdd* create();

    // Asks for friend list page 1, whose reply rebuilds the hub; nothing once the box has left
    // the stage.
    void requestMain() override;

    // Add: the touch sound; only a text of decimal digits within the int range is sent.
    void onAddButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies by the pending request; the list reply replaces the hub, this box with it.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FriendAdd();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::ControlButton* button() const override;

private:
    engine::Retained<engine::ControlButton> m_Add;
    FriendEnum_FriendRequestType m_Pending = static_cast<FriendEnum_FriendRequestType>(0);
    std::string m_Reason;
};

class FriendAddLoader : public engine::CustomNodeLoader<FriendAdd, engine::LayerLoader> {
public:
    static FriendAddLoader* loader();
    static FriendAdd* load();
};
