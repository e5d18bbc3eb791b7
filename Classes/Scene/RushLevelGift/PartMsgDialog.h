#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CUITableView;
class PartMsgLine;

// The goods dialog the level-rush gifts and the worship gift share, read from one file: a title,
// a tips line, the goods in a table laid in the frame and two buttons (confirm and close) that do
// the same. Pressing them may ask for the activity's index again, whose accepted reply rebuilds
// the activity screen under the dialog, and with it closes the dialog. Each activity's dialog
// says which goods, which face and which index. Main thread only.
class PartMsgDialog : public SubLayer,
                      public engine::LayoutBound,
                      public HttpDelegate,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/XinShouMuBiao_2.ccbi";
    static constexpr const char* kLayoutClass = "RushLevelGiftPartMsg";

    engine::NineSliceSprite* getTableViewContentBG() const { return m_ContentBG; }
    CUITableView* getPartMsgTableView() const { return m_Table; }

    // Both buttons (this may be closed, and freed at the end of the frame).
    void onConfirmButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCloseMenu(engine::Ref* sender);

    // The index reply: accepted, the activity screen is rebuilt, which closes this dialog; refused,
    // its reason is toasted and the dialog closes; unreadable, its (empty) reason is toasted over
    // the dialog, which stays. A reply of another service is ignored. An error shows the box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Goods table: one 350 x 100 line per goods; a touched line plays the touch sound.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage: the table once, the face, then the scale-in over a half-dark backdrop; leaving gives
    // back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    PartMsgDialog() = default;

    // What the activity's dialog adds.
    virtual int goodsCount() const = 0;
    virtual PartMsgLine* loadLine() const = 0;
    // The title and buttons, set as the dialog enters.
    virtual void showFace() = 0;
    // Whether the buttons ask for the index again (else they only close the dialog), and the ask.
    virtual bool refreshesOnClose() const = 0;
    virtual void sendIndexRequest() = 0;
    // The index reply read into the holder: false when it does not read; accepted when its result
    // is a success, with the reason to show otherwise.
    virtual bool decodeIndex(std::string content) = 0;
    virtual bool indexAccepted() const = 0;
    virtual const std::string& indexReason() const = 0;
    // The activity screen rebuilt from the index (it closes every pop-up, this one too).
    virtual void showActivityScreen() = 0;

    // Faces: the title alone, or the contents face with the confirm button titled as a close.
    void showTitle(const std::string& title);
    void showAsClose();
    void hideDesc();
    void showDesc(const std::string& tips);

private:
    void pressed();

    // A child of the dialog once entered.
    CUITableView* m_Table = nullptr;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::Label> m_GiftDesc;
    engine::Retained<engine::Label> m_GiftTitle;
    engine::Retained<engine::ControlButton> m_ConfirmButton;
};
