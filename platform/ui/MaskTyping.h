#pragma once
// Typing under an edit mask (platform/data/EditMask.h), for any edit control: the text always has the
// mask's length, literals stay in place, typed characters overwrite the positions that take them,
// Backspace and Delete blank positions. The control gives access to its text, caret and selection.

#include "platform/data/EditMask.h"

class QKeyEvent;

// What a masked edit control offers the typing rules.
class IMaskedText
{
public:
    virtual ~IMaskedText() = default;
    virtual QString CurrentText() const = 0;
    virtual int CaretPosition() const = 0;
    virtual void PlaceCaret(int position) = 0;
    // the selected span, empty length when nothing is selected
    virtual int SelectionFrom() const = 0;
    virtual int SelectionLength() const = 0;
    // sets the text as the user's change: marks the control modified and tells its listeners
    virtual void ReplaceEditedText(const QString& text) = 0;
    virtual void CopySelection() = 0;
};

class TMaskTyping
{
public:
    QString EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask);
    bool IsMasked() const { return !mask_.IsEmpty(); }
    int Length() const { return mask_.Length(); }

    // the value a shown text stands for, and the text shown for a value
    QString ValueOf(const QString& text) const { return IsMasked() ? mask_.ValueText(text) : text; }
    QString TextOf(const QString& value) const { return IsMasked() ? mask_.EditText(value) : value; }
    int FirstInvalid(const QString& text) const { return mask_.FirstInvalid(text); }

    // Applies an editing key to a masked control; false for the keys that only move the caret or
    // select, which the control handles itself (and must not let change the text's length).
    bool HandleKey(const QKeyEvent& event, IMaskedText& edit) const;

private:
    int inputPosition(int from, int step) const;   // the first non-literal position from there on
    void typeCharacter(QChar ch, IMaskedText& edit) const;
    bool isBlank(const QString& text) const;   // no input position holds a character
    void blank(int from, int to, IMaskedText& edit) const;
    void erase(bool backward, IMaskedText& edit) const;
    static void changeText(const QString& text, int cursor, IMaskedText& edit);

    QString editMask_;
    TEditMask mask_;
};
