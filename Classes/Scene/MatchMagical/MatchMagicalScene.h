#pragma once

#include "Scene/Arena/ArenaChannelEntry.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class MatchData;

// The duel's entry screen under the arena and duel bar: Enter asks for a random opponent list and
// opens the list on a good reply; a long enough swipe to the left below the bar opens the arena's
// entry card. The game main scene's content layer; main thread only.
class MatchMagicalScene : public ArenaChannelEntry {
public:
    static constexpr const char* kLayoutPath = "Layer/DouFa_03";
    static constexpr const char* kLayoutClass = "MatchMagicalScene";

    static MatchMagicalScene* create();
    bool init() override;

    // Enter: the touch sound now, the random list asked on the next frame.
    void onEnterPressed(engine::Ref* sender, unsigned int controlEvent) override;
    void exeMatchMagicalCmd(float dt);

    // A duel list reply opens the list (this screen goes); a refused one toasts its reason.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Guide type 0 step 20 (the hole over Enter), and type 7 step 2 (the hole over the bar's
    // arena icon).
    void checkPlayerGuideInTheFuture() override;

    // Leaving drops a random list not yet asked and the guide's look.
    void onExit() override;

protected:
    MatchMagicalScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    int channel() const override;
    // To the left, the arena's entry card replaces this screen with the touch sound.
    void onChannelSwipe(float dx) override;

private:
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    MatchData* m_MatchData = nullptr;
};

class MatchMagicalSceneLoader : public engine::CustomNodeLoader<MatchMagicalScene, engine::LayerLoader> {
public:
    static MatchMagicalSceneLoader* loader();
    // The entry screen; null when the file does not read as one.
    static MatchMagicalScene* load();
};
