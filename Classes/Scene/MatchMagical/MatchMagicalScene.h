#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class ArenaTopView;
class MatchData;

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

// The duel's entry screen under the arena and duel bar: Enter asks for a random opponent list and
// opens the list on a good reply; a long enough swipe to the left below the bar opens the arena's
// entry card. The game main scene's content layer; main thread only.
class MatchMagicalScene : public engine::Layer, public engine::LayoutBound, public HttpDelegate, public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/DouFa_03";
    static constexpr const char* kLayoutClass = "MatchMagicalScene";

    static MatchMagicalScene* create();
    bool init() override;

    ArenaTopView* getTopView() const { return m_TopView; }

    // Enter: the touch sound now, the random list asked on the next frame.
    void onEnterPressed(engine::Ref* sender, unsigned int controlEvent);
    void exeMatchMagicalCmd(float dt);

    // A duel list reply opens the list (this screen goes); a refused one toasts its reason.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 0 step 20 (the hole over Enter), and type 7 step 2 (the hole over the bar's
    // arena icon).
    void checkPlayerGuideInTheFuture() override;

    // The swipe: every touch is claimed.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Entering places the bar on the duel channel; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MatchMagicalScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    engine::Retained<ArenaTopView> m_TopView;
    MatchData* m_MatchData = nullptr;
    engine::Retained<engine::Sprite> m_BG;
    engine::Retained<engine::ControlButton> m_Enter;
    engine::Point m_TouchBeginPoint;
    engine::Point m_TouchCurrentPoint;
};

class MatchMagicalSceneLoader : public engine::CustomNodeLoader<MatchMagicalScene, engine::LayerLoader> {
public:
    static MatchMagicalSceneLoader* loader();
    // The entry screen; null when the file does not read as one.
    static MatchMagicalScene* load();
};
