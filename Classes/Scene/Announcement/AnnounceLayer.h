#pragma once

#include "Net/DownloadDelegate.h"
#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
class FileDownloader;

namespace engine {
class Node;
class Sprite;
class Touch;
} // namespace engine

// The in-game announcement board, on a scene of its own pushed over the game main scene: one row
// per announcement of the announcement list (its opener decoded it) with its title picture, which
// the board downloads one at a time, in list order, each after the previous one reported; the
// loading overlay stays and rows open nothing until the last has reported. A row opens the
// announcement's box and marks it read, lowering the hub's unread counts once. Close pops the
// board's scene and shows the more menu in the main scene beneath. Main thread only.
class AnnounceLayer : public engine::Layer,
                      public engine::LayoutBound,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate,
                      public DownloadDelegate,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Scene/AnnounceScene.ccbi";
    static constexpr const char* kLayoutClass = "AnnounceScene";
    static constexpr float kRowHeight = 84.0f;

    static AnnounceLayer* create();
    bool init() override;

    // The box calls it with true when it closes.
    void setCanTouch(bool canTouch) { canOpen = canTouch; }
    bool getCanTouch() const { return canOpen; }
    // Starts the download of the current announcement's picture; past the list the chain ends.
    void downloadImage(float dt);

    // Each report moves the chain on (or ends it after the last) and reloads the rows.
    void onDownloadFinish(std::string name) override;
    void onDownloadError(int code, const char* text) override;

    // Rows of (board width - 5) x 84 from the top; a touched row opens its box while rows may be
    // opened.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Close: the board's scene is popped and the more menu replaces the main scene's content once
    // that scene runs again.
    void onClosePressed(engine::Ref* sender, unsigned int controlEvent);

    // The board sends nothing: nothing is answered to it.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Every touch is taken, none swallowed.
    bool touchBegan(engine::Touch* touch) override;

    CUITableView* getTableView() const { return table; }
    int getDownloadIndex() const { return downloadIndex; }

    // Stage: each entry starts the chain from the first announcement (an empty list needs none);
    // leaving drops a pending step and the downloader's delegate and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    AnnounceLayer() = default;
    ~AnnounceLayer() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void advanceChain();
    void endChain();
    void showMoreMenu();

    engine::Retained<engine::Sprite> m_ContentBG;
    // A child of the board, made on the first entry.
    CUITableView* table = nullptr;
    FileDownloader* downloader = nullptr;
    bool canOpen = false;
    int downloadIndex = 0;
    int reportedCount = 0;
    // The content frame of the game main scene the board covers, shown again on close.
    engine::Retained<engine::Node> coveredMainScene;
};

class AnnounceLayerLoader : public engine::CustomNodeLoader<AnnounceLayer, engine::LayerLoader> {
public:
    static AnnounceLayerLoader* loader();
    // The board; null when the file does not read as one.
    static AnnounceLayer* load();
};
