#pragma once

#include "engine/base/Ref.h"

class FirstChargeScene;

// Opens the first-recharge screen and remembers the one it opened, until that one leaves. A
// process-wide singleton; main thread only.
class FirstChargeSceneManager : public engine::Ref {
public:
    static FirstChargeSceneManager* shareManager();

    // The screen as the content of the game main scene, the image caches purged first, over the
    // index its opener decoded; nothing more when its file does not load.
    void showFirstChargeScene();
    FirstChargeScene* getFirstChargeScene() const { return m_Scene; }
    // Forgets the screen when it is the one kept.
    void setFirstChargeSceneNULL(const FirstChargeScene* leaving);

private:
    FirstChargeSceneManager() = default;

    // Not retained: the screen tells when it leaves.
    FirstChargeScene* m_Scene = nullptr;
};
