#pragma once

#include "Scene/RushLevelGift/PartMsgLine.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class ActivityGiftData;

// One goods line of the worship gift dialog: goods `index` of the worship gift. Main thread only.
class WorshipPartMsgItem : public PartMsgLine {
public:
    static WorshipPartMsgItem* create();
    bool init() override;

    void updateItem(int index) override;

protected:
    WorshipPartMsgItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The hub's, not owned.
    ActivityGiftData* m_GiftData = nullptr;
};

// Reads one line from the level-rush dialog's line file, under the class name that file records.
class WorshipPartMsgItemLoader : public engine::CustomNodeLoader<WorshipPartMsgItem, engine::LayerLoader> {
public:
    static WorshipPartMsgItemLoader* loader();
    // The line; null when the file does not read as one.
    static WorshipPartMsgItem* load();
};
