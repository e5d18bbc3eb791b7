#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class CliqueBuildingLevelData;
class CliqueFunctionCountData;
class CliqueGiftData;
class CliqueHallConditionData;
class CliqueHallItemData;
class CliqueIncenseCfgBuf;
class CliquePositionData;
class CliqueResponse;
class CliqueSoulIndexData;
class CliqueTempleIndexData;
class CliqueUpgradeData;
class CliqueUserData;
enum CliqueEnum_CliquePositionTypeBuf : int;

namespace engine {
class Array;
}

// Where the guild sub-screens go back to.
enum Clique_Return_Scene_Type : int {
    Clique_Return_Scene_More = 0,
    Clique_Return_Scene_Index = 1,
};

// The guild's data holder: decodes every guild service reply into the guild records and keeps
// them until the next reply of their kind, with the state the guild screens share (where they
// return to, whether the player is in a guild, hall and member paging, the last result, request
// type and reason). Owned by the game-data hub; the guild screens read its members directly.
// Main thread only.
class CliqueDataManager : public AbstractData {
public:
    static CliqueDataManager* create();
    bool init();
    ~CliqueDataManager() override;

    // Decoders. Each takes a CliqueResponse's bytes; empty or unreadable content gives false and
    // changes nothing. "Refused" below means the reason is kept and false returned.
    // Hall pages and search results: FAIL is refused, NO_MORE decoded. A first page whose first
    // user entry carries a status decides inClique; a member's reply is the guild index instead.
    bool decodeGetCliqueHallIndex(std::string content);
    // The guild ranking of a member: the list refilled, no member test.
    bool decodeGetCliqueHallIndexInClique(std::string content);
    // A further page, appended.
    bool decodeGetCliqueHallMoreIndex(std::string content);
    bool decodeGetCliqueHallFind(std::string content);
    // Founding conditions; refused unless SUCCESS.
    bool decodeGetCliqueHallCreateIndex(std::string content);
    // Founding, applying and cancelling keep the reason on every reply; true for SUCCESS.
    bool decodeGetCliqueHallCreateResult(std::string content);
    bool decodeGetCliqueHallApplication(std::string content);
    bool decodeGetCliqueHallCancel(std::string content);
    // The mine; each refused unless SUCCESS.
    bool decodeGetCliqueMountainIndex(std::string content);
    bool decodeGetCliqueMountainNormalOre(std::string content);
    bool decodeGetCliqueMountainSuperOre(std::string content);
    bool decodeGetCliqueMountainAddOre(std::string content);
    // The temple; each refused unless SUCCESS.
    bool decodeGetCliqueTempleIndexData(std::string content);
    bool decodeGetCliqueTempleMammonincense(std::string content);
    // The soul buildings; each refused unless SUCCESS.
    bool decodeGetCliqueSoulMagicData(std::string content);
    bool decodeGetCliqueSoulKnackData(std::string content);
    bool decodeGetCliqueSoulPRAResult(std::string content);
    // The player's guild and member record (the index also the guild chat); refused unless SUCCESS.
    bool decodeCliqueIndex(std::string content);
    bool decodeCliqueBuildIndex(std::string content);
    // Single actions: the result and reason kept on every reply; true for SUCCESS. A
    // contribution's gods coins are kept whatever the result.
    bool decodeCliqueAnnouncementChange(std::string content);
    bool decodeCliqueDeclarationChange(std::string content);
    bool decodeCliqueContribute(std::string content);
    bool decodeCliqueExitResult(std::string content);
    // Members and positions: the result kept; fire refused unless SUCCESS, the pages and the chart
    // only on FAIL; an approval keeps the reason on every reply and is true for SUCCESS.
    bool decodeCliqueMemberList(std::string content);
    // The first page of a list asked afresh: the list held is emptied only once the page is read
    // and not refused, so a failed page leaves what the player saw.
    bool decodeCliqueMemberFirstPage(std::string content);
    bool decodeCliqueMemberApplyList(std::string content);
    bool decodeCliqueMemberApplyFirstPage(std::string content);
    bool decodeCliqueMemberApproval(std::string content);
    bool decodeCliqueMemberFire(std::string content);
    bool decodeCliquePosition(std::string content);
    // The request type a reply says it answers; -1 when it does not read.
    static int echoedRequestType(const std::string& content);
    // Buildings and the more menu: true whenever the reply reads; callers test lastResult.
    bool decodeCliqueUpgradeProtoData(std::string content);

    // Lists and records. The getters of the on-demand records create them cleared.
    CliqueHallItemData* getHallItemAt(int index) const;
    int getHallItemListSize() const;
    CliqueGiftData* getGiftItemAt(int index) const;
    int getGiftItemListSize() const;
    CliqueHallConditionData* getHallCondition();
    CliqueUserData* getMountainData();
    CliqueTempleIndexData* getTempleData();
    CliqueSoulIndexData* getSoulIndexData();
    // A clean that emptied data found there marks it refreshed in place, so the next release
    // keeps the new data the replacing screen was just given; every release clears the mark.
    void cleanHallItemList();
    void cleanGiftItemList();
    void cleanHallCondition();
    void cleanMountainData();
    void cleanTempleData();
    void cleanSoulIndexData();
    void releaseHallItemList();
    void releaseGiftItemList();
    void releaseHallCondition();
    void releaseMountainData();
    void releaseTempleData();
    void releaseSoulIndexData();
    void clearMemberList();
    void clearPositionList();
    void resetPageData();
    // The member at friendIndex becomes FriendData's only record, for the screens that act on a
    // player there; false, FriendData unchanged, past the list or for the player himself.
    bool setFriendInfo();
    // The first seat of the type, or with the user id; null when none.
    CliquePositionData* getCliquePositionData(CliqueEnum_CliquePositionTypeBuf type) const;
    CliquePositionData* getCliquePositionData(const std::string& userId) const;
    bool hasPosition(const std::string& userId) const;

    // Shared state
    // Valid until the next decode.
    const char* getErrorMessage() const { return errorMessage.c_str(); }
    bool IsInClique() const { return inClique; }
    bool getHallNoMore() const { return hallNoMore; }
    void setReturnType(Clique_Return_Scene_Type type) { returnType = type; }
    // Reading consumes a more-menu mark: the stored value goes back to the guild map.
    Clique_Return_Scene_Type getReturnType();
    Clique_Return_Scene_Type getReturnTypeNotReSet() const { return returnType; }
    void setHallSceneItemIndex(int index) { hallSceneItemIndex = index; }
    int getHallSceneItemIndex() const { return hallSceneItemIndex; }

    // The player's own guild and member record.
    engine::Retained<CliqueHallItemData> cliqueInfo;
    engine::Retained<CliqueUserData> cliqueUser;
    engine::Retained<CliqueBuildingLevelData> buildingLevel;
    // GameChat: the guild channel's lines of the guild index, in reply order.
    engine::Retained<engine::Array> chatList;
    // CliqueMember: members or applicants, page after page.
    engine::Retained<engine::Array> memberList;
    // CliquePositionData: the position chart.
    engine::Retained<engine::Array> positionList;
    // Pages decoded since resetPageData; screens ask for page memberPageCount + 1.
    std::int32_t memberPageCount = 0;
    // Written by screens before a page, to keep the scroll position when it arrives.
    std::int32_t memberCountBeforePage = 0;
    bool memberNoMore = false;
    // CliqueEnum_CliqueResulttType of the last member, action or upgrade reply.
    std::int32_t lastResult = 0;
    // CliqueEnum_CliqueRequestType echoed by the last upgrade reply: the building upgradeData
    // describes.
    std::int32_t lastRequestType = 0;
    engine::Retained<CliqueUpgradeData> upgradeData;
    engine::Retained<CliqueFunctionCountData> functionCount;
    // Written and read by the appointment screens: the chart seat acted on.
    std::int32_t selectedPositionType = 0;
    // CliqueHallItemData: the hall list or the search results.
    engine::Retained<engine::Array> hallItemList;
    // CliqueGiftData: the goods of the last mining or incense.
    engine::Retained<engine::Array> giftItemList;
    // Created on demand.
    engine::Retained<CliqueHallConditionData> hallCondition;
    engine::Retained<CliqueUserData> mountainData;
    engine::Retained<CliqueTempleIndexData> templeData;
    engine::Retained<CliqueSoulIndexData> soulIndexData;
    std::string errorMessage;
    // The hall row an apply or cancel was sent for.
    std::int32_t hallSceneItemIndex = 0;
    bool refreshedInPlace = false;
    // The last hall reply that carried the player's status showed him a full member.
    bool inClique = false;
    // The last hall page was empty or came with NO_MORE.
    bool hallNoMore = false;
    Clique_Return_Scene_Type returnType = Clique_Return_Scene_Index;

protected:
    CliqueDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    enum class HallPage { First, InClique, More };
    enum class Refusal { UnlessSuccess, OnlyOnFail };
    enum class MemberPage { Members, Applicants };
    enum class MemberList { Appended, Fresh };
    enum class IndexKind { Guild, Building };

    bool readReply(const std::string& content, CliqueResponse& reply, const char* operation);
    // Reads the reply and refuses it as the rule says: the reason is kept and false returned.
    bool readAccepted(const std::string& content, CliqueResponse& reply, const char* operation, Refusal rule);
    bool refuses(const CliqueResponse& reply, Refusal rule);
    // The reason kept and true for SUCCESS, whatever the result.
    bool decodeOutcome(const std::string& content, const char* operation);
    bool decodeHallPage(const std::string& content, const char* operation, HallPage page);
    bool decodeIndex(const std::string& content, const char* operation, IndexKind kind);
    void fillIndex(const CliqueResponse& reply, IndexKind kind);
    bool decodeOre(const std::string& content, const char* operation);
    bool decodeSoulList(const std::string& content, const char* operation);
    bool decodeMemberPage(const std::string& content, const char* operation, MemberPage page,
                          MemberList list = MemberList::Appended);
    // Reads the reply and keeps its result and reason, whatever they are.
    bool readActionResult(const std::string& content, CliqueResponse& reply, const char* operation);
    void fillGiftItemList(const CliqueResponse& reply);
    // The incense kinds cheapest first, whatever the reply's order.
    static void placeIncense(engine::Array* kinds, const CliqueIncenseCfgBuf& source);
};
