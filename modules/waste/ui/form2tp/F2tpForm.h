#pragma once
// The entry window of one nature user's annual 2-TP (waste) report: its waste lines in a grid and
// their amounts on tabs laid out for the report year and section, the report row (lines 600-602,
// section III, territory, registration, signatory), the control checks with their protocol, and
// the prints for the authorities. Mode 1 sums the reports of the enterprises sharing a taxpayer
// number, mode 3 is the read-only summary of a region, mode 99 only checks and is never shown.

#include "shared/forms/VestraForm.h"

#include <QHash>
#include <QPointer>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class TDataSet;
class TDataSource;
class TDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

struct TF2tpKey;
struct TF2tpLayout;
struct TF2tpXmlContext;

class TF2tpForm final : public TVestraForm
{
    Q_OBJECT

public:
    TF2tpForm(QObject* owner, int mode);
    ~TF2tpForm() override;

    const int Mode;
    bool ErrorFlag = false;
    bool NewLineGuard = true;
    bool DigitLimit = false;
    bool DockedTag = false;       // the dock window made the form
    QString CurrentCardCode;
    QString ReportingCode;

    TkvIBDataSet* Lines;          // O2TPR1
    TkvIBDataSet* Report;         // O2TPR2
    TkvIBDataSet* Card;           // B0002: the card, in mode 1 the subdivisions
    TkvIBDataSet* Inns;           // mode 1
    TkvIBDataSet* HeadOrg;        // O2TPR3, mode 1
    TkvIBDataSet* PreviousYear;
    TDataSource* LinesSource;
    TDataSource* ReportSource;
    TDataSource* CardSource;
    TDataSource* InnsSource;
    TDataSource* HeadOrgSource;
    TDataSource* PreviousSource;

    QToolBar* ToolBar;
    QToolBar* FileToolBar;
    QLineEdit* YearEdit;
    QLineEdit* OktmoName;
    TDBEdit* OktmoEdit;
    QLineEdit* RpnEdit;
    QLabel* PeriodLabel;
    QComboBox* PeriodBox;   // modes 101 to 105
    QWidget* NamePanel;
    QLineEdit* NameEdit;
    QLabel* RegNmbLabel;
    TDBEdit* RegNmbEdit;
    QLabel* InDateLabel;
    TDBEdit* InDateEdit;
    QWidget* SectionBar;
    QToolButton* SectionOneButton;
    QToolButton* SectionTwoButton;
    QWidget* SumPanel;
    TKVGrid* InnGrid;
    TKVGrid* SubGrid;
    TDBEdit* HeadNameEdit;
    TDBEdit* HeadKodpEdit;
    TKVGrid* KVGrid;
    QWidget* ProtocolPanel;
    QPlainTextEdit* Memo;
    QTabWidget* Pages;
    QWidget* FirstTab;
    QWidget* OldSecondTab;
    QWidget* NewSecondTab;
    QWidget* FinalTab;
    QWidget* SectionThreeTab;
    QWidget* SignTab;
    TDBEdit* KtvEdit;
    TDBEdit* NktvEdit;
    QToolButton* FkkoButton;
    QLineEdit* HazardClassEdit;
    QLineEdit* StateCodeEdit;
    QLineEdit* StateNameEdit;
    QLineEdit* PropertyCodeEdit;
    QLineEdit* PropertyNameEdit;
    TDBEdit* NameKtvEdit;
    TDBEdit* KlOpEdit;
    TDBEdit* NksoEdit;
    TDBEdit* KsoCodeEdit;
    QCheckBox* CeoBox;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QHash<QString, TDBEdit*> AmountEdits;     // by the layout's keys
    QHash<QString, QLabel*> AmountCaptions;
    TDBEdit* PreviousYearEdit;
    QLabel* PreviousYearCaption;
    QList<QLabel*> OldHeadings;               // "из них :" before 2017
    QList<QLabel*> NewHeadings;               // "из них:" from 2020
    QGroupBox* GroupOne;
    QGroupBox* GroupTwo;
    QGroupBox* GroupThree;

    QAction* OpenTreeAct;
    QAction* DelAct;
    QAction* ContrAct;
    QAction* TestAct;
    QAction* NoControlAct;
    QAction* FindAct;
    QAction* PrintAct;
    QAction* HelpAct;
    QAction* NormDocAct;
    QAction* CloseAct;
    QAction* DigitLimitAct;
    QAction* IgnoreNameAct;
    QAction* IgnoreKsoAct;
    QAction* PrevYearCodeAct;
    QAction* PrevYearNameAct;
    QAction* SectionOneAct;
    QAction* SectionTwoAct;
    // the documents for the regulator
    QAction* SaveToXMLAct;        // the service request
    QAction* DownloadToXMLAct;    // the single-report packet; hidden
    QAction* XMLItem;             // loading a packet; hidden
    QToolButton* OktmoButton;
    // Ask for the folder of a written document and for the packet to load; dialogs by default.
    std::function<QString(const QString& caption)> ChooseFolder;
    std::function<QString()> ChooseXmlFile;
    bool XmlWarningFlag = false;

    // filling, adding, summation, moving, copying and clearing
    QAction* AddFkkoAct;          // "Ввод" / "из ФККО"
    QAction* InsAct;              // "Ввод" / "из справочника отходов"
    QAction* SelFkkoAct;          // "Выбор" / "из ФККО"
    QAction* SelWasteAct;         // "Выбор" / "из справочника отходов"
    QAction* FillWasteAct;
    QAction* FillFeeAct;
    QAction* InfoAct;
    QAction* MarkAct;
    QAction* SumAct;
    QAction* SumByNameAct;
    QAction* SumWithoutNameAct;
    QAction* HeadOrgAct;
    QAction* MoveRegionAct;
    QAction* MoveFactoryAct;
    QAction* CopyPrevYearAct;
    QAction* CopyAnyYearAct;
    QAction* ClearFormAct;
    QAction* KsoAct;
    QAction* KsoClearAct;
    QToolButton* ReportingButton;
    QToolButton* RpnButton;
    // The year of the period the user chose for "Перенос данных в произвольный год"; 0 on cancel.
    std::function<int()> ChooseTargetYear;

    void FillFromWasteData();
    void FillFromFee();
    void AddFromSourceData();
    void SelectFromSourceData();
    void AddFromFkko(bool fromInput);
    void SelectFromFkko();
    void ChooseKso();
    void ClearKso();
    void SumReports();
    void SumByInn(bool byName);
    void ChooseHeadOrganisation();
    void ToggleMark();
    void MoveToRegion();
    void MoveToEnterprise();
    void CopyFromPreviousYear();
    void CopyToAnyYear();
    void ClearForm();
    void ShowInformation();
    void ChooseReportingOrganisation();
    void ChooseRpn();

    int Section() const;   // 2 while "Раздел II" is chosen, else 1

    void SetCaption();
    void SetUpForm();
    void UpdateTable(const QString& orderColumn);
    void ResizeColumns(int grid);
    // Lays out the amount tabs for the year and section.
    void ApplyLayout();
    void ApplyLayout(const TF2tpLayout& layout);

    // The quick check into the protocol memo; answers whether nothing failed.
    bool LocalCheck();
    // The printed check: writes into the open report form's sheet (the engine ignores the writes
    // without one); answers whether everything passed.
    bool Test2TP();
    // "Протокол тестирования": the printed check in the protocol template.
    void PrintProtocol();
    // "Печать": the guard, then the template of the year (before 2017 the print menu).
    void Print();
    // The template "Печать" prints for the mode and year; empty before 2017 outside mode 3.
    QString PrintTemplate() const;
    void PrintTemplateOf(const QString& templateName, int ok29);
    void Save();
    // Decodes the current line's code and formats the amounts.
    void CurrentLineChanged();
    void ApplyNumberFormats();

    // The report packet of organisation Code with the subdivisions Codes.
    void TotallDownload(const QString& code, const QStringList& codes);
    // The service request of Code.
    void TotallDownload2022(const QString& code, const QStringList& codes);
    void DownloadToXMLActExecute();
    void SaveToXMLActExecute();
    void Load2tpFromXML();
    // "..." beside OKTMO: the picker, then the report row's OKTMO.
    void ChooseOktmo();

public slots:
    // The dock window's current enterprise changed.
    void HostRowChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    // The regulator's commands: the toolbar's "Сохранить в XML", the file menu's hidden entries.
    void buildXmlCommands(QToolBar* toolBar, QMenu* file);
    void updateXmlCommands();
    // The filling commands: "Ввод", "Выбор", "Заполнить", "Информация", "Отметить", "Суммировать",
    // the head organisation, the file menu's moves, copies and clearing, and the pickers.
    void buildFillCommands(QToolBar* toolBar, QMenu* file);
    void updateFillCommands();
    // The report of the form: the module's enterprise (in mode 1 the current card), region and year.
    TF2tpKey reportKey() const;
    void reloadReport();
    void journal(const QString& note, const QString& rowId, int actionType);
    // A report row without OKTMO takes the first territory of the region's OKATO (the row is made
    // when the report has none).
    void applyDefaultTerritory();
    bool xmlPrechecked(bool needOktmo);
    TF2tpXmlContext xmlContext(QChar separator);
    QWidget* buildTopPanel();
    QWidget* buildNamePanel();
    QWidget* buildSumPanel();
    QWidget* buildWasteGroup();
    void buildAmountTabs();
    void buildReportTabs();
    TDBEdit* addAmount(QWidget* tab, const QString& key, int row);
    void hookDataSets();
    void openLines(const QString& orderColumn);
    void openReportRow();
    void openSummation();
    void openPreviousYear();
    void chooseSection(int section);
    void choosePreviousYear(QAction* chosen);
    void layoutPreviousYear();
    void deleteLine();
    void toggleTko();
    void updateStatus();
    void updateEditing();
    QString regionCondition(const QString& column) const;
    // The report's key of the mode: the enterprise (in mode 1 the current subdivision), year and region.
    QString keyCondition() const;
    void bindReportKey(TkvIBDataSet* set) const;
    // A new row without ID takes one and the report's key; answers whether it was new.
    bool fillNewRowKey(TDataSet* set) const;

    bool loading_ = false;
    QString order_ = QStringLiteral("ktv");
};

// Set while the federal export window is open: the form then reads the module's region exactly,
// otherwise every region below it too.
inline bool FederalExportWindowOpen = false;

// Creates the form, runs it (mode 99: the check without showing it) and frees it.
int ShowF2tpForm(int mode);

void RegisterF2tpWindows();

}   // namespace waste
