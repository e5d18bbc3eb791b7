#pragma once

#include "Business/CliqueBLL/CliqueSoulBLL.h"
#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

#include <string>

struct CliqueSoulPartProObj;

// The soul detail dialog over the guild soul screen: one soul in full with the contribution the
// player can use, and the practise button. It stays open while the list is asked again after a
// practise and finds its soul again by id. Opened by CliqueSceneManager::showCliqueSoulPartSoul;
// main thread only.
class CliqueSoulPart : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_18";
    static constexpr const char* kLayoutClass = "CliqueSoulPart";

    static CliqueSoulPart* create();
    bool init() override;
    // Tells the navigator to forget the dialog, when it is the one it keeps.
    ~CliqueSoulPart() override;

    // Fills the dialog from soul `index` of the list and keeps the index and the soul's id.
    void updateMessage(int index);
    // Fills the dialog again from the soul with the kept id; nothing when the list lost it.
    void updateMessageById();
    const std::string& getSoulId() const { return m_SoulId; }
    int getIndex() const { return m_Index; }
    CliqueSoulPartProObj* getHolder() const { return m_Holder; }

    // Handlers. Practise (the soul and the not-open buttons) asks to level the kept soul, when the
    // kept index still lies in the list; close removes the dialog (this is freed at the end of the
    // frame).
    void onSoulButton(engine::Ref* sender, unsigned int controlEvent);
    void onCloseMenu(engine::Ref* sender);

    // Replies go to the soul logic.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    // Dismisses the overlay and toasts the error over the dialog.
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: scales in over its backdrop; its buttons and close menu go one priority ahead of it.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueSoulPart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<CliqueSoulPartProObj> m_Holder;
    std::string m_SoulId;
    int m_Index = 0;
    Clique_Soul_Request_Type m_Pending = Clique_Soul_Practice;
};

class CliqueSoulPartLoader : public engine::CustomNodeLoader<CliqueSoulPart, engine::LayerLoader> {
public:
    static CliqueSoulPartLoader* loader();
    // A new dialog; null when the file does not read as one.
    static CliqueSoulPart* load();
};
