#pragma once

#include <map>
#include <string>

#include "engine/ui/Control.h"

namespace engine {

class NineSliceSprite;

// A button: per state a background (nine-slice sprite), a title, a title colour and a title
// label; a state without its own entry shows the normal one. Touch down highlights it (and
// zooms it by 1.1 unless switched off) and fires touch-down; releasing inside fires
// touch-up-inside, elsewhere, or when it was hidden or disabled meanwhile, touch-up-outside.
// With "adjust background" the background wraps the title plus margins, never below the
// preferred size; without it the background takes the preferred size. Main thread only.
class ControlButton : public Control {
public:
    static constexpr float kZoomFactor = 1.1f;
    static constexpr float kHorizontalMargin = 12.0f;
    static constexpr float kVerticalMargin = 2.0f;

    static ControlButton* create();
    // Either may be null; the label may be any node (a text label gets the per-state titles).
    static ControlButton* create(Node* titleLabel, NineSliceSprite* background);
    static ControlButton* create(const char* title, const std::string& fontName, float fontSize);
    bool init() override;
    // Builds (or rebuilds, also after every child was removed) from a title label and a
    // background for the normal state.
    bool initWithLabelAndBackgroundSprite(Node* titleLabel, NineSliceSprite* background);
    ~ControlButton() override;

    // Per-state look
    void setTitleForState(const char* title, unsigned int state);
    std::string getTitleForState(unsigned int state) const;
    void setTitleColorForState(const Color3B& color, unsigned int state);
    Color3B getTitleColorForState(unsigned int state) const;
    void setTitleLabelForState(Node* label, unsigned int state);
    Node* getTitleLabelForState(unsigned int state) const;
    void setBackgroundSpriteForState(NineSliceSprite* sprite, unsigned int state);
    NineSliceSprite* getBackgroundSpriteForState(unsigned int state) const;
    // What the current state shows.
    Node* getTitleLabel() const { return getTitleLabelForState(getState()); }
    NineSliceSprite* getBackgroundSprite() const { return getBackgroundSpriteForState(getState()); }

    // Size
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return m_adjustBackgroundImage; }
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    // True between a claimed touch down and its end.
    bool isPushed() const { return m_pushed; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    // Leaving the stage mid-press drops the press quietly (no event: the tree is being walked)
    // and restores the button's own look, so it takes touches again when it comes back.
    void onExit() override;

protected:
    ControlButton() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    void needsLayout() override;

private:
    // Ends a press: unhighlights and undoes the zoom.
    void endPress();
    template <class Map>
    static typename Map::mapped_type lookUp(const Map& map, unsigned int state, typename Map::mapped_type fallback);
    // Keeps a node per state as a child at the z-order (backgrounds 0, titles 1).
    void replaceChildForState(std::map<unsigned int, Node*>& slots, Node* node, unsigned int state, int zOrder);
    // A text label brings its text and colour as the state's title where the state has none.
    void adoptTitleOf(Node* label, unsigned int state);

    std::map<unsigned int, std::string> m_titles;
    std::map<unsigned int, Color3B> m_titleColors;
    std::map<unsigned int, Node*> m_titleLabels;
    std::map<unsigned int, Node*> m_backgrounds;
    Size m_preferredSize;
    bool m_adjustBackgroundImage = true;
    bool m_zoomOnTouchDown = true;
    bool m_pushed = false;
    bool m_layingOut = false;
    // The scale a press zoomed from, restored on both axes when the press ends.
    bool m_zoomedByPress = false;
    float m_scaleXBeforeZoom = 1.0f;
    float m_scaleYBeforeZoom = 1.0f;
};

} // namespace engine
