#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string>
#include <vector>

class CUITableView;
class SynthesisAllData;
class SynthesisDataManager;
class SynthesisDstList;
class SynthesisSrcItem;

namespace engine {
class ControlButton;
class MenuItemImage;
class NineSliceSprite;
class Touch;
} // namespace engine

// The drug tab of the synthesis screen: the force, skill and spell tabs, a strip of recipe
// buttons named by quality, the chosen recipe's ingredients with owned and needed counts in two
// to four places the layout file gives, and Begin, which synthesises the chosen recipe. A
// touched ingredient asks where it is obtained and opens the material-source pop-up. Reads page
// 0 of the synthesis store; the synthesis screen's content child. Main thread only.
class SynthesisDrugScene : public engine::Layer,
                           public engine::LayoutBound,
                           public engine::LayoutMemberAssigner,
                           public CUITableViewDataSource,
                           public CUITableViewDelegate,
                           public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HeCheng_02";
    static constexpr const char* kLayoutClass = "SynthesisDrugScene";
    // The icon of an ingredient node, which carries its SynthesisSrcItem.
    static constexpr int kIconTag = 10;
    // Only the first recipes have a button in the strip.
    static constexpr int kQualityButtons = 7;
    // What the screen waits for: the tab's lists (force, skill, spell), a failure, or a material
    // lookup; Begin synthesises only on a tab.
    enum RequestState : int { kForce = 0, kSkill = 1, kSpell = 2, kFailed = 3, kMaterialLookup = 4 };

    static SynthesisDrugScene* create();
    bool init() override;

    // Content. Shows the recipe's ingredients; an index outside page 0 shows none.
    void updateMetariaImage(int index);
    void showSynthesisByTwo(SynthesisDstList* recipe);
    void showSynthesisByThree(SynthesisDstList* recipe);
    void showSynthesisByFour(SynthesisDstList* recipe);
    // A node of the ingredient's frame, icon and "own/count" (red when short), the frame's size.
    engine::Node* createSynthesisForSrcNode(SynthesisSrcItem* ingredient);
    // The three tab items unselected.
    void clearButton();

    RequestState getRequestState() const { return m_RequestState; }
    int getSelectedRecipe() const { return m_SelectedRecipe; }
    int getHighlightedCell() const { return m_HighlightedCell; }
    bool isSynthesizing() const { return m_Synthesizing; }
    bool isMaterialsEnough() const { return m_MaterialsEnough; }
    const std::vector<engine::Node*>& getMaterialNodes() const { return m_MaterialNodes; }
    CUITableView* getQualityTable() const { return m_QualityTable; }

    // Handlers. A tab shows itself chosen and, unless it is the one waited for, asks for its
    // recipes, the selection going back to the first recipe.
    void onForceMenu(engine::Ref* sender);
    void onTrickMenu(engine::Ref* sender);
    void onSpellMenu(engine::Ref* sender);
    // Synthesises the shown recipe when it is complete: "材料不足" otherwise.
    void onBeginButton(engine::Ref* sender, unsigned int controlEvent);
    // The tab's recipes again after a synthesis, on the next frame.
    void sendRequest(float dt);

    // Touches that begin on the screen are its own; one that ends strictly inside an
    // ingredient's node asks where that ingredient is obtained.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The recipe strip: a button per recipe up to the seventh; a touched cell shows its recipe.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Replies by the state: the synthesis, a recipe list, a material lookup.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering shows the force tab and the first recipe; leaving drops the ingredient
    // nodes and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The places of the ingredients, from the file's float properties.
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    SynthesisDrugScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void onTab(RequestState tab);
    void showTabChosen(RequestState tab);
    engine::MenuItemImage* tabItem(RequestState tab) const;
    SynthesisAllData* page() const;
    void removeMaterialNodes();
    // The place coordinate a float property of the file names, or null.
    float* placeCoordinate(const std::string& name);
    // Places one node per ingredient at the places, in order; a complete recipe lets Begin go.
    void showArrangement(SynthesisDstList* recipe, const engine::Point* places, int count);
    void handleSynthesis(const ResponseHeader& header, const std::string& content);
    void handleRecipeList(const ResponseHeader& header, const std::string& content);
    void handleMaterialLookup(const ResponseHeader& header, const std::string& content);
    // The ingredient whose node holds the point strictly inside, walking the nodes in order.
    SynthesisSrcItem* ingredientAt(const engine::Point& point) const;

    SynthesisDataManager* m_Data = nullptr;
    CUITableView* m_QualityTable = nullptr;
    // The ingredient nodes shown, children of the screen.
    std::vector<engine::Node*> m_MaterialNodes;
    std::string m_ResultMessage;
    std::array<engine::Point, 4> m_FourPlaces{};
    std::array<engine::Point, 3> m_ThreePlaces{};
    // The second pair is read but not used: two ingredients stand one above the other.
    std::array<engine::Point, 2> m_TwoPlaces{};
    int m_SelectedRecipe = 0;
    int m_HighlightedCell = 0;
    bool m_Synthesizing = false;
    bool m_MaterialsEnough = false;
    RequestState m_RequestState = kForce;

    engine::Retained<engine::MenuItemImage> m_OnForceMenu;
    engine::Retained<engine::MenuItemImage> m_OnTrickMenu;
    engine::Retained<engine::MenuItemImage> m_OnSpellMenu;
    engine::Retained<engine::ControlButton> m_OnBeginButton;
    engine::Retained<engine::NineSliceSprite> m_DrugQualitySelect;
};

class SynthesisDrugSceneLoader : public engine::CustomNodeLoader<SynthesisDrugScene, engine::LayerLoader> {
public:
    static SynthesisDrugSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static SynthesisDrugScene* load();
};
