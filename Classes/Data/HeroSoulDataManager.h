#pragma once

#include "Data/AbstractData.h"

#include <string>

class HeroSoulData;
class HeroSoulDataList;
class HeroSoulPartnerIndex;
class GodSoulResponse;

namespace engine {
class Array;
}

// What the hero, soul-draw and store services said for soul collection: one record at a time,
// the soul shop's HeroSoulDataList or the soul draw's HeroSoulData, and the text of the last
// failed decode. Owned by the game-data hub. Main thread only.
class HeroSoulDataManager : public AbstractData {
public:
    static HeroSoulDataManager* create();
    bool init();
    ~HeroSoulDataManager() override;

    // Each decoder first empties the error message; empty or unreadable content then gives false
    // and changes nothing else. A refusal keeps the server's reason.
    // The soul shop's first page into a new list; NO_MORE is accepted and ends paging.
    bool decodeHeroSoulDataList(std::string content);
    // A further page appended to the soul shop's list; false outside the soul shop.
    bool decodeHeroAddHero(std::string content);
    // The reply of a recruitment or recall; nothing is stored.
    bool decodeHeroGetHeroDataList(std::string content);
    // The draw index into a new draw record; none when the reply lacks the player's souls.
    bool decodeHeroGetSoulDataList(std::string content);
    // A single draw: its soul and the roulette. False outside the draw or without a drawn soul,
    // and the draw record is then left as it was.
    bool decodeHeroGetOneSoulData(std::string content);
    // A ten-draw: its souls and the roulette; false outside the draw.
    bool decodeHeroGetTenSoulData(std::string content);
    // The first item of a store reply into the card; "Error!" for a refusal.
    bool decodeHeroGetHeroCardMessage(std::string content, HeroSoulPartnerIndex* card);
    // The store's reply to a hero recruitment; nothing is stored.
    bool decodeHeroCallHeroData(std::string content);

    // A clean that replaced a record makes the next release keep the newer one.
    void cleanHeroSoulListData();
    void releaseHeroSoulListData();
    int getHeroSoulListSize() const;
    // Null for an index outside the list or a record of the other phase.
    HeroSoulDataList* getHeroSoulListAt(int index) const;
    HeroSoulData* getHeroSoulIndexAt(int index) const;
    std::string getErrorMessage() const { return errorMessage; }

protected:
    HeroSoulDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Emptying the error message first, parses the reply and logs its result.
    template <class Reply>
    bool readReply(const std::string& content, Reply& reply, const char* operation);
    // The draw record for an accepted draw reply; null, with a refusal's reason kept, otherwise.
    HeroSoulData* acceptedDraw(const std::string& content, GodSoulResponse& reply, const char* operation);
    // Retained; at most one record.
    engine::Array* soulList = nullptr;
    std::string errorMessage;
    int kept = 0;
};
