#pragma once

#include "Data/AbstractData.h"

#include <string>

class HeroPracticeIndexData;
class HeroPracticeResponse;
class HeroPracticeResultData;
enum HeroPracticeEnum_HeroPracticeType : int;

namespace engine {
class Array;
}

// What the practice service said: the places with their cool-down and unlock tips, the last
// practice result, the strengthened mode's cost, the player's choices on the practice screens
// and the text of the last failed decode or confirmation. Owned by the game-data hub. Main
// thread only.
class HeroPracticeDataManager : public AbstractData {
public:
    static HeroPracticeDataManager* create();
    bool init();
    ~HeroPracticeDataManager() override;

    // Replies of the practice service. Each first empties the error message; empty or unreadable
    // content then gives false and changes nothing else, and a FAILURE keeps the reason.
    // The places into a new index record.
    bool decodeGetHeroPracticeIndexList(std::string content);
    // The cool-down tips into index record 0, made empty when there is none.
    bool decodeGetHeroPracticeCleanTime(std::string content);
    // The unlock tips, likewise.
    bool decodeGetHeroPracticeUnLock(std::string content);
    // A confirmation keeps the server's reason whatever the result; true for SUCCESS only.
    bool decodeGetHeroPracticeCleanTimeResult(std::string content);
    bool decodeGetHeroPracticeUnLockResult(std::string content);
    // The gain; when several parts are present the last one sets the kind.
    bool decodeGetHeroPracticeResult(std::string content);
    // The strengthened mode's cost, when the reply carries one.
    bool decodeGetHeroPracticeMode(std::string content);

    // The index list and the result record each keep their own mark: a clean that replaced
    // content makes the next release of that same one keep the newer content.
    void cleanIndexListData();
    void releaseIndexListData();
    // Null for an index outside the list.
    HeroPracticeIndexData* getIndexListAt(int index) const;
    int getIndexistSize() const;
    void cleanResultData();
    void releaseResultData();
    HeroPracticeResultData* getResultData() const { return resultData; }

    std::string getErrorMessage() const { return errorMessage; }
    // Index into the practice partner list; -1 for none.
    void setSelectHero(int hero) { selectHero = hero; }
    int getSelectHero() const { return selectHero; }
    // The place, from 0, whose cool-down or unlock button was pressed last.
    void setSelectItem(int place) { selectItem = place; }
    int getSelectItem() const { return selectItem; }
    int getStrengFree() const { return strengthenCost; }
    void setHeroPracticeType(HeroPracticeEnum_HeroPracticeType type) { practiceType = type; }
    HeroPracticeEnum_HeroPracticeType getHeroPracticeType() const { return practiceType; }

protected:
    HeroPracticeDataManager();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Parses the reply after emptying the error message; false for empty or unreadable content.
    bool readReply(const std::string& content, HeroPracticeResponse& reply, const char* operation);
    // Reads a reply and keeps a FAILURE's reason: true for an accepted reply.
    bool readAcceptedReply(const std::string& content, HeroPracticeResponse& reply, const char* operation);
    // Index record 0, made empty when the list has none.
    HeroPracticeIndexData* firstIndex();

    // Retained; holds at most one HeroPracticeIndexData.
    engine::Array* indexList = nullptr;
    HeroPracticeResultData* resultData = nullptr;
    std::string errorMessage;
    int selectHero = 0;
    int selectItem = 0;
    int strengthenCost = 0;
    bool indexKept = false;
    bool resultKept = false;
    HeroPracticeEnum_HeroPracticeType practiceType;
};
