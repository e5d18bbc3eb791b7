#pragma once

#if GAME_DEVELOPER_TOOLS

#include "engine/scene/Scene.h"

// The developer demo's scene: it holds the demo layer read from its layout file. Developer builds
// only; shown by the navigator, and again at the end of the demo's debug battle. Main thread only.
class DemoScene : public engine::Scene {
public:
    static DemoScene* create();
    bool init() override;

protected:
    DemoScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

#endif
