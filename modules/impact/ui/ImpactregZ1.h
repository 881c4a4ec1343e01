#pragma once
// "Список восстанавливаемых данных": which parts of an application document the loader restores,
// and whether the enterprise's rows of a part are deleted first ("Выполнить с удалением", the
// dialog's accept) or matched ("Выполнить без удаления", result KeepRows).

#include <QDialog>

class QCheckBox;
class QPushButton;
class QToolButton;

namespace impactreg {

class TFImpactregZ1 : public QDialog
{
    Q_OBJECT

public:
    static constexpr int KeepRows = 10;   // the result of "Выполнить без удаления"

    explicit TFImpactregZ1(QWidget* parent = nullptr);

    // Ticks every box, as "Выделить все" does.
    void SelectAll();
    // A sub-group loads only with its group box ticked too (Box(n) is CheckBox<n>).
    bool Loads(int box) const;
    QCheckBox* Box(int number) const { return boxes_[number - 1]; }

    QToolButton* SpeedButton1;   // "Выделить все"
    QPushButton* DeleteButton;   // "Выполнить с удалением"
    QPushButton* KeepButton;     // "Выполнить без удаления"
    QPushButton* CancelButton;   // "Отменить"

private:
    QCheckBox* boxes_[18];
};

}   // namespace impactreg
