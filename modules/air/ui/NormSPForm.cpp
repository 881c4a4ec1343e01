/*
 * Lists the pollutant and source pairs of an enterprise's emission norms and shows the selected
 * pair's details with its values by year. The list itself is read-only; the yearly set VubrDS
 * takes its keys from the list's current row, can be edited and commits after each post.
 * FormActExecute closes both sets, has the norms formed anew and reopens them, the list before the
 * yearly values. Sorting rewrites the list's query and runs it again, and printing goes through
 * PrintNormTables, which works without this form.
 */
#include "modules/air/ui/NormSPForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/BKFVForm.h"
#include "modules/air/ui/ReportParts.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/RepProcVestra.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The order clause must stay alone on the last line, because DBGridTitleClick replaces exactly
// that line when the user sorts.
const QString NormsSelect = QStringLiteral(
    "select kdzv, niz, nkiz, vid, agr, nzv, godras, godpdv from normsp_and_pdv(:YEAR_,:KODP,:REG)\n"
    "order by kdzv,vid,niz");

}   // namespace

// The Java bridge is tried only if the caller offers it and the table is not split by sites; when
// it returns true, nothing more is printed here. Otherwise the report consists of two parts,
// NormSP.dbr followed by the variant chosen by bySites.
void PrintNormTables(bool bySites, bool offerJava)
{
    const QStringList variables = StandardReportVariables();
    if (offerJava && !bySites && PrintThroughJavaBridge(QStringLiteral("NormSP.dbr"), &variables))
        return;
    PrintReportParts({{QStringLiteral("NormSP.dbr")}, {bySites ? QStringLiteral("NormSP2_Pl.dbr") : QStringLiteral("NormSP2.dbr")}},
                     {}, TReportFailure::ShowError);
}

TBNormSPForm::TBNormSPForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("BNormSPForm"));
    setWindowTitle(QStringLiteral("Выбросы загрязняющих веществ на существующее положение и срок достижения ПДВ"));
    kvDataSet->SelectSQL().SetText(NormsSelect);
    kvDataSet->CanInsert = false;
    kvDataSet->CanEdit = false;
    kvDataSet->CanDelete = false;
    // The handlers are set at each opening, so they are in place again after sorting or forming
    // has reopened the set. Null values reach the naming helpers as an invalid QVariant, which
    // keeps them apart from a stored zero.
    kvDataSet->AfterOpen = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("VID"))->OnGetText = [](TField* f, QString& text, bool) {
            text = SourceKindName(f->IsNull() ? QVariant() : f->AsVariant());
        };
        d->FieldByName(QStringLiteral("AGR"))->OnGetText = [](TField* f, QString& text, bool) {
            text = AggregateLetter(f->IsNull() ? QVariant() : f->AsVariant());
        };
        // The edits took the first row's texts before the fields had their handlers.
        if (!d->IsEmpty())
            d->Resync(TResyncMode());
    };
    DBGrid->ReadOnly = true;
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ источника"), QString(), true)->SetWidth(80);
    // The grid reports the clicked column as an object, while the sorting works by position, so
    // the index is looked up first.
    DBGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < DBGrid->Columns().Count(); ++i)
            if (DBGrid->Column(i) == column)
                DBGridTitleClick(i);
    };

    VubrDS = CreateDataSet();
    VubrDS->Name = QStringLiteral("VubrDS");
    VubrDS->SetTablename(QStringLiteral("NORMSPTABLE"));
    VubrDS->AutoGen = true;
    VubrDS->PostAfterEdit = true;
    VubrDS->CanInsert = false;
    VubrDS->CanDelete = false;
    VubrDS->SelectSQL().SetText(QStringLiteral("select * from normsptable where kodp=:KODP and niz=:NIZ and kdzv=:KDZV order by year_"));
    VubrDS->SetDataSource(DataSource);
    // The enterprise comes from GetKODP, the other two keys from the list's current row. With the
    // list closed they are null, and since a comparison with null is never true in SQL, the yearly
    // grid opens empty.
    VubrDS->BeforeOpen = [this](TDataSet*) {
        VubrDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        VubrDS->Params().ParamByName(QStringLiteral("NIZ")).SetValue(kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant() : QVariant());
        VubrDS->Params().ParamByName(QStringLiteral("KDZV")).SetValue(kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsVariant() : QVariant());
    };
    VubrDS->AfterOpen = [this](TDataSet* d) {
        // The text needs the list's GODRAS besides the stored YEAR_, so it depends on the current
        // list row and not on the yearly set alone.
        d->FieldByName(QStringLiteral("YEAR_"))->OnGetText = [this](TField* f, QString& text, bool) {
            TField* godras = kvDataSet->FieldByName(QStringLiteral("GODRAS"));
            text = NormYearText(f->AsInteger(), godras->IsNull() ? QVariant() : godras->AsVariant());
        };
        for (const char* name : {"MOS", "MOG"})
            d->FieldByName(QLatin1String(name))->DisplayFormat = QStringLiteral("0.00000000");
    };
    // Fills in whichever of the three keys is missing. The query filters on KODP, NIZ and KDZV, so
    // a row stored without one of them would not be found again at the next opening.
    VubrDS->BeforePost = [this](TDataSet* d) {
        if (d->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            d->FieldByName(QStringLiteral("KODP"))->SetAsString(GetKODP());
        for (const char* name : {"NIZ", "KDZV"})
            if (d->FieldByName(QLatin1String(name))->IsNull())
                d->FieldByName(QLatin1String(name))->SetAsVariant(kvDataSet->FieldByName(QLatin1String(name))->AsVariant());
    };
    // Committing with retaining makes the edit permanent at once while keeping the transaction
    // context, so the open data sets need not be reopened.
    VubrDS->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    VubrDS->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    vubrSource_ = new TDataSource(VubrDS);

    auto* panel = new QWidget(DocPanel);
    auto* form = new QFormLayout(panel);
    const std::pair<const char*, const char*> edits[] = {
        {"NZV", "Наименование ЗВ"}, {"AGR", "Агрегатное состояние"}, {"NKIZ", "Источник выброса"},
        {"VID", "Вид источника"}, {"GODRAS", "Год разработки проекта нормативов ПДВ"}, {"GODPDV", "Год достижения ПДВ"},
    };
    for (const auto& [field, caption] : edits) {
        QWidget* edit = BoundEdit(panel, DataSource, QLatin1String(field));
        if (QLatin1String(field) == QLatin1String("NKIZ")) {
            // The source's number stands before its name, as on the printed table.
            auto* row = new QHBoxLayout;
            row->addWidget(BoundEdit(panel, DataSource, QStringLiteral("NIZ"), true, 60));
            row->addWidget(edit, 1);
            form->addRow(QString::fromUtf8(caption), row);
            continue;
        }
        form->addRow(QString::fromUtf8(caption), edit);
    }
    ZVGrid = new TKVGrid(panel);
    ZVGrid->setObjectName(QStringLiteral("ZVGrid"));
    ZVGrid->SetDataSource(vubrSource_);
    AddGridColumn(ZVGrid, QStringLiteral("YEAR_"), QStringLiteral("Отчетный год"), QString(), true)->SetWidth(90);
    AddGridColumn(ZVGrid, QStringLiteral("MOS"), QStringLiteral("Выброс, г/с"))->SetWidth(120);
    AddGridColumn(ZVGrid, QStringLiteral("MOG"), QStringLiteral("Выброс, т/год"))->SetWidth(120);
    form->addRow(ZVGrid);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid) + 1, panel, 1);

    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    FormAct = AddFormAction(this, "FormAct", QStringLiteral("Сформировать"));
    KfAct = AddFormAction(this, "KfAct", QStringLiteral("Коэффициенты"), QStringLiteral("Коэффициеты изменения валового выброса"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Общая"), QStringLiteral("Печать"));
    PrintAct2 = AddFormAction(this, "PrintAct2", QStringLiteral("По площадкам"));
    // A separate action stands in for FormAct on the tool bar, so that DockedModeChanged can show
    // it only while docked without touching the menu entry. The two are enabled and connected
    // separately, and a change to one has to be repeated for the other.
    FormButtonAction = ToolBar2->addAction(FormAct->text());
    FormButtonAction->setObjectName(QStringLiteral("FormButtonAction"));
    FormButtonAction->setVisible(false);
    ToolBar2->addAction(KfAct);
    AddMenuButton(ToolBar2, "PrintButton", QStringLiteral("Печать"), {PrintAct, PrintAct2});
    FileItem->addAction(FormAct);
    FormAct->setEnabled(!ReadOnlyMode);
    FormButtonAction->setEnabled(!ReadOnlyMode);

    // Not wrapped in ShowingErrors like KfAct, because FormActExecute catches a failure of the
    // forming itself and passes it to HandleDatabaseError.
    connect(FormAct, &QAction::triggered, this, [this] { FormActExecute(); });
    connect(FormButtonAction, &QAction::triggered, this, [this] { FormActExecute(); });
    connect(KfAct, &QAction::triggered, this, ShowingErrors(this, [this] { KfActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, [this] { PrintNorms(false); });
    connect(PrintAct2, &QAction::triggered, this, [this] { PrintNorms(true); });
    // The existing help handlers are dropped first, otherwise a click would open their page as
    // well as the one set here.
    disconnect(HelpAct, &QAction::triggered, this, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\normsp"), QString()); });
    disconnect(NormDocAct, &QAction::triggered, this, nullptr);
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("6.2.htm")); });

    FormCreate();
    ApplyReadOnlyMode(VubrDS);
    // The first opening comes after FormCreate and the read-only setting, so that BeforeOpen can
    // take its keys from the list if that is open by then.
    VubrDS->Open();
    YearLabel->setText(YearLabel->text() + QStringLiteral("  ") + CurRegionName);
}

// The grid lets go of vubrSource_ before it is deleted, and the yearly set drops its link to the
// list's source while the base class that holds the source still exists.
TBNormSPForm::~TBNormSPForm()
{
    ZVGrid->SetDataSource(nullptr);
    VubrDS->SetDataSource(nullptr);
    delete vubrSource_;
}

// A failing procedure goes to the module's handling; the lists come back in any case.
void TBNormSPForm::FormActExecute()
{
    if (ReadOnlyMode)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The yearly set is closed before the list it depends on, and both stay closed while the
    // procedure rewrites the norms, so reopening reads the new rows.
    VubrDS->Close();
    kvDataSet->Close();
    // Runs on either way out, after a success as well as after the early return on an error. The
    // list is opened before the yearly values because their keys come from its current row.
    const auto reopen = qScopeGuard([this] {
        kvDataSet->Open();
        kvDataSet->FetchAll();
        VubrDS->Open();
        FitColumns();
        QApplication::restoreOverrideCursor();
    });
    try {
        FormEnterpriseNorms(GetKODP(), GetReg());
    } catch (...) {
        // The exception has to be taken inside the catch block; outside it current_exception would
        // return null.
        HandleDatabaseError(std::current_exception());
        return;
    }
    QMessageBox::information(this, windowTitle(), QStringLiteral("Формирование закончено."));
}

void TBNormSPForm::KfActExecute()
{
    TBKFVForm coefficients(this);
    coefficients.exec();
}

void TBNormSPForm::PrintNorms(bool bySites)
{
    PrintNormTables(bySites, true);
}

// Sort keeps the state of the clicks and turns it into an order clause. On the first click "order
// by kdzv,vid,niz" is swapped for that clause while the select line above it stays. The set must
// be closed for the new text and reopened to apply it.
void TBNormSPForm::DBGridTitleClick(int columnIndex)
{
    Sort.Click(columnIndex);
    const QString field = DBGrid->Column(columnIndex)->FieldName();
    kvDataSet->Close();
    kvDataSet->SelectSQL().SetText(ReplaceLastLine(kvDataSet->SelectSQL().Text(), Sort.OrderClause(field)));
    kvDataSet->Open();
    DBGrid->viewport()->update();
}

void TBNormSPForm::DockedModeChanged(bool docked)
{
    TKvForm::DockedModeChanged(docked);
    FormButtonAction->setVisible(docked);
}

void TBNormSPForm::resizeEvent(QResizeEvent* event)
{
    TKvForm::resizeEvent(event);
    FitColumns();
}

// The list's last column takes the width left; the two value columns of the yearly grid share
// what the year column leaves.
void TBNormSPForm::FitColumns()
{
    FitColumnToGrid(DBGrid, DBGrid->Columns().Count() - 1, 60);
    // With a viewport of 331 and a year column of 90, rest is 241 and the columns get 120 and 121;
    // subtracting the half gives the odd pixel to the last column, so no gap remains. At 100 or
    // less the widths are left alone, which keeps the columns readable in a narrow window.
    const int rest = ZVGrid->viewport()->width() - ZVGrid->Column(0)->Width();
    if (rest > 100) {
        ZVGrid->Column(1)->SetWidth(rest / 2);
        ZVGrid->Column(2)->SetWidth(rest - rest / 2);
    }
}
