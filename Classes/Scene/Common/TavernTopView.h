#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class CUITableView;

namespace engine {
class ColorLayer;
class Sprite;
} // namespace engine

// What the tavern frame shows when it enters the stage.
enum Tavern_Show_Scene : int {
    Tavern_Show_HeroSoul = 0,
    Tavern_Show_MysteryMall = 1,
    Tavern_Show_HeroPractice = 2,
};

// The tavern frame: a strip of tab icons over one content screen, its child; the frame itself is
// the game main scene's content layer. The tavern tab shows the soul panel; the mystery-shop and
// practice tabs ask their services first and show their screens on a good reply. Shown by the
// navigators with a show type; main thread only.
class TavernTopView : public engine::Layer,
                      public engine::LayoutBound,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/QiYuShouYe";
    static constexpr const char* kLayoutClass = "TavernTopView";
    static constexpr int kTabCount = 3;
    static constexpr int kTavernTab = 0;
    static constexpr int kMysteryMallTab = 1;
    static constexpr int kPracticeTab = 2;
    static constexpr float kTabSize = 100.0f;

    static TavernTopView* create();

    // Takes effect when the frame next enters the stage.
    void setTavernShowType(Tavern_Show_Scene type) { m_ShowType = type; }
    Tavern_Show_Scene getTavernShowType() const { return m_ShowType; }
    int getSelectedTab() const { return m_SelectedTab; }
    CUITableView* getTabTable() const { return m_TabTable; }
    engine::Node* getPracticeScene() const { return m_HeroPracticeScene; }
    engine::Node* getHeroSoulScene() const { return m_HeroSoulSelectScene; }
    engine::Node* getMysteryMallScene() const { return m_MysteryMallLayer; }

    // The tab icon of the index, chosen or normal, anchored at its corner; null outside 0 to 2.
    static engine::Sprite* createSpriteByInd(int index, bool chosen);
    // Content: whichever content screen is present goes first.
    void cleanAllScene();
    // The soul panel, made afresh.
    void showHeroSoulScene();
    // The mystery shop over the offers the mystery-shop data holds.
    void showMySteryMall();
    void showHeroPracticeScene();
    // The practice places, asked for with the loading overlay.
    void sendHeroPracticeReq();

    // Tab strip: three tabs of 100 x 100; a touch chooses its tab without a sound.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // The hub's home button; its reply replaces this frame.
    void onReturnItemPressed(engine::Ref* sender);

    // Replies: the mystery-shop or practice index shows its screen, a refusal is toasted; another
    // command is ignored.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the strip is built on the first entry; every entry shows the content of the show
    // type, the mystery shop without asking. Leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    TavernTopView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    enum PendingReply : int {
        kNoReply = 0,
        kMysteryMallReply = 1,
        kPracticeReply = 2,
    };

    void chooseTab(int tab);
    void sendMysteryMallReq();
    void showMysteryMallReply(const ResponseHeader& header, const std::string& content);
    void showPracticeReply(const ResponseHeader& header, const std::string& content);
    void buildTabTable();

    engine::Retained<engine::ColorLayer> m_ContentBG;
    // Children of this frame while present.
    CUITableView* m_TabTable = nullptr;
    engine::Node* m_HeroSoulSelectScene = nullptr;
    engine::Node* m_MysteryMallLayer = nullptr;
    engine::Node* m_HeroPracticeScene = nullptr;
    int m_PendingReply = kNoReply;
    int m_SelectedTab = kTavernTab;
    Tavern_Show_Scene m_ShowType = Tavern_Show_HeroSoul;
};

class TavernTopViewLoader : public engine::CustomNodeLoader<TavernTopView, engine::LayerLoader> {
public:
    static TavernTopViewLoader* loader();
    // The frame; null when the file does not read as one.
    static TavernTopView* load();
};
