#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CopyDataManager;
class CUITableView;

// What the two auto-raid progress screens share: the countdown of the raid the server runs, the
// finish-now question and confirm, the raid-state poll at zero, and the list of the results of a
// raid, revealed one entry a second above VIP level 2. The normal and the elite screen add their
// begin and return and where they differ. The game main scene's content; main thread only.
class CopyModeProgress : public engine::Layer,
                         public engine::LayoutBound,
                         public engine::LayoutMemberAssigner,
                         public CUITableViewDataSource,
                         public CUITableViewDelegate,
                         public HttpDelegate {
public:
    // Which request the next reply answers.
    enum PendingRequestKind : int { kReturn = 0, kBegin = 1, kPoll = 2, kFinishQuestion = 3, kFinish = 4 };

    CUITableView* getResultTable() const { return m_ResultTable; }
    int getRevealCount() const { return m_RevealCount; }
    PendingRequestKind getPendingRequestKind() const { return m_PendingRequestKind; }

    // Finish now asks the server its price first; the confirm box's confirm sends the finish.
    void onOverButton(engine::Ref* sender, unsigned int controlEvent);
    void sendOverRequest();

    // Scheduled: the countdown and the reveal, every second, and the poll on the next frame.
    void showEndTime(float dt);
    void showMessageIndexByTime(float dt);
    void sendGetOnHookRequest(float dt);

    // Touches are claimed inside the screen and do nothing.
    bool touchBegan(engine::Touch* touch) override;

    // Replies, routed by the kind sent last after the command check; only the elite screen begins.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // The results list.
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    // Entry `index` of the raid's results: its title, hero rows and goods.
    engine::Node* createResultNode(int index);

    // Stage: the state of the raid held; leaving gives the reply slot back.
    void onEnter() override;
    void onExit() override;

    // The eight captions of the result cells; any other custom property is refused.
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    CopyModeProgress();

    // The members and handlers both layouts bind, for the class's own table.
    template <class T>
    static engine::LayoutBindings<T> progressBindings()
    {
        engine::LayoutBindings<T> table;
        table.template member<engine::ControlButton>("m_OnBeginButton", &T::m_OnBeginButton)
            .template member<engine::ControlButton>("m_OnOverButton", &T::m_OnOverButton)
            .template member<engine::Menu>("m_OnReturnMenu", &T::m_OnReturnMenu)
            .template row<engine::Label, kTipCount>("m_Tips", &T::m_Tips, 1)
            .template member<engine::Label>("m_Cycle", &T::m_Cycle)
            .template member<engine::NineSliceSprite>("m_ShowMessageBG", &T::m_ShowMessageBG)
            .template member<engine::NineSliceSprite>("m_ShowTimeBG", &T::m_ShowTimeBG)
            .control("onOverButton", &T::onOverButton);
        return table;
    }

    // What the screen shows on entering for the raid state held.
    virtual void enterRaidState() = 0;
    // The replies of the return and of the poll.
    virtual void handleReturnReply(const std::string& content) = 0;
    virtual void handlePollReply(const std::string& content) = 0;
    virtual YesNoBox::YesNoBoxEnum finishRequestCode() const = 0;
    // The results list in the frame of the messages, unless there are no raid results.
    virtual void initResultList() = 0;
    virtual float resultCellWidth() const = 0;
    virtual bool showsAttributes() const = 0;

    // Helpers of both screens.
    void send(PendingRequestKind kind, int type, const std::string& first, const std::string& second);
    void startCountdown();
    void startReveal();
    // The countdown shown at zero: begin back, finish-now gone.
    void showTimeUp();
    // The table, sized and placed, as the screen's list; false when there are no raid results.
    bool hasRaidResults() const;
    void addResultTable(const engine::Size& viewSize, const engine::Point& position);
    void removeResultTable();
    bool revealsByTime() const;
    // A cell the table no longer shows, emptied, or a new one.
    static CUITableViewCell* emptyCell(CUITableView* table);
    void toast(const char* text);

    engine::Retained<engine::ControlButton> m_OnBeginButton;
    engine::Retained<engine::ControlButton> m_OnOverButton;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    // The countdown first, then the raid's two tips.
    static constexpr std::size_t kTipCount = 3;
    std::array<engine::Retained<engine::Label>, kTipCount> m_Tips;
    engine::Retained<engine::Label> m_Cycle;
    engine::Retained<engine::NineSliceSprite> m_ShowMessageBG;
    engine::Retained<engine::NineSliceSprite> m_ShowTimeBG;
    CUITableView* m_ResultTable = nullptr;
    int m_RevealCount = 0;
    PendingRequestKind m_PendingRequestKind = kReturn;
    CopyDataManager* m_CopyData = nullptr;

private:
    void handleFinishQuestionReply(const std::string& content);
    void handleFinishReply(const std::string& content);
    static int heroRows(int heroes);

    std::string m_ExpAddName;
    std::string m_AttrName;
    std::string m_PracticeAddName;
    std::string m_CoupAddName;
    std::string m_CopyGoodsName;
    std::string m_ModeNoName;
    std::string m_ModeNo;
    std::string m_ModeAll;
};
