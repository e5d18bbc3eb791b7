#pragma once

#include "Data/AbstractData.h"

#include <string>

class EmBattleIndex;
class EmBattlePlace;

namespace engine {
class Array;
}

// The line-up as the formation service last reported it: every hero of the player (the free ones
// first, then those on a place) and the six places with their open state. The more menu decodes
// the index reply into it; the formation screen edits the hero records in place, checks each
// change's reply here and empties the lists when it leaves. Owned by the game-data hub. Main
// thread only.
class EmBattleDataManager : public AbstractData {
public:
    static EmBattleDataManager* create();
    bool init();
    ~EmBattleDataManager() override;

    // Replies of the formation service. Empty or unreadable content gives false and changes
    // nothing; a refusal shows the server's reason in the message box, gives false and keeps the
    // lists.
    // The heroes and places of an index reply.
    bool decodeGetEmBattleIndex(std::string content);
    // Whether a change was accepted; the lists are not read.
    bool decodeGetEmBattle(std::string content);

    // Clean empties a list at the start of a decode and records (in the one flag both lists
    // share) whether it removed anything; release, when a screen leaves, empties a list only
    // while that flag is clear, and always clears it.
    void cleanEmBattleData();
    void cleanEmBattlePlaceData();
    void releaseEmBattleData();
    void releaseEmBattlePlaceData();

    // The hero records themselves: the formation screen edits them.
    engine::Array* getEmBattleIndex() const { return heroes; }
    // Null for a position outside the list.
    EmBattleIndex* getEmBattleIndexAt(int index) const;
    int getEmBattleIndexSize() const;
    EmBattlePlace* getEmBattlePlaceAt(int index) const;
    int getEmBattlePlaceSize() const;

protected:
    EmBattleDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void cleanList(engine::Array* list);
    void releaseList(engine::Array* list);

    // Retained EmBattleIndex records: the free heroes in reply order, then the placed ones.
    engine::Array* heroes = nullptr;
    // Retained EmBattlePlace records in reply order; screens address them by position.
    engine::Array* places = nullptr;
    bool cleaned = false;
};
