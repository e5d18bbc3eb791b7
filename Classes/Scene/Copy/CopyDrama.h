#pragma once

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <string>

class CopyDataManager;
class CopyFightResult;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The three nodes of one speech entry, which are children of the drama layer itself.
class CopyDramaIndex : public engine::Node {
public:
    static CopyDramaIndex* create();

    engine::Retained<engine::Sprite> headSprite;
    engine::Retained<engine::NineSliceSprite> boxSprite;
    engine::Retained<engine::Label> textLabel;

protected:
    CopyDramaIndex() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The dialogue before (status 0) or after (status 1) a dungeon fight, one line per tap: speech
// boxes slide in from the speaker's side and push the earlier ones up; a narrator line covers the
// screen and moves on by itself. Ends in the battle or the dungeon hub. A scene of its own;
// main thread only.
class CopyDrama : public engine::Layer, public engine::LayoutBound, public engine::LayoutMemberAssigner {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBenJuQing";
    static constexpr const char* kLayoutClass = "CopyDrama";
    enum COPY_DRAMA_WAY : int { COPY_DRAMA_RIGHT = 0, COPY_DRAMA_LEFT = 1 };

    static CopyDrama* create();

    void setDramaStatus(int status);
    int getShownCount() const { return m_ShownCount; }
    engine::Array* getShownEntries() const { return m_ShownEntries; }
    bool isInputLocked() const { return m_InputLocked; }

    // Touches: an accepted tap shows the next line (the last one replaces the scene).
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Entering shows the first line, or the main hub when no fight result is held.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The root's "spriteHeight" and "spriteWidth" are kept and unused; other nodes' are ignored.
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    CopyDrama() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Array* playedList() const;
    void addSceneAnimation(int scenesId);
    void showDrama();
    void moveDramaUp();
    void popDramaUp();
    void cleanDramaUp(int index);
    CopyDramaIndex* createDramaNode(int spriteId, const std::string& text, COPY_DRAMA_WAY way);
    void copyNarrator(const std::string& text);
    void cleanNarrator();
    void cleanDrama();
    void changeInDramaState(float dt);

    int m_DramaStatus = 0;
    CopyDataManager* m_DataHolder = nullptr;
    CopyFightResult* m_FightResult = nullptr;
    engine::Retained<engine::Array> m_ShownEntries;
    engine::Retained<engine::Layer> m_NarratorLayer;
    int m_ShownCount = 0;
    int m_LastTapCount = -1;
    int m_LeftSpeakerId = 0;
    int m_RightSpeakerId = 0;
    bool m_NarratorShown = false;
    bool m_InputLocked = false;
    float m_SpriteHeight = 0;
    float m_SpriteWidth = 0;
};

class CopyDramaLoader : public engine::CustomNodeLoader<CopyDrama, engine::LayerLoader> {
public:
    static CopyDramaLoader* loader();
    // The dialogue; null when the file does not read as one.
    static CopyDrama* load();
};
