/*
 * Holds one guild member's state and merges server buffers into it field by field, with clearData
 * returning a record to blank for reuse.
 */
#include "Data/CliqueUserData.h"

#include "CliqueService.pb.h"

CliqueUserData::CliqueUserData()
    : cliquePositionType(CliqueEnum_CliquePositionTypeBuf_IDLE_POSITION),
      status(CliqueEnum_CliqueUserCliqueStatusBuf_IDLE)
{
}

// Call this before copyFrom when the record is to show another member, since copyFrom alone keeps
// whatever the new buffer lacks.
void CliqueUserData::clearData()
{
    userId.clear();
    nick.clear();
    positionName.clear();
    cliquePositionType = CliqueEnum_CliquePositionTypeBuf_IDLE_POSITION;
    // godsCoin is reset here too, although copyFrom has no source for it.
    for (std::int32_t* count : {&spriteId, &level, &contribution, &combatPower, &exploitCouont, &maxExploitCouont,
                                &stoneCount, &prosperous, &status, &godsCoin}) {
        *count = 0;
    }
    totalContribution = 0;
    nextExploitTime = 0;
}

// Merges rather than replaces: an unset field leaves the old value standing. With level 30 held, a
// buffer carrying only a nick changes the nick and keeps 30, while a level sent as 0 does
// overwrite it.
void CliqueUserData::copyFrom(const CliqueUserBuf& source)
{
    if (source.has_userid()) userId = source.userid();
    if (source.has_nick()) nick = source.nick();
    if (source.has_spriteid()) spriteId = source.spriteid();
    if (source.has_level()) level = source.level();
    if (source.has_positionname()) positionName = source.positionname();
    if (source.has_cliquepositiontype()) cliquePositionType = source.cliquepositiontype();
    if (source.has_contribution()) contribution = source.contribution();
    if (source.has_totalcontribution()) totalContribution = source.totalcontribution();
    if (source.has_combatpower()) combatPower = source.combatpower();
    if (source.has_exploitcouont()) exploitCouont = source.exploitcouont();
    if (source.has_maxexploitcouont()) maxExploitCouont = source.maxexploitcouont();
    if (source.has_stonecount()) stoneCount = source.stonecount();
    if (source.has_nextexploittime()) nextExploitTime = source.nextexploittime();
    if (source.has_prosperous()) prosperous = source.prosperous();
    if (source.has_status()) status = source.status();
}

// Also drops id and both relation flags, so a reused row carries nothing over from the former
// member.
void CliqueMember::clearData()
{
    userId.clear();
    nick.clear();
    spriteId = 0;
    level = 0;
    contribution = 0;
    combatPower = 0;
    id = 0;
    isFriend = false;
    isInBlack = false;
}
