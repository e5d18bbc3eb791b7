/*
 * Gives a chart seat its free state. The constructor and clearData set the same two enum values,
 * so both must change together.
 */
#include "Data/CliquePositionData.h"

#include "CliqueService.pb.h"

CliquePositionData::CliquePositionData()
    : cliquePositionTypeBuf(CliqueEnum_CliquePositionTypeBuf_IDLE_POSITION),
      CliqueOperate(CliquePositionDetailBuf_CliqueOperateType_NONE)
{
}

void CliquePositionData::clearData()
{
    userId.clear();
    nick.clear();
    cliquePositionTypeBuf = CliqueEnum_CliquePositionTypeBuf_IDLE_POSITION;
    CliqueOperate = CliquePositionDetailBuf_CliqueOperateType_NONE;
}
