/*
 * Lets the player choose an amount of coins on a slider, sends it as a contribution and handles
 * the way back to the guild home. Slider changes run through valueChanged into the labels, and the
 * same chosenAmount that feeds them is read again for sending, so the player sends what is shown.
 * Contribute and close share one reply handler; m_Pending, set before each request, tells it how
 * to read the answer. The coins come from the shared guild data, which must hold the guild user
 * before the dialog enters the stage.
 */
#include "Scene/Clique/CliqueContributionSubLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueUserData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "CliqueService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kSliderTrack = "Texture/NEW/UI_0035.png";
constexpr const char* kSliderProgress = "Texture/NEW/UI_0036.png";
constexpr const char* kSliderThumb = "Texture/NEW/UI_0037.png";
const engine::Point kSliderPosition(95.0f, 272.0f);
constexpr float kSliderMinimum = 1.0f;
constexpr int kSliderZOrder = 10;

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

CliqueContributionSubLayer* CliqueContributionSubLayer::create()
{
    return engine::createAutoreleased<CliqueContributionSubLayer>();
}

bool CliqueContributionSubLayer::init()
{
    if (!SubLayer::init()) return false;
    m_Guild = GameDataManager::shareManager()->getCliqueDataManager();
    return true;
}

int CliqueContributionSubLayer::chosenAmount() const
{
    // The cast drops the fraction, so a slider at 37.9 gives 37 coins. Without a slider the amount
    // is 0.
    return m_Slider ? static_cast<int>(m_Slider->getValue()) : 0;
}

void CliqueContributionSubLayer::valueChanged(engine::Ref*, unsigned int)
{
    // A slider at 250.6 puts "250" in the coin label and "+250" in the three others: each coin
    // counts as one point of contribution, funds and prosperity.
    const std::string amount = ToolsUtil::intToString(chosenAmount());
    setText(m_ContributeGodsCoin, amount);
    setText(m_ContributionCount, "+" + amount);
    setText(m_FundsCount, "+" + amount);
    setText(m_ProsperityCount, "+" + amount);
}

void CliqueContributionSubLayer::onContributePressed(engine::Ref*, unsigned int)
{
    const int amount = chosenAmount();
    // Set before sending, as the reply handler relies on this field alone to tell a contribution
    // from a refresh. It has room for one request, so a second one must not start while the first
    // is under way.
    m_Pending = kContribute;
    ScenesManager::shareManage()->showLoading("Loading...");
    // The server alone judges the amount against what the player holds.
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_CONTRIBUTE, "", "", amount, amount);
}

void CliqueContributionSubLayer::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Closing is a request and not a removal: the dialog stays until the guild data has arrived,
    // and remains open when the refresh is refused.
    m_Pending = kRefresh;
    ScenesManager::shareManage()->showLoading("Loading...");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_BUILDING_INDEX);
}

void CliqueContributionSubLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes first so that every reply, even one that is then ignored, takes the loading view away.
    ScenesManager::shareManage()->dimissLoading();
    // A late reply meant for another screen is not read as this dialog's.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
        return;
    }
    switch (m_Pending) {
    case kContribute:
        // The coin label changes only after a decoded contribution, while the message below
        // appears in both cases.
        if (m_Guild->decodeCliqueContribute(content)) {
            setText(m_GodsCoin, ToolsUtil::intToString(m_Guild->cliqueUser->godsCoin));
        }
        // The server's words, of thanks or of refusal.
        PopTipsView::showPopMessage(this, m_Guild->getErrorMessage());
        break;
    case kRefresh:
        // Without fresh guild data no new home is opened; the reason is shown over the dialog and
        // the player can press close again.
        if (!m_Guild->decodeCliqueBuildIndex(content)) {
            PopTipsView::showPopMessage(this, m_Guild->getErrorMessage());
            return;
        }
        // Kept as the last step, so no member is used once the dialog may be gone.
        ScenesManager::shareManage()->showCliqueHomeScene(); // closes every pop-up, this dialog too
        break;
    }
}

void CliqueContributionSubLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueContributionSubLayer::onEnter()
{
    SubLayer::onEnter();
    const int coins = m_Guild->cliqueUser->godsCoin;
    // The slider's upper end is the smaller of the coins held and kMostCoins: 1500 coins give
    // 1000, 400 coins give 400. It has to be set before makeSlider, which reads it.
    m_Maximum = coins >= kMostCoins ? kMostCoins : coins;
    if (!m_Slider) makeSlider();
    if (m_Slider) m_Slider->setValue(coins > 0 ? kSliderMinimum : 0.0f);
    // Of the labels, only the player's own coins are written here; the four amount labels are
    // filled by valueChanged.
    setText(m_GodsCoin, ToolsUtil::intToString(coins));
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void CliqueContributionSubLayer::makeSlider()
{
    m_Slider = engine::ControlSlider::create(kSliderTrack, kSliderProgress, kSliderThumb);
    // When the slider cannot be made, m_Slider stays null. The dialog still opens, the code that
    // uses the slider checks for this, and the next entering tries again.
    if (!m_Slider) return;
    m_Slider->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_Slider->setPosition(kSliderPosition);
    m_Slider->setMinimumValue(kSliderMinimum);
    m_Slider->setMaximumValue(static_cast<float>(m_Maximum));
    // Added after both limits are set, so that setting them does not reach valueChanged on a
    // half-prepared slider.
    m_Slider->addTargetWithActionForControlEvents(this, engine::controlSelector(&CliqueContributionSubLayer::valueChanged),
                                                  engine::kControlEventValueChanged);
    // m_Slider is a plain pointer that owns nothing. The slider lives through its parent, so
    // taking it out of the dialog would require clearing the pointer too.
    addChild(m_Slider, kSliderZOrder);
}

void CliqueContributionSubLayer::onExit()
{
    // Ends the delivery of replies to this dialog before it leaves the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void CliqueContributionSubLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // A lower number is served earlier: with the dialog at -128 its controls get -129, so a touch
    // reaches them before the dialog itself can take it. This has to be worked out anew whenever
    // the dialog's priority changes.
    const int priority = getTouchPriority() - 1;
    if (m_ContributeButton) dispatcher.setPriority(priority, m_ContributeButton);
    if (m_Slider) dispatcher.setPriority(priority, m_Slider);
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
}

const engine::LayoutBindingTable& CliqueContributionSubLayer::layoutBindings() const
{
    using T = CliqueContributionSubLayer;
    // One table for all dialogs, made on the first call. Its strings have to match the names in
    // the layout, both for the fields and for the two handlers.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContributionCount", &T::m_ContributionCount)
                                  .member("m_FundsCount", &T::m_FundsCount)
                                  .member("m_ProsperityCount", &T::m_ProsperityCount)
                                  .member("m_ContributeGodsCoin", &T::m_ContributeGodsCoin)
                                  .member("m_GodsCoin", &T::m_GodsCoin)
                                  .member("m_ContributeButton", &T::m_ContributeButton)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_CloseItem", &T::m_CloseItem)
                                  .control("onContributePressed", &T::onContributePressed)
                                  .menu("onClosePressed", &T::onClosePressed);
    return table;
}

CliqueContributionSubLayerLoader* CliqueContributionSubLayerLoader::loader()
{
    return engine::createAutoreleased<CliqueContributionSubLayerLoader>();
}

CliqueContributionSubLayer* CliqueContributionSubLayerLoader::load()
{
    return LayoutLoader::load<CliqueContributionSubLayer>(loader());
}
