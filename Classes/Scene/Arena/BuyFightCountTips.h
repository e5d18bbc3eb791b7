#pragma once

#include "Scene/Arena/ArenaRequestTips.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// The arena's dialog for buying one more challenge: sure buys it on the arena's behalf
// (BUY_FIGHT_COUNT), and the arena shows the reply. Nothing in the game opens it (the arena buys
// through the confirm box); it is built as a child of the arena screen. Main thread only.
class BuyFightCountTips : public ArenaRequestTips {
public:
    static constexpr const char* kLayoutPath = "Part/ArenaTips";
    static constexpr const char* kLayoutClass = "BuyFightCountTips";

    static BuyFightCountTips* create();

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    BuyFightCountTips();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

class BuyFightCountTipsLoader : public engine::CustomNodeLoader<BuyFightCountTips, engine::LayerLoader> {
public:
    static BuyFightCountTipsLoader* loader();
    // The dialog; null when the file does not read as one.
    static BuyFightCountTips* load();
};
