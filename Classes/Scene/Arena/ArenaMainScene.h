#pragma once

#include "Scene/Arena/ArenaChannelEntry.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// The arena's entry card under the arena and duel bar: Enter asks for the arena index and opens
// the arena on a good reply; a long enough horizontal swipe below the bar sounds, and the one to
// the right opens the duel's entry screen. The game main scene's content layer; main thread only.
class ArenaMainScene : public ArenaChannelEntry {
public:
    static constexpr const char* kLayoutPath = "Layer/JingJiChang_03";
    static constexpr const char* kLayoutClass = "ArenaMainScene";

    static ArenaMainScene* create();

    // Enter: the index, with the loading overlay; nothing guards a second press.
    void onEnterPressed(engine::Ref* sender, unsigned int controlEvent) override;

    // The index reply opens the arena (this card goes), or toasts a VIP or shenbi limit; a refused
    // index is the arena data's message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Guide type 7, step 3: the hole over Enter.
    void checkPlayerGuideInTheFuture() override;

protected:
    ArenaMainScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    int channel() const override;
    // Entering empties the arena ranking and takes the reply slot.
    void onEnterChannel() override;
    // Any swipe sounds; to the right, the duel's entry screen replaces this card.
    void onChannelSwipe(float dx) override;

private:
    void checkPlayerGuide(float dt);
};

class ArenaMainSceneLoader : public engine::CustomNodeLoader<ArenaMainScene, engine::LayerLoader> {
public:
    static ArenaMainSceneLoader* loader();
    // The card; null when the file does not read as one.
    static ArenaMainScene* load();
};
