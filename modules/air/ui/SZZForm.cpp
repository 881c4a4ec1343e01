/*
 * Holds two independent windows over the emission sources. The first edits the zone width SSS,
 * either row by row in the grid or for the whole list at once from the field above it, directly in
 * the caller's data set. The second edits the site's axes in COORD and shows the sources'
 * coordinates converted with them. There each post of the axes commits and calls Recompute, which
 * reads the sources again and fills a read-only memory table for the grid.
 */
#include "modules/air/ui/SZZForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/SiteCoordinates.h"
#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

// Works on the caller's data set itself, so grid edits and the common width go straight into it,
// and it must outlive the window.
TSZZForm::TSZZForm(QObject* caller, TDataSet* sources) : TVestraForm(caller), sources_(sources)
{
    setObjectName(QStringLiteral("SZZForm"));
    setWindowTitle(QStringLiteral("Санитарно-защитная зона"));
    source_ = new TDataSource(sources);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Санитарно-защитная зона (СЗЗ), м"), this));
    SZZEdit = new QLineEdit(this);
    SZZEdit->setObjectName(QStringLiteral("SZZEdit"));
    SZZEdit->setMaxLength(10);
    top->addWidget(SZZEdit);
    layout->addLayout(top);
    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    DBGrid->SetDataSource(source_);
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист. выброса"), QString(), true)->SetWidth(90);
    AddGridColumn(DBGrid, QStringLiteral("NKIZ"), QStringLiteral("Наименование ист. выброса"), QString(), true)->SetWidth(260);
    AddGridColumn(DBGrid, QStringLiteral("SSS"), QStringLiteral("СЗЗ"))->SetWidth(80);
    layout->addWidget(DBGrid, 1);
    auto* buttons = new QHBoxLayout;
    auto* help = new QToolButton(this);
    help->setText(QStringLiteral("Помощь"));
    auto* helpMenu = new QMenu(help);
    helpMenu->addAction(QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1), this,
                        [] { ShowHelp(QStringLiteral("air\\b302"), QStringLiteral("szz.html")); });
    helpMenu->addAction(QStringLiteral("Нормативная документация"), this,
                        [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QString()); });
    help->setMenu(helpMenu);
    help->setPopupMode(QToolButton::InstantPopup);
    auto* back = new QPushButton(QStringLiteral("Назад"), this);
    back->setObjectName(QStringLiteral("BackButton"));
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    connect(SZZEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] { SZZEditExit(); }));

    // The field starts with the width of the current row only. Remembering that text lets
    // SZZEditExit tell a real entry from merely passing through the field, which matters because
    // the other rows may hold different widths.
    SZZEdit->setText(sources->FieldByName(QStringLiteral("SSS"))->AsString());
    enteredText_ = SZZEdit->text();
    if (!sources->CanModify()) {
        DBGrid->ReadOnly = true;
        SZZEdit->setReadOnly(true);
    }
    resize(520, 420);
}

// Only the data source is owned here; the sources remain with the caller.
TSZZForm::~TSZZForm()
{
    DetachDataControls(this);
    delete source_;
}

// Writes the entered width to every row the data set delivers. The signal behind it comes both on
// Enter and on loss of focus, so the text is compared first: when 50 is changed to 100, Enter
// writes 100 to the rows, and leaving the field afterwards does nothing.
void TSZZForm::SZZEditExit()
{
    if (SZZEdit->text() == enteredText_)
        return;
    // Converted before any row is touched, so a conversion that throws leaves the rows as they
    // were.
    const int width = StrToInt(SZZEdit->text().trimmed());
    const TBookmark current = sources_->GetBookmark();
    sources_->DisableControls();
    // Runs after an error too. The return to the remembered row comes before the controls are
    // enabled, so the grid does not follow the walk through the list. An empty bookmark means
    // there is no row to return to.
    const auto restore = qScopeGuard([this, current] {
        if (!current.isEmpty())
            sources_->GotoBookmark(current);
        sources_->EnableControls();
    });
    for (sources_->First(); !sources_->Eof(); sources_->Next()) {
        sources_->Edit();
        sources_->FieldByName(QStringLiteral("SSS"))->SetAsInteger(width);
        sources_->Post();
    }
    // Reached only when the loop has finished, so after an error the same text still counts as new
    // and the next exit runs the loop again.
    enteredText_ = SZZEdit->text();
}

// Sets up both data sets and the memory table first, then the controls bound to them, and opens
// COORD only when its handlers and edit rights are in place. The final Recompute fills the grid
// even when the enterprise has no COORD record yet.
TCoordForm::TCoordForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("CoordForm"));
    setWindowTitle(QStringLiteral("Перевод локальной системы координат в городскую"));
    CoordDS = CreateDataSet();
    CoordDS->SetTablename(QStringLiteral("COORD"));
    CoordDS->AutoGen = true;
    CoordDS->PostAfterEdit = true;
    CoordDS->CanDelete = false;
    CoordDS->SelectSQL().SetText(QStringLiteral("select * from coord where kodp=:KODP"));
    // A new record gets the current enterprise's code here, because the query selects by KODP and
    // would not find the record again without it.
    CoordDS->BeforePost = [](TDataSet* d) {
        if (TField* kodp = d->FieldByName(QStringLiteral("KODP")); kodp->IsNull())
            kodp->SetAsString(CurKODP);
    };
    // Edits in the three fields and the choice in RaspBox both end in a post, so this one handler
    // commits them and brings the grid up to date.
    CoordDS->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        Recompute();
    };
    SourcesDS = CreateDataSet();
    SourcesDS->CanEdit = SourcesDS->CanInsert = SourcesDS->CanDelete = false;
    SourcesDS->SelectSQL().SetText(QStringLiteral(
        "select niz,nkiz,kn1, kn2, kk1, kk2 from b0302 where year_=:YEAR_ and kodp=:KODP order by niz"));
    Converted = new TkvMemoryData;
    Converted->FieldDefs().Add(QStringLiteral("NIZ"), ftInteger);
    Converted->FieldDefs().Add(QStringLiteral("NKIZ"), ftString, 250);
    for (const char* name : {"X1", "Y1", "X2", "Y2"})
        Converted->FieldDefs().Add(QLatin1String(name), ftInteger);
    // The user cannot change the converted rows; Recompute lifts the ban on inserting while it
    // fills the table.
    Converted->CanEdit = Converted->CanInsert = Converted->CanDelete = false;
    coordSource_ = new TDataSource(CoordDS);
    convertedSource_ = new TDataSource(Converted);

    auto* layout = new QVBoxLayout(this);
    auto* axes = new QGridLayout;
    const auto row = [this, axes](int at, const QString& caption, const QString& field, const QString& unit) {
        axes->addWidget(new QLabel(caption, this), at, 0);
        TDBEdit* edit = BoundEdit(this, coordSource_, field, ReadOnlyMode, 80);
        axes->addWidget(edit, at, 1);
        axes->addWidget(new QLabel(unit, this), at, 2);
        return edit;
    };
    UgolEdit = row(0, QStringLiteral("Поворот оси OX относительно основной системы координат"), QStringLiteral("UGOL"),
                   QStringLiteral("°"));
    OXEdit = row(1, QStringLiteral("Сдвиг оси OX относительно основной системы координат"), QStringLiteral("OX"),
                 QStringLiteral("м"));
    OYEdit = row(2, QStringLiteral("Сдвиг оси OY относительно основной системы координат"), QStringLiteral("OY"),
                 QStringLiteral("м"));
    axes->addWidget(new QLabel(QStringLiteral("Взаимное расположение осей OX к OY"), this), 3, 0);
    RaspBox = new QComboBox(this);
    RaspBox->setObjectName(QStringLiteral("RaspBox"));
    // The position in the list is the value stored in RASP: the first item is 0 and the second is
    // 1. Reordering the items would change the meaning of stored records.
    RaspBox->addItems({QStringLiteral("правое"), QStringLiteral("левое")});
    RaspBox->setEnabled(!ReadOnlyMode);
    axes->addWidget(RaspBox, 3, 1);
    layout->addLayout(axes);
    SourceGrid = new TKVGrid(this);
    SourceGrid->setObjectName(QStringLiteral("SourceGrid"));
    SourceGrid->SetOptions(TGridOptions(dgTitles) | dgIndicator);
    SourceGrid->ReadOnly = true;
    SourceGrid->SetDataSource(convertedSource_);
    AddGridColumn(SourceGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."))->SetWidth(60);
    AddGridColumn(SourceGrid, QStringLiteral("NKIZ"), QStringLiteral("Наименование источника"))->SetWidth(220);
    AddGridColumn(SourceGrid, QStringLiteral("X1"), QStringLiteral("X1"),
                  QStringLiteral("Координата Х начала источника на карте-схеме"))->SetWidth(60);
    AddGridColumn(SourceGrid, QStringLiteral("Y1"), QStringLiteral("Y1"),
                  QStringLiteral("Координата Y начала источника на карте-схеме"))->SetWidth(60);
    AddGridColumn(SourceGrid, QStringLiteral("X2"), QStringLiteral("X2"),
                  QStringLiteral("Координата Х конца источника на карте-схеме"))->SetWidth(60);
    AddGridColumn(SourceGrid, QStringLiteral("Y2"), QStringLiteral("Y2"),
                  QStringLiteral("Координата Y конца источника на карте-схеме"))->SetWidth(60);
    layout->addWidget(SourceGrid, 1);
    auto* back = new QPushButton(QStringLiteral("Назад"), this);
    back->setObjectName(QStringLiteral("BackButton"));
    layout->addWidget(back, 0, Qt::AlignRight);
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    if (ReadOnlyMode)
        CoordDS->CanEdit = CoordDS->CanInsert = false;
    CoordDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    CoordDS->Open();
    // Without a record the first item is shown. Setting the index in code does not emit activated,
    // so opening the window writes nothing.
    RaspBox->setCurrentIndex(CoordDS->IsEmpty() ? 0 : CoordDS->FieldByName(QStringLiteral("RASP"))->AsInteger());
    connect(RaspBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
                if (ReadOnlyMode)
                    return;
                // The first choice for an enterprise creates its record, later ones change it. The
                // post below then runs the handlers that fill KODP, commit and recompute.
                if (CoordDS->IsEmpty())
                    CoordDS->Append();
                else
                    CoordDS->Edit();
                CoordDS->FieldByName(QStringLiteral("RASP"))->SetAsInteger(RaspBox->currentIndex());
                CoordDS->Post();
            }));
    Recompute();
    resize(640, 480);
}

// The controls let go of the data sources before these are deleted, and the memory table goes
// after the source that reads it.
TCoordForm::~TCoordForm()
{
    DetachDataControls(this);
    delete convertedSource_;
    delete coordSource_;
    delete Converted;
}

// Rebuilds the grid from the database with the current axes. Without a COORD record the axes keep
// the defaults of TSiteAxes.
void TCoordForm::Recompute()
{
    TSiteAxes axes;
    if (CoordDS->Active() && !CoordDS->IsEmpty()) {
        axes.Angle = CoordDS->FieldByName(QStringLiteral("UGOL"))->AsInteger();
        axes.ShiftX = CoordDS->FieldByName(QStringLiteral("OX"))->AsInteger();
        axes.ShiftY = CoordDS->FieldByName(QStringLiteral("OY"))->AsInteger();
        axes.Layout = CoordDS->FieldByName(QStringLiteral("RASP"))->AsInteger();
    }
    // Reopened on each call, so the coordinates are read again for the current year and
    // enterprise.
    SourcesDS->Close();
    SourcesDS->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    SourcesDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    SourcesDS->Open();
    Converted->Close();
    Converted->CanInsert = true;
    Converted->Open();
    const auto value = [this](const char* name) { return SourcesDS->FieldByName(QLatin1String(name))->AsInteger(); };
    for (SourcesDS->First(); !SourcesDS->Eof(); SourcesDS->Next()) {
        // A source has two points, and both are converted with the same axes: KN1 and KN2 give X1
        // and Y1, KK1 and KK2 give X2 and Y2.
        const QPoint start = ToCityCoordinates({value("KN1"), value("KN2")}, axes);
        const QPoint end = ToCityCoordinates({value("KK1"), value("KK2")}, axes);
        Converted->Append();
        Converted->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(value("NIZ"));
        Converted->FieldByName(QStringLiteral("NKIZ"))->SetAsString(SourcesDS->FieldByName(QStringLiteral("NKIZ"))->AsString());
        for (const auto& [name, coordinate] : {std::pair{"X1", start.x()}, std::pair{"Y1", start.y()},
                                               std::pair{"X2", end.x()}, std::pair{"Y2", end.y()}})
            Converted->FieldByName(QLatin1String(name))->SetAsInteger(coordinate);
        Converted->Post();
    }
    // Inserting is barred again once the rows are in, and the grid returns to the first source.
    Converted->CanInsert = false;
    Converted->First();
}

// An edit still open is posted, which also commits and recomputes through AfterPost. If the post
// throws, the edit is cancelled and the window closes all the same.
void TCoordForm::closeEvent(QCloseEvent* event)
{
    if (CoordDS->State() == dsEdit || CoordDS->State() == dsInsert) {
        try {
            CoordDS->Post();
        } catch (...) {
            CoordDS->Cancel();
        }
    }
    TVestraForm::closeEvent(event);
}
