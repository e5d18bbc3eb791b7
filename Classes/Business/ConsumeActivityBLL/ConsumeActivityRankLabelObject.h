#pragma once

#include "Business/ChargeActivityBLL/ChargeActivityRankLabelObject.h"

// The consume ranking reads the recharge ranking's file, and so binds the same widgets.
using ConsumeActivityRankLabelObject = ChargeActivityRankLabelObject;
using ConsumeActivityRankLayerColorObject = ChargeActivityRankLayerColorObject;
using ConsumeActivityRankButtonObject = ChargeActivityRankButtonObject;
