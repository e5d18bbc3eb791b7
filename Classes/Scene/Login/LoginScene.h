#pragma once

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Layer.h"

// The login background: the layer behind every login screen, which it shows as its content
// node (also its child). Main thread only.
class LoginScene : public engine::Layer {
public:
    static LoginScene* create();
    ~LoginScene() override;

    // Retained while it is the content.
    engine::Node* getContentNode() const { return m_ContentNode; }
    void setContentNode(engine::Node* node);

protected:
    LoginScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Node* m_ContentNode = nullptr;
};

// Reads "Scene/LoginScene.ccbi" with itself registered under "LoginScene".
class LoginSceneLoader : public engine::CustomNodeLoader<LoginScene, engine::LayerLoader> {
public:
    static LoginSceneLoader* loader();
    // The file's root; null when the file does not read.
    static engine::Node* load();
};
