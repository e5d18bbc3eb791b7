/*
 * Makes ranking rows whose content comes from the ranking logic found through the navigator.
 */
#include "Scene/ConsumeActivity/ConsumeActivityRankCell.h"

#include "Business/ConsumeActivityBLL/ConsumeActivityRankBLL.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneManager.h"

ConsumeActivityRankCell* ConsumeActivityRankCell::create()
{
    return engine::createAutoreleased<ConsumeActivityRankCell>();
}

void ConsumeActivityRankCell::updateMessage(int position)
{
    // Looked up on each update, so the row keeps no pointer to the logic.
    if (ConsumeActivityRankBLL* logic = ConsumeActivitySceneManager::shareManager()->getConsumeActivityRankBLL()) {
        logic->updateRankCellMsg(this, position);
    }
}
