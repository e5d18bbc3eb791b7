#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class CUITableView;
class MatchData;

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
} // namespace engine

// The duel opponent list: a row per opponent the last list reply left in the duel data, with a
// header of the realm experience and the player's experience and power. A new random or advanced
// list, the last kind again (refresh), a fight against a row's opponent, whose battles play and
// end on the duel result, and return to the entry screen. Opened once a list reply is decoded;
// the game main scene's content layer. Main thread only.
class MatchLayer : public engine::Layer,
                   public engine::LayoutBound,
                   public CUITableViewDataSource,
                   public CUITableViewDelegate,
                   public HttpDelegate,
                   public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/DouFa";
    static constexpr const char* kLayoutClass = "MatchLayer";
    // What the request out asks for.
    enum PendingRequest : int { kNoRequest = 0, kRandomList = 1, kAdvancedList = 2, kFight = 3 };

    static MatchLayer* create();
    bool init() override;

    CUITableView* getMatchTable() const { return m_Table; }
    PendingRequest getPendingRequest() const { return m_PendingRequest; }

    // The list requests; nothing guards a second press while one is out.
    void onRandomMatchPressed(engine::Ref* sender, unsigned int controlEvent);
    void onAdvancedMatchPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRefreshPressed(engine::Ref* sender);
    // Back to the entry screen (this list goes).
    void onReturnPressed(engine::Ref* sender);

    // The table: a row of 460 x 100 per opponent, from the top; a touched row fights its
    // opponent, a row without one does nothing.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // A list reply reloads the rows (a refused one toasts its reason over the emptied table); a
    // won fight plays its battles (the scene is replaced), a refused one toasts its reason.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 0 steps 21 and 23, with touch off until the check has run.
    void checkPlayerGuideInTheFuture() override;

    // Entering makes the table once and writes the header; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MatchLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void sendList(PendingRequest pending, int requestType, const char* loadingText);
    void createTable();
    void writeHeader();
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    MatchData* m_MatchData = nullptr;
    PendingRequest m_PendingRequest = kNoRequest;
    engine::Retained<CUITableView> m_Table;
    engine::Retained<engine::Layer> m_ContentBG;
    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::Label> m_TotalCombatPower;
    engine::Retained<engine::Label> m_Exp;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Sprite> m_JingJieSprite;
};

class MatchLayerLoader : public engine::CustomNodeLoader<MatchLayer, engine::LayerLoader> {
public:
    static MatchLayerLoader* loader();
    // The list; null when the file does not read as one.
    static MatchLayer* load();
};
