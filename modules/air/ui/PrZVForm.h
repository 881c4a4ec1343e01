#pragma once
// "Организации, выбрасывающие ЗВ в атмосферу": the organisations whose forms of the module's year
// and region emit the pollutant of the consolidated section 2's current row.

#include <QDialog>

class QLabel;
class QLineEdit;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

class TPrZVForm final : public QDialog
{
    Q_OBJECT

public:
    // Section2: the consolidated section 2, whose current row the list follows.
    TPrZVForm(QWidget* owner, TDataSet* section2);
    ~TPrZVForm() override;

    QLineEdit* CodeEdit;
    QLineEdit* NameEdit;
    TKVGrid* KVGrid1;
    QLabel* CountLabel;   // "Количество организаций - N"
    TkvIBDataSet* kvDataSet;

    // Lists the organisations of the section's current row.
    void Refresh();

private:
    TDataSet* section2_;
    TDataSource* source_;
};
