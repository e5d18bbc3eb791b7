#pragma once

#include "engine/base/Ref.h"

class RealmFightResult;

namespace engine {
class Node;
}

// The realm navigator: builds the realm screen from its layout file and makes it, or the helper
// screen the realm screen built, the game main scene's content. It is also the target of the
// crossing battle's end call-back. Holds no state; main thread only.
class RealmSceneManager : public engine::Ref {
public:
    static RealmSceneManager* shareManager();
    // Releases the singleton; the next shareManager() makes a new one.
    static void deleteHeroInfoSceneManager();

    // The realm screen as the content, after the image caches are emptied; nothing when the file
    // does not load. The first form is the end call-back of a crossing battle.
    void showRealmScene();
    void showRealmSceneBySelectHero(int index);
    // The helper screen as the content, after the image caches are emptied; null only empties them.
    void showRealmSelectPartScene(engine::Node* node);
    // Marks the crossing fight shown for the hero at the index of the realm screen's strip and
    // plays its battles with the battle music, ending in the realm screen; when no battle can be
    // played the realm screen shows the fight's message at once. Replaces the running screen.
    void showRealmBattleScene(RealmFightResult* fight, int heroIndex);

protected:
    RealmSceneManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool init() { return true; }
};
