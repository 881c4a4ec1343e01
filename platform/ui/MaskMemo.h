#pragma once
// A multi-line edit that applies an edit mask by the typing rules of TMaskTyping; without a mask it
// edits text of several lines, wrapped at its width, up to an optional length limit.

#include "platform/ui/MaskTyping.h"

#include <QPlainTextEdit>

class TMaskMemo : public QPlainTextEdit, private IMaskedText
{
    Q_OBJECT

public:
    explicit TMaskMemo(QWidget* parent = nullptr);

    QString EditMask() const { return mask_.EditMask(); }
    void SetEditMask(const QString& mask);
    bool IsMasked() const { return mask_.IsMasked(); }

    // The value the edit holds: with a mask, the text as the mask stores it, else the text itself.
    QString Value() const { return mask_.ValueOf(Text()); }
    void SetValue(const QString& value);

    QString Text() const { return toPlainText(); }
    bool IsModified() const { return document()->isModified(); }
    void SetModified(bool modified) { document()->setModified(modified); }
    // the longest text the user may enter; 0 for no limit
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }

    int CursorPosition() const { return textCursor().position(); }
    void SetCursorPosition(int position);
    QString SelectedText() const { return textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'); }
    int SelectionStart() const { return textCursor().selectionStart(); }
    void Deselect();

signals:
    // the user changed the text (never sent for a text set by the program)
    void textEdited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString CurrentText() const override { return Text(); }
    int CaretPosition() const override { return CursorPosition(); }
    void PlaceCaret(int position) override { SetCursorPosition(position); }
    int SelectionFrom() const override { return SelectionStart(); }
    int SelectionLength() const override;
    void ReplaceEditedText(const QString& text) override;
    void CopySelection() override { copy(); }

    void setTextQuietly(const QString& text);
    int roomLeft() const;   // characters that may still be entered over the selection

    TMaskTyping mask_;
    int maxLength_ = 0;
    bool settingText_ = false;
};
