#pragma once

#include "Scene/Clique/CliqueMemberListScreen.h"

#include "engine/base/Point.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class Touch;
}

// The member pick list of an appointment, still on the appointments tab: the guild's members page
// by page, each row with a check box for a member without a post or his post's short name; a tap
// on a free member's check box asks whether he takes the post the chart left selected. Opened by
// the chart over the first member page; main thread only.
class CliqueAppointSelectScene : public CliqueMemberListScreen {
public:
    // The cell's tag of the row it holds.
    static constexpr int kRowTag = 777;

    static CliqueAppointSelectScene* create();

    // Appointments opens the chart again at once, without a request.
    void onAppointMemberPressed(engine::Ref* sender) override;

    // Where the last touch began is kept for the row the list reports touched; the touch itself
    // is declined, so the list still scrolls.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage: the list takes touches ahead of everything.
    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueAppointSelectScene();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::Node* makeRow(int index) override;

private:
    engine::Point m_TouchLocation;
};

class CliqueAppointSelectSceneLoader
    : public engine::CustomNodeLoader<CliqueAppointSelectScene, engine::LayerLoader> {
public:
    static CliqueAppointSelectSceneLoader* loader();
    // The list; null when the file does not read as one.
    static CliqueAppointSelectScene* load();
};
