#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <string>

class HeroPracticeScene;
class HeroPracticeSceneBLL;
class HeroPracticeSceneItem;
class HeroPracticeSelectPartner;
class HeroPracticeSelectPartnerBLL;
class HttpDelegate;
enum HeroPracticeEnum_HeroPracticeModeType : int;
enum HeroPracticeEnum_HeroPracticeRequestType : int;
enum HeroPracticeEnum_HeroPracticeType : int;

namespace engine {
class Node;
}

// The practice navigator: shows the practice screen and its sub-screens, remembers the shown
// practice screen, partner picker and the place item pressed last, and owns the logic of the
// practice screen and of the picker while they are shown. Created on first use and kept for the
// process. Main thread only.
class HeroPracticeSceneManager : public engine::Ref {
public:
    static HeroPracticeSceneManager* shareManager();

    // One practice request, with the delegate as the reply's receiver; what a type does not use
    // stays empty or place 0, and the short form sends EXP and NORMAL.
    static void sendPracticeRequest(HttpDelegate* delegate, HeroPracticeEnum_HeroPracticeRequestType type, int place = 0,
                                    const std::string& heroId = "");
    static void sendPracticeRequest(HttpDelegate* delegate, HeroPracticeEnum_HeroPracticeRequestType type, int place,
                                    const std::string& heroId, HeroPracticeEnum_HeroPracticeType practiceType,
                                    HeroPracticeEnum_HeroPracticeModeType mode);

    // The practice screen as the parent's child, after the image caches are emptied; null when
    // the file gives none or there is no parent.
    HeroPracticeScene* showHeroPracticeScene(engine::Node* parent);
    HeroPracticeScene* getHeroPracticeScene() const { return m_HeroPracticeScene; }
    // Lets the practice logic go and forgets the practice screen.
    void setHeroPracticeSceneNULL();
    // Made on first use.
    HeroPracticeSceneBLL* getHeroPracticeSceneBLL();

    // The partner picker as the game main scene's content, after the image caches are emptied;
    // nothing when the file gives none.
    void showHeroPracticeSelectPartner();
    HeroPracticeSelectPartner* getHeroPracticeSelectPartner() const { return m_SelectPartner; }
    // Lets the picker's logic go and forgets the picker.
    void setHeroPracticeSelectPartnerNULL();
    // Made on first use.
    HeroPracticeSelectPartnerBLL* getHeroPracticeSelectPartnerBLL();

    // The cool-down and unlock dialogs and the result pop-up over the running scene; nothing
    // when the file gives none.
    void showHeroPracticeCleanTime();
    void showHeroPracticeUnLock();
    void showHeroPracticeSuccess();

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
    HeroPracticeSelectPartner* m_SelectPartner = nullptr;
    engine::Retained<HeroPracticeSceneBLL> m_SceneLogic;
    engine::Retained<HeroPracticeSelectPartnerBLL> m_PartnerLogic;
};
