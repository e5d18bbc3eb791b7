#pragma once

#include "Data/AbstractData.h"
#include "Data/CopyMapNormal.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <memory>
#include <string>

class MapResponse;

// What the client knows of the dungeons between two replies of the dungeon service: the world-map
// passes, the open map's checkpoints, the elite maps, the team dungeons and their teams, the last
// fight or auto-raid, and the values one dungeon screen leaves for the next. One decoder per kind
// of reply; it never sends and never touches the screens. Owned by the game-data hub. Main thread only.
class CopyDataManager : public AbstractData {
public:
    static CopyDataManager* create();
    bool init();

    // Decoders of MapResponse content. Empty or unreadable content gives false and changes
    // nothing; a refused result keeps its failReason as the error message and changes no list.
    // A list is cleaned and refilled only when its reply is accepted.
    // The passes of the world map; mapRequestType 1.
    bool decodeGetCopyMapNormalList(std::string content);
    // The checkpoints of a normal map; mapRequestType 2.
    bool decodeGetCopyMapNormalIndex(std::string content);
    // The elite maps; mapRequestType 6.
    bool decodeGetCopyMapEliteList(std::string content);
    // The checkpoints of an elite map, with the echoed map node as their node; mapRequestType 7.
    bool decodeGetCopyMapEliteIndex(std::string content);
    bool decodeGetCopyMapEliteIndexReSet(std::string content);
    // The reset price into `cost` when the reply carries one.
    bool decodeGetCopyMapEliteToReSet(std::string content, std::string& cost);
    // The team dungeons (mapRequestType 10); a player already in a team gets his own team
    // instead, as a refresh (mapRequestType 19).
    bool decodeGetCopyMapTeamList(std::string content);
    // The first page of teams of a team dungeon; mapRequestType 11.
    bool decodeGetCopyMapTeamIndex(std::string content);
    // A further page of teams, each put at the front; sets `noMore` at the end of the pages.
    bool decodeGetCopyMapTeamAddIndex(std::string content, bool& noMore);
    // The player's own team; mapRequestType 12.
    bool decodeGetCopyMapTeamBuild(std::string content);
    // As a team build, with mapRequestType 19 or 18 whatever the outcome.
    bool decodeGetCopyMapTeamRefreshArmy(std::string content);
    bool decodeGetCopyMapTeamFastJoin(std::string content);
    bool decodeGetCopyMapTeamDismiss(std::string content);
    // Every report of a fight into the one CopyFightResult of resultList.
    bool decodeGetCopyMapFight(std::string content);
    // The auto-raid state: true at once while a raid runs; the raid results otherwise.
    bool decodeGetCopyMapOnHook(std::string content);
    // The failReason is kept as the error message even on success: the server words its
    // question to the player there.
    bool decodeGetCopyMapAutoBegin(std::string content);
    bool decodeGetCopyMapOverOnHook(std::string content);
    bool decodeGetCopyMapBuyTeamTime(std::string content);
    // A new offer in buyTeamData.
    bool decodeGetCopyMapSureBuyTeamTime(std::string content);

    // The lists; an index outside a list gives null.
    CopyMapNormal* getCopyMapIndexAt(int index) const;
    int getCopyMapSize() const;
    CopyMapNormal* getCopyMapEliteIndexAt(int index) const;
    int getCopyMapEliteSize() const;
    CopyMapNormal* getCopyMapTeamMonsterListIndexAt(int index) const;
    int getCopyMapTeamMonsterListSize() const;
    CopyTeam* getCopyMapTeamListIndexAt(int index) const;
    int getCopyMapTeamListSize() const;
    CopyTeam* getCopyMapTeamMemberListIndexAt(int index) const;
    int getCopyMapTeamMemberListSize() const;
    // Null unless the entry is of that kind.
    CopyFightResult* getCopyMapResultIndexAt(int index) const;
    CopyHookResult* getCopyMapHookResultIndexAt(int index) const;
    int getCopyMapResultSize() const;

    // The target checkpoint other features ask the player to clear.
    void setCheckPointId(const std::string& id);
    void setCheckPointId(const std::string& id, int progress, int attackNumber);
    void growthCompleteProgress();
    void growthCompleteProgress(int count);
    std::string getCheckPointId() const;
    int getCompleteProgress() const;
    int getAttackNumber() const;

    // Valid until the holder next changes it.
    const char* getErrorMessage() const;

    // Values one dungeon screen leaves for the next.
    void setNeedPower(int power);
    int getNeedPower() const;
    void setMapId(const std::string& id);
    std::string getMapId() const;
    void setNodeMapId(const std::string& id);
    std::string getNodeMapId() const;
    void setEliteMapNodeId(const std::string& id);
    std::string getEliteMapNodeId() const;
    void setEndTime(std::int64_t time);
    std::int64_t getEndTime() const;

    // Clean empties a list before a decoder refills it; release, which a screen calls when it
    // leaves the stage, keeps a list once after such a refill so the screen that asked for its
    // successor's data does not wipe it. Each list keeps its own mark.
    void cleanCopyMapData();
    void releaseCopyMapData();
    void cleanCopyMapEliteData();
    void releaseCopyMapEliteData();
    void cleanCopyMapResultData();
    void releaseCopyMapResultData();
    void cleanCopyMapTeamMonsterListData();
    void releaseCopyMapTeamMonsterListData();
    void cleanCopyMapTeamListData();
    void releaseCopyMapTeamListData();
    void cleanCopyMapTeamMemberListData();
    void releaseCopyMapTeamMemberListData();

    // The purchase prompt reads the offer and drops it when it closes.
    BuyTeamData* getBuyTeamData() const;
    void dropBuyTeamData();

    // Read and written directly by the dungeon screens.
    std::string teamMapId;
    // The MapEnum_MapRequestType of the last list reply decoded.
    int mapRequestType = 0;
    bool teamAutoBegin = false;
    bool enteredByExperience = false;

private:
    // A record list with its own clean mark.
    struct HeldList {
        engine::Retained<engine::Array> records;
        bool justCleaned = false;

        void clean();
        void release();
    };

    CopyDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    // The team build family with the reply already read.
    bool decodeTeamBuild(const MapResponse& reply, const std::string& content);
    // Appends (or, at the front, inserts) the reply's teams; false when an embedded fight is refused.
    bool addTeams(const MapResponse& reply, const std::string& content, engine::Array* target, bool atFront);
    bool refuse(const MapResponse& reply);

    std::unique_ptr<BuyTeamData> buyTeamData;
    HeldList copyMapList;
    HeldList teamMonsterList;
    HeldList teamList;
    HeldList teamMemberList;
    HeldList eliteMapList;
    HeldList resultList;
    ListenCheckParameter checkParameter;
    std::string errorMessage;
    std::string mapId;
    std::string nodeMapId;
    std::string eliteMapNodeId;
    std::int64_t endTime = 0;
    int needPower = 5;
};
