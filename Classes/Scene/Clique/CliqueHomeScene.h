#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class Label;
class NineSliceSprite;
} // namespace engine

// The guild home, the first tab under the guild's tab bar: the guild's name, level, number, rank,
// announcement, leader and vice leader, the player's position and contribution and the guild's
// funds, prosperity and fairy stones, as the last BUILDING_INDEX reply left them. The leader and
// the vice leader change the announcement from here; every member contributes and opens the
// guild ranking. Main thread only.
class CliqueHomeScene : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_05";
    static constexpr const char* kLayoutClass = "CliqueHomeScene";
    static constexpr float kAnnouncementWidth = 350.0f;

    static CliqueHomeScene* create();

    // Fills every label from the guild data.
    void initScene();
    // The player leads the guild or is its vice leader.
    bool isManager() const;
    // A new announcement, after the server took it; nothing else changes.
    void setAnnouContent(const char* text);

    // Handlers, with the touch sound: the guild ranking's first page, asked for here; the
    // announcement box and the contribution dialog, each a pop-up over this screen.
    void onViewCliquePressed(engine::Ref* sender, unsigned int controlEvent);
    void onModifyAnnouPressed(engine::Ref* sender, unsigned int controlEvent);
    void onContributePressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies: only to the ranking asked for here; a good page opens the ranking screen in place
    // of this one (this may be freed at the end of the frame). Errors show the message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the text table is held while the home is shown; the tab bar is added once.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueHomeScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool m_LoadedTexts = false;
    bool m_RankingAsked = false;

    engine::Retained<engine::NineSliceSprite> m_AnnouBG;
    engine::Retained<engine::ControlButton> m_ViewClique;
    engine::Retained<engine::ControlButton> m_ModifyAnnou;
    engine::Retained<engine::ControlButton> m_Contribute;
    engine::Retained<engine::Label> m_CliqueName;
    engine::Retained<engine::Label> m_CliqueLevel;
    engine::Retained<engine::Label> m_CliqueId;
    engine::Retained<engine::Label> m_CliqueRank;
    engine::Retained<engine::Label> m_AnnouContent;
    engine::Retained<engine::Label> m_LeaderName;
    engine::Retained<engine::Label> m_SecondLeaderName;
    engine::Retained<engine::Label> m_MyPosition;
    engine::Retained<engine::Label> m_Coffer;
    engine::Retained<engine::Label> m_Prosperity;
    engine::Retained<engine::Label> m_FairyStone;
    engine::Retained<engine::Label> m_ContributionDesc;
};

class CliqueHomeSceneLoader : public engine::CustomNodeLoader<CliqueHomeScene, engine::LayerLoader> {
public:
    static CliqueHomeSceneLoader* loader();
    // The home; null when the file does not read as one.
    static CliqueHomeScene* load();
};
