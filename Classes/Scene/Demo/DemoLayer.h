#pragma once

#if GAME_DEVELOPER_TOOLS

#include "Net/DownloadDelegate.h"
#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class ColorLayer;
}

// The developer demo: its one button fetches the last battle of the test player from the debug
// service and plays it, returning to a new demo afterwards. Its other test operations (effects,
// the opening animation, a download, dungeon, realm and god-head requests) have no control:
// developers and tests call them. It is also a table data source of ten rows. Read from its
// layout file by DemoScene; developer builds only. Main thread only.
class DemoLayer : public engine::Layer,
                  public engine::LayoutBound,
                  public engine::LayoutNodeLoadedListener,
                  public DownloadDelegate,
                  public HttpDelegate,
                  public CUITableViewDataSource,
                  public CUITableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "Scene/DemoScene.ccbi";
    static constexpr const char* kLayoutClass = "DemoScene";
    static constexpr unsigned int cellCount = 10;
    static constexpr int kAttackEffectCount = 5;
    static constexpr int kOpeningPartCount = 4;

    static DemoLayer* create();

    // The layout's button: the debug battle.
    void onButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // The debug battle: the test player's last battle; its reply's map reply's battles are played
    // and end in a new demo scene (the running scene is replaced).
    void battleDebugRequest();
    void battleDebugResponse(ResponseHeader header, std::string content);
    // A dungeon fight, played as the dungeon screens play theirs; a realm crossing fight, decoded.
    void battlePVERequest();
    void battlePVEResponse(ResponseHeader header, std::string content);
    void battlePVPRequest();
    void battlePVPResponse(ResponseHeader header, std::string content);
    void heroInfoGodheadRequest();
    // A test picture fetched into "announce"; the sound pack's download offer (confirm box code 19).
    void downloadTest();
    void showDownloadDialog();

    // Effects. addEffect puts a status effect at the next place, 30 points right and up of the last.
    void addEffect();
    void playFangKaiAnimation();
    // The five attack effects and the status effect, each loaded once at its place; each play
    // runs the node's next timeline, back to the first after the last.
    void loadAniEffect_1();
    void loadAniEffect_2();
    void loadAniEffect_3();
    void loadAniEffect_4();
    void loadAniEffect_5();
    void loadAniEffectStatus();
    void playAniEffect_1();
    void playAniEffect_2();
    void playAniEffect_3();
    void playAniEffect_4();
    void playAniEffect_5();
    void playAniEffectStatus();
    void playeEffect();

    // The opening animation: four parts, each step removing the others, adding its own and
    // running a timeline whose end starts the next step; the second part runs its numbered
    // timelines one after another.
    void loadPianTouAniEffect_1();
    void loadPianTouAniEffect_2();
    void loadPianTouAniEffect_3();
    void loadPianTouAniEffect_4();
    void playePianTouEffect();
    void playPianTouAniEffect_1_01();
    void playPianTouAniEffect_1_02();
    void playPianTouAniEffect_2();
    void playPianTouAniEffect_3();
    void playPianTouAniEffect_4();
    void playPianTouEffectEnd();

    // Views over the layer: the level-up animation; combat power counting from 400 to 1000.
    void delayAction(float dt);
    void delayAction2(float dt);
    // A call-back for trying out an action's end: it only logs.
    void callBackEvent(engine::Ref* sender);

    // Replies, by their command: the debug, dungeon and realm answers go to their own handlers,
    // any other is ignored. Transport failures do nothing.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    // Downloads are only logged.
    void onDownloadFinish(std::string name) override;
    void onDownloadError(int code, const char* text) override;

    // Ten rows of a third of the content's height; a reused row's label shows its new index.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

    // Reading, for tests.
    const engine::Point& getEffectPosition() const { return m_effectPosition; }
    engine::Node* getAttackEffect(int slot) const { return m_attackEffects[static_cast<std::size_t>(slot)]; }
    engine::Node* getOpeningPart(int part) const { return m_openingParts[static_cast<std::size_t>(part)]; }
    int getOpeningStep() const { return m_openingStep; }

    // Stage: a log line each way; leaving gives back the reply and download slots.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The rows' size follows the content layer.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    DemoLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Slot 5 is the status effect.
    static constexpr int kStatusEffectSlot = kAttackEffectCount;
    static constexpr std::size_t kEffectSlots = kAttackEffectCount + 1;

    void loadEffect(int slot);
    void playEffect(int slot);
    void loadOpeningPart(int part);
    // Shows only opening part `part` and runs its timeline, whose end calls `next`.
    void playOpeningPart(int part, const char* timeline, void (DemoLayer::*next)());
    void removeOpeningParts();

    engine::Point m_effectPosition{10.0f, 10.0f};
    engine::Retained<engine::ColorLayer> m_mContent;
    // Children once loaded.
    std::array<engine::Node*, kEffectSlots> m_attackEffects{};
    std::array<int, kEffectSlots> m_effectSequenceIndexes{};
    std::array<engine::Retained<engine::Node>, kOpeningPartCount> m_openingParts;
    int m_openingStep = 0;
    engine::Size m_tableCellSize;
};

// Reads the demo layer with a fresh loader registered under the class name "DemoScene".
class DemoLayerLoader : public engine::CustomNodeLoader<DemoLayer, engine::LayerLoader> {
public:
    static DemoLayerLoader* loader();
    // The layer; null when the file does not read as one.
    static DemoLayer* load();
};

#endif
