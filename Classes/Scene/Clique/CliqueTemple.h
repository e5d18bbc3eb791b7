#pragma once

#include "Business/CliqueBLL/CliqueTempleBLL.h"
#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

#include <string>

class CUITableView;
struct CliqueTempleProObj;

// The guild temple: the guild's prosperity, the price and currency of the three incense kinds, a
// log of the latest offerings, and the way back. Burning a kind the temple offers shows its
// goods; the temple asks for its state every 30 s while it is shown. Its logic lives in the temple
// logic object of CliqueSceneManager. Opened by CliqueSceneManager::showCliqueTemple; main thread
// only.
class CliqueTemple : public engine::Node,
                     public engine::LayoutBound,
                     public CUITableViewDataSource,
                     public CUITableViewDelegate,
                     public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_13";
    static constexpr const char* kLayoutClass = "CliqueTemple";
    static constexpr float kPollInterval = 30.0f;

    static CliqueTemple* create();
    bool init() override;

    CUITableView* getTableView() const { return m_TableView; }
    CliqueTempleProObj* getMembers() const { return m_Members; }
    Clique_Temple_Request_Type getPendingRequest() const { return m_Pending; }
    // A request was sent and its reply will reach this screen.
    bool isRequestOut() const;

    // Handlers. An incense kind the temple record does not hold only plays the touch sound; back
    // asks for the more menu or the guild map, whose reply replaces this screen. While a request
    // is out (the silent index too) incense only sounds and back does nothing.
    void onWhiteMenu(engine::Ref* sender);
    void onPurpleMenu(engine::Ref* sender);
    void onAirMenu(engine::Ref* sender);
    void onReturnMenu(engine::Ref* sender);

    // Called through the navigator: the index on the next frame, after an offering; and the log
    // and labels refilled (the log back at its top) after an index.
    void sendTempleIndexRequest();
    void updateTempleIndexData();

    // The table: one 390 x 20 row per log line.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Replies go to the temple logic; a way back replaces this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    // Dismisses the overlay and toasts the error over the temple.
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the first entering builds the log; every entering writes the labels and starts the
    // poll; leaving stops it and lets the temple logic, the navigator's slot and the record go.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueTemple() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Offers incense kind `place` (0 to 2) when the record holds it.
    void sendIncense(std::size_t place, Clique_Temple_Request_Type pending);
    void sendIndex(float dt);
    // The poll's tick, skipped while a request is out: one pending kind serves every reply.
    void pollIndex(float dt);

    engine::Retained<CliqueTempleProObj> m_Members;
    // A child of the screen once built.
    CUITableView* m_TableView = nullptr;
    Clique_Temple_Request_Type m_Pending = Clique_Temple_Index;
    bool m_RequestOut = false;
};

class CliqueTempleLoader : public engine::CustomNodeLoader<CliqueTemple, engine::NodeLoader> {
public:
    static CliqueTempleLoader* loader();
    // A new temple; null when the file does not read as one.
    static CliqueTemple* load();
};
