#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Sprite;
class Touch;
} // namespace engine

class CUITableView;

// The login announcement board: the text of every login announcement in a table, top first, and
// a content area whose tap goes on to the login: the stored-token login when an account is
// stored, else the host's channel login view. Shown by the navigator on a login background; the
// reply of its login opens the enter-game layer. Read from its layout file (kLayoutPath); main
// thread only.
class LoginAnnounce : public engine::Layer,
                      public engine::LayoutBound,
                      public engine::LayoutNodeLoadedListener,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate,
                      public HttpDelegate {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Layer/LoginScene_08.ccbi";
    static constexpr const char* kLayoutClass = "LoginAnnounce";
    static constexpr const char* kRowFont = "helvetica";
    static constexpr float kRowFontSize = 18.0f;

    static LoginAnnounce* create();
    bool init() override;

    // Rows: one per announcement, its content wrapped at the board's width less 100.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    engine::Node* getItemNode(int index);
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Touch: a tap inside the content area that does not scroll the table starts the login when
    // the finger lifts, so that the list can be read and scrolled first.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Replies: a login answered SUCCESS or LOGIN_LUCK_DRAW opens the enter-game layer (this goes
    // with the replaced scene); any other result the host's login view. A failure shows its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;
    // A message box with the text over the running scene; no screen opens it.
    void showTips(const char* text);

    // Stage: the table above the layout's widgets; the reply slot given back on leaving.
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    // Builds the table in the frame of m_BG.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    CUITableView* getTableView() const { return m_table; }

protected:
    LoginAnnounce() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The stored-token login, or the host's login view without a stored account.
    void startLogin();
    // A label of the announcement's content, wrapped at the row width.
    engine::Label* rowLabel(int index) const;

    engine::Retained<engine::Sprite> m_BG;
    engine::Retained<engine::Sprite> m_Content;
    // A child of the board, made once the layout is read.
    CUITableView* m_table = nullptr;
    // Whether the touch under way scrolled the table: it then starts nothing.
    bool m_touchScrolled = false;
};

// Reads the board with a fresh loader registered under its class name.
class LoginAnnounceLoader : public engine::CustomNodeLoader<LoginAnnounce, engine::LayerLoader> {
public:
    static LoginAnnounceLoader* loader();
    // The board; null when the file does not read as one.
    static LoginAnnounce* load();
};
