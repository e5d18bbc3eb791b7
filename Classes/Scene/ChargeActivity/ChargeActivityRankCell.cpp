/*
 * Fills a ranking row by handing it to the logic of the currently registered ranking dialog;
 * without one the row keeps what it last showed.
 */
#include "Scene/ChargeActivity/ChargeActivityRankCell.h"

#include "Business/ChargeActivityBLL/ChargeActivityRankBLL.h"
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"

ChargeActivityRankCell* ChargeActivityRankCell::create()
{
    return engine::createAutoreleased<ChargeActivityRankCell>();
}

void ChargeActivityRankCell::updateMessage(int position)
{
    if (ChargeActivityRankBLL* logic = ChargeActivitySceneManager::shareManager()->getChargeActivityRankBLL()) {
        logic->updateRankCellMsg(this, position);
    }
}
