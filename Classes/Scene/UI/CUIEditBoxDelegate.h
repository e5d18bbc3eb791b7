#pragma once

#include <string>

class CUIEditBox;

// What an edit box tells the form it belongs to: the host's dialog opened, and, once the player
// confirmed a text, the new text, the end of editing and the return key, in that order. Main
// thread only.
class CUIEditBoxDelegate {
public:
    virtual ~CUIEditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(CUIEditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(CUIEditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(CUIEditBox* editBox, const std::string& text)
    {
        (void)editBox;
        (void)text;
    }
    virtual void editBoxReturn(CUIEditBox* editBox) = 0;
};
