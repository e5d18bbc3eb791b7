/*
 * Sorts replies for the bag's dialogs by command first and echoed request type second, and takes a
 * dialog down by the route that matches its parent.
 */
#include "Scene/NewStore/StoreDialogSupport.h"

#include "AppShell/ScenesManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

StoreReplyKind storeReplyKind(const ResponseHeader& header, const std::string& content,
                              StoreEnum_StoreRequestType sentType)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Store, header)) {
        return StoreReplyKind::kOther;
    }
    StoreResponse reply;
    // A partial parse accepts a message without its required fields, so the has checks must come
    // before the comparison: an absent type would read as the enum's default and could pass for
    // sentType.
    if (content.empty() || !reply.ParsePartialFromString(content) || !reply.has_request() ||
        !reply.request().has_requesttype()) {
        return StoreReplyKind::kUnreadable;
    }
    return reply.request().requesttype() == sentType ? StoreReplyKind::kOwn : StoreReplyKind::kOther;
}

void closeStoreDialog(engine::Node* dialog)
{
    // A dialog already detached has no parent, so closing it twice does nothing.
    if (!dialog || !dialog->getParent()) return;
    if (dialog->getParent() == engine::Director::instance().getRunningScene()) {
        ScenesManager::shareManage()->removeSubLayer(dialog);
    } else {
        dialog->removeFromParent(engine::Cleanup::Yes);
    }
}

WindowsTips* showStoreTips(const char* text)
{
    WindowsTips* box = WindowsTipsNodeLoader::load();
    if (!box) return nullptr;
    ScenesManager::shareManage()->addSubLayer(box);
    if (text) box->setMessage(text);
    return box;
}
