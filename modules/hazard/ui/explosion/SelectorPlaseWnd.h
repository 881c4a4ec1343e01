#pragma once
// "Вид окружающей территории": the class of congestion of the space around an explosion, one of four.

#include "shared/forms/VestraForm.h"

class QButtonGroup;
class QPlainTextEdit;
class QRadioButton;

namespace heldra {

class TSelectorPlaseWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSelectorPlaseWnd(QWidget* parent = nullptr);

    int Result = 0;
    QButtonGroup* RadioGroup = nullptr;
    QRadioButton* Radios[4] = {};
    QPlainTextEdit* Memos[4] = {};

    // Mode 0 the descriptions of the classes, 1 their numerals, any other mode nothing.
    void PrepareForMode(int mode);
    void SetItemIndex(int index);
    int ItemIndex() const;
    // The buttons by their tag: 0 "Ок", 1 "Отмена", 2 "Помощь".
    void ActExecute(int tag);
    void MemoClick(int tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The chosen class index 0 to 3, or -1 when cancelled; Current below 0 preselects the first class.
int SelectTerritoryType(int current, int mode, QWidget* parent = nullptr);

}   // namespace heldra
