#pragma once

#include "Scene/Copy/CopyModeProgress.h"

#include "engine/base/Array.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

#include <string>
#include <vector>

// The auto-raid progress of an elite chapter: before any raid the checkpoints a raid would fight,
// begin starting the raid itself, then the countdown and the results as on the normal screen;
// return goes back to the elite maps. Shown by the elite map; main thread only.
class CopyModeForElite : public CopyModeProgress {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_10";
    static constexpr const char* kLayoutClass = "CopyModeForElite";

    // What the list shows.
    enum ListMode : int { kResults = 0, kRaidableCheckPoints = 1 };

    static CopyModeForElite* create();
    bool init() override;

    // The node id of the elite map a raid fights; empty sends the player back to the main screen.
    void setNodeMapId(const std::string& id) { m_EliteNodeMapId = id; }
    ListMode getListMode() const { return m_ListMode; }
    int getRaidableCount() const { return m_RaidableCount; }

    // Handlers; with a node id each sends, else each leaves for the main screen.
    void onBeginRaidsPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenu(engine::Ref* sender);

    // The begin's reply is this screen's own; the rest are the progress's.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // The list of results, or of the checkpoints a raid would fight, one green name a row.
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;

    // Stage: leaving also releases the held checkpoints.
    void onExit() override;

    // The labels and the frame of the countdown, shown or hidden together.
    void showMessageBG(engine::Array* labels, engine::Node* frame);
    void hideMessageBG(engine::Array* labels, engine::Node* frame);
    void intitMonster();

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyModeForElite() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void enterRaidState() override;
    void handleReturnReply(const std::string& content) override;
    void handlePollReply(const std::string& content) override;
    YesNoBox::YesNoBoxEnum finishRequestCode() const override;
    void initResultList() override;
    float resultCellWidth() const override;
    bool showsAttributes() const override;

private:
    void handleBeginReply(const std::string& content);
    // The countdown's frame hidden, the list's frame grown to its full height.
    void showRaidOver();

    std::string m_EliteNodeMapId;
    engine::Retained<engine::Array> m_TipsLabels;
    ListMode m_ListMode = kResults;
    std::vector<int> m_RaidableIndexes;
    int m_RaidableCount = 0;
};

class CopyModeForEliteLoader : public engine::CustomNodeLoader<CopyModeForElite, engine::LayerLoader> {
public:
    static CopyModeForEliteLoader* loader();
    // The screen; null when the file does not read as one.
    static CopyModeForElite* load();
};
