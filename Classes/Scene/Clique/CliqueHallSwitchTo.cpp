/*
 * Keeps one loaded row per cell and refills it for each index; if loading fails, the cell stays
 * empty and the next call tries again.
 */
#include "Scene/Clique/CliqueHallSwitchTo.h"

#include "Scene/Clique/CliqueHallItem.h"

CliqueHallSwitchTo* CliqueHallSwitchTo::create()
{
    return engine::createAutoreleased<CliqueHallSwitchTo>();
}

void CliqueHallSwitchTo::showCliqueItem(int index)
{
    if (!m_Row) {
        m_Row = CliqueHallItemLoader::load();
        if (!m_Row) return;
        m_Row->updateMessage(index);
        addChild(m_Row);
        return;
    }
    m_Row->updateMessage(index);
    m_Row->setVisible(true);
}
