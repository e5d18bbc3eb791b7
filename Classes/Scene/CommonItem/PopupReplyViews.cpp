/*
 * Turns the reply handling's calls into pop-ups. The relogin and resource-pack calls load a box,
 * set its text and kind, and only then give it to the navigator; when the box does not load,
 * nothing is shown. The other calls pass straight on.
 */
#include "Scene/CommonItem/PopupReplyViews.h"

#include "AppShell/ScenesManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

PopupReplyViews& PopupReplyViews::instance()
{
    static PopupReplyViews views;
    return views;
}

void PopupReplyViews::dimissLoading()
{
    ScenesManager::shareManage()->dimissLoading();
}

void PopupReplyViews::showReloginBox(const char* text)
{
    WindowsTips* box = WindowsTipsNodeLoader::load();
    if (!box) return;
    box->setMessage(text ? text : "");
    box->setType(WindowsTips::kTypeChannelLogin);
    ScenesManager::shareManage()->addSubLayer(box);
}

void PopupReplyViews::showResourcePackBox(const char* question)
{
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(question ? question : "");
    box->setRequestCmd(YesNoBox::kLevelPackDownload);
    ScenesManager::shareManage()->addSubLayer(box);
}

void PopupReplyViews::showPopMessage(const char* text)
{
    // The null parent puts the toast on the running scene.
    PopTipsView::showPopMessage(nullptr, text);
}

void PopupReplyViews::showMessageBox(const char* text)
{
    WindowsTips::showMessageBox(text);
}
