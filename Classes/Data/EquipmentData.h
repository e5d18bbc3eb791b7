#pragma once

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <string>

class Equipment;
class EquipmentBuf;
class EquipmentEnhance;
class EquipmentEnhanceBuf;
enum EquipmentEnum_EquipmentListType : int;
enum EquipmentSynthetizeEnum_ResulttType : int;
enum StoreEnum_StoreResulttType : int;

// The equipment the server has described: the paged list that the list, sale and inheritance pick
// screens share, the enhance steps and the current item, the synthesis record with its needed
// goods, the inheritance pair with its previews and the results of the last replies. Owned by the
// game-data hub; its decoders never send and never touch a screen. Main thread only.
class EquipmentData : public engine::Ref {
public:
    static EquipmentData* create();
    bool init();
    ~EquipmentData() override;

    // The lists, in wire order, and their records; callers pass indexes below the size.
    engine::Array* getEquipmentList() const;
    engine::Array* getEquipmentEnhanceList() const;
    engine::Array* getNeedItems() const;
    Equipment* getEquipmentAt(int index) const;
    int getEquipmentListSize() const;
    EquipmentEnhance* getEquipmentEnhanceAt(int index) const;
    int getEquipmentEnhanceListSize() const;
    void cleanEquipmentList();
    void cleanEquipmentEnhanceList();
    void cleanNeedItems();
    // All three lists.
    void cleanEquipmentData();

    // The fixed records, made with the holder and only ever re-filled.
    // The item being enhanced or synthesised.
    Equipment* getEquipment() const;
    // The item a synthesis makes.
    Equipment* getSynthetizeEquipment() const;
    Equipment* getInheriteSrcEquipment() const;
    Equipment* getInheriteDesEquipment() const;
    // The target's step after inheriting by JM or by SM.
    EquipmentEnhance* getEquipmentEnhanceJM() const;
    EquipmentEnhance* getEquipmentEnhanceSM() const;

    // The paging state of the equipment list.
    EquipmentEnum_EquipmentListType getListType() const;
    void setListType(EquipmentEnum_EquipmentListType type);
    int getPageNo() const;
    void setPageNo(int page);
    bool getNoMore() const;
    void setNoMore(bool noMore);
    // How many records the last accepted page brought.
    int getAddedCount() const;
    void setAddedCount(int count);

    // Fillers: each field the wire record carries overwrites the record's; career types beyond
    // the wire count keep what the record held.
    void decodeEquipment(EquipmentBuf& buf, Equipment* record);
    void decodeEquipmentEnhance(EquipmentEnhanceBuf& buf, EquipmentEnhance* step);

    // Decoders of service replies. Empty or unreadable content logs and gives false with nothing
    // changed.
    // A page of the equipment list (command 14). False for Fail and for a page other than the
    // first or the next one; the first page or another list type starts afresh; NoMore or an
    // empty page ends the paging.
    bool decodeEquipmentListProtoData(std::string content);
    // The enhance steps and the current item (command 15), replaced on Success only; true for any
    // result, kept in enhanceResultType, with the reply's text into resultText when it has one.
    bool decodeEquipmentEnhanceListProtoData(std::string content, std::string& resultText);
    // A sale's result and text (command 10). A reply without a result is Fail: nothing confirms
    // the sale.
    bool decodeEquipmentSaleProtoData(std::string content, StoreEnum_StoreResulttType& result,
                                      std::string& resultText);
    // The result, text and costs of an inheritance reply (command 17), and the two previews of a
    // SelectTarget reply.
    bool decodeEquipmentInheriteProtoData(std::string content);
    // A synthesis reply (command 16): Success and LevelNotMatch refresh the synthesis record and
    // its needs; only Success refreshes the current item.
    bool decodeEquipmentSynthetizeProtoData(std::string content, std::string& failReason,
                                            EquipmentSynthetizeEnum_ResulttType& result);

    // Read and written directly by the equipment screens.
    int synthetizeMinLevel = 0;
    // An EquipmentInheriteEnum ResultType.
    int inheriteResultType = 0;
    std::string inheriteResult;
    int inheritByJMCost = 0;
    int inheritBySMCost = 0;
    // Indexes into the equipment list of the chosen inheritance pair; -1 for none.
    int inheriteSrcIndex = -1;
    int inheriteDesIndex = -1;
    // An EquipmentEnhanceEnum ResulttType.
    int enhanceResultType = 0;

private:
    EquipmentData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::Retained<engine::Array> equipmentList;
    engine::Retained<engine::Array> equipmentEnhanceList;
    engine::Retained<Equipment> equipment;
    engine::Retained<Equipment> synthetizeEquipment;
    engine::Retained<engine::Array> needItems;
    engine::Retained<EquipmentEnhance> equipmentEnhanceJM;
    engine::Retained<EquipmentEnhance> equipmentEnhanceSM;
    engine::Retained<Equipment> inheriteSrcEquipment;
    engine::Retained<Equipment> inheriteDesEquipment;
    EquipmentEnum_EquipmentListType listType{};
    int pageNo = 0;
    bool noMore = false;
    int addedCount = 0;
};
