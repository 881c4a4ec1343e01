#pragma once
// The coefficients of change of the gross emission for the five years after the year of
// development of the permissible-emission project: the enterprise's, and the sources' own where
// they differ.

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

class TBKFVForm final : public QDialog
{
    Q_OBJECT

public:
    explicit TBKFVForm(QWidget* owner);
    ~TBKFVForm() override;

    TkvIBDataSet* kvDataSet;     // BKFV of the enterprise
    TkvIBDataSet* YearRazrDS;    // the enterprise's row of B0002
    TKVGrid* DBGrid;
    QLineEdit* YearEdit;         // "Год разработки ПДВ"
    QAction* KfNizAct;           // "Ут. коэфф."
    QAction* CloseAct;

    // Stores the typed year of development and, outside read-only mode, makes the five rows anew.
    void SetProjectYear(const QString& text);
    void Regenerate();
    void KfNizActExecute();

private:
    TDataSource* source_;
    QString insertSql_, deleteSql_;   // set aside while the grid may neither insert nor delete
};

class TKFNIZForm final : public QDialog
{
    Q_OBJECT

public:
    TKFNIZForm(QWidget* owner, int baseYear);
    ~TKFNIZForm() override;

    TkvIBDataSet* kvDataSet;   // the sources of the work year with the year columns Y1 to Y5
    TKVGrid* DBGrid;
    QLabel* NameLabel;         // "Наименование источника"
    QAction* FindAct;          // "Поиск"
    QAction* CloseAct;

    const int BaseYear;

private:
    TDataSource* source_;
};
