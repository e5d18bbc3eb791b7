#pragma once

#include "Scene/Clique/CliqueMemberListScreen.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// The guild's applicants tab: the players who asked to join, page by page, each row with its
// accept and reject buttons, under the tab bar. Opened by the navigator over the first page its
// opener decoded; main thread only.
class CliqueMemberApprovalScene : public CliqueMemberListScreen {
public:
    static CliqueMemberApprovalScene* create();

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueMemberApprovalScene();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::Node* makeRow(int index) override;
};

class CliqueMemberApprovalSceneLoader
    : public engine::CustomNodeLoader<CliqueMemberApprovalScene, engine::LayerLoader> {
public:
    static CliqueMemberApprovalSceneLoader* loader();
    // The tab; null when the file does not read as one.
    static CliqueMemberApprovalScene* load();
};
