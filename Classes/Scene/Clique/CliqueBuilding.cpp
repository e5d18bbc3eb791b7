/*
 * Shows one guild building's upgrade data and sends the request to upgrade it. A reply is decoded
 * into the shared guild data, and updateContent then copies the result from there into the labels,
 * so the reply handler never writes a label itself. Which of the two buildings is meant is not
 * kept in the screen: the button and the reply handler both read it from the guild data's
 * lastRequestType. Entering sends no request for the figures but shows what the guild data already
 * holds, so that data has to be decoded before the screen opens.
 */
#include "Scene/Clique/CliqueBuilding.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueUpgradeData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/BuildingHeader.h"
#include "Scene/Clique/CliqueNavigationLayer.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/Label.h"

#include "CliqueService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <vector>

namespace {

constexpr int kZOrder = 99;
const engine::Point kHeaderPosition(0.0f, 580.0f);

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

// A label that the layout did not bind is null and is passed over, so the others are still filled.
void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

using LineLabels = std::array<engine::Retained<engine::Label>, CliqueBuilding::kShownLines>;

// The first lines in the labels, shown; the labels past the lines, hidden.
void showLines(const std::vector<CliqueUpgradeNameValue>& lines, const LineLabels& names, const LineLabels& values)
{
    // With two lines and three label pairs, indexes 0 and 1 are filled and shown and index 2 is
    // hidden. With five lines, the loop ends after index 2 and the last two lines are not shown.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool shown = i < lines.size();
        if (shown) {
            setText(names[i], lines[i].name);
            setText(values[i], ToolsUtil::intToString(lines[i].value));
        }
        // Visibility is set both ways because the same labels serve every reply: a pair hidden for
        // a short list has to come back for a longer one.
        if (names[i]) names[i]->setVisible(shown);
        if (values[i]) values[i]->setVisible(shown);
    }
}

} // namespace

CliqueBuilding* CliqueBuilding::create()
{
    return engine::createAutoreleased<CliqueBuilding>();
}

bool CliqueBuilding::init()
{
    if (!engine::Layer::init()) return false;
    // Borrowed and fetched only once. Each later updateContent reads through this pointer, so the
    // guild data must fill this same object in place and keep it alive as long as the screen.
    m_UpgradeData = guild().upgradeData;
    return true;
}

void CliqueBuilding::updateContent()
{
    const CliqueUpgradeData& data = *m_UpgradeData;
    setText(m_Coffer, ToolsUtil::intToString(data.coffer));
    setText(m_Prosperity, ToolsUtil::intToString(data.prosperity));
    setText(m_FairyStone, ToolsUtil::intToString(data.fairyStone));
    setText(m_Condition, data.upgradeCondition);
    setText(m_BeforeLevel, "LV." + ToolsUtil::intToString(data.beforeUpgradelevel));
    setText(m_AfterLevel, "LV." + ToolsUtil::intToString(data.afterUpgradelevel));
    showLines(data.beforeUpgradeDtail, m_BeforeName, m_BeforeValue);
    showLines(data.afterUpgradeDtail, m_AfterName, m_AfterValue);
}

void CliqueBuilding::onUpgradePressed(engine::Ref*, unsigned int)
{
    CliqueEnum_CliqueRequestType upgrade;
    // The tab request and the upgrade request of a building lead to the same upgrade type. After
    // an upgrade has become the last request, another press therefore still upgrades the building
    // on screen.
    switch (guild().lastRequestType) {
    case CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX:
    case CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE: upgrade = CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE; break;
    case CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION_INDEX:
    case CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION:
        upgrade = CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION;
        break;
    // Leaves before the loading view is shown, as no reply would come to dismiss it.
    default: return;
    }
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendCliqueUpgradeRequest(this, upgrade);
}

void CliqueBuilding::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Dismissed ahead of every check, so that a refused reply or one of another command does not
    // leave the loading view up.
    ScenesManager::shareManage()->dimissLoading();
    // A late reply meant for another screen is not read as this one's.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
        return;
    }
    CliqueDataManager& data = guild();
    // The order matters: lastResult describes this reply only once the decoding has succeeded.
    // Either failure shows its message and leaves the labels with their former values.
    if (!data.decodeCliqueUpgradeProtoData(content) || data.lastResult != CliqueEnum_CliqueResulttType_SUCCESS) {
        PopTipsView::showPopMessage(this, data.getErrorMessage());
        return;
    }
    if (m_Header) m_Header->reloadTabs();
    updateContent();
    // Replies to the tabs carry the INDEX types and pass without a message. After an upgrade,
    // getErrorMessage holds the words for the success as well.
    if (data.lastRequestType == CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE ||
        data.lastRequestType == CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION) {
        PopTipsView::showPopMessage(this, data.getErrorMessage());
    }
}

void CliqueBuilding::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueBuilding::onEnter()
{
    engine::Layer::onEnter();
    CliqueNavigationLayer::addToScreen(this, CliqueNavigationLayer::kBuildings);
    setZOrder(kZOrder);
    updateContent();
}

void CliqueBuilding::onExit()
{
    // The connector must not keep this screen as a delegate after it has left the stage, or a late
    // reply could still be delivered to it.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

void CliqueBuilding::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The first header is kept if the layout reports a loaded node again, so there are never two
    // tab bars on the screen.
    if (m_Header) return;
    m_Header = BuildingHeader::create(this);
    if (!m_Header) return;
    m_Header->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_Header->setPosition(kHeaderPosition);
    addChild(m_Header);
}

const engine::LayoutBindingTable& CliqueBuilding::layoutBindings() const
{
    using T = CliqueBuilding;
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers and not objects. The strings are the names that the layout uses, so renaming a
    // field here must leave its string alone. Each row fills an array of kShownLines labels.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Coffer", &T::m_Coffer)
                                  .member("m_Prosperity", &T::m_Prosperity)
                                  .member("m_FairyStone", &T::m_FairyStone)
                                  .member("m_Condition", &T::m_Condition)
                                  .member("m_BeforeLevel", &T::m_BeforeLevel)
                                  .member("m_AfterLevel", &T::m_AfterLevel)
                                  .row("m_BeforeName", &T::m_BeforeName)
                                  .row("m_BeforeValue", &T::m_BeforeValue)
                                  .row("m_AfterName", &T::m_AfterName)
                                  .row("m_AfterValue", &T::m_AfterValue)
                                  .control("onUpgradePressed", &T::onUpgradePressed);
    return table;
}

CliqueBuildingLoader* CliqueBuildingLoader::loader()
{
    return engine::createAutoreleased<CliqueBuildingLoader>();
}

CliqueBuilding* CliqueBuildingLoader::load()
{
    return LayoutLoader::load<CliqueBuilding>(loader());
}
