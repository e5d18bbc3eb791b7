#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Layer.h"

// The persistent frame of the main screen: it shows exactly one content layer at a time, which
// the navigator swaps, and keeps the section code of what it shows (the command number of the
// service behind it: 30 the hub, 31 another screen after the hub). Main thread only.
class GameMainScene : public engine::Layer {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Scene/GameMainScene.ccbi";
    static constexpr const char* kLayoutClass = "GameMainScene";

    static GameMainScene* create();

    // The layer shown inside the frame (also its child); retained while it is the content, so a
    // layer removed by other hands is never reached freed.
    engine::Node* getContentLayer() const { return m_ContentLayer; }
    void setContentLayer(engine::Node* layer);
    int getSelectPage() const { return m_SelectPage; }
    void setSelectPage(int page) { m_SelectPage = page; }

protected:
    GameMainScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Node> m_ContentLayer;
    int m_SelectPage = 0;
};

// Reads the frame with itself registered under the class name its file records.
class GameMainSceneLayerLoader : public engine::CustomNodeLoader<GameMainScene, engine::LayerLoader> {
public:
    static GameMainSceneLayerLoader* loader();
    // The frame; null when the file does not read as one.
    static GameMainScene* load();
};
