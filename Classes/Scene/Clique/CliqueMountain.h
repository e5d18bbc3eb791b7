#pragma once

#include "Business/CliqueBLL/CliqueMountainBLL.h"
#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

#include <string>

struct CliqueMountainLabelObj;
enum CliqueEnum_CliqueExploitType : int;

// The guild mine: the player's ore and the mining turns left today, the normal and the super dig,
// buying one more turn after a confirmation, and the way back to where it was opened from. Makes
// its own mine logic, which writes the counts and handles the replies, and lets it go when it
// leaves the stage. Opened by CliqueSceneManager::showCliqueMountain; main thread only.
class CliqueMountain : public engine::Node, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_14";
    static constexpr const char* kLayoutClass = "CliqueMountain";
    static constexpr const char* kBuyQuestion = "clique_Mountain_Add_Ore";

    static CliqueMountain* create();
    bool init() override;

    Clique_Mountain_Request_Type getPendingRequest() const { return m_Pending; }
    CliqueMountainLabelObj* getLabels() const { return m_Labels; }

    // Handlers. The digs and the buy play the touch sound; the buy asks first (confirm-box code 29),
    // back asks for the more menu or the guild map, whose reply replaces this screen.
    void onNormalOreButton(engine::Ref* sender, unsigned int controlEvent);
    void onSurperOreButton(engine::Ref* sender, unsigned int controlEvent);
    void onBuyOreButton(engine::Ref* sender);
    void onReturnMenu(engine::Ref* sender);
    // The confirmed buy of one more turn.
    void sendAddOreRequest();

    // Replies go to the mine logic; a way back replaces this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    // Dismisses the overlay and toasts the error over the mine.
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering writes the counts; leaving lets the logic, the navigator's slot and the
    // mountain record go.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueMountain() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void sendDig(Clique_Mountain_Request_Type pending, CliqueEnum_CliqueExploitType exploitType);

    engine::Retained<CliqueMountainLabelObj> m_Labels;
    engine::Retained<CliqueMountainBLL> m_Logic;
    Clique_Mountain_Request_Type m_Pending = Clique_Mountain_Normal_Ore;
};

class CliqueMountainLoader : public engine::CustomNodeLoader<CliqueMountain, engine::NodeLoader> {
public:
    static CliqueMountainLoader* loader();
    // A new mine; null when the file does not read as one.
    static CliqueMountain* load();
};
