#pragma once

#include "engine/scene/Node.h"

class HeaderData;
class ResponseHeader;
class ShortageTipViews;
class TaskTipViews;
class TipViews;
enum ResponseHeader_AOPTips_TipsType : int;

// Plays the reply-header tip queue one tip at a time, with a pause after some kinds, at three
// moments: after a reply was delivered, when a battle result shows and on the return from battle.
// A node so that its pauses are engine actions; one instance for the process. Main thread only.
class HttpHandleEvent : public engine::Node {
public:
    static HttpHandleEvent* shareManage();
    bool init() override;

    // The displays the tips open, by owner; null shows nothing.
    static void setTipViews(TipViews* views);
    static void setShortageTipViews(ShortageTipViews* views);
    static void setTaskTipViews(TaskTipViews* views);

    // Reply handling: apply a header, then start the tips of a received message.
    void preExcuteHttpHeadEvent(const ResponseHeader& header);
    void posExecuteHttpHeadEven();

    // Triggers
    void handleTipsEventOnMessageReceived();
    void handleTipsEventOnBattleResult();
    void handleTipsEventOnBattleReturn();
    // Puts a tip of the type at the front of the queue (the enhance panel's pause marker).
    void insertTips(ResponseHeader_AOPTips_TipsType type, bool delay);
    // Plays one tip and schedules the next.
    void handleTipsEvent();

    float getInterval() const { return m_interval; }

private:
    // The hub's header data, asked for at each use, so the tips follow whichever hub there is.
    static HeaderData* headerData();
    void trigger();
    void playNextAfterPause();
    // Whether the tip is passed over under the current flags.
    bool isPassedOver(int type, bool delay) const;

    static TipViews* s_views;
    static ShortageTipViews* s_shortageViews;
    static TaskTipViews* s_taskViews;

    bool m_skipDelayed = false;
    bool m_holdTask = false;
    float m_interval = 0.0f;
};
