#pragma once
// "Выгрузка начислений и поступлений платы за негативное воздействие в формате dbf": the fee's
// accruals or arrivals of a calculation period or of accrual dates, checked and marked, written to
// the four federal DBF tables. It keeps its data sets as the module base window does.

#include "modules/fees/core/analysis/FederalDbf.h"

#include <QDate>
#include "shared/forms/VestraForm.h"
#include <QSet>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TDownloadToDBFWnd : public TVestraForm
{
    Q_OBJECT

public:
    TDownloadToDBFWnd();
    ~TDownloadToDBFWnd() override;

    TkvIBDataSet* PAYMENT_ARRIVAL;
    TDataSource* RowsSource;
    TKVGrid* KVGrid;
    QComboBox* QBox;
    QLineEdit* YearEdit;
    QLineEdit* OKATOEdit;
    QLineEdit* TRPNEdit;
    QLabel* PanelName;
    QLabel* CountLabel;
    QProgressBar* Progress;
    QAction* AccrualsItem;
    QAction* AutoKbkItem;
    QAction* ArrivalsItem;
    QAction* PeriodAct;
    QAction* RPAct;
    QAction* GetOSAct;
    QAction* PersAccountAct;
    QAction* CheckOnAct;
    QAction* CheckAllAct;
    QAction* AllMarkedItem;
    QAction* AllAvailableItem;
    QAction* nonAddrControlAct;
    QAction* FindAct;
    QAction* HelpAct;
    QAction* CloseAct;

    QSet<QString> Marks;
    QDate StartDate, EndDate;
    bool ByDates = false;
    int LastCount = 0;
    int SortState = 0;   // column number plus one, negative for descending

    TDbfSelection Selection() const;
    void UpdateData(const QString& orderField, bool showWait);
    void CheckAll(int mode);
    void ToggleMark();
    bool HasAdress(const QString& code) const;
    void SelectOKATO(int kind);
    void ResizeColumns();
    // Writes the four files into the folder (asked when empty); false when nothing was written.
    bool MakeDownload(bool all, const QString& folder = {});

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void collect(QAction* kind);
    void sortBy(int column);
    bool markAll_ = true;
    QString orderField_ = QStringLiteral("INN");
};

int ShowDownloadToDBFWindow();
void RegisterDownloadToDBFWindow(TOpenerTable& openers);

}   // namespace feecalc
