#pragma once

#include "Business/CliqueBLL/CliqueHallRequestType.h"
#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUIEditBox;
class CliqueHallCreateBLL;
struct CliqueHallCreateLabelObj;

namespace engine {
class ControlButton;
class NineSliceSprite;
} // namespace engine

// The guild creation form: whether the player meets the three founding conditions, the name box
// and the create button; the server decides and words the answer. Back opens a new hall. Owns its
// logic object. Main thread only.
class CliqueHallCreate : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_02";
    static constexpr const char* kLayoutClass = "CliqueHallCreate";

    static CliqueHallCreate* create();
    bool init() override;

    CUIEditBox* getNameBox() const { return m_NameBox; }
    CliqueHallCreateLabelObj* getLabels() const { return m_Labels; }
    Clique_Hall_Request_Type getPendingRequest() const { return m_Pending; }

    // Handlers: create sends the typed name (nothing for an empty one); back asks for the hall's
    // first page, whose reply replaces this form.
    void onCreateButton(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenu(engine::Ref* sender);

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the first entering adds the name box; each shows the conditions. Leaving lets the
    // logic and the founding conditions go.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueHallCreate() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<CliqueHallCreateLabelObj> m_Labels;
    engine::Retained<CliqueHallCreateBLL> m_Logic;
    engine::Retained<engine::NineSliceSprite> m_InputBoxBG;
    engine::Retained<engine::ControlButton> m_OnCreateButton;
    CUIEditBox* m_NameBox = nullptr;
    Clique_Hall_Request_Type m_Pending = Clique_Hall_Request_Create;
};

class CliqueHallCreateLoader : public engine::CustomNodeLoader<CliqueHallCreate, engine::LayerLoader> {
public:
    static CliqueHallCreateLoader* loader();
    // The form; null when the file does not read as one.
    static CliqueHallCreate* load();
};
