#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUIEditBoxDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>

class CopyDataManager;
class CUIEditBox;

namespace engine {
class ControlButton;
class ControlSlider;
class Label;
class Menu;
} // namespace engine

// The auto-raid setup of one normal checkpoint: how many fights to raid, chosen by slider, typed
// count or the maximum the stamina allows, with their time and stamina; begin starts the raid and
// hands over to the progress screen once the server reports its state. Reads the checkpoint the
// enter dialog left in the dungeon data holder. The game main scene's content; main thread only.
class CopyMode : public engine::Layer,
                 public engine::LayoutBound,
                 public engine::LayoutMemberAssigner,
                 public CUIEditBoxDelegate,
                 public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_12";
    static constexpr const char* kLayoutClass = "CopyMode";

    // Which of the screen's requests the next reply answers.
    enum PendingRequestKind : int { kReturn = 0, kBegin = 1, kPoll = 2 };

    static CopyMode* create();

    int getRaidCount() const { return m_RaidCount; }
    engine::ControlSlider* getCountSlider() const { return m_CountSlider; }
    CUIEditBox* getCountEditBox() const { return m_CountEditBox; }

    // The two labels for `count` fights costing `cost` stamina; the count becomes the one begin sends.
    void updateMessage(int count, std::int64_t cost);

    // Handlers; each plays its sound. A return reply replaces this screen, so does an accepted poll.
    void onMaxButton(engine::Ref* sender, unsigned int controlEvent);
    void onBeginButton(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenu(engine::Ref* sender);
    void valueChanged(engine::Ref* sender, unsigned int controlEvent);

    // The count box: the typed count is the whole number at the start of its text.
    void editBoxEditingDidEnd(CUIEditBox* editBox) override;
    void editBoxReturn(CUIEditBox* editBox) override;

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the box and the slider are built on the first entry; leaving gives the reply slot back.
    void onEnter() override;
    void onExit() override;

    // Layout binding: any custom property is accepted and kept nowhere.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    CopyMode();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void buildCountEditBox();
    void buildCountSlider(int maximum);
    // The fights the player's stamina pays for; none when a fight is given no cost.
    int maximumCount() const;
    // The stamina `count` fights cost, in 64 bits so that no count can wrap it.
    std::int64_t costOf(int count) const;
    void send(PendingRequestKind kind, int type, const std::string& first, int number);
    void sendGetOnHookRequest(float dt);
    void handleBeginAccepted();

    engine::Retained<engine::Label> m_NeedPower;
    engine::Retained<engine::Label> m_NeedTime;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::ControlButton> m_OnMaxButton;
    engine::Retained<engine::ControlButton> m_OnBeginButton;
    engine::ControlSlider* m_CountSlider = nullptr;
    CUIEditBox* m_CountEditBox = nullptr;
    int m_RaidCount = 0;
    PendingRequestKind m_PendingRequestKind = kReturn;
    CopyDataManager* m_CopyData = nullptr;
};

class CopyModeLoader : public engine::CustomNodeLoader<CopyMode, engine::LayerLoader> {
public:
    static CopyModeLoader* loader();
    // The setup; null when the file does not read as one.
    static CopyMode* load();
};
