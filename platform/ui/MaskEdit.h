#pragma once
// A single-line edit that applies an edit mask by the typing rules of TMaskTyping. Without a mask it
// is a plain line edit.

#include "platform/ui/MaskTyping.h"
#include "platform/text/Exception.h"

#include <QLineEdit>

// A masked value that is not filled in as the mask requires.
class EDBEditError : public Exception
{
public:
    using Exception::Exception;
};

class TMaskEdit : public QLineEdit, private IMaskedText
{
    Q_OBJECT

public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    QString EditMask() const { return mask_.EditMask(); }
    void SetEditMask(const QString& mask);
    // The most characters the edit takes while it has no mask (0: as many as a line edit takes); a
    // string field's edit takes no more than the field holds.
    void SetMaxTextLength(int length);
    bool IsMasked() const { return mask_.IsMasked(); }

    // The value the edit holds: with a mask, the text as the mask stores it (literals when the
    // mask saves them, blanks for empty positions), else the text itself.
    QString Value() const;
    void SetValue(const QString& value);
    // The text the edit shows for a value.
    QString TextOf(const QString& value) const { return mask_.TextOf(value); }

    // EDBEditError, with the cursor on the first wrong position, when the user changed a masked
    // text and left a required position empty or wrongly filled.
    virtual void ValidateEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString CurrentText() const override { return text(); }
    int CaretPosition() const override { return cursorPosition(); }
    void PlaceCaret(int position) override { setCursorPosition(position); }
    int SelectionFrom() const override { return selectionStart(); }
    int SelectionLength() const override { return static_cast<int>(selectedText().size()); }
    void ReplaceEditedText(const QString& text) override;
    void CopySelection() override { copy(); }

    TMaskTyping mask_;
    int maxTextLength_ = 0;
};
