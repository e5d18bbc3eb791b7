#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <string>

class CopyDataManager;
class CopyEliteScene;

namespace engine {
class Label;
class MenuItemImage;
} // namespace engine

// The chapter header of the elite map: the name of the chapter shown and arrows to the
// neighbouring open chapters; it asks for a chapter's checkpoints and hands every reply to the
// elite map, its parent. Sends and hands on nothing under another parent. Main thread only.
class CopyEliteIndexPart : public engine::Layer,
                           public engine::LayoutBound,
                           public engine::LayoutMemberAssigner,
                           public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/FuBenPart_06";
    static constexpr const char* kLayoutClass = "CopyEliteIndexPart";

    static CopyEliteIndexPart* create();

    // The index in the elite maps of the chapter shown; -1 until one is chosen.
    int getChapterIndex() const { return m_ChapterIndex; }

    // Handlers: each plays the touch sound and asks for the chapter it moves to.
    void onLeftMenu(engine::Ref* sender);
    void onRightMenu(engine::Ref* sender);

    // Replies go on to the elite map.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the chapter chosen once, its arrows, and its checkpoints asked for on the next frame
    // unless an elite map's checkpoints are held.
    void onEnter() override;
    void onExit() override;

    // Layout binding; every custom property is accepted.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    CopyEliteIndexPart();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    CopyEliteScene* eliteScene() const;
    void chooseRememberedOrLastOpenChapter();
    void showChapterName();
    void sendIndexRequest();
    void sendIndexRequestLater(float dt);
    void showArrows(bool left, bool right);

    engine::Retained<engine::Label> m_CopyMapName;
    engine::Retained<engine::MenuItemImage> m_OnLeftMenu;
    engine::Retained<engine::MenuItemImage> m_OnRightMenu;
    CopyDataManager* m_CopyData = nullptr;
    int m_ChapterIndex = -1;
};

class CopyEliteIndexPartLoader : public engine::CustomNodeLoader<CopyEliteIndexPart, engine::LayerLoader> {
public:
    static CopyEliteIndexPartLoader* loader();
    // The header; null when the file does not read as one.
    static CopyEliteIndexPart* load();
};
