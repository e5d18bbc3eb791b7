#pragma once

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

#include <string>

class HeroPracticeIndexPartData;
class ResponseHeader;
class HeroPracticeSceneItem;
struct HeroPracticeSceneItemProObj;

// Which practice reply a practice screen, a place item or a practice dialog waits for.
enum HeroPractice_Index_Request_Type : int {
    HeroPractice_Index_Request_HeroList = 0,
    HeroPractice_Index_Request_CleanTime = 1,
    HeroPractice_Index_Request_UnLock = 2,
    HeroPractice_Index_Request_CleanTimeResult = 3,
    HeroPractice_Index_Request_UnLockResult = 4,
};

// The logic of the practice screen: makes its place items, draws a place by its state, counts a
// cooling place down and handles the replies of the places and of the two practice dialogs.
// Owned by HeroPracticeSceneManager while the practice screen is shown; it keeps no state. Main
// thread only.
class HeroPracticeSceneBLL : public engine::Ref {
public:
    static HeroPracticeSceneBLL* create();
    bool init() { return true; }

    // A practice reply of the sender waiting for `pending`; another command is ignored. The
    // candidates, without the player's own role, open the partner picker; the tips open their
    // dialog; a confirmation updates the selected place, toasts the server's text and closes
    // every pop-up.
    void onExecuteSceneHttpReceiveData(HeroPractice_Index_Request_Type pending, const ResponseHeader& header,
                                       const std::string& content);

    // A place item for place `index` (from 0) at the position, anchored at its corner and drawn;
    // null when its layout gives none.
    HeroPracticeSceneItem* createPracticeItem(const engine::Point& position, int index);
    // Draws the place into the widgets by its state; nothing when the index has no place.
    void updateItemMessage(HeroPracticeSceneItemProObj* widgets, int index);
    // One second of a cooling place; true while it keeps cooling. At zero the place turns free
    // and is drawn again; nothing is asked of the server.
    bool changeItemTime(HeroPracticeSceneItemProObj* widgets, int index);

    // The place `index` of the first index record, or null.
    static HeroPracticeIndexPartData* placeAt(int index);

protected:
    HeroPracticeSceneBLL() = default;

private:
    enum class Confirmed { CoolDownCleared, Unlocked };

    void onConfirmation(Confirmed what);
    // The candidates, once the first of them that is the player's own role is taken out.
    static void showCandidates();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
