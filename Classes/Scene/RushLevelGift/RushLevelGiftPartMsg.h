#pragma once

#include "Scene/RushLevelGift/PartMsgDialog.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class RushLevelGiftDataManager;

// The goods of one level-rush gift over the level-rush screen: after a contents query what the
// gift holds, after a take what was received (the holder's taken-dialog flag as it enters). Both
// buttons ask for the level-rush index and so reopen the screen with the gifts as they are now.
// Main thread only.
class RushLevelGiftPartMsg : public PartMsgDialog {
public:
    static RushLevelGiftPartMsg* create();

protected:
    RushLevelGiftPartMsg() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    int goodsCount() const override;
    PartMsgLine* loadLine() const override;
    // Only over a gift that is listed: taken mode "rush_level_string2"; contents mode
    // "rush_level_string1" with the confirm button titled "guan_bi". The tips line is hidden.
    void showFace() override;
    bool refreshesOnClose() const override { return true; }
    void sendIndexRequest() override;
    bool decodeIndex(std::string content) override;
    bool indexAccepted() const override;
    const std::string& indexReason() const override;
    void showActivityScreen() override;

private:
    static RushLevelGiftDataManager* manager();
};

// Reads the dialog with a fresh loader registered under the class name the file records.
class RushLevelGiftPartMsgLoader : public engine::CustomNodeLoader<RushLevelGiftPartMsg, engine::LayerLoader> {
public:
    static RushLevelGiftPartMsgLoader* loader();
    // The dialog; null when the file does not read as one.
    static RushLevelGiftPartMsg* load();
};
