#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CopyDataManager;
class CopyTeamScene;

// One member of the team room, with the own row's exit (leave, or dismiss for the captain) and
// the captain's kick on the other rows, each sent by the row itself. Built by the room, whose
// busy flag it shares: it sends nothing while the room's poll is out. Main thread only.
class CopyTeamCell : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/FuBenPart_04";
    static constexpr const char* kLayoutClass = "CopyTeamCell";

    static CopyTeamCell* create();
    bool init() override;

    // Set by the room when it builds the row; the room is borrowed and outlives its rows.
    void setMember(const std::string& memberUserId, const std::string& captainUserId, const std::string& teamId,
                   CopyTeamScene* room);
    const std::string& getMemberUserId() const { return m_MemberUserId; }
    engine::Size getBackContentSize() const;

    // The first page of teams after leaving, for the first team still held.
    void sendReuqest(float dt);

    // Handlers: each plays the touch sound.
    void onExitButton(engine::Ref* sender, unsigned int controlEvent);
    void onKickButton(engine::Ref* sender, unsigned int controlEvent);

    // Replies to the row's own requests; an accepted kick removes the member at once.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: leaving gives back the reply slot.
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

    engine::Retained<engine::Sprite> m_HeroHead;
    engine::Retained<engine::Label> m_HeroName;
    engine::Retained<engine::Label> m_HeroLevel;
    engine::Retained<engine::Label> m_HeroCareer;
    engine::Retained<engine::Label> m_HeroBattlePower;
    engine::Retained<engine::Label> m_HeroIsCaptain;
    engine::Retained<engine::ControlButton> m_OnExitButton;
    engine::Retained<engine::ControlButton> m_OnKickButton;
    engine::Retained<engine::NineSliceSprite> m_BackContent;

protected:
    CopyTeamCell() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // False, with nothing sent, while another room request is out.
    bool send(int type);
    void onKickReply(const std::string& content);
    // A refusal's toast over the running scene; the room may send again.
    void refuse();

    std::string m_MemberUserId;
    std::string m_CaptainUserId;
    std::string m_TeamId;
    CopyTeamScene* m_Room = nullptr;
    CopyDataManager* m_CopyData = nullptr;
    int m_PendingRequestType = 0;
};

class CopyTeamCellNodeLoader : public engine::CustomNodeLoader<CopyTeamCell, engine::LayerLoader> {
public:
    static CopyTeamCellNodeLoader* loader();
    // The row; null when the file does not read as one.
    static CopyTeamCell* load();
};
