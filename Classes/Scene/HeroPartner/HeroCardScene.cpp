/*
 * Shows one hero card and carries out its two server actions, dismissing the hero or recruiting
 * it. The opener fills the card object made in init, and onEnter copies it to the widgets. Each
 * button records its action in pendingAction, shows the loading view and sends a request with this
 * pop-up as the delegate; the reply is then routed by pendingAction to readExit or readCall. An
 * accepted reply closes the pop-up, and onExit withdraws it as delegate. A recruit made from the
 * bag also updates the bag and opens the summon pop-up.
 */
#include "Scene/HeroPartner/HeroCardScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroSoulDataList.h"
#include "Data/HeroSoulDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/HeroCardMsg.h"
#include "Scene/HeroPartner/HeroPartnerExit.h"
#include "Scene/NewStore/NewStoreLayer.h"
#include "Scene/NewStore/StoreManager.h"

#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

#include <string>

namespace {

// Has to equal the size of m_Star in the header, because star() uses it as the bound for indexing
// that array.
constexpr int kStarCount = 5;

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

HeroCardScene* HeroCardScene::create()
{
    return engine::createAutoreleased<HeroCardScene>();
}

// Defaulted here and not in the header, which only forward-declares HeroSoulPartnerIndex; at this
// point the type held by cardIndex is complete.
HeroCardScene::~HeroCardScene() = default;

bool HeroCardScene::init()
{
    if (!SubLayer::init()) return false;
    // Made this early so that the opener has an object to fill through getCardIndex. Failing init
    // when there is none is what lets initMessage and the button handlers use cardIndex without a
    // test.
    cardIndex = HeroSoulPartnerIndex::create();
    return cardIndex != nullptr;
}

engine::Sprite* HeroCardScene::star(int index) const
{
    // Null for an index outside 0 to 4 and for a star the layout did not bind, so callers test the
    // result.
    return index >= 0 && index < kStarCount ? m_Star[index].get() : nullptr;
}

void HeroCardScene::initMessage()
{
    const HeroSoulPartnerIndex& card = *cardIndex;
    setText(m_HeroName, card.name);
    setText(m_HeroCareer, card.careerName);
    setText(m_HeroSkill, card.skillName);
    setText(m_HeroLevel, std::to_string(card.level));
    setText(m_HeroLife, std::to_string(card.life));
    setText(m_HeroForce, std::to_string(card.force));
    setText(m_HeroTrick, std::to_string(card.trick));
    setText(m_HeroSpell, std::to_string(card.spell));
    if (m_HeroImage) {
        m_HeroImage->setDisplayFrame(ToolsUtil::createSpriteFromPng(card.spriteId)->displayFrame());
        // A picture without height keeps its own scale.
        const float height = m_HeroImage->getContentSize().height;
        // Scales the picture evenly to a height of 250: one 500 high gets 250 / 500 = 0.5, one 125
        // high gets 2. The height must be read after the new frame is set, since it belongs to
        // that frame. The test also avoids dividing by zero.
        if (height > 0.0f) m_HeroImage->setScale(kPictureHeight / height);
    }
    // initMessage runs again on each entry, so stars from an earlier, higher quality have to be
    // hidden first.
    cleanStar();
    // Quality counts from 0: quality 2 shows stars 0, 1 and 2. Quality 4 or more shows all five,
    // and a negative one shows none.
    for (int i = 0; i <= card.quality && i < kStarCount; ++i) {
        if (engine::Sprite* shown = star(i)) shown->setVisible(true);
    }
    // A quality without a picture gives null, and the icon then keeps what it showed before.
    const char* quality = HeroPartnerExit::qualityPicture(card.quality);
    if (quality && m_QualityIcon) m_QualityIcon->setDisplayFrame(ToolsUtil::createSpriteFromPath(quality)->displayFrame());
}

void HeroCardScene::cleanStar()
{
    for (int i = 0; i < kStarCount; ++i) {
        if (engine::Sprite* hidden = star(i)) hidden->setVisible(false);
    }
}

void HeroCardScene::onExitButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Set before the request is sent, because the reply is routed by this value and not by
    // anything in its content.
    pendingAction = kExit;
    ScenesManager::shareManage()->showLoading(kLoadingText);
    // A dismissal by card carries its type alone: the server knows the card's hero.
    HttpConnectManager::shareConnectManager()->sendHeroSoulRequest(this, HeroEnum_HeroRequestType_DropOut,
                                                                   cardIndex->heroId, 0);
}

void HeroCardScene::onCallButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Replaces whatever action was recorded before: only the latest press decides how the next
    // reply is read.
    pendingAction = kCall;
    ScenesManager::shareManage()->showLoading(kLoadingText);
    // This goes out as a store request, so readCall checks its reply against the store command,
    // while readExit checks for the hero command.
    HttpConnectManager::shareConnectManager()->sendHeroCardStoreRequest(
        this, cardIndex->heroId, StoreEnum_StoreGoodsType_HERO_Type, StoreEnum_StoreRequestType_RECRUIT_HERO);
}

void HeroCardScene::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroCardScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Done before anything is read, so the loading view goes away even when the reply is refused
    // or fails the command check.
    ScenesManager::shareManage()->dimissLoading();
    switch (pendingAction) {
    case kExit: readExit(header, content); break;
    case kCall: readCall(header, content); break;
    // No button has been pressed yet, so there is nothing to read.
    case kNothing: break;
    }
}

void HeroCardScene::readExit(const ResponseHeader& header, const std::string& content)
{
    // A reply that fails this check is dropped without decoding, and the card stays open.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    // A refusal keeps its reason in the soul holder and the card open.
    if (!GameDataManager::shareManager()->getHeroSoulDataManager()->decodeHeroGetHeroDataList(content)) return;
    WindowsTips::showMessageBox(kExitDone);
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroCardScene::readCall(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Store, header)) return;
    HeroSoulDataManager* souls = GameDataManager::shareManager()->getHeroSoulDataManager();
    // Must run before the toast: its result chooses between the success text and the error
    // message, which is fetched from the same soul manager.
    const bool called = souls->decodeHeroCallHeroData(content);
    // Only the toast depends on a running scene; the steps after it are taken either way.
    if (engine::Director::instance().getRunningScene()) {
        PopTipsView::showPopMessage(nullptr, called ? kCallDone : souls->getErrorMessage().c_str());
    }
    // A refused recruit ends here, leaving the bag untouched and the card open for another try.
    if (!called) return;
    // A card recruited from the bag leaves the bag's lists, and its summoning is shown.
    if (auto* bag = dynamic_cast<NewStoreLayer*>(storeLayer)) {
        // Reached only if the opener was a NewStoreLayer. With no opener set, or a screen of
        // another kind, the cast gives null and the card simply closes.
        bag->getStoreManager()->removeGoodsWithId(cardIndex->heroId, StoreEnum_StoreGoodsType_HERO_Type);
        // Uses the card object owned by this pop-up, so it comes before the removal below.
        HeroCardMsg::showSummoned(cardIndex);
    }
    // Names this pop-up instead of taking the topmost layer, because showSummoned may just have
    // added another one over it.
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroCardScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void HeroCardScene::onEnter()
{
    // Filled before the layer enters and pops in, so the layout's sample contents are not what
    // appears. The opener must have filled cardIndex by now; a later change to it shows only after
    // another initMessage call.
    initMessage();
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void HeroCardScene::onExit()
{
    // Both requests were given this object as their delegate. Withdrawing it keeps a late reply
    // from reaching a pop-up that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void HeroCardScene::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One less than the layer's own value ranks its buttons and menu above it: a layer at -10
    // gives -11.
    const int above = getTouchPriority() - 1;
    if (m_OnExitButton) dispatcher.setPriority(above, m_OnExitButton);
    if (m_OnCallButton) dispatcher.setPriority(above, m_OnCallButton);
    if (m_OnCloseMenu) dispatcher.setPriority(above, m_OnCloseMenu);
}

const engine::LayoutBindingTable& HeroCardScene::layoutBindings() const
{
    using S = HeroCardScene;
    // Static, so it is built once, at the first call; member pointers let the same table bind any
    // card object.
    static const auto table = engine::LayoutBindings<S>()
                                  .member("m_HeroName", &S::m_HeroName)
                                  .member("m_HeroLevel", &S::m_HeroLevel)
                                  .member("m_HeroMessage", &S::m_HeroMessage)
                                  .member("m_HeroCareer", &S::m_HeroCareer)
                                  .member("m_HeroLife", &S::m_HeroLife)
                                  .member("m_HeroSkill", &S::m_HeroSkill)
                                  .member("m_HeroForce", &S::m_HeroForce)
                                  .member("m_HeroTrick", &S::m_HeroTrick)
                                  .member("m_HeroSpell", &S::m_HeroSpell)
                                  .member("m_SkillMessage", &S::m_SkillMessage)
                                  .member("m_HeroImage", &S::m_HeroImage)
                                  .member("m_QualityIcon", &S::m_QualityIcon)
                                  .row("m_Star", &S::m_Star, 1)
                                  .member("m_SkillImage", &S::m_SkillImage)
                                  .member("m_OnExitButton", &S::m_OnExitButton)
                                  .member("m_OnCallButton", &S::m_OnCallButton)
                                  .member("m_OnCloseMenu", &S::m_OnCloseMenu)
                                  .menu("onCloseMenu", &S::onCloseMenu)
                                  .control("onExitButton", &S::onExitButton)
                                  .control("onCallButton", &S::onCallButton);
    return table;
}

HeroCardSceneLoader* HeroCardSceneLoader::loader()
{
    return engine::createAutoreleased<HeroCardSceneLoader>();
}

HeroCardScene* HeroCardSceneLoader::load()
{
    return LayoutLoader::load<HeroCardScene>(loader());
}
