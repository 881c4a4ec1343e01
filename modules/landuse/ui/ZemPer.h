#pragma once
// "Укажите период": the years of the main window's report over a period; the caller presets and
// reads the two fields.

#include <QDialog>

class QPushButton;
class TMaskEdit;

namespace landuse {

class TFZemPer : public QDialog
{
    Q_OBJECT

public:
    explicit TFZemPer(QWidget* parent = nullptr);

    TMaskEdit* MaskEdit1;   // "Начало периода (год)"
    TMaskEdit* MaskEdit2;   // "Конец периода (год)"
    QPushButton* Button1;   // "Выполнить"
    QPushButton* Button2;   // "Отмена"

    // The period of five years ending with the year.
    void PresetYears(int year);
    // The fields as whole numbers; 0 for an empty field.
    int StartYear() const;
    int EndYear() const;
};

}   // namespace landuse
