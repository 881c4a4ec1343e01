/*
 * Edits yearly coefficients in two dialogs: the enterprise's rows of BKFV for a chosen base year,
 * and the values of the single emission sources. A new base year is stored first, then its row is
 * read again, and only then are the coefficient rows made anew from it. The sources dialog is
 * opened modally with that base year and shows query columns that hold nothing themselves; their
 * texts are fetched and stored through field handlers. Both dialogs own their data sets and data
 * sources, while the Qt parent owns the widgets.
 */
#include "modules/air/ui/BKFVForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/PermissibleNorms.h"
#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Makes each post and delete of the data set permanent at once. CommitRetaining keeps the
// transaction context, so the data sets open on the same transaction, the grid's among them, stay
// open after the commit.
void CommitAfterChange(TkvIBDataSet* dataSet)
{
    const auto commit = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    dataSet->AfterPost = commit;
    dataSet->AfterDelete = commit;
}

QToolBar* ToolBarOf(QDialog* window, QVBoxLayout* layout, std::initializer_list<QAction*> actions)
{
    auto* bar = new QToolBar(window);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* action : actions)
        bar->addAction(action);
    layout->addWidget(bar);
    return bar;
}

}   // namespace

// ---- the enterprise's coefficients ----

TBKFVForm::TBKFVForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("BKFVForm"));
    setWindowTitle(QStringLiteral("Коэффициеты изменения валового выброса"));
    // Closing only hides the dialog; whoever created it deletes it, and its fields stay readable
    // after exec returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    KfNizAct = AddFormAction(this, "KfNizAct", QStringLiteral("Уточнение коэфф."),
                             QStringLiteral("Уточнение коэффициентов по источникам выброса"), QKeySequence(Qt::Key_F6));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Назад"));
    QAction* help = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    ToolBarOf(this, layout, {KfNizAct, help, CloseAct});

    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("Год разработки ПДВ"), this));
    YearEdit = new QLineEdit(this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setMaximumWidth(80);
    yearRow->addWidget(YearEdit);
    yearRow->addStretch(1);
    layout->addLayout(yearRow);

    // The data sets get no Qt parent, so the destructor must delete them.
    kvDataSet = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    kvDataSet->SetTablename(QStringLiteral("BKFV"));
    kvDataSet->AutoGen = true;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from bkfv where kodp=:KODP order by year_"));
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    CommitAfterChange(kvDataSet);
    ApplyReadOnlyMode(kvDataSet);
    source_ = new TDataSource(kvDataSet);
    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetDataSource(source_);
    AddGridColumn(DBGrid, QStringLiteral("YEAR_"), QStringLiteral("Год"), QString(), true)->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("F"), QStringLiteral("Коэффициент"))->SetWidth(100);
    layout->addWidget(DBGrid, 1);

    YearRazrDS = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    YearRazrDS->SelectSQL().SetText(QStringLiteral("select godraspdv, kod from b0002 where kod=:KODP"));
    YearRazrDS->CanEdit = false;
    YearRazrDS->CanInsert = false;
    YearRazrDS->CanDelete = false;
    YearEdit->setReadOnly(ReadOnlyMode);

    connect(CloseAct, &QAction::triggered, this, &QDialog::accept);
    connect(KfNizAct, &QAction::triggered, this, ShowingErrors(this, [this] { KfNizActExecute(); }));
    // editingFinished also comes when the focus merely leaves the field, so only text the user has
    // typed is stored; otherwise each visit to the field would make the rows anew. When storing
    // throws, the modified mark stays set and the next editingFinished tries again.
    connect(YearEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] {
                if (YearEdit->isModified())
                    SetProjectYear(YearEdit->text());
                YearEdit->setModified(false);
            }));

    // Both queries take the same enterprise code and must be open before the year is read from
    // YearRazrDS below.
    for (TkvIBDataSet* dataSet : {kvDataSet, YearRazrDS}) {
        dataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
        dataSet->Open();
    }
    YearEdit->setText(YearRazrDS->FieldByName(QStringLiteral("GODRASPDV"))->AsString().trimmed());
    // An enterprise that has a base year but no coefficient rows yet gets them on opening the
    // dialog. Existing rows are left as they are, and read-only mode makes none.
    if (!ReadOnlyMode && kvDataSet->IsEmpty() && ProjectYearOf(CurKODP) > 0)
        Regenerate();
}

// The grid is a child widget and is destroyed only after this body, by the base class. It must
// therefore let go of the source before the source and the data sets are deleted.
TBKFVForm::~TBKFVForm()
{
    DBGrid->SetDataSource(nullptr);
    delete source_;
    delete kvDataSet;
    delete YearRazrDS;
}

void TBKFVForm::SetProjectYear(const QString& text)
{
    if (ReadOnlyMode)
        return;
    // The edit shows what StoreProjectYear returns, not the text as typed. Reopening YearRazrDS
    // then matters because Regenerate takes the year from that data set and would otherwise work
    // with the old one.
    YearEdit->setText(StoreProjectYear(CurKODP, text));
    YearRazrDS->Close();
    YearRazrDS->Open();
    Regenerate();
}

// The grid's rows go as the rows of the table are made anew.
void TBKFVForm::Regenerate()
{
    if (ReadOnlyMode)
        return;
    // An empty or non-numeric year becomes 0 here and is passed on as such.
    const int baseYear = YearRazrDS->FieldByName(QStringLiteral("GODRASPDV"))->AsString().trimmed().toInt();
    // The data set is closed while its table is rewritten and reopened to read the new rows. The
    // controls are held off meanwhile, so the grid neither flickers nor follows the walk through
    // the rows; First brings the cursor back to the earliest year, as the query sorts by year_.
    kvDataSet->DisableControls();
    kvDataSet->Close();
    RegenerateEnterpriseCoefficients(CurKODP, baseYear);
    kvDataSet->Open();
    kvDataSet->FetchAll();
    kvDataSet->First();
    kvDataSet->EnableControls();
}

// Posts a row still being edited, which also commits it through AfterPost, before the modal
// sources dialog opens. The commit after exec covers what that dialog left pending in the main
// transaction.
void TBKFVForm::KfNizActExecute()
{
    if (kvDataSet->State() == dsEdit)
        kvDataSet->Post();
    TKFNIZForm sources(this, YearRazrDS->FieldByName(QStringLiteral("GODRASPDV"))->AsString().trimmed().toInt());
    sources.exec();
    DM->MainTR.CommitRetaining();
}

// ---- the sources' coefficients ----

TKFNIZForm::TKFNIZForm(QWidget* owner, int baseYear) : QDialog(owner), BaseYear(baseYear)
{
    setObjectName(QStringLiteral("KFNIZForm"));
    setWindowTitle(QStringLiteral("Уточнение коэффициентов валового выброса по источникам выброса"));
    auto* layout = new QVBoxLayout(this);
    FindAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QStringLiteral("Поиск источника выброса"));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Назад"));
    QAction* help = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    ToolBarOf(this, layout, {FindAct, help, CloseAct});
    NameLabel = new QLabel(this);
    NameLabel->setObjectName(QStringLiteral("NameLabel"));
    layout->addWidget(new QLabel(QStringLiteral("Наименование источника"), this));
    layout->addWidget(NameLabel);

    kvDataSet = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    // Y1 to Y5 are selected as typed nulls, merely to give the grid five numeric columns to show
    // and edit. The rows are the sources of b0302 for one enterprise and work year.
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select niz, nkiz, cast(null as numeric(5,2)) y1, cast(null as numeric(5,2)) y2, cast(null as numeric(5,2)) y3, "
        "cast(null as numeric(5,2)) y4, cast(null as numeric(5,2)) y5 from b0302 where kodp=:KODP and year_=:YEAR_ "
        "order by niz"));
    // The year columns are written by their own statements; the row's update changes nothing.
    kvDataSet->ModifySQL().SetText(QStringLiteral("update b0302 set niz=niz where 1=0 and niz=:OLD_NIZ"));
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    // The handlers are set after opening because they need the fields, and the hook itself must be
    // assigned before Open below. Tag holds the column's distance from the base year: with
    // BaseYear 2020, Y3 has Tag 3 and stands for 2023.
    kvDataSet->AfterOpen = [this](TDataSet* d) {
        for (int column = 1; column <= 5; ++column) {
            TField* field = d->FieldByName(QStringLiteral("Y%1").arg(column));
            field->Tag = column;
            // The field's own null is ignored; the text is looked up by the source number of the
            // current row and the year of the column.
            field->OnGetText = [this](TField* sender, QString& text, bool) {
                text = CoefficientText(SourceCoefficient(CurKODP, BaseYear + sender->Tag,
                                                         sender->DataSet()->FieldByName(QStringLiteral("NIZ"))->AsInteger()));
            };
            // The value is stored as soon as the text is set, without waiting for the row's Post.
            // It is then read back, so the field holds the coefficient now in force and not the
            // raw input.
            field->OnSetText = [this](TField* sender, const QString& text) {
                StoreSourceCoefficient(CurKODP, BaseYear + sender->Tag,
                                       sender->DataSet()->FieldByName(QStringLiteral("NIZ"))->AsInteger(), text);
                sender->SetAsVariant(SourceCoefficient(CurKODP, BaseYear + sender->Tag,
                                                       sender->DataSet()->FieldByName(QStringLiteral("NIZ"))->AsInteger()));
            };
        }
    };
    kvDataSet->AfterScroll = [this](TDataSet* d) { NameLabel->setText(d->FieldByName(QStringLiteral("NKIZ"))->AsString()); };
    ApplyReadOnlyMode(kvDataSet);
    source_ = new TDataSource(kvDataSet);
    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetDataSource(source_);
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("Источник"), QString(), true)->SetWidth(70);
    // A year finds its column by its distance from BaseYear: with 2020, the year 2021 goes to Y1
    // and 2025 to Y5. The query has columns for distances 1 to 5 only, so a longer list of years
    // needs more columns there and a wider loop in AfterOpen.
    for (int year : CoefficientYears(BaseYear))
        AddGridColumn(DBGrid, QStringLiteral("Y%1").arg(year - BaseYear), QString::number(year))->SetWidth(70);
    layout->addWidget(DBGrid, 1);

    connect(CloseAct, &QAction::triggered, this, &QDialog::accept);
    connect(FindAct, &QAction::triggered, this, [this] {
        DBGrid->ShowFindDialog(QStringLiteral("Поиск источника выброса"), QStringLiteral("NIZ"));
    });
    kvDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    kvDataSet->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    kvDataSet->Open();
    // Search is offered from eight sources up; with seven or fewer the action stays off. This is
    // decided once, on opening.
    FindAct->setEnabled(kvDataSet->RecordCount() > 7);
}

// As in the enterprise dialog, the grid outlives this body and must be detached before its source
// goes.
TKFNIZForm::~TKFNIZForm()
{
    DBGrid->SetDataSource(nullptr);
    delete source_;
    delete kvDataSet;
}
