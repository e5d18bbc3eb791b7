#include "Scene/Set/ProposalSend.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

ProposalSend* ProposalSend::create()
{
    return engine::createAutoreleased<ProposalSend>();
}

void ProposalSend::onSendPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
}

std::vector<engine::TouchDelegate*> ProposalSend::raisedItems() const
{
    return {m_ReturnMenu.get(), m_Send.get(), m_MsgEditBox};
}

const engine::LayoutBindingTable& ProposalSend::layoutBindings() const
{
    using T = ProposalSend;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .member("m_MsgBG", &T::m_MsgBG)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_Send", &T::m_Send)
                                  .menu("onReturnMenuItemPressed", &T::onReturnMenuItemPressed)
                                  .control("onSendPressed", &T::onSendPressed);
    return table;
}

void ProposalSend::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (!m_MsgEditBox && m_MsgBG) m_MsgEditBox = addEditBox(m_MsgBG->getContentSize(), m_MsgBG, Masking::Plain);
}

ProposalSendLoader* ProposalSendLoader::loader()
{
    return engine::createAutoreleased<ProposalSendLoader>();
}

ProposalSend* ProposalSendLoader::load()
{
    return LayoutLoader::load<ProposalSend>(loader());
}
