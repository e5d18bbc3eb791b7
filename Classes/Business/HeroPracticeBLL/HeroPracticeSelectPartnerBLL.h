#pragma once

#include "engine/base/Ref.h"

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
struct HeroPracticeSelectItemProObj;

namespace engine {
class NineSliceSprite;
}

// The logic of the practice partner picker: makes its partner table and draws a row from the
// partner list, the practice type and the selected partner. Owned by HeroPracticeSceneManager
// while the picker is shown; it keeps no state. Main thread only.
class HeroPracticeSelectPartnerBLL : public engine::Ref {
public:
    static constexpr float kRowWidth = 456.0f;
    static constexpr float kRowHeight = 105.0f;

    static HeroPracticeSelectPartnerBLL* create();
    bool init() { return true; }

    // A vertical table over the list background's place and size; null without a background.
    CUITableView* createHeroListTableView(CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                          engine::NineSliceSprite* background);
    // Draws partner `index` into the row's widgets; nothing for an index outside the list.
    void updateItemMessage(HeroPracticeSelectItemProObj* widgets, int index);

protected:
    HeroPracticeSelectPartnerBLL() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
