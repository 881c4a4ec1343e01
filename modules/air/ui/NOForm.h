#pragma once
// "Выброс оксида азота для пересчета в диоксид азота": nitrogen oxide (code 304) of sections 1, 3
// and 5 before the statistics edition converts it to nitrogen dioxide, edited in the form's data
// module (TDM2) tables F2TPR1NO, F2TPR3NO and F2TPR5NO.

#include <QDialog>

class QPushButton;
class TDBEdit;
class TDataSource;
class TKVGrid;

class TNOForm final : public QDialog
{
    Q_OBJECT

public:
    explicit TNOForm(QWidget* parent = nullptr);
    ~TNOForm() override;

    TKVGrid* Grid1;
    TKVGrid* Grid3;
    TDBEdit* EditC3;
    TDBEdit* EditC4;
    QPushButton* AcceptButton;   // "Принять"
    QPushButton* CancelButton;   // "Отмена"

private:
    TDataSource* source1_;
    TDataSource* source3_;
    TDataSource* source5_;
};

// Fills the nitrogen-oxide rows from section 2's row 304 (Emitted C2, norms C4 and C5) unless the
// module is read-only and lets the user check them in the dialog. False, with the changes rolled
// back, when the dialog does not end with "Принять".
bool EditNitrogenOxide(QWidget* parent, double emitted, double permitted, double agreed);
