#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Rect.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

class PlayerGuideDelegate;
class UserInfo;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The guide's speech bubble: one tip text over the running scene, optionally with a guide mask
// (tag 100) inside. A tap on it advances the guide step within the type's bubble limit, calls the
// guided screen back and closes the bubble; a click-close bubble instead lets its mask's hole
// through and stays. Opened by the guide manager; main thread only.
class TipsGuide : public SubLayer, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Layer/AssistTips.ccbi";
    static constexpr const char* kLayoutClass = "AssistTips";
    static constexpr float kTextWidth = 380.0f;

    static TipsGuide* create();

    // Content
    void setTipsText(const char* text);
    // The screen to call back. A screen that is a node is kept alive and is called only while it
    // is still on stage, so a tap after it went only closes the bubble.
    void setDelegate(PlayerGuideDelegate* delegate);
    void setIsClickClose(bool isClickClose) { m_isClickClose = isClickClose; }
    bool getIsClickClose() const { return m_isClickClose; }
    // Moves the panel with its figure and text above the hole (below it where the top has no
    // room) when the panel would cover the control the guide points at.
    void keepClearOf(const engine::Rect& hole);

    // Touch: may close the bubble (this lives on until the end of the frame).
    bool touchBegan(engine::Touch* touch) override;
    bool isTouchInside(engine::Touch* touch, const engine::Rect& rect) const;
    // The bubble has no controls of its own to lift.
    void onSubItemsPriorityUpdate(float dt) override;

    // Stage: the text wraps at 380 points and its height follows the text.
    void onEnter() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Widgets, for tests.
    engine::Label* getTipsLabel() const { return m_Tips; }
    engine::Sprite* getJumbo() const { return m_Jumbo; }
    engine::NineSliceSprite* getPanel() const { return m_Panel; }

protected:
    TipsGuide();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A tap with the click-close flag clear: advances within the limit and calls the screen back.
    void advanceGuide();
    bool delegateIsReachable() const;

    engine::Retained<engine::Label> m_Tips;
    engine::Retained<engine::Sprite> m_Jumbo;
    engine::Retained<engine::NineSliceSprite> m_Panel;
    PlayerGuideDelegate* m_delegate = nullptr;
    // The delegate as a node, kept while the bubble lives.
    engine::Retained<engine::Node> m_delegateScreen;
    UserInfo* m_player = nullptr;
    bool m_isClickClose = false;
};

// Reads the bubble with a fresh loader registered under the class name its file records.
class AssistTipsLoader : public engine::CustomNodeLoader<TipsGuide, engine::LayerLoader> {
public:
    static AssistTipsLoader* loader();
    // The bubble; null when the file does not read as one.
    static TipsGuide* load();
};
