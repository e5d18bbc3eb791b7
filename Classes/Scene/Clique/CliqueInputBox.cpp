/*
 * Sends a typed guild announcement or declaration and hands the accepted text to the screen that
 * asked for it. One of the two setters picks the mode and the target; it has to run before the box
 * enters the stage, as the hint is chosen there. Confirm sends the text under the mode's request
 * type, the reply handler decodes by the same mode, and the box then closes whatever the answer
 * was.
 */
#include "Scene/Clique/CliqueInputBox.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueHallItemData.h"
#include "Data/GameDataManager.h"
#include "Scene/Clique/CliqueDeclarationPart.h"
#include "Scene/Clique/CliqueHomeScene.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kBackground = "Texture/NEW/UI_0033.png";
constexpr const char* kAnnouncementTips = "input_annou_tips";
constexpr const char* kDeclarationTips = "input_declar_tips";

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

CliqueInputBox* CliqueInputBox::create()
{
    return engine::createAutoreleased<CliqueInputBox>();
}

CliqueInputBox::CliqueInputBox() : FriendInputBox(kBackground, kEditBoxInputModeAny) {}

// The setter called last decides the mode; the other target is left as it is and is not read in
// this mode.
void CliqueInputBox::setHomeScene(CliqueHomeScene* home)
{
    m_HomeScene = home;
    m_Mode = kAnnouncement;
}

void CliqueInputBox::setDeclarationPart(CliqueDeclarationPart* part)
{
    m_DeclarationPart = part;
    m_Mode = kDeclaration;
}

void CliqueInputBox::close()
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CliqueInputBox::onConfirmButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const std::string typed = text();
    if (typed.empty()) return close();
    ScenesManager::shareManage()->showLoading("Loading...");
    // The server is given the text twice, as both fields have carried it so far.
    CliqueSceneManager::sendCliqueRequest(this,
                                          m_Mode == kDeclaration ? CliqueEnum_CliqueRequestType_CHANGE_DECLARATION
                                                                 : CliqueEnum_CliqueRequestType_CHANGE_ANNOUNCEMENT,
                                          typed, typed);
}

void CliqueInputBox::onExecuteHttpReceiveData(ResponseHeader, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (m_Mode == kDeclaration) {
        showDeclarationReply(content);
    } else if (guild().decodeCliqueAnnouncementChange(content)) {
        if (m_HomeScene) m_HomeScene->setAnnouContent(text().c_str());
    } else {
        // Shown over the home and not over this box, which is removed just below.
        PopTipsView::showPopMessage(m_HomeScene, guild().getErrorMessage());
    }
    // Reached after a refusal too, so another try means opening the box again.
    close();
}

void CliqueInputBox::showDeclarationReply(const std::string& content)
{
    CliqueDataManager& data = guild();
    if (!data.decodeCliqueDeclarationChange(content)) {
        PopTipsView::showPopMessage(m_DeclarationPart, data.getErrorMessage());
        return;
    }
    const std::string typed = text();
    // The record is updated even when there is no panel to refresh.
    data.cliqueInfo->declaration = typed;
    if (m_DeclarationPart) m_DeclarationPart->setDeclarationContent(typed.c_str());
}

void CliqueInputBox::onEnter()
{
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    // The table has to be loaded before the hint is looked up. The result is kept so that onExit
    // releases the table only when this load returned true.
    m_LoadedTexts = texts->loadChineseInfoData();
    const char* tips = m_Mode == kDeclaration ? kDeclarationTips : kAnnouncementTips;
    if (CUIEditBox* edit = getEditBox()) edit->setPlaceHolder(texts->copyChineseNameAtKey(tips).c_str());
    FriendInputBox::onEnter();
}

void CliqueInputBox::onExit()
{
    if (m_LoadedTexts) GameDataManager::shareManager()->getDataInfo()->releaseChineseInfoData();
    m_LoadedTexts = false;
    FriendInputBox::onExit();
}

// Gives the base class the confirm button bound from this box's own layout.
engine::ControlButton* CliqueInputBox::button() const
{
    return m_Confirm;
}

const engine::LayoutBindingTable& CliqueInputBox::layoutBindings() const
{
    using T = CliqueInputBox;
    // m_BG is inherited, so &T::m_BG is a pointer to a base class's member; the sprite type is
    // therefore named explicitly, while m_Confirm needs no such help.
    static const auto table = engine::LayoutBindings<T>()
                                  .member<engine::NineSliceSprite>("m_BG", &T::m_BG)
                                  .member("m_Confirm", &T::m_Confirm)
                                  .control("onConfirmButtonPressed", &T::onConfirmButtonPressed);
    return table;
}

CliqueInputBoxLoader* CliqueInputBoxLoader::loader()
{
    return engine::createAutoreleased<CliqueInputBoxLoader>();
}

CliqueInputBox* CliqueInputBoxLoader::load()
{
    return LayoutLoader::load<CliqueInputBox>(loader());
}
