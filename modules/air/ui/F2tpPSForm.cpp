/*
 * Builds and runs the window that edits and prints the explanatory note of one enterprise, year
 * and region. The tree drives it: picking a node posts edits left under the previous node, then
 * shows a page or starts a print. One data set holds the title row and three hold texts kept in
 * one table under different ids. They take their parameters when they open, so OpenBase closes and
 * reopens them to move to another enterprise. ShowF2tpExplanatoryNote runs the window through its
 * navigator object, which calls OpenBase back.
 */
#include "modules/air/ui/F2tpPSForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/ListIstDM.h"
#include "modules/air/ui/GetRegForm.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/nav/RFormObj.h"
#include "shared/report/RepProcVestra.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Page indexes in Pages. The constructor must add the widgets in this same order, or SelectNode
// shows the wrong page.
enum TPage { TitlePage, TextPage, AnalysisPage, EmptyPage };

// Values of TEXT.ID that tell the three texts of one enterprise, year and region apart. They go
// into both the select and the key of a new row, so the two uses must agree.
constexpr int ContentsTextId = 7;
constexpr int ReasonsTextId = 9;
constexpr int UsedSourcesTextId = 17;
constexpr int NoteReportMaximized = 2;

// Does nothing for a null data set or one that is merely browsing, so callers may pass whatever
// nodeDataSet returns without checking the state first.
void PostPending(TDataSet* dataSet)
{
    if (dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert))
        dataSet->Post();
}

}   // namespace

// Creates the widgets and data sets and wires them together, but opens no data set. Rows appear
// after OpenBase has run.
TF2tpPSForm::TF2tpPSForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("F2tpPSForm"));
    setWindowTitle(QStringLiteral("Пояснительная записка к форме 2-тп (воздух)"));
    QVBoxLayout* content = CreateDocPanel();
    RF = new TRFormObj(this);

    auto* tools = new QToolBar(DocPanel);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    PrintAct = tools->addAction(QStringLiteral("Печать"));
    SaveAct = tools->addAction(QStringLiteral("Сохранить"));
    OpenAct = tools->addAction(QStringLiteral("Открыть"));
    OpenAct->setToolTip(QStringLiteral("Открыть файл"));
    HelpAct = tools->addAction(QStringLiteral("Помощь"));
    NormDocAct = tools->addAction(QStringLiteral("Нормативная документация"));
    CloseAct = tools->addAction(QStringLiteral("Выход"));
    AllRegionsCheck = new QCheckBox(QStringLiteral("По всем"), tools);
    tools->addWidget(AllRegionsCheck);
    RegionCombo = new QComboBox(tools);
    RegionCombo->setMinimumWidth(200);
    tools->addWidget(RegionCombo);
    content->addWidget(tools);
    YearLabel = new QLabel(DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    content->addWidget(YearLabel);

    auto* splitter = new QSplitter(DocPanel);
    TreeView1 = new QTreeWidget(splitter);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    const std::pair<const char*, TNode> nodes[] = {
        {"Титульный лист", TitleNode},
        {"Содержание", ContentsNode},
        {"Перечень источников выбросов", SourcesNode},
        {"Общее количество выбросов ЗВ", CountNode},
        {"Сравнительный анализ отчетного года с предыдущим", AnalysisNode},
        {"Список используемых источников", UsedSourcesNode},
    };
    // The TNode value travels in the item's user data, not in its position: the fourth item holds
    // 14 (CountNode). Items can be reordered without touching the code that reads the value back.
    for (const auto& [text, node] : nodes) {
        auto* item = new QTreeWidgetItem(TreeView1, {QString::fromUtf8(text)});
        item->setData(0, Qt::UserRole, int(node));
    }
    Pages = new QStackedWidget(splitter);

    auto makeDataSet = [this](const QString& select, const QString& table) {
        auto* dataSet = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
        dataSet->SelectSQL().SetText(select);
        dataSet->SetTablename(table);
        dataSet->AutoGen = true;
        // Parameters are bound at each opening from the current enterprise, year and region, so
        // after one of these changes a Close and Open is enough. The cast holds because the
        // handler is installed on TkvIBDataSet objects alone.
        dataSet->BeforeOpen = [this](TDataSet* opening) {
            auto* ib = static_cast<TkvIBDataSet*>(opening);
            ib->Params().ParamByName(QStringLiteral("KODP")).SetAsString(enterpriseCode());
            ib->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
            ib->Params().ParamByName(QStringLiteral("REG")).SetAsString(regionCode());
        };
        // A retaining commit stores the row at once and keeps the transaction context, so the
        // other data sets opened on MainTR stay usable.
        dataSet->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        return dataSet;
    };
    ZAPTIT = makeDataSet(QStringLiteral("select * from ZAP_TITL WHERE KODP=:KODP and YEAR_=:YEAR_ and reg=:REG"),
                         QStringLiteral("ZAP_TITL"));
    // The text id is put into the statement itself, for example id=7 for the contents, while year,
    // enterprise and region remain parameters.
    const QString textSelect =
        QStringLiteral("select year_,id,kodp,text,reg from text where year_=:YEAR_ and kodp=:KODP and id=%1 and reg=:REG");
    SodDataSet = makeDataSet(textSelect.arg(ContentsTextId), QStringLiteral("TEXT"));
    AnalizDataSet = makeDataSet(textSelect.arg(ReasonsTextId), QStringLiteral("TEXT"));
    LitDataSet = makeDataSet(textSelect.arg(UsedSourcesTextId), QStringLiteral("TEXT"));
    const std::pair<TkvIBDataSet*, int> texts[] = {
        {SodDataSet, ContentsTextId}, {AnalizDataSet, ReasonsTextId}, {LitDataSet, UsedSourcesTextId}};
    for (const auto& [dataSet, textId] : texts)
        dataSet->BeforePost = [this, id = textId](TDataSet* posting) {
            if (posting->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty() ||
                posting->FieldByName(QStringLiteral("ID"))->IsNull()) {
                posting->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(CurYear);
                posting->FieldByName(QStringLiteral("KODP"))->SetAsString(enterpriseCode());
                posting->FieldByName(QStringLiteral("REG"))->SetAsString(regionCode());
                posting->FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
            }
        };
    // The same for the title row, which has no ID. This is why OpenBase can append and post a
    // title row without setting a field.
    ZAPTIT->BeforePost = [this](TDataSet* posting) {
        if (!posting->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            return;
        posting->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(CurYear);
        posting->FieldByName(QStringLiteral("KODP"))->SetAsString(enterpriseCode());
        posting->FieldByName(QStringLiteral("REG"))->SetAsString(regionCode());
    };
    titleSource_ = new TDataSource(ZAPTIT);
    contentsSource_ = new TDataSource(SodDataSet);
    analysisSource_ = new TDataSource(AnalizDataSet);
    usedSource_ = new TDataSource(LitDataSet);

    auto* title = new QWidget(Pages);
    auto* titleLayout = new QFormLayout(title);
    const std::pair<const char*, const char*> titleFields[] = {
        {"NAMENGDU", "Наименование природопользователя"}, {"RUK", "Должность руководителя"}};
    for (const auto& [field, caption] : titleFields) {
        auto* memo = new TDBMemo(title);
        memo->SetDataSource(titleSource_);
        memo->SetDataField(QString::fromLatin1(field));
        titleLayout->addRow(QString::fromUtf8(caption), memo);
    }
    const std::pair<const char*, const char*> titleEdits[] = {{"FIO", "Инициалы, фамилия"}, {"GOROD", "Место и год"}};
    for (const auto& [field, caption] : titleEdits) {
        auto* edit = new TDBEdit(title);
        edit->SetDataSource(titleSource_);
        edit->SetDataField(QString::fromLatin1(field));
        titleLayout->addRow(QString::fromUtf8(caption), edit);
    }
    Pages->addWidget(title);
    // One memo serves two nodes. It has no data source until SelectNode attaches the contents or
    // the used sources.
    textMemo_ = new TDBMemo(Pages);
    textMemo_->setObjectName(QStringLiteral("TextMemo"));
    textMemo_->SetDataField(QStringLiteral("TEXT"));
    Pages->addWidget(textMemo_);
    auto* analysis = new QWidget(Pages);
    auto* analysisLayout = new QFormLayout(analysis);
    CurrentYearEdit = new QLineEdit(analysis);
    CurrentYearEdit->setReadOnly(true);
    PreviousYearEdit = new QLineEdit(analysis);
    PreviousYearEdit->setReadOnly(true);
    analysisLayout->addRow(QStringLiteral("Выброс ЗВ по предприятию за текущий год, т/год"), CurrentYearEdit);
    analysisLayout->addRow(QStringLiteral("Выброс ЗВ по предприятию за предыдущий год, т/год"), PreviousYearEdit);
    auto* reasons = new TDBMemo(analysis);
    reasons->SetDataSource(analysisSource_);
    reasons->SetDataField(QStringLiteral("TEXT"));
    analysisLayout->addRow(QStringLiteral("Причины увеличения объемов выбросов"), reasons);
    Pages->addWidget(analysis);
    // The blank page at index EmptyPage, shown until a node is picked and again after the user
    // changes the region.
    Pages->addWidget(new QWidget(Pages));
    Pages->setCurrentIndex(EmptyPage);
    content->addWidget(splitter, 1);

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
        // Post the old node's edits first, since SelectNode may attach the shared memo to another
        // data set.
        if (previous)
            postPending(TNode(previous->data(0, Qt::UserRole).toInt()));
        // Selecting a source list or totals node starts a print, so a selection made while the
        // window is hidden must not get through to SelectNode.
        if (current && isVisible())
            SelectNode(TNode(current->data(0, Qt::UserRole).toInt()));
    });
    connect(PrintAct, &QAction::triggered, this, &TF2tpPSForm::PrintActExecute);
    connect(SaveAct, &QAction::triggered, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("Текст (*.txt)"));
        QFile out(file);
        // A cancelled dialog returns an empty name, and then nothing is written.
        if (!file.isEmpty() && out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write(textMemo_->toPlainText().toUtf8());
    });
    connect(OpenAct, &QAction::triggered, this, [this] {
        TkvIBDataSet* dataSet = nodeDataSet(currentNode());
        // Loading from files applies to the two nodes edited in the shared memo; under other nodes
        // the action does nothing.
        if (dataSet != SodDataSet && dataSet != LitDataSet)
            return;
        const QStringList files = QFileDialog::getOpenFileNames(this, QStringLiteral("Открыть файл"), QString(),
                                                                QStringLiteral("Текст (*.TXT *.txt);;Все файлы (*)"));
        if (files.isEmpty())
            return;
        QString text;
        // The chosen files are joined in the dialog's order with nothing between them: "ab" and
        // "cd" give "abcd". A file that cannot be opened adds nothing.
        for (const QString& name : files) {
            QFile in(name);
            if (in.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(in.readAll());
        }
        // The loaded text replaces the stored one. With no row yet, Append starts one and
        // BeforePost fills in its key during Post.
        if (dataSet->IsEmpty())
            dataSet->Append();
        else
            dataSet->Edit();
        dataSet->FieldByName(QStringLiteral("TEXT"))->SetAsString(text);
        dataSet->Post();
    });
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\pz2tp"), QString()); });
    connect(NormDocAct, &QAction::triggered, this,
            [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("p41.html")); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    // Ticking the box passes on an empty region, in line with regionCode, and locks the combo;
    // clearing it returns to the region still selected there.
    connect(AllRegionsCheck, &QCheckBox::toggled, this, [this](bool all) {
        RegionCombo->setEnabled(!all);
        SetCurrentRegion(all ? QString() : RegionCombo->currentData().toString());
    });
    // The activated signal comes from a user's choice and not from code, so OpenBase can refill
    // the combo without changing the current region.
    connect(RegionCombo, &QComboBox::activated, this, [this] {
        SetCurrentRegion(RegionCombo->currentData().toString());
        Pages->setCurrentIndex(EmptyPage);
    });
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Sources and data sets are freed by hand, the sources first because they refer to the data sets.
TF2tpPSForm::~TF2tpPSForm()
{
    for (TDataSource* source : {titleSource_, contentsSource_, analysisSource_, usedSource_})
        delete source;
    for (TkvIBDataSet* dataSet : {ZAPTIT, SodDataSet, AnalizDataSet, LitDataSet})
        delete dataSet;
}

// The enterprise chosen in the navigator wins; the module's current one is used while the
// navigator has none.
QString TF2tpPSForm::enterpriseCode() const
{
    return RF->Factory.isEmpty() ? CurKODP : RF->Factory;
}

// The order of the tests matters: the "all regions" box overrides both the navigator's region and
// the module's.
QString TF2tpPSForm::regionCode() const
{
    if (AllRegionsCheck->isChecked())
        return QString();
    return RF->isActive() ? RF->Region : CurRegion;
}

// Returns 0, which is no TNode value, when nothing is selected. PrintActExecute tests for it, and
// nodeDataSet maps it to null.
TF2tpPSForm::TNode TF2tpPSForm::currentNode() const
{
    const QTreeWidgetItem* item = TreeView1->currentItem();
    return item ? TNode(item->data(0, Qt::UserRole).toInt()) : TNode(0);
}

// Null for the nodes that print and edit nothing, which makes postPending harmless for them.
TkvIBDataSet* TF2tpPSForm::nodeDataSet(TNode node) const
{
    switch (node) {
    case TitleNode: return ZAPTIT;
    case ContentsNode: return SodDataSet;
    case UsedSourcesNode: return LitDataSet;
    case AnalysisNode: return AnalizDataSet;
    default: return nullptr;
    }
}

void TF2tpPSForm::postPending(TNode node)
{
    PostPending(nodeDataSet(node));
}

void TF2tpPSForm::OpenBase()
{
    postPending(currentNode());
    // Keep the module's enterprise in step with the navigator, because PrintSourceListReport reads
    // CurKODP and not the form's choice.
    if (!RF->Factory.isEmpty())
        CurKODP = RF->Factory;
    // Must come before the label is set, which shows the loaded PredprName.
    DM->LoadEnterpriseName();
    YearLabel->setText(enterpriseCode() + QStringLiteral("  ") + PredprName);
    RegionCombo->clear();
    FillEnterpriseRegions(RegionCombo, enterpriseCode());
    // A region missing from the list makes findData return -1, which leaves the combo without a
    // selection.
    RegionCombo->setCurrentIndex(RegionCombo->findData(regionCode()));

    // The data set is closed first so that opening it binds the new enterprise and region.
    ZAPTIT->Close();
    ApplyReadOnlyMode(ZAPTIT);
    ZAPTIT->Open();
    if (ZAPTIT->IsEmpty() && !ReadOnlyMode) {
        ZAPTIT->Append();
        ZAPTIT->Post();
    }
    // Unlike the title, a text gets no row here; one starts when text is first entered or loaded.
    for (TkvIBDataSet* dataSet : {SodDataSet, AnalizDataSet, LitDataSet}) {
        dataSet->Close();
        ApplyReadOnlyMode(dataSet);
        dataSet->Open();
    }
}

// The print nodes leave the visible page as it was. The analysis totals are queried again at each
// visit.
void TF2tpPSForm::SelectNode(TNode node)
{
    switch (node) {
    case TitleNode:
        Pages->setCurrentIndex(TitlePage);
        break;
    case ContentsNode:
        textMemo_->SetDataSource(contentsSource_);
        Pages->setCurrentIndex(TextPage);
        break;
    case UsedSourcesNode:
        textMemo_->SetDataSource(usedSource_);
        Pages->setCurrentIndex(TextPage);
        break;
    case AnalysisNode:
        showAnalysis();
        Pages->setCurrentIndex(AnalysisPage);
        break;
    case SourcesNode:
        PrintSourceListReport();
        break;
    case CountNode:
        PrintReportByName(QStringLiteral("F2tpCountZV.dbr"));
        break;
    }
}

// The title needs its own branch because SelectNode merely shows its page. The other nodes go
// through SelectNode again, which lets the user repeat a print without leaving the node, as
// choosing the current tree item again raises no change signal.
void TF2tpPSForm::PrintActExecute()
{
    const TNode node = currentNode();
    if (node == TitleNode)
        printTitlePage();
    else if (node != 0)
        SelectNode(node);
}

void TF2tpPSForm::showAnalysis()
{
    // The conditions on a and b drop rows without a match, so the outer joins act as inner ones.
    // STARTING compares a prefix: region 12 also takes in 1205.
    const QString sum = QStringLiteral(
        "select sum(a.mog) from (b0304k a left join b0302 b on a.year_=b.year_ and a.kodp=b.kodp and a.niz=b.niz) "
        "right join spisokpr(:KODP) d on a.kodp=d.kodp where a.kv=0 and a.year_=:YEAR_ and b.reg starting :REG");
    // Values are listed in the order the parameters appear in the statement. With CurYear 2020 the
    // two calls total 2020 and 2019.
    CurrentYearEdit->setText(DM->GetSQL(sum, {enterpriseCode(), CurYear, regionCode()}));
    PreviousYearEdit->setText(DM->GetSQL(sum, {enterpriseCode(), CurYear - 1, regionCode()}));
}

void TF2tpPSForm::printTitlePage()
{
    // Store open edits first, so that the printed row is also the saved one.
    PostPending(ZAPTIT);
    // The report library is loaded on first use and kept for later prints. If it or a new report
    // cannot be had, the print ends quietly.
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (!ReportLibraryHandle || NewReportForm() == 0)
        return;
    try {
        // Drop the data sets registered for an earlier report before this one adds its own.
        ClearReportDataSets();
        const QString region = DM->GetSQL(QStringLiteral("select name from klreg where kod=:KOD"), {regionCode()});
        // Variables are passed as NAME=value strings.
        AddReportVariables({QStringLiteral("NAME=") + ZAPTIT->FieldByName(QStringLiteral("NAMENGDU"))->AsString(),
                            QStringLiteral("NAOBL=") + region});
        AddReportDataSet(ZAPTIT, 1, false);
        LoadReportTemplateFile(GetTemplatesFolder() + QStringLiteral("ZAP_TITL.dbr"), -1);
        OpenReportWindow(true, NoteReportMaximized);
        ReleaseReportForm(true);
    } catch (...) {
        ReleaseReportForm(true);
    }
}

// A title row that cannot be stored is cancelled, so its edits are lost but the window still
// closes and no exception escapes into Qt's event handling.
void TF2tpPSForm::closeEvent(QCloseEvent* event)
{
    try {
        PostPending(ZAPTIT);
    } catch (...) {
        ZAPTIT->Cancel();
    }
    ZAPTIT->Close();
    TVestraForm::closeEvent(event);
}

// The navigator object must be filled before Execute, which uses these settings. The callback may
// hold the local window by reference because Execute returns before the window is destroyed.
void ShowF2tpExplanatoryNote()
{
    TF2tpPSForm window;
    window.RF->Transaction = &DM->MainTR;
    window.RF->Help_Form = ProgramPath + QStringLiteral("\\help\\air\\airnormdoc.chm`p41.html");
    window.RF->Factory = CurKODP;
    window.RF->Region = CurRegion;
    window.RF->RegionFilterStr = RegionFilter;
    window.RF->VILLAGE = Village;
    window.RF->MaxFetch = MaxFetch;
    window.RF->Year = QString::number(CurYear);
    window.RF->OnOpenBase = [&window] { window.OpenBase(); };
    FreeMessageWindow();
    window.RF->Execute();
}

// Works from the module's current enterprise, year and region, so it needs no open form. The wait
// message is taken down before the template is printed.
void PrintSourceListReport()
{
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    const TListIstDM data(CurKODP, CurYear, CurRegion);
    const QStringList variables = data.Variables(DM->CurrentHasSubdivisions());
    FreeMessageWindow();
    PrintTemplate(QStringLiteral("ListIstVubr.dbr"), &variables, QString());
}
