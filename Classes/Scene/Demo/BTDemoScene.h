#pragma once

#if GAME_DEVELOPER_TOOLS

#include "engine/scene/Scene.h"

// The battle-effect demo's scene: it holds one BTDemoLayer. Developer builds only; shown by the
// navigator. Main thread only.
class BTDemoScene : public engine::Scene {
public:
    static BTDemoScene* create();
    bool init() override;

protected:
    BTDemoScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

#endif
