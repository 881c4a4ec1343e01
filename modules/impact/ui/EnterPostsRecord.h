#pragma once
// The keyboard convention of the application windows: Enter in a bound edit, memo or grid of the
// window posts the control's record when it is being edited and puts it back into edit; the key
// never reaches an edit or memo, so a memo gets no line break.

#include <QObject>

class QWidget;
class TDataSet;

namespace impactreg {

class TEnterPostsRecord : public QObject
{
public:
    // Watches the bound edits, memos and grids under Root (and the cell editors the grids make).
    explicit TEnterPostsRecord(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool enterPressed(QObject* watched);
    void postAndEditLater(TDataSet* data);
};

}   // namespace impactreg
