#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"

class CliqueMemberApprovalScene;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One row of the guild's applicants tab: the applicant's figure, nick, level and combat power,
// with accept and reject, each sent under the loading overlay; once the server takes it the
// applicant leaves the list and the rows above keep their places. Lives in its table cell; main
// thread only.
class CliqueMemberApprovalItem : public engine::Node, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/BangPaiPart_04";
    static constexpr const char* kLayoutClass = "CliqueMemberApprovalItem";
    // What the row asked last.
    enum PendingRequest : int { kAccept = 0, kReject = 1 };

    static CliqueMemberApprovalItem* create();

    // Fills the row from the applicant at the index, for the tab that holds it; an index past the
    // list leaves it as laid out.
    void updateItemInfo(CliqueMemberApprovalScene* tab, int index);
    int getIndex() const { return m_Index; }

    // Buttons, with the touch sound; nothing for an applicant no longer listed.
    void onAcceptPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRejectPressed(engine::Ref* sender, unsigned int controlEvent);

    // A taken answer removes the applicant and refreshes the tab, which rebuilds this row; an
    // accepted one toasts the server's words over the tab, a refused one its reason.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: leaving gives the reply slot back.
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueMemberApprovalItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void answer(PendingRequest pending);

    // The tab that holds the row's cell, borrowed.
    CliqueMemberApprovalScene* m_Tab = nullptr;
    int m_Index = -1;
    PendingRequest m_Pending = kAccept;

    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::ControlButton> m_Accept;
    engine::Retained<engine::ControlButton> m_Reject;
};

class CliqueMemberApprovalItemNodeLoader : public engine::CustomNodeLoader<CliqueMemberApprovalItem> {
public:
    static CliqueMemberApprovalItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static CliqueMemberApprovalItem* load();
};
