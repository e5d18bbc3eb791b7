#pragma once

#include "Scene/RushLevelGift/PartMsgLine.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class RushLevelGiftDataManager;

// One goods line of the level-rush contents dialog: goods `index` of the last take or contents
// query. Main thread only.
class RushLevelGiftPartMsgItem : public PartMsgLine {
public:
    static RushLevelGiftPartMsgItem* create();
    bool init() override;

    void updateItem(int index) override;

protected:
    RushLevelGiftPartMsgItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The hub's, not owned.
    RushLevelGiftDataManager* m_Manager = nullptr;
};

// Reads one line with a fresh loader registered under the class name the file records.
class RushLevelGiftPartMsgItemLoader
    : public engine::CustomNodeLoader<RushLevelGiftPartMsgItem, engine::LayerLoader> {
public:
    static RushLevelGiftPartMsgItemLoader* loader();
    // The line; null when the file does not read as one.
    static RushLevelGiftPartMsgItem* load();
};
