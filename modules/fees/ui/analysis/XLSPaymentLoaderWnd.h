#pragma once
// "Загрузка XLS. Расчет платы за негативное воздействие на окружающую среду": a payer's fee
// calculation read from a workbook by a chosen format into a fixed form, checked, corrected and
// imported as one accrual of the payment ledger.

#include "modules/fees/core/analysis/CalcSheet.h"

#include "shared/forms/VestraForm.h"

#include <QHash>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class TDataSource;
class TkvMemoryData;
class TOpenerTable;

namespace feecalc {

class TXLSPaymentLoaderWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TXLSPaymentLoaderWnd(int mode = 0);
    ~TXLSPaymentLoaderWnd() override;

    int Mode;
    std::unique_ptr<TkvMemoryData> Header;   // b0002_md
    std::unique_ptr<TkvMemoryData> Lines;    // PAYMENT_ARRIVAL
    TDataSource* HeaderSource;
    TDataSource* LinesSource;
    QLineEdit* FileEdit;
    QComboBox* QuarterBox;
    QMenu* FormatMenu;
    // captions and edits the checks colour, by the check's name
    QHash<QString, QWidget*> CheckWidgets;
    QAction* LoadXLSAct;
    QAction* CheckAct;
    QAction* ImportAct;
    QAction* ShowOsnAct;
    QAction* ShowPersAccAct;
    QAction* SetUpLoaderAct;
    QAction* SelectOwnerAct;
    QAction* ShowExelFileAct;
    QAction* CloseAct;

    // The formats' menu, rebuilt from the table.
    void RebuildFormatMenu();
    // Reads the workbook of the file box by the format.
    void LoadFromExel(int format);
    // Runs the checks and colours the form.
    TCalcChecks CheckLoaded();
    void Import();
    void SelectOwner(const QString& code);
    void OpenAccount();

protected:
    // Enter in a data edit moves to the previous control, as Shift+Tab does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void colour(const QString& check, bool good);
    void showPeriod();
};

int ShowXLSPaymentLoaderWindow(int mode);
void RegisterXLSPaymentLoaderWindow(TOpenerTable& openers);

}   // namespace feecalc
