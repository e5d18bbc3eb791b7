/*
 * Empties a guild record and overlays it with the fields of a CliqueBuf. The copy is a merge: a
 * field the buffer lacks keeps its earlier value, so a reused record needs clearData first if
 * nothing old may remain.
 */
#include "Data/CliqueHallItemData.h"

#include "CliqueService.pb.h"

void CliqueHallItemData::clearData()
{
    // Pointers let one loop clear the members themselves, not copies.
    for (std::string* text : {&cliqueId, &viceLeaderId, &viceLeaderName, &name, &announcement, &leaderId, &leaderName,
                              &declaration, &shortAnnouncement}) {
        text->clear();
    }
    number = 0;
    createTime = 0;
    for (std::int32_t* count : {&level, &prosperity, &fairyStone, &coffer, &membership, &maxMembership, &rank}) *count = 0;
    isApplying = false;
}

// Presence decides, not value: a record at level 3 given a buffer with only rank 5 ends with level
// 3 and rank 5, while a level sent as 0 overwrites the 3.
void CliqueHallItemData::copyFrom(const CliqueBuf& source, ShortAnnouncement shortAnnouncementCopy)
{
    if (source.has_cliqueid()) cliqueId = source.cliqueid();
    if (source.has_viceleaderid()) viceLeaderId = source.viceleaderid();
    if (source.has_viceleadername()) viceLeaderName = source.viceleadername();
    if (source.has_name()) name = source.name();
    if (source.has_announcement()) announcement = source.announcement();
    if (source.has_leaderid()) leaderId = source.leaderid();
    if (source.has_leadername()) leaderName = source.leadername();
    if (source.has_declaration()) declaration = source.declaration();
    // With Skip the text already held stays, even when the buffer carries one.
    if (shortAnnouncementCopy == ShortAnnouncement::Copy && source.has_shortannouncement()) {
        shortAnnouncement = source.shortannouncement();
    }
    if (source.has_number()) number = source.number();
    if (source.has_createtime()) createTime = source.createtime();
    if (source.has_level()) level = source.level();
    if (source.has_prosperity()) prosperity = source.prosperity();
    if (source.has_fairystone()) fairyStone = source.fairystone();
    if (source.has_coffer()) coffer = source.coffer();
    if (source.has_membership()) membership = source.membership();
    if (source.has_maxmembership()) maxMembership = source.maxmembership();
    if (source.has_rank()) rank = source.rank();
    if (source.has_isapplying()) isApplying = source.isapplying();
}
