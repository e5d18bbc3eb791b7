#pragma once

#include "Scene/Clique/CliqueMemberListScreen.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

#include <string>

class MembeRankMenu;

// The guild's current-members tab: the member list page by page under its header strip, the
// count line of members and the guild's limit, and the tab bar, whose other tabs only the leader
// and the vice leader see. A touched row of another member opens the action dialog over it.
// Opened by the navigator over the first page its opener decoded; main thread only.
class CliqueMemberScene : public CliqueMemberListScreen {
public:
    static CliqueMemberScene* create();

    // The player leads the guild or is its vice leader.
    static bool isManager();
    // The text of "ren_shu", ":", the membership, "/" and the guild's limit.
    static std::string memberCountLine();

    // The player's own row opens nothing; another member's row the action dialog, over this tab.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage: the header strip is added once; the count line and the tabs shown follow the guild.
    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueMemberScene();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::Node* makeRow(int index) override;
    void onListChanged() override;

private:
    // A child of the screen once added.
    MembeRankMenu* m_Header = nullptr;
};

class CliqueMemberSceneLoader : public engine::CustomNodeLoader<CliqueMemberScene, engine::LayerLoader> {
public:
    static CliqueMemberSceneLoader* loader();
    // The tab; null when the file does not read as one.
    static CliqueMemberScene* load();
};
