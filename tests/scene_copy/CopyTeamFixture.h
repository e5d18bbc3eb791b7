#pragma once

#include "Net/HttpDelegate.h"

#include "support/ScreenFixture.h"

#include "MapService.pb.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CopyTeamList;
class PopTipsView;

namespace copytest {

// The team-dungeon screens' ground: the loopback game server answering the dungeon service by
// the request's type, the player "me", and the verbs of the team screens' tests.
class CopyTeamFixture : public testsupport::ScreenFixture {
protected:
    CopyTeamFixture();

    // When the server sends a reply: at once, or when the test lets it go (server().releaseHeldReplies()).
    enum class Sent { kAtOnce, kWhenReleased };
    // Every later request of the type gets the reply, or the server's error status.
    void answer(MapEnum_MapRequestType type, const MapResponse& reply, Sent sent = Sent::kAtOnce);
    void answerWithServerError(MapEnum_MapRequestType type, Sent sent = Sent::kAtOnce);
    void answerWithBytes(MapEnum_MapRequestType type, std::string replyBytes, Sent sent = Sent::kAtOnce);
    // The dungeon-service requests the server received, in order, and those of one type.
    std::vector<MapRequest> mapRequests();
    int requestsOf(MapEnum_MapRequestType type);
    // No further request reached the server over a while of real time.
    bool nothingSentFor(std::size_t before);
    // Runs the action and waits until a new dungeon request arrives; the first one after it.
    MapRequest sentAfter(const std::function<void()>& action);
    // The dungeon request of the type at `index` in the order received (0 the first), waited for.
    MapRequest requestOfType(MapEnum_MapRequestType type, std::size_t index = 0);

    // The first page of `teams` teams of dungeon "d1" (team "t<i>", captain "c<i>") in the holder,
    // shown as the teams screen; the room's polls are answered.
    CopyTeamList* showTeams(int teams, const std::string& teamMapId = "d1");
    // The buy award times item of the teams screen.
    static engine::Node* buyItem(CopyTeamList* list);
    // Opens the team dungeons as their entry card does: the list of team dungeons, or the room
    // when the player is already in a team.
    void openAsTheCardDoes();
    // Waits until the game main scene's content is a T.
    template <class T>
    T* waitForContent()
    {
        T* shown = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (shown = mainSceneContent<T>()) != nullptr; }));
        return shown;
    }
    static bool loadingShown();
    // The newest toast over the node, or null.
    static PopTipsView* toastOver(engine::Node* node);
    static std::string toastText(engine::Node* node);

private:
    // The entry card's own request and routing.
    class EntryCard : public HttpDelegate {
    public:
        void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
        void onExecuteHttpError(int code, const char* text) override;
    };

    struct Answers {
        std::mutex mutex;
        std::map<int, testsupport::ScriptedReply> byType;
    };

    std::shared_ptr<Answers> m_answers = std::make_shared<Answers>();
    EntryCard m_card;
};

} // namespace copytest
