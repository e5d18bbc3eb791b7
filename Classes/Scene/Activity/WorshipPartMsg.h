#pragma once

#include "Scene/RushLevelGift/PartMsgDialog.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class ActivityGiftData;

// The worship gift's goods with the activity's tips over the worship screen, read from the
// level-rush dialog's file. After a visit it is titled "rush_level_string2" and its buttons ask
// for the worship index, which rebuilds the screen; opened by a tap it is a plain view of the gift
// whose buttons only close it. Main thread only.
class WorshipPartMsg : public PartMsgDialog {
public:
    static WorshipPartMsg* create();
    bool init() override;

protected:
    WorshipPartMsg() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    int goodsCount() const override;
    PartMsgLine* loadLine() const override;
    void showFace() override;
    bool refreshesOnClose() const override;
    void sendIndexRequest() override;
    bool decodeIndex(std::string content) override;
    bool indexAccepted() const override;
    const std::string& indexReason() const override;
    void showActivityScreen() override;

private:
    // The hub's, not owned.
    ActivityGiftData* m_GiftData = nullptr;
};

// Reads the dialog from the level-rush dialog's file, under the class name that file records.
class WorshipPartMsgLoader : public engine::CustomNodeLoader<WorshipPartMsg, engine::LayerLoader> {
public:
    static WorshipPartMsgLoader* loader();
    // The dialog; null when the file does not read as one.
    static WorshipPartMsg* load();
};
