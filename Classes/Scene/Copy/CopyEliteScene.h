#pragma once

#include "Scene/Copy/CopyNormalScene.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

#include <string>

class CopyEliteIndexPart;

// The elite dungeon map: the checkpoints of one elite chapter as the normal map's grid, under the
// chapter header that pages between the open chapters and asks for their checkpoints. Every open
// checkpoint opens the enter dialog; the raids button shows the chapter's auto-raid screen. The
// hub's child; main thread only.
class CopyEliteScene : public CopyNormalScene {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_14";
    static constexpr const char* kLayoutClass = "CopyEliteScene";

    static CopyEliteScene* create();

    CopyEliteIndexPart* getIndexPart() const { return m_IndexPart; }
    // The header sets the kind of its request before it sends, the replies of which it hands on.
    void setPendingRequestType(int type) { m_PendingRequestType = type; }

    // The chapter's auto-raid state, whose reply shows the elite raid screen (replacing the hub).
    void onRaidsPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies: the chapter's checkpoints rebuild the grid.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Stage: the header is made on the first entry; the grid waits for the chapter's checkpoints.
    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyEliteScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    const GridLook& gridLook() const override;
    void onOpenCheckPointTapped(int index, CopyMapNormal* record) override;
    void showGuideSteps() override;

private:
    void showRaidScreen(const std::string& content);

    engine::Retained<CopyEliteIndexPart> m_IndexPart;
};

class CopyEliteSceneLoader : public engine::CustomNodeLoader<CopyEliteScene, engine::LayerLoader> {
public:
    static CopyEliteSceneLoader* loader();
    // The map; null when the file does not read as one.
    static CopyEliteScene* load();
};
