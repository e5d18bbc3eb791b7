#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
class SynthesisAllData;
class SynthesisDataManager;

namespace engine {
class NineSliceSprite;
}

// The card tab of the synthesis screen: a strip of the card kinds the player holds with their
// counts, and the chosen kind's recipes as rows, paged in from the server as the list is pulled
// past its end; each row exchanges cards for its result itself. Reads page 0 and the card kinds
// of the synthesis store; the synthesis screen's content child. Main thread only.
class SynthesisCardScene : public engine::Layer,
                           public engine::LayoutBound,
                           public CUITableViewDataSource,
                           public CUITableViewDelegate,
                           public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HeCheng_03";
    static constexpr const char* kLayoutClass = "SynthesisCardScene";

    static SynthesisCardScene* create();
    bool init() override;

    CUITableView* getRecipeTable() const { return m_RecipeTable; }
    CUITableView* getCardTable() const { return m_CardTable; }
    int getSelectedCard() const { return m_SelectedCard; }
    int getHighlightedCard() const { return m_HighlightedCard; }
    bool isBusy() const { return m_Busy; }
    bool isAddingPage() const { return m_AddingPage; }
    // Refreshes the table's cells and puts its offset back where it was.
    static void updateKeepingOffset(CUITableView* table);

    // Tables: the strip holds one part per card kind, the list one row per recipe of page 0.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // A card kind other than the chosen one asks for its recipes' first page.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    // A pull past the list's end asks for the next page, unless one is out or page 0 is the last.
    void scrollViewDidScroll(CUIScrollView* view) override;

    // A further page keeps the list where it is; a kind's first page refreshes the rows.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the first entering builds both tables; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    SynthesisCardScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    SynthesisAllData* page() const;
    CUITableViewCell* cardCellAtIndex(CUITableView* table, unsigned int idx);
    CUITableViewCell* recipeCellAtIndex(CUITableView* table, unsigned int idx);
    void sendIndexRequest(int cardIndex, int pageNo, const char* loadingText);

    SynthesisDataManager* m_Data = nullptr;
    CUITableView* m_RecipeTable = nullptr;
    CUITableView* m_CardTable = nullptr;
    int m_SelectedCard = 0;
    int m_HighlightedCard = 0;
    bool m_Busy = false;
    bool m_AddingPage = false;

    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::NineSliceSprite> m_CardQualitySelect;
};

class SynthesisCardSceneLoader : public engine::CustomNodeLoader<SynthesisCardScene, engine::LayerLoader> {
public:
    static SynthesisCardSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static SynthesisCardScene* load();
};
