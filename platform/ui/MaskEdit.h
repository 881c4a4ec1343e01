#pragma once
// A single-line edit that applies an edit mask (platform/data/EditMask.h): the text always has the
// mask's length, literals stay in place, typed characters overwrite the positions that take them,
// Backspace and Delete blank positions. Without a mask it is a plain line edit.

#include "platform/data/EditMask.h"
#include "platform/text/Exception.h"

#include <QLineEdit>

// A masked value that is not filled in as the mask requires.
class EDBEditError : public Exception
{
public:
    using Exception::Exception;
};

class TMaskEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    QString EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask);
    bool IsMasked() const { return !mask_.IsEmpty(); }

    // The value the edit holds: with a mask, the text as the mask stores it (literals when the
    // mask saves them, blanks for empty positions), else the text itself.
    QString Value() const;
    void SetValue(const QString& value);
    // The text the edit shows for a value.
    QString TextOf(const QString& value) const { return IsMasked() ? mask_.EditText(value) : value; }

    // EDBEditError, with the cursor on the first wrong position, when the user changed a masked
    // text and left a required position empty or wrongly filled.
    virtual void ValidateEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int inputPosition(int from, int step) const;   // the first non-literal position from there on
    void typeCharacter(QChar ch);
    void blank(int from, int to);
    void erase(bool backward);
    void changeText(const QString& text, int cursor);

    QString editMask_;
    TEditMask mask_;
};
