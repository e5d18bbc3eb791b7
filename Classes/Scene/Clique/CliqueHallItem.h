#pragma once

#include "Business/CliqueBLL/CliqueHallRequestType.h"
#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

struct CliqueHallItemButtonObj;
struct CliqueHallItemLabelObj;
enum CliqueEnum_CliqueRequestType : int;

// One guild of the hall list or of the search results: name, level, leader, members and
// declaration, with the apply button, or the cancel button while the player's application is
// out. Its replies go to the hall logic, wherever the row is shown. Main thread only.
class CliqueHallItem : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/BangPaiPart_01";
    static constexpr const char* kLayoutClass = "CliqueHallItem";
    static constexpr int kApplicationTouchPriority = -129;

    static CliqueHallItem* create();
    bool init() override;

    // Remembers guild `index` of the hall list and fills the row from it.
    void updateMessage(int index);
    int getIndex() const { return m_Index; }
    CliqueHallItemLabelObj* getLabels() const { return m_Labels; }
    CliqueHallItemButtonObj* getButtons() const { return m_Buttons; }

    // Handlers: apply asks to join the guild; cancel asks for confirmation first, whose yes sends
    // the cancellation. Nothing is sent for a guild no longer in the list.
    void onApplicationButton(engine::Ref* sender, unsigned int controlEvent);
    void onAlreadyApplButton(engine::Ref* sender, unsigned int controlEvent);
    void sendCancelApplication();

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the apply button is lifted above the table's touches; leaving gives back the slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueHallItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void sendForRow(Clique_Hall_Request_Type pending, CliqueEnum_CliqueRequestType type);

    engine::Retained<CliqueHallItemLabelObj> m_Labels;
    engine::Retained<CliqueHallItemButtonObj> m_Buttons;
    int m_Index = 0;
    Clique_Hall_Request_Type m_Pending = Clique_Hall_Request_Apply;
};

class CliqueHallItemLoader : public engine::CustomNodeLoader<CliqueHallItem, engine::LayerLoader> {
public:
    static CliqueHallItemLoader* loader();
    // A new row; null when the file does not read as one.
    static CliqueHallItem* load();
};
