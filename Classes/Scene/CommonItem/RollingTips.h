#pragma once

#include "Data/AnnouncementMsg.h"

#include "engine/base/Ref.h"

class CUIMultiLabel;
class HeaderData;

// Drives the announcement marquee of the main screen: one message of the reply-header
// announcements per pass, scrolled across the strip from its right edge in 8 s. Player
// announcements show once; system ones (and the default text shown while there is nothing else)
// take turns for as long as they stay. The main screen puts the label into its clipping strip
// and starts the first pass; each pass's call-back holds the marquee until the next. Main thread
// only.
class RollingTips : public engine::Ref {
public:
    static constexpr float kPassSeconds = 8.0f;
    static constexpr int kLabelZOrder = 101;

    static RollingTips* create(int startX, HeaderData* header);
    bool init(int startX, HeaderData* header);
    ~RollingTips() override;

    // The row of coloured pieces, for the owner's clipping view.
    CUIMultiLabel* getTipsLabel() const { return m_TipsLabel; }

    // Passes: the first, and the end of each, which starts the next.
    void rollingTipsBegin();
    void rollingTipsEnd();

protected:
    RollingTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The "ScrollTips" text in white, counted as a system announcement, when the list is empty.
    void addDefaultMessageWhenEmpty();
    // Shows the last message of the list and runs one pass with it.
    void showLastMessage();

    CUIMultiLabel* m_TipsLabel = nullptr;
    int m_StartX = 0;
    HeaderData* m_Header = nullptr;
    // What the pass under way shows: a newer header may have taken it from the list meanwhile.
    AnnouncementMsg m_Shown;
};
