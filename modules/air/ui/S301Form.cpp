/*
 * Shows the groups of like release sources in the upper grid and the pollutants of the current
 * group in a lower one, which works on the memory table ZVDataSet. Moving between groups drives
 * the data: the group being left is saved, then the new one is read through SumDataSet into the
 * memory table. The flag changed_ decides whether a save is needed, and loading_ keeps the filling
 * itself from setting it. A method is written into the group's own row, and pollutants come by
 * hand, from the entry window or from the method library, whose result returns through a plain
 * callback to the window that called last.
 */
#include "modules/air/ui/S301Form.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/LikeSourceGroups.h"
#include "modules/air/core/MethodCall.h"
#include "modules/air/core/ResultTransfer.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/EditVbrForm.h"
#include "modules/air/ui/NormForm.h"
#include "modules/air/ui/PollutantPanel.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The summary window that made the last call of the method library.
QPointer<TS301Form> CallingSummary;

// The callback has no parameter for the window, so it finds it through CallingSummary. That
// QPointer turns null when the window is destroyed, and a result arriving later is dropped. Errors
// are shown here and do not travel back into the calling library.
void SummaryResult(int, const char* packet)
{
    if (!packet || !CallingSummary)
        return;
    try {
        CallingSummary->TransferResult(QByteArray(packet));
    } catch (...) {
        ShowCurrentException(CallingSummary);
    }
}

const QString GroupSelect = QStringLiteral("select * from s0301(:KODP,:YEAR_ ,:NIZ)");

}   // namespace

// The data sets passed in stay the caller's; the form only keeps pointers to them, so they must
// outlive it. NIZ is copied from the current row at once, so a later move in the caller's list
// does not change which emission source is shown here.
TS301Form::TS301Form(QObject* caller, TDataSet* releaseSources, TDataSet* emissionSource, TDataSource* regionSource,
                     int period)
    : TKvForm(caller), emissionSourceData_(emissionSource), kv_(period),
      niz_(releaseSources->FieldByName(QStringLiteral("NIZ"))->AsVariant())
{
    setObjectName(QStringLiteral("S301Form"));
    setWindowTitle(QStringLiteral("Сводная таблица источников выделения загрязняющих веществ"));
    emissionSource_ = new TDataSource(emissionSource);
    kvDataSet->CanInsert = kvDataSet->CanDelete = false;
    kvDataSet->SelectSQL().SetText(GroupSelect);
    // A refresh rereads one group from the same procedure, picked out by the five fields that
    // identify it.
    kvDataSet->RefreshSQL().SetText(GroupSelect + QStringLiteral(
        " where gnv(kob)=:KOB and gnv(kobj)=:KOBJ and gs(mar1)=:MAR1 and gnv(kod)=:KOD and gnv(KODR)=:KODR"));
    // KOD and KODR belong to the group's key and are also what setMethod changes, so the procedure
    // gets their old values to find the group and the new ones to store.
    kvDataSet->ModifySQL().SetText(QStringLiteral(
        "execute procedure updateS301KOD(:YEAR_,:KODP,:NIZ,:KOB, :KOBJ,:MAR1,:KOD,:KODR,:OLD_KOD,:OLD_KODR,:NEW_NUMMET)"));
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("NIZ")).SetValue(niz_);
    };
    // The save has to come before the move, while the current row is still the group the
    // pollutants belong to; SaveGroup takes the key from that row. The load comes after it, when
    // the new group is current.
    kvDataSet->BeforeScroll = [this](TDataSet*) { SaveGroup(); };
    kvDataSet->AfterScroll = [this](TDataSet*) { loadPollutants(); };
    AddGridColumn(DBGrid, QStringLiteral("NOBJ"), QStringLiteral("Объект, участок"), QString(), true)->SetWidth(140);
    AddGridColumn(DBGrid, QStringLiteral("NKOB"), QStringLiteral("Источник выделения"), QString(), true)->SetWidth(220);
    AddGridColumn(DBGrid, QStringLiteral("MAR1"), QStringLiteral("Тип, марка"), QString(), true)->SetWidth(120);
    AddGridColumn(DBGrid, QStringLiteral("CNZ"), QStringLiteral("Количество"), QStringLiteral("Количество источников выделения"),
                  true)
        ->SetWidth(80);

    SumDataSet = CreateDataSet();
    SumDataSet->SelectSQL().SetText(QStringLiteral(
        "select s.kv, s.kdzv, s.mos, s.mog, s.konc, k.namek as nzv from S03011(:KODP,:YEAR_,:NIZ,:KOB,:KOBJ,:MAR1,:KOD,"
        ":KODR,:KV) s left join klzav k on k.kdzv = s.kdzv"));
    ZVDataSet = new TkvMemoryData;
    ZVDataSet->Name = QStringLiteral("ZVDataSet");
    ZVDataSet->FieldDefs().Add(QStringLiteral("KV"), ftSmallint);
    ZVDataSet->FieldDefs().Add(QStringLiteral("KDZV"), ftString, 10);
    for (const char* name : {"MOS", "MOG", "KONC"})
        ZVDataSet->FieldDefs().Add(QLatin1String(name), ftFloat);
    ZVDataSet->FieldDefs().Add(QStringLiteral("NZV"), ftString, 500);
    ZVDataSet->PostAfterEdit = true;
    // Completes a row before it is stored: a missing name is looked up by the code KDZV, and a
    // missing KV becomes the period of the form. Values already present are kept.
    ZVDataSet->BeforePost = [this](TDataSet* d) {
        if (TField* name = d->FieldByName(QStringLiteral("NZV")); name->IsNull())
            name->SetAsString(DM->GetSQL(QStringLiteral("select namek from klzav where kdzv = :KDZV"),
                                         {d->FieldByName(QStringLiteral("KDZV"))->AsString()}));
        if (TField* kv = d->FieldByName(QStringLiteral("KV")); kv->IsNull())
            kv->SetAsInteger(kv_);
    };
    // Rows posted while loadPollutants runs do not count as changes, but an earlier change is
    // never cleared here. A deletion marks the group regardless, and loadPollutants resets the
    // mark when it ends.
    ZVDataSet->AfterPost = [this](TDataSet*) { changed_ = changed_ || !loading_; };
    ZVDataSet->AfterDelete = [this](TDataSet*) { changed_ = true; };
    ZVDataSet->Open();
    zvSource_ = new TDataSource(ZVDataSet);

    auto* header = new QWidget(DocPanel);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(4, 2, 4, 2);
    const auto edit = [header](TDataSource* source, const char* field) {
        return BoundEdit(header, source, QLatin1String(field));
    };
    grid->addWidget(new QLabel(QStringLiteral("Цех"), header), 0, 0);
    grid->addWidget(edit(emissionSource_, "NZ"), 0, 1);
    grid->addWidget(edit(emissionSource_, "NNZ"), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Объект"), header), 0, 3);
    grid->addWidget(edit(DataSource, "PNOBJ"), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Субъект РФ"), header), 1, 0);
    grid->addWidget(edit(regionSource, "NAME"), 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Источник выброса"), header), 1, 3);
    grid->addWidget(edit(emissionSource_, "NIZ"), 1, 4);
    grid->addWidget(edit(emissionSource_, "NKIZ"), 1, 5);

    const TPollutantPanel made = MakePollutantPanel(
        this, DocPanel, QStringLiteral("Результаты расчета суммарных выбросов по однотипным источникам выделения"), zvSource_,
        DataSource);
    QWidget* panel = made.Panel;
    ZVGrid = made.Grid;
    MetodMemo = made.MethodMemo;

    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    // The grid's index is asked for twice because the header shifts it: with the grid at 1, the
    // header takes 1, the grid moves to 2 and the panel goes in at 3, right below the grid.
    layout->insertWidget(layout->indexOf(DBGrid), header);
    layout->insertWidget(layout->indexOf(DBGrid) + 1, panel, 1);

    const auto action = [this](const char* name, const QString& caption) {
        auto* act = new QAction(caption, this);
        act->setObjectName(QLatin1String(name));
        addAction(act);
        return act;
    };
    VubZVAct = action("VubZVAct", QStringLiteral("Выбор ЗВ"));
    VubZVAct->setShortcut(QKeySequence(Qt::Key_F8));
    AddZVAct = action("AddZVAct", QStringLiteral("  Ввод  "));
    DelZVAct = action("DelZVAct", QStringLiteral("Удалить"));
    InstrZamAct = action("InstrZamAct", QStringLiteral("Инструментальный замер"));
    VubMetAct = action("VubMetAct", QStringLiteral("Согласно нормативной документации"));
    MetAct = action("MetAct", QStringLiteral("Расчетный метод"));
    RastetAct = action("RastetAct", QStringLiteral("Просмотр расчета"));
    DelZadezAct = action("DelZadezAct", QStringLiteral("Удалить методику"));
    auto* methodButton = new QToolButton(ToolBar2);
    methodButton->setObjectName(QStringLiteral("RastetItem"));
    methodButton->setDefaultAction(MetAct);
    methodButton->setText(QStringLiteral("Выбор метода расчета"));
    auto* menu = new QMenu(methodButton);
    menu->addActions({InstrZamAct, VubMetAct, MetAct});
    methodButton->setMenu(menu);
    methodButton->setPopupMode(QToolButton::MenuButtonPopup);
    for (QAction* act : {VubZVAct, AddZVAct, DelZVAct, RastetAct, DelZadezAct})
        ToolBar2->addAction(act);
    ToolBar2->addWidget(methodButton);
    AddAct->setVisible(false);
    CopyAct->setVisible(false);
    DelAct->setVisible(false);

    connect(VubZVAct, &QAction::triggered, this, ShowingErrors(this, [this] { ZVGrid->ShowLookupList(); }));
    connect(AddZVAct, &QAction::triggered, this, ShowingErrors(this, [this] { ZVDataSet->Append(); }));
    connect(DelZVAct, &QAction::triggered, this, ShowingErrors(this, [this] { ZVDataSet->Delete(); }));
    connect(InstrZamAct, &QAction::triggered, this, ShowingErrors(this, [this] { setMethod(1, 1, QVariant()); }));
    connect(VubMetAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                int document = 0;
                if (!ChooseNormativeDocument(this, kvDataSet, emissionSourceData_, document))
                    return;
                // A number stored in the action's data replaces the default method code 2. The
                // method is written to the group before the entry window opens on that group.
                setMethod(VubMetAct->data().isValid() ? VubMetAct->data().toInt() : 2, document, QVariant());
                openEntryWindow();
            }));
    connect(MetAct, &QAction::triggered, this, ShowingErrors(this, [this] { startCalculation(0); }));
    // A group with KOD 3 is viewed by calling the method library again with its stored NUMMET; for
    // the other codes the entry window shows the pollutants.
    connect(RastetAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger() == 3)
                    startCalculation(kvDataSet->FieldByName(QStringLiteral("NUMMET"))->AsLargeInt());
                else
                    openEntryWindow();
            }));
    connect(DelZadezAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                // Pending pollutants are saved first, while the row still has the KOD and KODR
                // they were entered under. If that save throws, the method stays as it was.
                SaveGroup();
                setMethod(0, 0, 0);
            }));
    // Some action states depend on the focus and on the selected column of ZVGrid, so they are
    // checked again five times a second.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TS301Form::UpdateSummaryActions);
    idle->start(200);

    FormCreate();
    loadPollutants();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(900, 600);
    UpdateSummaryActions();
}

// The controls are detached first because they still point to the data sources, and each source
// goes before the table it reads. The caller's emission source data set is not deleted.
TS301Form::~TS301Form()
{
    DetachDataControls(this);
    delete zvSource_;
    delete ZVDataSet;
    delete emissionSource_;
}

// Without a current group KOD counts as 0. When editing is allowed, KOD 0 leaves both viewing and
// removing the method disabled, 1 allows only removing, and 2 or 3 allow both. The choice of a
// pollutant also needs the focus in one of the first two columns of ZVGrid.
void TS301Form::UpdateSummaryActions()
{
    const bool editable = !ReadOnlyMode;
    const bool groups = kvDataSet->Active() && !kvDataSet->IsEmpty();
    const int kod = groups ? kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger() : 0;
    VubZVAct->setEnabled(editable && ZVGrid->hasFocus() && ZVGrid->SelectedIndex() < 2);
    DelZVAct->setEnabled(!ZVDataSet->IsEmpty());
    InstrZamAct->setEnabled(editable);
    VubMetAct->setEnabled(editable);
    MetAct->setEnabled(editable);
    RastetAct->setEnabled(editable && groups && kod > 1);
    DelZadezAct->setEnabled(editable && groups && kod > 0);
}

// Replaces the memory table with the stored sums of the current group; without a group the table
// stays empty. The guard clears both flags on every way out, an exception included, so unsaved
// edits are forgotten here and SaveGroup has to run before.
void TS301Form::loadPollutants()
{
    loading_ = true;
    const auto done = qScopeGuard([this] {
        loading_ = false;
        changed_ = false;
    });
    ZVDataSet->EmptyTable();
    if (!kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    // Closed first, so that the query runs anew with the key of the current group.
    SumDataSet->Close();
    for (const char* name : {"KOB", "KOBJ", "MAR1", "KOD", "KODR"})
        SumDataSet->Params().ParamByName(QLatin1String(name)).SetValue(
            kvDataSet->FieldByName(QLatin1String(name))->AsVariant());
    for (const char* name : {"KODP", "YEAR_", "NIZ"})
        SumDataSet->Params().ParamByName(QLatin1String(name)).SetValue(
            kvDataSet->FieldByName(QLatin1String(name))->AsVariant());
    SumDataSet->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(kv_);
    SumDataSet->Open();
    ZVDataSet->LoadFromDataSet(SumDataSet, 0, true);
    ZVDataSet->First();
}

// Does nothing when no change is marked or there is no group. On failure the transaction is rolled
// back, the error goes on to the caller and changed_ stays true, so the pollutants still count as
// unsaved.
void TS301Form::SaveGroup()
{
    if (!changed_ || !kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    // A row still being edited is posted first, so that the save includes it.
    if (ZVDataSet->State() == dsEdit || ZVDataSet->State() == dsInsert)
        ZVDataSet->Post();
    try {
        SaveLikeSourceGroup(*DM, kvDataSet, ZVDataSet, kv_);
        DM->MainTR.CommitRetaining();
    } catch (...) {
        DM->MainTR.RollbackRetaining();
        throw;
    }
    changed_ = false;
}

// When the save fails the window stays open and the stored pollutants are read again in place of
// the edits. That also clears changed_, so the next attempt to close is not stopped by the same
// data.
void TS301Form::closeEvent(QCloseEvent* event)
{
    try {
        SaveGroup();
    } catch (...) {
        loadPollutants();
        ShowCurrentException(this);
        event->ignore();
        return;
    }
    TKvForm::closeEvent(event);
}

// Writes the three method fields in one edit, so the group never has a code without its matching
// KODR and NUMMET. The callers here pass code 1 for a measurement, 2 by default for a document and
// 0 to remove the method.
void TS301Form::setMethod(int kod, int kodr, const QVariant& calculation)
{
    if (kvDataSet->IsEmpty())
        return;
    kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("KOD"))->SetAsInteger(kod);
    kvDataSet->FieldByName(QStringLiteral("KODR"))->SetAsInteger(kodr);
    kvDataSet->FieldByName(QStringLiteral("NUMMET"))->SetAsVariant(calculation);
    kvDataSet->Post();
}

void TS301Form::openEntryWindow()
{
    auto* entry = new TEditVbrForm(this, ZVDataSet, kvDataSet, emissionSourceData_);
    // The window deletes itself on closing, so the pointer must not be used after exec.
    entry->setAttribute(Qt::WA_DeleteOnClose);
    entry->exec();
}

// Zero asks for a new calculation, another number for the stored one with that NUMMET.
void TS301Form::startCalculation(qint64 calculation)
{
    if (kvDataSet->IsEmpty())
        return;
    DM->LoadEnterpriseName();
    const TMethodCallKeys keys = ReleaseSourceCallKeys(kvDataSet, emissionSourceData_, GetKODP(), calculation, false);
    // Set before the call, so that a result delivered during it already finds its window.
    CallingSummary = this;
    CallMethodLibrary(MethodCallText(keys), SummaryResult);
}

// The transfer gets SaveGroup as a callback, so a calculated result is stored with the same commit
// and rollback as one typed in.
void TS301Form::TransferResult(const QByteArray& packet)
{
    TransferResultToGroup({kvDataSet, ZVDataSet, [this] { SaveGroup(); }}, packet);
}
