#pragma once

#include "engine/base/Ref.h"

class CopyDataManager;
class CopyEnterMessage;
class HttpDelegate;

namespace engine {
class Menu;
class Node;
}

// The logic the dungeon hub and the map screens share: the release of the map list when a map
// leaves the stage, the checkpoint enter dialog and the guide arrow of the normal map. Each of
// those screens owns one. Main thread only.
class CopySceneBLL : public engine::Ref {
public:
    static CopySceneBLL* create();
    bool init();

    // A map leaving the stage: the map list goes unless it holds the passes or an elite map, and
    // the delegate gives back the reply slot.
    void cleanDataByCopyScene(HttpDelegate* delegate);
    // The enter dialog for checkpoint `index` of the map list, at (0, 0); a bare dialog when its
    // layout does not read as one.
    CopyEnterMessage* initCopyEnterMessage(int index);
    // While no hand is shown and a task runs, the guide arrow on the first item of the menu.
    void addBefore20LevelTips(engine::Node* layer, bool shown, engine::Menu* menu);

private:
    CopySceneBLL() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    CopyDataManager* m_CopyData = nullptr;
};
