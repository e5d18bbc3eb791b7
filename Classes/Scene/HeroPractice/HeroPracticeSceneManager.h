#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

class HeroPracticeScene;
class HeroPracticeSceneBLL;
class HeroPracticeSceneItem;

namespace engine {
class Node;
}

// The practice navigator: shows the practice screen and its sub-screens, remembers the shown
// practice screen and the place item pressed last, and owns the practice logic while the
// practice screen is shown. Created on first use and kept for the process. Main thread only.
class HeroPracticeSceneManager : public engine::Ref {
public:
    static HeroPracticeSceneManager* shareManager();

    // The practice screen as the parent's child, after the image caches are emptied; null when
    // the file gives none or there is no parent.
    HeroPracticeScene* showHeroPracticeScene(engine::Node* parent);
    HeroPracticeScene* getHeroPracticeScene() const { return m_HeroPracticeScene; }
    // Lets the practice logic go and forgets the practice screen.
    void setHeroPracticeSceneNULL();
    // Made on first use.
    HeroPracticeSceneBLL* getHeroPracticeSceneBLL();

    // The cool-down and unlock dialogs over the running scene; nothing when the file gives none.
    void showHeroPracticeCleanTime();
    void showHeroPracticeUnLock();

    // The place item whose cooling or unlock button was pressed last; null forgets it.
    void setHeroPracticeSceneItem(HeroPracticeSceneItem* item) { m_PressedItem = item; }
    HeroPracticeSceneItem* getHeroPracticeSceneItem() const { return m_PressedItem; }
    // Draws the pressed place item again as the selected place.
    void updateHeroPracticeSceneItemMsg();

private:
    HeroPracticeSceneManager() = default;

    // Borrowed: each forgets itself when it leaves the stage.
    HeroPracticeScene* m_HeroPracticeScene = nullptr;
    HeroPracticeSceneItem* m_PressedItem = nullptr;
    engine::Retained<HeroPracticeSceneBLL> m_SceneLogic;
};
