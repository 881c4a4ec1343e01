#pragma once
// "Титульный лист": the declaration's title sheet of a nature user, region, year and period. The
// header (authority, period, document kind, reporting organisation, signatories) over the stored row
// of PAYMENT_TITLE, the sum pages of the sheet laid out by year, the sections that open the fee
// calculations of the other modules, the prints, the check, the XML document and the move of the
// waste fee to another region. Mode 0 is the calculation title, mode 1 the declaration; the window
// runs by itself or docked in the window over a production structure.

#include "modules/fees/core/declaration/DeclarationData.h"
#include "modules/fees/core/declaration/TitleSheet.h"

#include "shared/forms/VestraForm.h"

#include "platform/db/IBSQL.h"

#include <QMap>
#include <QStringList>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QToolBar;
class QToolButton;
class TDataSource;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TPaymentTitleWnd : public TVestraForm
{
    Q_OBJECT

public:
    TPaymentTitleWnd(QWidget* owner, int mode);
    ~TPaymentTitleWnd() override;

    int Mode;
    bool SingleObject = false;   // the nature user has no subdivisions; set by the opener
    bool Docked = false;
    QString Kodp;
    QString ReportingOrg;
    bool InvertLines130And150 = false;

    TIBSQL Query;
    TTitleSheet Sheet;
    TDeclarationValues DeclarationValues;

    TkvIBDataSet* PaymentTitle;
    TDataSource* TitleSource;

    QToolBar* TopBar;
    QToolBar* ToolBar;
    QLabel* DataCaption;
    QScrollArea* HeaderPanel;    // "Титульный лист"
    QWidget* PagesPanel;         // "Расчет суммы платежа, подлежащей уплате в бюджет"
    QTabWidget* PageControl;
    QWidget* CalcPage;
    QWidget* Page1;
    QWidget* Page2;
    QWidget* Page3a;             // the second "Страница 3", from 2019
    QWidget* Page3b;             // "Страница 3" before 2019, "Страница 4" from 2019
    QWidget* TotalsPage;
    QWidget* AdvancePage;        // "Инф. об авансовых платежах"
    QWidget* CategoryPage;

    QLineEdit* AuthorityEdit;    // ROSPRIR
    QLineEdit* RpnCodeEdit;
    QComboBox* OktmoBox;
    QLabel* OktmoLabel;
    QLineEdit* ObjectCodeEdit;
    QComboBox* PeriodBox;
    QLineEdit* YearEdit;
    QRadioButton* PrimaryRadio;
    QRadioButton* CorrectiveRadio;
    QLineEdit* OrgNameEdit;
    QLineEdit* AddressEdit;
    QLineEdit* PhoneEdit;
    QLineEdit* InnEdit;
    QLineEdit* KppEdit;
    QLineEdit* HeadEdit;
    QLineEdit* AccountantEdit;
    QToolButton* MeasuresButton;
    QToolButton* FillButton;
    QList<QComboBox*> MethodBoxes;
    QLineEdit* CategoryEdit;
    QLineEdit* CategorySumEdit;
    QLineEdit* CategoryTotalEdit;
    QMap<QString, QLineEdit*> LineEdits;   // the shown lines by code

    QAction* CloseAct;
    QAction* HelpAct;
    QAction* NMDAct;
    QAction* ShowPersentAct;
    QAction* ShowKAct;
    QAction* GeneralInfoAct;
    QMap<int, QAction*> ChapterActs;   // by tag 1 to 8
    QAction* MovePaymentAct;
    QAction* SaveToXMLact;
    QAction* GetRPNcodeAct;
    QAction* PrepaidPayAct;
    QAction* SelOrgAct;
    QAction* CheckAct;
    QToolButton* InfoButton;
    QAction* ViewTitleAct;
    QAction* ViewCalcAct;
    QMenu* PrintMenu;
    QMap<int, QAction*> PrintItems;   // by tag
    QAction* Summ182Item;

    void PrepareData(const QString& kodp, const QStringList& subdivisions);
    void UpdateData(const QString& kodp);
    void UpdateOKATOCombo(const QString& kodp, const QStringList& subdivisions);
    void SetTitleWindow();
    void SetViewForYear();
    void RadioGroupClick();
    void ChapterActExecute(int tag);
    void MovePaymentActExecute();
    void GetRPNcodeActExecute();
    void SelOrgActExecute();
    void GeneralInfoActExecute();
    // The measures editor beside line 040; VAL050 becomes the sum of its four kinds.
    void ShowMeasures();
    void SaveAll();
    // Shows the lines of the sheet (after UpdateData) or of the summed declaration values.
    void ShowLines();
    void ShowDeclarationValues();
    void ClearFormRecord();
    // Lines 141 to 144 from the advance payments of the year to the chosen OKTMO: scope 0 of every
    // payer, 1 of Code.
    void FillPrepaid(int scope, const QString& code);
    void GetDataForFactory(const QString& code, const QString& region, bool usePrepaidTable, bool accumulate,
                           int period, int year);
    void TotallDownload(const QString& code, const QStringList& subdivisions);
    // Places the window in the panel of the window over a production structure.
    void Dock(QWidget* panel);
    // Both panels from 550 pixels of height; below only the one checked in "Информация".
    void ArrangePanels();

    // ---- the print menu ----
    void PrintClick(int tag);
    void PrintMultiKBK(const QString& templateName, int kind);
    void printProjectTitle();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TBlock;
    std::vector<std::unique_ptr<TBlock>> blocks_;
    TBlock* block(const char* name) const;
    QString shownYear() const;
    void buildActions();
    void buildHeader();
    void buildPages();
    void buildPrintMenu();
    void buildBlockRows(TBlock& block);
    void placeBlocks(QWidget* page, const QList<TBlock*>& blocks);
    void openTitleRow();
    void readCard();
    void editRow();
    void postRow();
    void syncContext();
    void updateCBPayment();
    void methodChosen(int kind, int item);
    void updateSections();
    bool opening_ = false;
};

// Task 5671 (mode 0) and 5690 (mode 1) for a nature user without subdivisions: the window modal.
int ShowPaymentTitleWindow(int mode);
// The window while one is open; none otherwise.
TPaymentTitleWnd* PaymentTitleWindow();

void RegisterPaymentTitleWindow(TOpenerTable& openers);

}   // namespace feecalc
