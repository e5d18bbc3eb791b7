#pragma once

class CUIScrollView;

// What a scroll view tells its delegate: every change of the content offset and every zoom.
// Implemented by the table view and by screens that follow a scroll view. Main thread only.
class CUIScrollViewDelegate {
public:
    virtual ~CUIScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(CUIScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(CUIScrollView* view) { (void)view; }
};
