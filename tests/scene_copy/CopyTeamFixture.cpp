/*
 * Plays the dungeon service for the team screens' tests and reads back what the client sent. The
 * answer methods fill a table keyed by request type, and the responder looks each incoming request
 * up in it under the same mutex, so an answer has to be set before the action that triggers its
 * request. The request helpers parse the server's log afresh on each call. A screen comes up
 * through showTeams, which fills the data holder directly, or through openAsTheCardDoes, which
 * goes through the server.
 */
#include "CopyTeamFixture.h"

#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamList.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "request.pb.h"
#include "responseheader.pb.h"

namespace copytest {

namespace {

constexpr int kMapService = RequestEnum_Command_MapService;

} // namespace

CopyTeamFixture::CopyTeamFixture()
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    player->userId = "me";
    player->level = 30;
    player->guideType = -1;
    // The lambda keeps its own shared_ptr to the table and does not capture `this`, so the table
    // lives as long as the responder that reads it.
    server().setResponder([answers = m_answers](const testsupport::GameRequest& request) {
        testsupport::ScriptedReply reply;
        MapRequest sent;
        // A foreign command or unreadable content gets the default-constructed reply, and so does
        // a map request whose type has no entry in the table.
        if (request.command() != kMapService || !sent.ParseFromString(request.content())) return reply;
        std::lock_guard<std::mutex> lock(answers->mutex);
        const auto found = answers->byType.find(sent.requesttype());
        if (found != answers->byType.end()) reply = found->second;
        return reply;
    });
}

void CopyTeamFixture::answer(MapEnum_MapRequestType type, const MapResponse& reply, Sent sent)
{
    answerWithBytes(type, testsupport::okReply(kMapService, testsupport::contentOf(reply)), sent);
}

void CopyTeamFixture::answerWithServerError(MapEnum_MapRequestType type, Sent sent)
{
    answerWithBytes(type, testsupport::replyBytes(testsupport::replyHeader(kMapService, "500"), nullptr), sent);
}

void CopyTeamFixture::answerWithBytes(MapEnum_MapRequestType type, std::string replyBytes, Sent sent)
{
    testsupport::ScriptedReply scripted;
    scripted.body = std::move(replyBytes);
    scripted.held = sent == Sent::kWhenReleased;
    std::lock_guard<std::mutex> lock(m_answers->mutex);
    // Replaces an earlier entry for the type. Looking an entry up does not remove it, so one
    // answer serves repeated polls until the next call here.
    m_answers->byType[type] = scripted;
}

std::vector<MapRequest> CopyTeamFixture::mapRequests()
{
    std::vector<MapRequest> sent;
    for (const testsupport::GameRequest& request : server().requests()) {
        MapRequest map;
        if (request.command() == kMapService && map.ParseFromString(request.content())) sent.push_back(map);
    }
    return sent;
}

int CopyTeamFixture::requestsOf(MapEnum_MapRequestType type)
{
    int count = 0;
    for (const MapRequest& request : mapRequests()) count += request.requesttype() == type ? 1 : 0;
    return count;
}

bool CopyTeamFixture::nothingSentFor(std::size_t before)
{
    return nothingSentSince(kMapService, before);
}

MapRequest CopyTeamFixture::sentAfter(const std::function<void()>& action)
{
    return requestSentBy<MapRequest>(kMapService, action);
}

MapRequest CopyTeamFixture::requestOfType(MapEnum_MapRequestType type, std::size_t index)
{
    std::vector<MapRequest> ofType;
    const auto arrived = [&] {
        // The predicate runs again on each step over the whole log. Without the clear, one request
        // would be collected twice and wrongly satisfy index 1.
        ofType.clear();
        for (const MapRequest& request : mapRequests()) {
            if (request.requesttype() == type) ofType.push_back(request);
        }
        return ofType.size() > index;
    };
    if (!arrived()) {
        EXPECT_TRUE(stepUntil(arrived)) << "no request " << index << " of type " << type;
    }
    // After a timeout the expectation has already failed; an empty MapRequest keeps the caller
    // from reading past the end.
    return ofType.size() > index ? ofType[index] : MapRequest();
}

CopyTeamList* CopyTeamFixture::showTeams(int teams, const std::string& teamMapId)
{
    MapResponse page = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    for (int i = 0; i < teams; ++i) addTeam(page, "t" + std::to_string(i), "d1", {"c" + std::to_string(i), "m"});
    // The page goes straight into the holder with no request sent, which is why tests can use
    // nothingSentFor(0) afterwards.
    EXPECT_TRUE(copyData().decodeGetCopyMapTeamIndex(testsupport::contentOf(page)));
    copyData().teamMapId = teamMapId;
    answer(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY,
           teamReply(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY, "t9", "d1", {"me", "u2"}));
    CopySceneManager::shareManager()->showCopyTeamListScene();
    return waitForContent<CopyTeamList>();
}

engine::Node* CopyTeamFixture::buyItem(CopyTeamList* list)
{
    engine::Node* returnMenu = member<engine::Menu>(list, "m_TReturnMenu");
    for (engine::Node* child : list->getChildren()) {
        // The return button sits in a Menu too, so it is ruled out by pointer; the first other
        // Menu among the direct children holds the item.
        if (dynamic_cast<engine::Menu*>(child) && child != returnMenu) return child->getChildren().front();
    }
    return nullptr;
}

void CopyTeamFixture::openAsTheCardDoes()
{
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalRequest(&m_card, MapEnum_MapRequestType_ARMYCOPY_MAP_LIST);
}

void CopyTeamFixture::EntryCard::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the checks, so a rejected header or undecodable content does not leave the
    // overlay up.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    if (!copyData().decodeGetCopyMapTeamList(content)) return;
    // The type is read from the holder, so this test has to stay after the decode.
    if (copyData().mapRequestType == MapEnum_MapRequestType_ARMYCOPY_MAP_LIST) {
        CopySceneManager::shareManager()->showCopyTeamMainScene();
    } else {
        CopySceneManager::shareManager()->showCopyTeamScene();
    }
}

void CopyTeamFixture::EntryCard::onExecuteHttpError(int, const char*)
{
    ScenesManager::shareManage()->dimissLoading();
}

bool CopyTeamFixture::loadingShown()
{
    return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
}

PopTipsView* CopyTeamFixture::toastOver(engine::Node* node)
{
    if (!node) return nullptr;
    PopTipsView* toast = nullptr;
    for (engine::Node* child : node->getChildren()) {
        // No break here: the last match in child order wins.
        if (auto* view = dynamic_cast<PopTipsView*>(child)) toast = view;
    }
    return toast;
}

std::string CopyTeamFixture::toastText(engine::Node* node)
{
    const PopTipsView* toast = toastOver(node);
    return toast && toast->getTextLabel() ? toast->getTextLabel()->getString() : std::string();
}

} // namespace copytest
