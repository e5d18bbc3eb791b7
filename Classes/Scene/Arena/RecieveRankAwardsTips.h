#pragma once

#include "Scene/Arena/ArenaRequestTips.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class Label;
}

// The arena's dialog for taking the rank award: its text as laid out, and sure takes the
// award on the arena's behalf (RECEIVE_RANK_AWARD), whose reply the arena shows. Nothing in the
// game opens it (the arena's own award button sends at once); it is built as a child of the arena
// screen. Main thread only.
class RecieveRankAwardsTips : public ArenaRequestTips {
public:
    static constexpr const char* kLayoutPath = "Part/ArenaRecieveAwards";
    static constexpr const char* kLayoutClass = "RecieveRankAwardsTips";

    static RecieveRankAwardsTips* create();

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RecieveRankAwardsTips();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Content;
};

class RecieveRankAwardsTipsLoader : public engine::CustomNodeLoader<RecieveRankAwardsTips, engine::LayerLoader> {
public:
    static RecieveRankAwardsTipsLoader* loader();
    // The dialog; null when the file does not read as one.
    static RecieveRankAwardsTips* load();
};
