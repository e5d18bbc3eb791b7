/*
 * Resets the record of founding conditions; its constructor runs the same reset.
 */
#include "Data/CliqueGiftData.h"

#include "CliqueService.pb.h"

void CliqueHallConditionData::setOriginalParam()
{
    userLevel = false;
    token = false;
    money = false;
    status = CliqueEnum_CliqueUserCliqueStatusBuf_IDLE;
}
