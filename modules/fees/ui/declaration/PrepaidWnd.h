#pragma once
// "Сведения об авансовых платежах": the advance payment orders of a period with their filters by
// KBK, OKTMO and payer, typed, copied, given a payer, loaded from a workbook by a loading format
// and printed; the loading formats' window and the filter dialog.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QAction;
class QLabel;
class QLineEdit;
class QSpinBox;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TPrepaidWnd : public TVestraForm
{
    Q_OBJECT

public:
    TPrepaidWnd(QWidget* owner, int year);
    ~TPrepaidWnd() override;

    QDate Start, End;
    QString KbkFilter, OktmoFilter, KodpFilter;
    QString FormatId;   // empty while none is chosen, "-1" after the format window closed without one

    TkvIBDataSet* List;
    TDataSource* ListSource;
    TKVGrid* Grid;
    QLabel* RowCount;
    QAction* AddAct;
    QAction* CopyAct;
    QAction* SelectAct;
    QAction* LoadFromExcelAct;
    QAction* PeriodAct;
    QAction* FilterAct;
    QAction* NoFilterAct;
    QAction* SetKODPact;
    QAction* FilteredKODOAct;
    QAction* SetUpFormatAct;
    QAction* DelAct;
    QAction* PrintAct;
    QAction* CloseAct;

    void updateData(bool showWait, const QString& orderField = QStringLiteral("DPP"));
    void EmptyCurrent();
    // Loads the workbook's payment orders by the window's format; false when nothing was loaded.
    bool LoadFromExel(const QString& fileName);
    // "Загрузить": the format, the question about the listed rows, the file, the load.
    void LoadFromExcelExecute();
    void CopyExecute();
    void FilterExecute(bool clear);
    // Writes the payer into every listed row (or the current one only).
    void SetPayer(const QString& code, bool everyRow);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString order_ = QStringLiteral("DPP");
    bool descending_ = false;
    void print();
};

// The loading formats of advance payments (3000 to 3999) with their rule row.
class TSetUpFormatWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSetUpFormatWnd(QWidget* owner);
    ~TSetUpFormatWnd() override;

    TkvIBDataSet* Formats;
    TDataSource* FormatSource;
    TKVGrid* Grid;
    QList<QSpinBox*> RuleEdits;   // the sheet, the first row and the six columns
    QString ChosenId = QStringLiteral("-1");

    void OpenTable(const QString& currentId);
    // A new format "Укажите наименование формата" with its default rule; false past 3999.
    bool AddFormat();
    void SaveRule();

private:
    void showRule();
    bool showing_ = false;
};

int ShowPrepaidWindow(int year);
QString SelectExcelLoadFormat(const QString& currentId);
// The filter dialog's answer: "KBK;OKTMO;KODP;", empty after "Отмена"; a payer of "-1" hides its line.
QString SelectPaymentFilter(const QString& kbk, const QString& oktmo, const QString& kodp);

void RegisterPrepaidWindow(TOpenerTable& openers);

}   // namespace feecalc
