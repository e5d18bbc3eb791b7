#pragma once

#include "HeroInheritService.pb.h"

#include <string>

namespace inheritancetest {

// Builders of inheritance service replies as the server sends them.

// A reply echoing a request of the type, with the result and, when not null, the reason.
HeroInheritResponse inheritReply(HeroInheritEnum_HeroInheritRequestType type,
                                 HeroInheritEnum_HeroInheritResultType result = HeroInheritEnum_HeroInheritResultType_Success,
                                 const char* reason = nullptr);
// A hero row "<id>" named "name <id>", career "career <id>", level 10, quality 2, power 300 and
// picture 7, in the status.
HeroInfoBuf* addHeroRow(HeroInheritResponse& reply, const std::string& heroId,
                        HeroInheritEnum_HeroInheritStatus status = HeroInheritEnum_HeroInheritStatus_NOT_ACCEPT);
// A detail record of hero "<id>" named "name <id>" with every field set: career type 1, picture
// 5, level 20, base 100, 101, 102, train 10, 11, 12, drug 20, 21, 22, sums 200, 201, 202 and the
// six changes `change`, `change` + 1, ... `change` + 5 (train of force first, drug of spell last).
InheritDetailBuf* addDetail(HeroInheritResponse& reply, const std::string& heroId, int change = 1);
// The index reply of a giver and, when `receiverId` is not empty, a receiver.
HeroInheritResponse indexReply(const std::string& giverId, const std::string& receiverId = "");

} // namespace inheritancetest
