#include "modules/pipes/ui/LaboratoriesWnd.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/ReferencePicks.h"
#include "modules/pipes/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace pipes {

TWindow27::TWindow27(int mode)
    : TRefTableWnd(QStringLiteral("Window27"), QStringLiteral("Лаборатории"), QStringLiteral("ID"), QStringLiteral("b3005")), Mode(mode)
{
    StartResult = QStringLiteral("0");
    CloseAct->setText(QStringLiteral("Назад"));
    SelectAct->setText(QStringLiteral("Выбор"));
    SelectAct->setToolTip(QStringLiteral("Выбрать лабораторию"));
    for (QAction* act : {SearchAct, LocateNextAct, OrderAct, InfoAct})
        act->setVisible(false);
    AddAct->setToolTip(QStringLiteral("Добавить запись"));
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    SelectAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    HelpAct->setEnabled(false);   // no help topic of its own
    // both grids' rows: what the focused grid holds is added or deleted
    disconnect(AddAct, &QAction::triggered, nullptr, nullptr);
    disconnect(DelAct, &QAction::triggered, nullptr, nullptr);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddFocused(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteFocused(); }));
    // the navigator's "Ввод" adds a laboratory whichever grid has the focus
    LaboratoryAddAct = new QAction(QStringLiteral("Ввод"), this);
    LaboratoryAddAct->setObjectName(QStringLiteral("LaboratoryAddAct"));
    LaboratoryAddAct->setToolTip(QStringLiteral("Добавить запись"));
    connect(LaboratoryAddAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        DBGrid->setFocus();
        kvDataSet->Append();
    }));
    ToolBar1->insertAction(SelectAct, LaboratoryAddAct);
    FileItem->clear();
    FileItem->setTitle(QStringLiteral("Файл"));
    ToolButton10->setText(QStringLiteral("Файл"));
    FileItem->addActions({AddAct, DelAct});
    FileItem->addSeparator();
    FileItem->addAction(SelectAct);
    FileItem->addSeparator();
    FileItem->addAction(HelpAct);
    FileItem->addSeparator();
    FileItem->addAction(CloseAct);
    UseCountStatus();
    kvDataSet->SetTablename(QStringLiteral("b3005"));
    kvDataSet->RefreshSQL().SetText(QStringLiteral("select * from b3005 where ID=:ID"));
    kvDataSet->OnNewRecord = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("FEXECUTOR"))->SetAsString(QStringLiteral("Новая лаборатория"));
    };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (id->AsString().isEmpty())
            id->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(Mode);
    };
    kvDataSet->AfterScroll = [this](TDataSet*) {
        if (Indicators && Indicators->Active())
            openIndicators();
    };
    AddGridColumn(DBGrid, QStringLiteral("FEXECUTOR"), QStringLiteral("Наименование"), QStringLiteral("Наименование лаборатории"));
    DBGrid->setMaximumWidth(320);

    Indicators = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Indicators->SetTablename(QStringLiteral("b3005par"));
    Indicators->AutoGen = true;
    Indicators->ForcedRefresh = true;
    Indicators->OnNewRecord = [this](TDataSet* d) {
        if (!Adding)
            d->Cancel();
    };
    Indicators->BeforePost = [this](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (id->AsString().isEmpty())
            id->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("ID3005"))->SetAsString(kvDataSet->FieldByName(QStringLiteral("ID"))->AsString());
        d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(Mode);
    };
    Indicators->AfterPost = [this](TDataSet*) {
        Adding = false;
        DM->MainTR.CommitRetaining();
        Indicators->ReQueryAndRelocate(QStringLiteral("KZV"));
    };
    Indicators->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    IndicatorSource = std::make_unique<TDataSource>(Indicators.get());

    // the laboratory's card and its indicators beside the list
    auto* side = DBGrid->parentWidget();
    auto* layout = static_cast<QBoxLayout*>(side->layout());
    const int at = layout->indexOf(DBGrid);
    auto* row = new QHBoxLayout;
    layout->insertLayout(at, row, 1);
    layout->removeWidget(DBGrid);
    row->addWidget(DBGrid);
    PageControl = new QTabWidget(side);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    row->addWidget(PageControl, 1);
    auto* info = new QWidget(PageControl);
    auto* form = new QFormLayout(info);
    const auto edit = [&](const char* column, const QString& hint, int maxLength = 0) {
        auto* e = new TKVDBEdit(info);
        e->setObjectName(QString::fromLatin1(column) + QStringLiteral("Edit"));
        e->SetDataField(QString::fromLatin1(column));
        e->SetDataSource(DataSource);
        e->setToolTip(hint);
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        return e;
    };
    const auto dateEdit = [&](const char* column, const QString& hint) {
        auto* e = new TDBDateEdit(info);
        e->setObjectName(QString::fromLatin1(column) + QStringLiteral("Edit"));
        e->SetDataField(QString::fromLatin1(column));
        e->SetDataSource(DataSource);
        e->setToolTip(hint);
        e->ButtonHint = QStringLiteral("Календарь");
        return e;
    };
    form->addRow(QStringLiteral("Наименование:"), edit("FEXECUTOR", QStringLiteral("Наименование лаборатории"), 50));
    // the licence and, after "от", its date of issue captioned above
    auto* licence = new QGridLayout;
    licence->addWidget(new QLabel(QStringLiteral("Дата выдачи"), info), 0, 2);
    licence->addWidget(edit("FLICENSE", QStringLiteral("Лицензия (свидетельство)"), 25), 1, 0);
    licence->addWidget(new QLabel(QStringLiteral("от"), info), 1, 1);
    licence->addWidget(dateEdit("FLBDATE", QStringLiteral("Дата выдачи")), 1, 2);
    licence->setColumnStretch(0, 1);
    form->addRow(QStringLiteral("Лицензия\r\n(свидетельство):"), licence);
    form->addRow(QStringLiteral("Срок действия \r\nлицензии\r\n(свидетельства):"),
                 dateEdit("FLEDATE", QStringLiteral("Срок действия лицензии")));
    form->addRow(QStringLiteral("Орган, выдав-\r\nший лицензию, \r\n(свидетельство):"),
                 edit("FDEPAT", QStringLiteral("Орган, выдавший лицензию")));
    form->addRow(QStringLiteral("Адрес \r\nлаборатории:"), edit("FADDR", QStringLiteral("Адрес лаборатории")));
    PageControl->addTab(info, QStringLiteral("Информация"));
    auto* controlled = new QWidget(PageControl);
    auto* column = new QVBoxLayout(controlled);
    auto* bar = new QToolBar(controlled);
    IndicatorAddAct = bar->addAction(QStringLiteral("Ввод"), this, ShowingErrors(this, [this] {
        KVGrid->setFocus();
        PickIndicator();
    }));
    IndicatorAddAct->setObjectName(QStringLiteral("IndicatorAddAct"));
    IndicatorAddAct->setToolTip(QStringLiteral("Выбрать лабораторию"));
    SelectCode = bar->addAction(QStringLiteral("Ед. изм."), this, ShowingErrors(this, [this] { SelectUnit(); }));
    SelectCode->setObjectName(QStringLiteral("SelectCode"));
    SelectCode->setToolTip(QStringLiteral("Выбор единицы измерения"));
    column->addWidget(bar);
    KVGrid = new TKVGrid(controlled);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(IndicatorSource.get());
    SetGridColumns(KVGrid, {{"NAME", "Контролируемый показатель", "Наименование контролируемого показателя", 250},
                            {"EI_NAME", "Ед. изм.", "Единица измерения", 90}});
    KVGrid->ReadOnly = true;
    WatchGridWidth(KVGrid);
    column->addWidget(KVGrid, 1);
    auto* documents = new QHBoxLayout;
    documents->addWidget(new QLabel(QStringLiteral("Нормативно-\r\nметодическая\r\nдокументация:"), controlled));
    NmdMemo = new TKVDBMemo(controlled);
    NmdMemo->setObjectName(QStringLiteral("NmdMemo"));
    NmdMemo->SetDataSource(IndicatorSource.get());
    NmdMemo->SetDataField(QStringLiteral("NMD"));
    NmdMemo->setToolTip(QStringLiteral("Нормативно-методическая документация"));
    NmdMemo->setMaximumHeight(80);
    documents->addWidget(NmdMemo, 1);
    column->addLayout(documents);
    PageControl->addTab(controlled, QStringLiteral("Контролируемые показатели"));
    ChooseOnDoubleClick();
}

TWindow27::~TWindow27()
{
    KVGrid->SetDataSource(nullptr);
    NmdMemo->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDBDateEdit* edit : findChildren<TDBDateEdit*>())
        edit->SetDataSource(nullptr);
    kvDataSet->AfterScroll = nullptr;
}

void TWindow27::FitColumns()
{
    FitNameColumn(DBGrid, 0, 13);
    if (KVGrid)
        FitNameColumn(KVGrid, 0, ColumnWidth(KVGrid, 1) + 14);
}

QString TWindow27::SelectText() const
{
    return QStringLiteral("select * from b3005 where MODE=:pMODE");
}

void TWindow27::BindParams()
{
    kvDataSet->Params().ParamByName(QStringLiteral("pMODE")).SetAsInteger(Mode);
}

void TWindow27::Load()
{
    TRefTableWnd::Load();
    openIndicators();
}

void TWindow27::openIndicators()
{
    Indicators->CloseAndClearSql();
    Indicators->SelectSQL().SetText(QStringLiteral("select * from b3005PAR where ID3005=:ID"));
    Indicators->RefreshSQL().SetText(QStringLiteral("select * from b3005PAR where ID=:ID"));
    Indicators->Params().ParamByName(QStringLiteral("ID")).SetAsString(kvDataSet->IsEmpty() ? QString()
                                                                       : kvDataSet->FieldByName(QStringLiteral("ID"))->AsString());
    Indicators->Open();
    Indicators->FetchAll();
    const bool lab = !kvDataSet->IsEmpty() && !kvDataSet->FieldByName(QStringLiteral("ID"))->AsString().isEmpty();
    IndicatorAddAct->setEnabled(lab);
    SelectCode->setEnabled(lab);
}

void TWindow27::PickIndicator()
{
    TClassifierPick pick;
    if (!LaboratoryPollutantPick(Mode, pick) || !Libraries.CatShowKl)
        return;
    AddIndicator(PickWithShowKl(Libraries.CatShowKl, pick.Classifier, std::uint8_t(pick.Flag1), std::uint8_t(pick.Flag2), QString(),
                                pick.Start));
}

void TWindow27::AddFocused()
{
    if (GetActiveDataControl() == KVGrid) {
        if (IndicatorAddAct->isEnabled())
            PickIndicator();
        return;
    }
    DBGrid->setFocus();
    kvDataSet->Append();
}

void TWindow27::DeleteFocused()
{
    const bool indicator = GetActiveDataControl() == KVGrid;
    TDataSet* rows = indicator ? static_cast<TDataSet*>(Indicators.get()) : kvDataSet;
    if ((!indicator && GetActiveDataControl() != DBGrid) || !rows->Active() || rows->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Внимание"),
                    indicator ? QStringLiteral("Удалить показатель?") : QStringLiteral("Удалить лабораторию?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    rows->Delete();
    DM->MainTR.CommitRetaining();
}

void TWindow27::AddIndicator(const QString& code)
{
    if (code.isEmpty())
        return;
    Adding = true;
    Indicators->Insert();
    Indicators->FieldByName(QStringLiteral("KZV"))->SetAsString(code);
    Indicators->Post();
}

void TWindow27::SelectUnit()
{
    TClassifierPick pick;
    if (Indicators->IsEmpty() || !LaboratoryUnitPick(Mode, Indicators->FieldByName(QStringLiteral("EI"))->AsString(), pick)
        || !Libraries.CatShowKl)
        return;
    const QString unit =
        PickWithShowKl(Libraries.CatShowKl, pick.Classifier, std::uint8_t(pick.Flag1), std::uint8_t(pick.Flag2), QString(), pick.Start);
    if (unit.isEmpty())
        return;
    if (Indicators->State() != dsEdit && Indicators->State() != dsInsert)
        Indicators->Edit();
    Indicators->FieldByName(QStringLiteral("EI"))->SetAsString(unit);
    Indicators->Post();
}

void TWindow27::ChooseCurrent()
{
    if (!kvDataSet->IsEmpty())
        Result = kvDataSet->FieldByName(QStringLiteral("ID"))->AsString();
    hide();
    done(QDialog::Accepted);
}

QString SelectLaboratory(const QString& currentLabId, int mode)
{
    UsePipesFormData();
    QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных..."));
    TWindow27 window(mode);
    window.FormCreate();
    window.Load();
    if (!currentLabId.isEmpty())
        window.kvDataSet->Locate(QStringLiteral("ID"), currentLabId, {});
    return RunReferencePicker(window, wait);
}

}   // namespace pipes
