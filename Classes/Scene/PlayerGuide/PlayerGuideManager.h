#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>

class PlayerGuideDelegate;
class TipsGuide;
class UserInfo;

namespace engine {
class Node;
}

// The process-wide door the guided screens call: it puts up guide masks and tip bubbles, advances
// and ends guide types. The guide state itself lives in the hub's player record, read at each use.
// Created on first use and never released; main thread only.
class PlayerGuideManager : public engine::Ref {
public:
    // Every guide mask carries this tag, as a pop-up or as a bubble's child.
    static constexpr int kActionGuideTag = 100;

    static PlayerGuideManager* shareManage();

    // Guide state
    // Adds 1 to the step; nothing is sent or saved.
    static void updateGuideData();
    // Whether a tap on a tip bubble advances the step: the type has a bubble limit and the step is
    // at most that limit. Types without a limit (-1 among them) never advance.
    static bool tapAdvancesStep(int type, int step);
    // A guided screen's usual check: shows the step after the saved one and counts it when the screen
    // has that step, else shows the saved step again. `showStep` tells whether the screen had the step.
    static void showNextOrSavedStep(const std::function<bool(int)>& showStep);
    // Ends the running type: step 0, and the first waiting type of 0 or more (if any) runs in its
    // place with its slot emptied. Ending type 0 also saves the waiting types and the step locally.
    void endPlayerGuide();

    // Masks (tag 100, as pop-ups). The step is left alone, except by the older showActionGuide.
    void newShowActionGuide(float w, float h, const engine::Point& corner, bool positionOnly);
    // The hole is the node's rectangle in its parent's space (anchor-placed, scale ignored).
    void newShowActionGuide(engine::Node* node, bool positionOnly);
    static engine::Rect holeOf(const engine::Node& node);
    // A list's top row of the given size, its rows filling the list's box from its top left.
    static engine::Rect topRowOf(const engine::Rect& list, const engine::Size& row);
    void showActionGuide(float w, float h, const engine::Point& corner);
    // Runs the arrow of the open mask tagged 100, when that is an ActionGuide.
    void showArrowAction(const engine::Point& from, const engine::Point& to, float duration);
    // Closes the open mask tagged 100, if there is one.
    void removeActionGuide();

    // Tip bubbles, with the tip of the type and the running tip number (restarted by a tip at
    // step 0). The step is left alone, except by the older showTipsGuide with isClickClose.
    void newShowTipsGuide(int type, int step, PlayerGuideDelegate* delegate);
    // With a guide mask inside: clear, or pointer only.
    void newShowTipsGuide(float w, float h, const engine::Point& corner, int type, int step,
                          PlayerGuideDelegate* delegate, bool isClickClose, bool positionOnly);
    void showTipsGuide(float w, float h, const engine::Point& corner, int type, int step,
                       PlayerGuideDelegate* delegate, bool isClickClose);
    // Replaces `from` by `to` left to right, at most `count` times (-1: all); the search goes on
    // after each insert, so a replacement holding `from` does not loop.
    static void CSreplace(std::string& text, const std::string& from, const std::string& to, int count);

private:
    enum class MaskLook { Dark, Clear, PointerOnly };

    PlayerGuideManager();
    static UserInfo* player();
    void logGuideState(const char* operation) const;
    void showMask(float w, float h, const engine::Point& corner, MaskLook look);
    // Counts the tip, loads the bubble and fills it; null when the bubble does not load.
    TipsGuide* prepareTipsGuide(int type, int step, PlayerGuideDelegate* delegate);
    // The bubble with a mask of the look inside; false when it does not load.
    bool showTipsGuideWithMask(float w, float h, const engine::Point& corner, int type, int step,
                               PlayerGuideDelegate* delegate, bool isClickClose, MaskLook look);

    // The running tip number, not saved.
    int m_guideTipCounter = 0;
};
