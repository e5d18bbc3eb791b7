#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <array>
#include <cstddef>
#include <string>

class CliquePositionData;
enum CliqueEnum_CliqueRequestType : int;

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The guild's position chart on the appointments tab: the six posts, each with its holder's nick
// and the one action the server offers the player there (appoint, dismiss or transfer). Appoint
// asks for the first member page and opens the pick list; dismiss and transfer are confirmed in
// the confirm box and sent from here. Built anew with its tab; main thread only.
class CliqueAppointPart : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_17";
    static constexpr const char* kLayoutClass = "CliqueAppointPart";
    static constexpr std::size_t kPosts = 6;
    // What the chart asked last.
    enum PendingRequest : int { kMemberPage = 0, kDismiss = 1, kTransfer = 2, kGuildIndex = 3 };

    static CliqueAppointPart* create();

    // The text keys of a post's full and short names; null for a type that is no post of the
    // chart.
    static const char* fullNameKey(int positionType);
    static const char* shortNameKey(int positionType);

    // Fills every post from the guild data's position list: the first entry of each type.
    void initScene();
    // One post: "wu" and no button without an entry, else the holder's nick and the button of the
    // operate type, none for NONE.
    void initItem(CliquePositionData* entry, engine::Label* label, engine::ControlButton* button);
    PendingRequest getPendingRequest() const { return m_Pending; }

    // The six post buttons: the post becomes the selected one, the touch sound plays and the
    // entry's action is offered.
    void onPostPressed(engine::Ref* sender, unsigned int controlEvent);
    void positionButtonPressed();
    // Called by the confirm box; each sends only while the selected post still offers its action.
    void sendDismissRequest();
    void sendTransferRequest();
    // After a transfer the player's rights changed: the guild index is asked, then the map opens.
    void sendIndexRequest(float dt);

    // Replies other than the guild service's are ignored. An accepted reply opens what follows
    // (the pick list, a fresh tab, the map; each replaces this chart's tab); a refused one toasts
    // its reason over the chart.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering fills the chart; leaving gives the reply slot back.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueAppointPart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The entry of the selected post when it still offers the operate type; null otherwise.
    CliquePositionData* selectedOffering(int operate) const;
    void askConfirm(const std::string& question, int code, void (CliqueAppointPart::*operation)());
    void sendPositionRequest(PendingRequest pending, CliqueEnum_CliqueRequestType type, const CliquePositionData& entry);

    PendingRequest m_Pending = kMemberPage;
    std::array<engine::Retained<engine::Label>, kPosts> m_Names;
    std::array<engine::Retained<engine::ControlButton>, kPosts> m_Buttons;
};

class CliqueAppointPartLoader : public engine::CustomNodeLoader<CliqueAppointPart, engine::LayerLoader> {
public:
    static CliqueAppointPartLoader* loader();
    // The chart; null when the file does not read as one.
    static CliqueAppointPart* load();
};
