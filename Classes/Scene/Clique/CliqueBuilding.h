#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string>

class BuildingHeader;
class CliqueUpgradeData;

namespace engine {
class Label;
}

// The building upgrade screen of a guild member: the hall and pavilion tabs, the guild's
// resources, the upgrade condition and the current and next level of the building the guild data
// describes with up to three attribute lines each, and the upgrade button. Everything follows the
// last upgrade reply the guild data decoded, under the guild's tab bar. Main thread only.
class CliqueBuilding : public engine::Layer,
                       public engine::LayoutBound,
                       public engine::LayoutNodeLoadedListener,
                       public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_08";
    static constexpr const char* kLayoutClass = "CliqueBuilding";
    static constexpr int kShownLines = 3;

    static CliqueBuilding* create();
    bool init() override;

    // Fills the labels from the guild's upgrade data.
    void updateContent();
    BuildingHeader* getHeader() const { return m_Header; }

    // Upgrades the building shown; nothing while the data describes neither building.
    void onUpgradePressed(engine::Ref* sender, unsigned int controlEvent);

    // The tabs' and the upgrade's replies: an accepted one shows the building anew (with the
    // server's words after an upgrade), a refused one only its reason.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Adds the header once the layout is read.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CliqueBuilding() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    using Lines = std::array<engine::Retained<engine::Label>, kShownLines>;

    CliqueUpgradeData* m_UpgradeData = nullptr;
    engine::Retained<BuildingHeader> m_Header;

    engine::Retained<engine::Label> m_Coffer;
    engine::Retained<engine::Label> m_Prosperity;
    engine::Retained<engine::Label> m_FairyStone;
    engine::Retained<engine::Label> m_Condition;
    engine::Retained<engine::Label> m_BeforeLevel;
    engine::Retained<engine::Label> m_AfterLevel;
    Lines m_BeforeName;
    Lines m_BeforeValue;
    Lines m_AfterName;
    Lines m_AfterValue;
};

class CliqueBuildingLoader : public engine::CustomNodeLoader<CliqueBuilding, engine::LayerLoader> {
public:
    static CliqueBuildingLoader* loader();
    // The building screen; null when the file does not read as one.
    static CliqueBuilding* load();
};
