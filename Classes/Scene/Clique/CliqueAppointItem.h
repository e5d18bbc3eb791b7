#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/AppointConfirmTarget.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"

class CliqueAppointSelectScene;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the appointment's member pick list: the member's figure, nick, level, combat power
// and contribution, with a check box when he holds no post or his post's short name when he
// does. A tap in the check box of a member who may take the selected post asks in the confirm box;
// confirming sends the appointment. Lives in its table cell; main thread only.
class CliqueAppointItem : public engine::Node,
                          public engine::LayoutBound,
                          public HttpDelegate,
                          public AppointConfirmTarget {
public:
    static constexpr const char* kLayoutPath = "Part/BangPaiPart_08";
    static constexpr const char* kLayoutClass = "CliqueAppointItem";

    static CliqueAppointItem* create();

    // Fills the row from the member at the index, for the list that holds it; an index past the
    // list leaves it as laid out.
    void updateItemInfo(CliqueAppointSelectScene* list, int index);
    int getIndex() const { return m_Index; }
    // A tap at a world point on the row's cell: only the check box's area counts.
    void touchItem(const engine::Point& point);
    // The confirm box's answer: the mark goes; a confirm sends while the post still offers it.
    void sendAppointRequest(bool confirmed) override;

    // Replies other than the guild service's are ignored; an appointment taken opens the fresh
    // chart (this row's list is replaced), a refused one toasts its reason over the list.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: leaving gives the reply slot back.
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueAppointItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The list that holds the row's cell, borrowed.
    CliqueAppointSelectScene* m_List = nullptr;
    int m_Index = -1;

    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_Contribution;
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::Sprite> m_Selected;
    engine::Retained<engine::Sprite> m_SelectedBG;
    engine::Retained<engine::Sprite> m_PositionBG;
    engine::Retained<engine::Label> m_Position;
};

class CliqueAppointItemNodeLoader : public engine::CustomNodeLoader<CliqueAppointItem> {
public:
    static CliqueAppointItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static CliqueAppointItem* load();
};
