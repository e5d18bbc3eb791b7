/*
 * Makes a log row with an empty label, whose text is written later through getLabel.
 */
#include "Scene/Clique/CliqueTempleItem.h"

#include "engine/ui/Label.h"

CliqueTempleItem* CliqueTempleItem::create()
{
    return engine::createAutoreleased<CliqueTempleItem>();
}

bool CliqueTempleItem::init()
{
    if (!engine::Node::init()) return false;
    m_Label = engine::Label::create("", kFont, kFontSize);
    if (!m_Label) return false;
    // Anchor and position at zero put the text's lower left corner on the row's origin.
    m_Label->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_Label->setPosition(engine::Point(0.0f, 0.0f));
    addChild(m_Label);
    return true;
}
