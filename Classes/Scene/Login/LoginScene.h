#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Layer.h"

// The login background: the layer behind every login screen, which it shows as its content
// node (also its child). Main thread only.
class LoginScene : public engine::Layer {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Scene/LoginScene.ccbi";
    static constexpr const char* kLayoutClass = "LoginScene";

    static LoginScene* create();

    // Retained while it is the content.
    engine::Node* getContentNode() const { return m_ContentNode; }
    void setContentNode(engine::Node* node);

protected:
    LoginScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Node> m_ContentNode;
};

// Reads its file with itself registered under the class name the file records.
class LoginSceneLoader : public engine::CustomNodeLoader<LoginScene, engine::LayerLoader> {
public:
    static LoginSceneLoader* loader();
    // The background; null when the file does not read as one.
    static LoginScene* load();
};
