/*
 * Supplies what sets a system notice apart from the shared notice pop-up: its tab, its close
 * handler and its own menu item. The texts, delete and closing come from the base, which calls
 * back here for the tab and the replies.
 */
#include "Scene/Message/MessageSystemDetailLayer.h"

#include "AppShell/LayoutLoader.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "messageService.pb.h"

MessageSystemDetailLayer* MessageSystemDetailLayer::create()
{
    return engine::createAutoreleased<MessageSystemDetailLayer>();
}

int MessageSystemDetailLayer::ownTab() const
{
    return MessageEnum_MessageType_System;
}

// Delete is the one request sent, so the header needs no look to tell replies apart.
void MessageSystemDetailLayer::handleReply(const ResponseHeader&, std::string content)
{
    handleDeleteReply(std::move(content));
}

void MessageSystemDetailLayer::onSubItemsPriorityUpdate(float)
{
    liftAbove({m_CloseMenu, m_Delete});
}

const engine::LayoutBindingTable& MessageSystemDetailLayer::layoutBindings() const
{
    using T = MessageSystemDetailLayer;
    // The builder is a named local because bindShared adds the base's entries to it first; the
    // notice's own entries follow on the same object.
    static const auto table = [] {
        engine::LayoutBindings<T> own;
        bindShared(own)
            .member("m_MenuItem", &T::m_MenuItem)
            .menu("onClosePressed", &T::onMenuItemCloseClicked);
        return own;
    }();
    return table;
}

MessageSystemDetailLayerLoader* MessageSystemDetailLayerLoader::loader()
{
    return engine::createAutoreleased<MessageSystemDetailLayerLoader>();
}

MessageSystemDetailLayer* MessageSystemDetailLayerLoader::load()
{
    return LayoutLoader::load<MessageSystemDetailLayer>(loader());
}
