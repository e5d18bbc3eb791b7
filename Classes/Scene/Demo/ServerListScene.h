#pragma once

#if GAME_DEVELOPER_TOOLS

#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/scene/Scene.h"

#include <string>
#include <utility>
#include <vector>

class CUITableView;

// The developer server picker, built in code: one row per named service endpoint of
// "Data/Host_Info.plist" (the first entry the bottom row); choosing one makes it the endpoint of
// every later request and starts the login road against it. Developer builds only; shown by the
// navigator as the first scene. Main thread only.
class ServerListScene : public engine::Scene, public CUITableViewDataSource, public CUITableViewDelegate {
public:
    static constexpr const char* kHostTable = "Data/Host_Info.plist";

    static ServerListScene* create();
    bool init() override;

    CUITableView* getTable() const { return m_table; }

    // The list: the entries' names in rows of one size.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // Sets the row's endpoint and shows the splash, which replaces this scene.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

protected:
    ServerListScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void readHostTable();

    // Name and service URL of each entry, in file order; read once at initialisation.
    std::vector<std::pair<std::string, std::string>> m_hosts;
    // A child of the scene.
    CUITableView* m_table = nullptr;
};

#endif
