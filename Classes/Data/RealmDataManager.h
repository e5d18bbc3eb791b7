#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Retained.h"

#include <string>

class RealmFightResult;
class RealmMessage;
class RealmResponse;
class RealmSelectHero;

namespace engine {
class Array;
}

// What the realm service said: the last realm list, the last crossing fight and the last helper
// candidates, with the realm names of the hero about to cross. Owned by the game-data hub; the
// realm screens read it. Main thread only.
class RealmDataManager : public AbstractData {
public:
    static RealmDataManager* create();
    bool init();

    // Decoders of a RealmResponse. Empty or unreadable content gives false and shows nothing; a
    // refused reply shows its reason in the message box and gives false. A false decode changes
    // nothing.
    // The realm list, as one record.
    bool decodeGetRealmListData(std::string content);
    // Upgrade and helper choice: the result alone.
    bool decodeGetRealmUpgradeData(std::string content);
    bool decodeGetRealmSelectHelperData(std::string content);
    // The crossing hero's role id and pictures into the given record; false, with the record
    // untouched, when there is no record or the reply names no crossing hero.
    bool decodeGetRealmBeforeselecthelperData(std::string content, RealmSelectHero* crossing);
    // The helper candidates.
    bool decodeGetRealmHerolistData(std::string content);
    // The crossing fight, as one record.
    bool decodeGetRealmCrossingdisasterData(std::string content);

    // Each list keeps its own mark: a clean that emptied it makes its next release keep what the
    // decode put in after it.
    void cleanRealmData();
    void cleanRealmFightResultData();
    void cleanRealmHeroData();
    void releaseRealmData();
    void releaseRealmFightResultData();
    void releaseRealmHeroData();

    // Null for an index outside the list.
    RealmMessage* getRealmDataIndexAt(int index) const;
    RealmFightResult* getRealmDataFightResultIndexAt(int index) const;
    RealmSelectHero* getRealmDataHeroIndexAt(int index) const;
    int getRealmDataSize() const;
    int getRealmFightResultDataSize() const;
    int getRealmHeroDataSize() const;

    void setSelectHeroCurRealmName(std::string name) { curRealmName = std::move(name); }
    std::string getSelectHeroCurRealmName() const { return curRealmName; }
    void setSelectHeroNextRealmName(std::string name) { nextRealmName = std::move(name); }
    std::string getSelectHeroNextRealmName() const { return nextRealmName; }
    bool getCrossState() const { return crossState; }
    void setCrossState(bool state) { crossState = state; }

protected:
    RealmDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A retaining list with the mark of its last clean.
    struct MarkedList {
        engine::Retained<engine::Array> records;
        bool cleaned = false;

        void clean();
        void release();
    };

    // Parses the reply; a refusal shows its reason. False unless the reply is a SUCCESS.
    static bool readAccepted(const std::string& content, RealmResponse& reply, const char* operation);

    MarkedList realmList;
    MarkedList fightResults;
    MarkedList heroList;
    std::string curRealmName;
    std::string nextRealmName;
    bool crossState = false;
};
