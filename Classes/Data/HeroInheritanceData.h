#pragma once

#include "engine/base/Retained.h"

#include <string>

class HeroInfo;
class HeroInfoBuf;
class HeroInheritResponse;
class InheritDetailBuf;
class InheritanceInfo;
enum HeroInheritEnum_HeroInheritResultType : int;

namespace engine {
class Array;
}

// The inheritance holder of the data hub: the receiver picker's hero rows, the giver's record and
// the detail records of the last inheritance reply that carried them, with its result and reason.
// Every inheritance reply is decoded here through the hub; the inheritance screens, picker and
// cards read it. Created with the hub and kept for the process. Main thread only.
class HeroInheritanceData {
public:
    HeroInheritanceData();
    ~HeroInheritanceData();
    HeroInheritanceData(const HeroInheritanceData&) = delete;
    HeroInheritanceData& operator=(const HeroInheritanceData&) = delete;

    // Stores a parsed reply; always 1. Hero rows and detail records are replaced only by a reply
    // that carries some. The first detail record is written into the giver record, field by field.
    int decodeHeroInheritanceProtoData(const HeroInheritResponse& response);
    // Appends one row made from the wire record; a field it lacks keeps the row's initial value.
    void decodeHeroInfoBuf(const HeroInfoBuf& source);
    // Copies every field the wire record carries into the record; the others stay as they were.
    void decodeInheritanceDetailBuf(InheritanceInfo* record, const InheritDetailBuf& source);

    // Hero rows and detail records: null for an index outside 0 .. size - 1. Detail element 0 is
    // a blank record; element 1, when there is one, is the receiver.
    int getHeroListSize() const;
    int getInheritanceDetailsSize() const;
    HeroInfo* getHeroAtIndex(int index) const;
    InheritanceInfo* getInheritanceDetailAtIndex(int index) const;
    void cleanHeroList();
    void cleanInheritanceDetailList();

    // Never replaced nor cleared, so screens may keep the pointer.
    engine::Retained<InheritanceInfo> giver;
    engine::Retained<engine::Array> heroList;
    engine::Retained<engine::Array> inheritanceDetails;
    // Success or Fail of the last reply; Success before any.
    HeroInheritEnum_HeroInheritResultType resultType{};
    // The server's text of the last reply; empty when that reply carried none.
    std::string reason;
};
