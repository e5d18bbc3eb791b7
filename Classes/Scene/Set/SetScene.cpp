#include "Scene/Set/SetScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/PlatformData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"
#include "Scene/Set/BindingAccount.h"
#include "Scene/Set/BindingMicroBlog.h"
#include "Scene/Set/CustomService.h"
#include "Scene/Set/HelpPage.h"
#include "Scene/Set/ProposalSend.h"

#include "engine/base/Log.h"
#include "engine/jni/NativeMessageBox.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
// Served after every control and menu of the screen, which keep the touches they take.
constexpr int kScreenTouchPriority = 1;
constexpr const char* kSliderTrack = "Texture/NEW/exp_back.png";
// The package's bar fill, as long as the track: a fill of the track's own picture would not show.
constexpr const char* kSliderFill = "Texture/NEW/UI_0036.png";
constexpr const char* kSliderThumb = "Texture/NEW/UI_0010.png";
constexpr const char* kNotOpenKey = "Function_Not_Open";
constexpr const char* kBoundKey = "Rank_BINDING_TIPS";
constexpr const char* kDownloadKey = "Res_Download";
constexpr const char* kContactIconKey = "Set_Contact_Message";
// The contact label stands below the icon, a little left of its right half.
constexpr float kContactLeft = 5.0f;
constexpr float kContactBelow = 15.0f;

std::string displayText(const char* key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

} // namespace

SetScene* SetScene::create()
{
    return engine::createAutoreleased<SetScene>();
}

void SetScene::soundChanged(engine::Ref*, unsigned int)
{
    if (!m_SoundSlider || !haveFullSound()) return;
    m_SoundVolume = m_SoundSlider->getValue();
    MusicUtil::shareManager()->setEffectVolume(m_SoundVolume);
}

void SetScene::musicChanged(engine::Ref*, unsigned int)
{
    if (!m_MusicSlider || !haveFullSound()) return;
    m_MusicVolume = m_MusicSlider->getValue();
    MusicUtil::shareManager()->setBackgroundVolume(m_MusicVolume);
}

bool SetScene::haveFullSound()
{
    if (GameDataManager::shareManager()->getDataInfo()->isFullSound()) return true;
    // A drag fires many changes: one offer stands open at a time.
    if (m_DownloadBox && m_DownloadBox->getParent()) return false;
    engine::log("[SetScene] show download dialog");
    m_DownloadBox = YesNoBoxNodeLoader::load();
    if (!m_DownloadBox) return false;
    m_DownloadBox->setQuestion(displayText(kDownloadKey));
    m_DownloadBox->setRequestCmd(YesNoBox::kSoundPackDownload);
    ScenesManager::shareManage()->addSubLayer(m_DownloadBox);
    return false;
}

void SetScene::intoAccountBinding()
{
    if (BindingAccount* popup = BindingAccountLoader::load()) ScenesManager::shareManage()->addSubLayer(popup);
}

void SetScene::intoMicroBlogBinding()
{
    if (BindingMicroBlog* popup = BindingMicroBlogLoader::load()) ScenesManager::shareManage()->addSubLayer(popup);
}

void SetScene::showGM()
{
    if (CustomService* page = CustomServiceLoader::load()) addChild(page);
}

void SetScene::showHelps()
{
    if (HelpPage* page = HelpPageLoader::load()) addChild(page);
}

void SetScene::showSuggest()
{
    if (ProposalSend* page = ProposalSendLoader::load()) addChild(page);
}

void SetScene::onBindingAccountPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (GameDataManager::shareManager()->getPlayerInfo()->isBindedAccount) {
        toastText(kBoundKey);
        return;
    }
    intoAccountBinding();
}

void SetScene::onGMPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    CustomerSymSceneManager::shareManager()->showCustomerSymSubmitScene(); // replaces this screen
}

void SetScene::onBindingMicroBlogPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    toastText(kNotOpenKey);
}

void SetScene::onActivityPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    toastText(kNotOpenKey);
}

void SetScene::onHelpPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    toastText(kNotOpenKey);
}

void SetScene::onSuggestPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    toastText(kNotOpenKey);
}

void SetScene::onReturnMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showMainMoreLayer(); // replaces this screen
}

void SetScene::toastText(const char* key)
{
    PopTipsView::showPopMessage(this, displayText(key).c_str());
}

void SetScene::onExecuteHttpReceiveData(ResponseHeader, std::string) {}

void SetScene::onExecuteHttpError(int, const char*) {}

bool SetScene::touchBegan(engine::Touch* touch)
{
    if (m_ContactIcon && m_ContactIcon->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) {
        MusicUtil::shareManager()->playTouchEffect();
        engine::NativeMessageBox::show(displayText(kContactIconKey).c_str(), "");
    }
    return true;
}

void SetScene::onEnter()
{
    LoginInfo* login = GameDataManager::shareManager()->loginInfo;
    if (!login->reason.empty()) {
        PopTipsView::showPopMessage(this, login->reason.c_str());
        login->reason.clear();
    }
    showContact();
    setTouchPriority(kScreenTouchPriority);
    setTouchEnabled(true);
    setZOrder(kScreenZOrder);
    showStoredAccount();
    engine::Layer::onEnter();
    UserData::loadSettingState(m_SoundVolume, m_MusicVolume);
    const bool bound = GameDataManager::shareManager()->getPlatformData()->binded;
    if (m_CurrentAccountTips) m_CurrentAccountTips->setVisible(!bound);
    if (m_BindingAccount) m_BindingAccount->setVisible(!bound);
    if (m_BindingMicroBlog) m_BindingMicroBlog->setVisible(false);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void SetScene::showContact()
{
    if (!m_ContactName) return;
    m_ContactName->setString(GameDataManager::shareManager()->loginInfo->csQQ.c_str());
    if (!m_ContactIcon) return;
    const engine::Point icon = m_ContactIcon->getPosition();
    const float width = m_ContactIcon->getContentSize().width;
    m_ContactName->setPosition(engine::Point(icon.x + width / 2 - kContactLeft, icon.y - kContactBelow));
}

void SetScene::showStoredAccount()
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    // Only the name is taken; without a record the name in memory stays.
    std::string token, uin, oid, sid;
    UserData::loadAccountData(player->account, token, uin, oid, sid);
    if (m_CurrentAccount) m_CurrentAccount->setString(player->account.c_str());
}

void SetScene::onExit()
{
    UserData::saveSettingState(m_SoundVolume, m_MusicVolume);
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& SetScene::layoutBindings() const
{
    using T = SetScene;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_GM", &T::m_GM)
                                  .member("m_Help", &T::m_Help)
                                  .member("m_Suggest", &T::m_Suggest)
                                  .member("m_Activity", &T::m_Activity)
                                  .member("m_BindingMicroBlog", &T::m_BindingMicroBlog)
                                  .member("m_BindingAccount", &T::m_BindingAccount)
                                  .member("m_OnChangeAccountButton", &T::m_OnChangeAccountButton)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .member("m_ReturnSprite", &T::m_ReturnSprite)
                                  .member("m_SoundOpenBG", &T::m_SoundOpenBG)
                                  .member("m_MusicOpenBG", &T::m_MusicOpenBG)
                                  .member("m_ContactIcon", &T::m_ContactIcon)
                                  .member("m_CurrentAccountTips", &T::m_CurrentAccountTips)
                                  .member("m_CurrentAccount", &T::m_CurrentAccount)
                                  .member("m_ContactName", &T::m_ContactName)
                                  .member("m_OtherContactName", &T::m_OtherContactName)
                                  .menu("onReturnMenuItemPressed", &T::onReturnMenuItemPressed)
                                  .control("onBindingAccountPressed", &T::onBindingAccountPressed)
                                  .control("onGMPressed", &T::onGMPressed)
                                  .control("onBindingMicroBlogPressed", &T::onBindingMicroBlogPressed)
                                  .control("onActivityPressed", &T::onActivityPressed)
                                  .control("onHelpPressed", &T::onHelpPressed)
                                  .control("onSuggestPressed", &T::onSuggestPressed);
    return table;
}

void SetScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    MusicUtil* music = MusicUtil::shareManager();
    m_SoundVolume = music->getEffectVolume();
    m_MusicVolume = music->getMusicVolume();
    if (!m_SoundSlider) {
        m_SoundSlider = addVolumeSlider(m_SoundOpenBG, m_SoundVolume, engine::controlSelector(&SetScene::soundChanged));
    }
    if (!m_MusicSlider) {
        m_MusicSlider = addVolumeSlider(m_MusicOpenBG, m_MusicVolume, engine::controlSelector(&SetScene::musicChanged));
    }
}

engine::ControlSlider* SetScene::addVolumeSlider(const engine::Sprite* place, double volume,
                                                 engine::ControlSelector changed)
{
    if (!place) return nullptr;
    engine::ControlSlider* slider = engine::ControlSlider::create(kSliderTrack, kSliderFill, kSliderThumb);
    if (!slider) return nullptr;
    slider->setAnchorPoint(engine::Point(0.5f, 0.5f));
    slider->setPosition(place->getPosition());
    slider->setMinimumValue(0.0f);
    slider->setMaximumValue(1.0f);
    slider->setValue(static_cast<float>(volume));
    // Listening starts after the value is shown, which fires a change of its own.
    slider->addTargetWithActionForControlEvents(this, changed, engine::kControlEventValueChanged);
    addChild(slider);
    return slider;
}

SetSceneLoader* SetSceneLoader::loader()
{
    return engine::createAutoreleased<SetSceneLoader>();
}

SetScene* SetSceneLoader::load()
{
    return LayoutLoader::load<SetScene>(loader());
}
