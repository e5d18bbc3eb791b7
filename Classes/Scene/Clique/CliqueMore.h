#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

class CliqueFunctionCountData;
enum CliqueEnum_CliqueRequestType : int;
enum CliqueEnum_CliqueSoulBuildingBuf : int;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The guild's more menu under the tab bar: the guild's daily functions with the uses left today
// as the last MORE reply counted them, the guild ranking, the guild chat, and leaving the guild.
// Opened by CliqueSceneManager::showCliqueMore; main thread only.
class CliqueMore : public engine::Node, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_10";
    static constexpr const char* kLayoutClass = "CliqueMore";
    // The five counts, in the order the labels and badges are listed.
    static constexpr std::size_t kCountCount = 5;
    // What the menu asked last.
    enum PendingRequest : int { kNone = -1, kMountainIndex = 0, kSoulMagic = 1, kSoulKnack = 2, kTempleIndex = 3, kHallRank = 4, kChat = 5, kExitClique = 6, kHallIndex = 7 };

    static CliqueMore* create();
    bool init() override;

    PendingRequest getPendingRequest() const { return m_Pending; }

    // Handlers, each with the touch sound. The mine, the temple and the two soul buildings ask for
    // their records; the ranking for
    // the guild list; chat for the guild channel from time 0; leaving asks for a confirmation first.
    void onExploitPressed(engine::Ref* sender, unsigned int controlEvent);
    void onMammonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onSoulPressed(engine::Ref* sender, unsigned int controlEvent);
    void onWarPressed(engine::Ref* sender, unsigned int controlEvent);
    void onHallPressed(engine::Ref* sender, unsigned int controlEvent);
    void onChatPressed(engine::Ref* sender, unsigned int controlEvent);
    void onDenotePressed(engine::Ref* sender, unsigned int controlEvent);
    void onQuitPressed(engine::Ref* sender, unsigned int controlEvent);
    // The confirmed leaving (confirm-box code 28).
    void sendExitCliqueRequest();
    // Once the guild has let the player go: his guild index, now a player's without a guild.
    void sendCliqueHallIndexRequest(float dt);

    // A good reply opens its screen, replacing this menu; a refused one toasts its reason (a chat
    // reply that does not bind shows nothing).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the bar is added once and the counts are read on every entering.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueMore() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showCounts();
    void toastReason();
    void sendFunctionRequest(PendingRequest pending, CliqueEnum_CliqueRequestType type,
                             CliqueEnum_CliqueSoulBuildingBuf soulBuildingType);

    // The hub's record, borrowed.
    CliqueFunctionCountData* m_FunctionCount = nullptr;
    PendingRequest m_Pending = kNone;
    // Exploit, mammon, soul magic, soul knack, chat.
    std::array<engine::Retained<engine::Label>, kCountCount> m_Counts;
    std::array<engine::Retained<engine::Sprite>, kCountCount> m_Badges;
};

class CliqueMoreLoader : public engine::CustomNodeLoader<CliqueMore, engine::NodeLoader> {
public:
    static CliqueMoreLoader* loader();
    // A new menu; null when the file does not read as one.
    static CliqueMore* load();
};
