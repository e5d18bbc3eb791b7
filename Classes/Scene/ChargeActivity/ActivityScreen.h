#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>

class CUITableView;

// An activity screen under the activity bar: the time left counting down each second, the reward
// tiers in a table made once, replies handed on and failures toasted, a touched tier's sound.
// ActivityScreenWith adds the activity's logic; the activity's screen adds its table, what it
// shows on entering, its answer to a touched tier and what leaving lets go. The content of the
// game main scene; main thread only.
class ActivityScreen : public engine::Layer,
                       public engine::LayoutBound,
                       public CUITableViewDataSource,
                       public CUITableViewDelegate,
                       public HttpDelegate {
public:
    CUITableView* getTierTable() const { return m_Table; }
    // The timer: one second off the time left, whatever time passed.
    virtual void changeTime(float elapsed) = 0;

    // Replies go to the activity's logic; an error toasts its text over the screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // A touched tier sounds, then the screen answers it.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage: the table once, what the screen shows and the one-second timer; leaving stops the
    // timer, lets go what the screen names and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

protected:
    ActivityScreen() = default;

    // The milliseconds one tick takes off the time left.
    static constexpr std::int64_t kTickStep = 1000;

    virtual void handleReply(const ResponseHeader& header, std::string content) = 0;
    // The tier table, added to the screen once.
    virtual CUITableView* makeTierTable() = 0;
    // What the screen shows each time it enters, its table made.
    virtual void showActivity() = 0;
    virtual void onTierTouched(int) {}
    virtual void leaveActivity() {}

    // A child of the screen once entered.
    CUITableView* m_Table = nullptr;
};
