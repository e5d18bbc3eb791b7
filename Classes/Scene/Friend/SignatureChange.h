#pragma once

#include "Scene/Friend/FriendInputBox.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class FriendScene;

// The signature box: the player types his new signature and the friend service stores it; the
// box then closes, after a good change has set the player record's signature and the hub shows
// it, after a refusal with its reason. An empty text closes the box unsent. Opened by the hub's
// signature button through the navigator; main thread only.
class SignatureChange : public FriendInputBox {
public:
    static constexpr const char* kLayoutPath = "Layer/ShuRuKuang";
    static constexpr const char* kLayoutClass = "SignatureChange";

    static SignatureChange* create();

    // The hub that opened the box (borrowed: replacing the hub closes every pop-up first).
    void setFriendScene(FriendScene* hub) { m_Hub = hub; }

    // Confirm: the touch sound; an empty text closes the box (this is freed at the end of the
    // frame), another is sent.
    void onConfirmButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // A friend-service reply closes the box (this is freed at the end of the frame).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    SignatureChange();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::ControlButton* button() const override;

private:
    FriendScene* m_Hub = nullptr;
    engine::Retained<engine::ControlButton> m_Confirm;
};

class SignatureChangeLoader : public engine::CustomNodeLoader<SignatureChange, engine::LayerLoader> {
public:
    static SignatureChangeLoader* loader();
    static SignatureChange* load();
};
