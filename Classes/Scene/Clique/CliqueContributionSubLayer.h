#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CliqueDataManager;

namespace engine {
class ControlSlider;
} // namespace engine

// The contribution dialog over the guild home: a slider picks how many of the player's gods coins
// (at most 1000) go to the guild, the labels show the amount and what it promises, and contribute
// sends it. Closing asks for the guild's data again and opens a fresh home in place of the one
// below, which closes this dialog with every pop-up. Main thread only.
class CliqueContributionSubLayer : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_16";
    static constexpr const char* kLayoutClass = "CliqueContributionSubLayer";
    static constexpr int kMostCoins = 1000;
    // What the dialog asked last.
    enum PendingRequest : int { kContribute = 0, kRefresh = 1 };

    static CliqueContributionSubLayer* create();
    bool init() override;

    engine::ControlSlider* getSlider() const { return m_Slider; }
    int getMaximum() const { return m_Maximum; }
    PendingRequest getPendingRequest() const { return m_Pending; }

    // The slider's value, whole coins, in the four labels.
    void valueChanged(engine::Ref* sender, unsigned int controlEvent);
    // Contribute sends the chosen amount (no sound); close asks for the fresh guild data.
    void onContributePressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // A contribution's reply toasts the server's words (after a good one the coins left show);
    // an accepted refresh opens the new home, which closes this dialog.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the slider is made on the first entering and set to its start on every one.
    void onEnter() override;
    void onExit() override;
    // The button, the slider and the close menu go one priority ahead of the dialog.
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueContributionSubLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void makeSlider();
    int chosenAmount() const;

    // The hub's, borrowed.
    CliqueDataManager* m_Guild = nullptr;
    // A child of the dialog once made.
    engine::ControlSlider* m_Slider = nullptr;
    int m_Maximum = 0;
    PendingRequest m_Pending = kContribute;

    engine::Retained<engine::Label> m_ContributionCount;
    engine::Retained<engine::Label> m_FundsCount;
    engine::Retained<engine::Label> m_ProsperityCount;
    engine::Retained<engine::Label> m_ContributeGodsCoin;
    engine::Retained<engine::Label> m_GodsCoin;
    engine::Retained<engine::ControlButton> m_ContributeButton;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
};

class CliqueContributionSubLayerLoader
    : public engine::CustomNodeLoader<CliqueContributionSubLayer, engine::LayerLoader> {
public:
    static CliqueContributionSubLayerLoader* loader();
    // A new dialog; null when the file does not read as one.
    static CliqueContributionSubLayer* load();
};
