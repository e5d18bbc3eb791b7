#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Retained.h"

#include <string>

class SynthesisAllData;
class SynthesisCellPartData;
class SythesisResponse;

namespace engine {
class Array;
}

// What the synthesis service said: the recipe pages (in practice one, page 0) and the card kinds
// with the player's count of each. Owned by the game-data hub; the more menu and the synthesis
// screens decode into it and read it. Main thread only.
class SynthesisDataManager : public AbstractData {
public:
    static SynthesisDataManager* create();
    bool init();

    // Decoders of a SythesisResponse. Empty or unreadable content gives false, with a log line
    // only, and changes nothing. The synthesis type of the echoed request goes to every recipe
    // and ingredient.
    // A recipe list replaces the pages; false, with nothing shown, unless the result is Success
    // or NoMore (which marks the page the last) and it carries a recipe.
    bool decodeGetSynthesisListData(std::string content);
    // The card kinds replace the store, an empty list too; a refusal shows its reason in the
    // message box and gives false.
    bool decodeGetSynthesisCardListData(std::string content);
    // A further page merges into page 0; NoMore or no recipe only marks page 0 the last. A
    // refusal shows its reason and gives false; so does a reply with no page stored (silently).
    bool decodeGetSynthesisAddData(std::string content);
    // The server's text into `reason` (its message after a success); anything but Success shows
    // it in the message box and gives false. Nothing is stored.
    bool decodeGetSynthesisData(std::string content, std::string& reason);

    // Both cleans set the one mark when they removed entries and clear it otherwise; the release
    // (on the entry screen's exit) empties the pages only without the mark, then clears it.
    void cleanSynthesisGoodsData();
    void releaseSynthesisGoodsData();
    void cleanSynthesisCardsData();
    bool isKeptMarked() const { return keptMark; }

    // Null for an index outside the store.
    SynthesisAllData* getSynthesisGoodsIndexAt(int index) const;
    int getSynthesisGoodsSize() const;
    SynthesisCellPartData* getSynthesisCardsIndexAt(int index) const;
    int getSynthesisCardsSize() const;

protected:
    SynthesisDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    static bool read(const std::string& content, SythesisResponse& reply, const char* operation);
    // Copies every recipe of the reply into the page, routing the card counts into it.
    static void copyRecipes(const SythesisResponse& reply, SynthesisAllData* page);
    // Drops every entry of the store, setting the mark when there were some.
    void cleanMarking(engine::Array* store);

    engine::Retained<engine::Array> synthesisGoods;
    engine::Retained<engine::Array> synthesisCards;
    bool keptMark = false;
};
