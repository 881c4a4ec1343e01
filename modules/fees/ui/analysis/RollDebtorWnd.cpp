#include "modules/fees/ui/analysis/RollDebtorWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/DebtorRegister.h"
#include "modules/fees/core/payments/ArrivalRegistry.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KVInformer.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

const QString DebtorEvent = QStringLiteral("PAYMENT_ARRIVAL_3");

QString DebtorField(TDataSet* rows, const char* name)
{
    return rows->FieldByName(QLatin1String(name))->AsString();
}

QString DebtorRowNote(TDataSet* rows, const QString& prefix)
{
    return DebtorNote(prefix, DebtorField(rows, "INN"), DebtorField(rows, "KPP"), DebtorField(rows, "NAME"), DebtorField(rows, "PYEAR"),
                      DebtorField(rows, "AMOUNT"));
}

}   // namespace

TRollDebtorWnd::TRollDebtorWnd()
{
    setObjectName(QStringLiteral("RollDebtorWnd"));
    setWindowTitle(QStringLiteral("Ввод реестра задолжников"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    InsertAct = action("InsertAct", QStringLiteral("Ввод"), QStringLiteral("Добавить запись"), QKeySequence(Qt::Key_Insert));
    InsertFromListAct = action("InsertFromListAct", QStringLiteral("Ввод из списка"),
                               QStringLiteral("Выбор природопользователя из списка"));
    CopyAct = action("CopyAct", QStringLiteral("Копировать"), QStringLiteral("Копировать строку"));
    DeleteAct = action("DeleteAct", QStringLiteral("Удалить"), QStringLiteral("Удалить запись"),
                       QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ClearAct = action("ClearAct", QStringLiteral("Очистить таблицу"));
    InvertAct = action("InvertAct", QStringLiteral("Инвертировать суммы"), QStringLiteral("Сменить знак у суммы задолженности"));
    SaveAct = action("SaveAct", QStringLiteral("Сохранить"), QStringLiteral("Сохранить изменения"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
    PeriodAct = action("PeriodAct", QStringLiteral("Период"), QStringLiteral("Задать глубину просмотра"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), QStringLiteral("Поиск данных"), QKeySequence(Qt::CTRL | Qt::Key_F));
    PrintAct = action("PrintAct", QStringLiteral("Печать"),
                      QStringLiteral("Недоимки по платежам за негативное воздействие\nна окружающую среду"));
    LoadAct = action("LoadAct", QStringLiteral("Загрузить данные"), QStringLiteral("Загрузить реестр задолжников"));
    CloseAct = action("CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    auto* menu = new QMenuBar(this);
    // "Выгрузить данные" of the original did nothing and is left out
    menu->addMenu(QStringLiteral("Файл"))
        ->addActions({InsertAct, CopyAct, InsertFromListAct, DeleteAct, ClearAct, InvertAct, SaveAct, LoadAct, CloseAct});
    menu->addAction(helpAct);
    menu->addAction(CloseAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({InsertAct, InsertFromListAct, FindAct, SaveAct, PeriodAct, PrintAct});
    layout->addWidget(bar);
    NamePanel = Named(new QLabel(this), "NamePanel");
    NamePanel->setAlignment(Qt::AlignCenter);
    layout->addWidget(NamePanel);

    Debtors = CreateModuleDataSet(this, "Debtors", QStringLiteral("PAYMENT_ARRIVAL"));
    DebtorsSource = new TDataSource(Debtors);
    Debtors->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("PYEAR"))->SetAsString(FS.Year);
        row->FieldByName(QStringLiteral("APPTYPE"))->SetAsInteger(1);
        row->FieldByName(QStringLiteral("DTURNS"))->SetAsInteger(1);
        row->FieldByName(QStringLiteral("PQ"))->SetAsInteger(5);
        row->FieldByName(QStringLiteral("OKATO"))->SetAsString(DefaultOkato);
        row->FieldByName(QStringLiteral("RETREC"))->SetAsInteger(4);
    };
    Debtors->BeforeInsert = [this](TDataSet*) {
        if (!RegionChosen()) {
            Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Необходимо выбрать субъект РФ"));
            throw EAbort();
        }
    };
    Debtors->AfterInsert = [this](TDataSet*) { Recount(); };
    Debtors->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull()) {
            row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            row->FieldByName(QStringLiteral("REG"))->SetAsString(FS.Region);
        }
        setModified(true);
    };
    Debtors->AfterPost = [this](TDataSet* row) {
        DM->WriteJournalRecord(DebtorRowNote(row, QStringLiteral("Добавлена или изменена запись реестра задолжников")), DebtorTask,
                               QStringLiteral("PAYMENT_ARRIVAL"), DebtorField(row, "ID"), 0);
        Informer->SendEvent(DebtorEvent);
    };
    Debtors->BeforeDelete = [](TDataSet* row) {
        DM->WriteJournalRecord(DebtorRowNote(row, QStringLiteral("Удалена запись реестра задолжников")), DebtorTask,
                               QStringLiteral("PAYMENT_ARRIVAL"), DebtorField(row, "ID"), 1);
    };
    Debtors->AfterDelete = [this](TDataSet*) {
        Informer->SendEvent(DebtorEvent);
        Recount();
        if (Debtors->RecordCount() < 2)
            FitColumnToFreeWidth(Grid, 2);
    };
    Grid = CreateModuleGrid(this, DebtorsSource, {
        {"INN", "ИНН", "ИНН плательщика", 85},
        {"KPP", "КПП", "КПП плательщика", 80},
        {"NAME", "Наименование", "Наименование плательщика", 250},
        {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 90},
        {"PDATE", "Дата", "Дата фиксации сальдо", 80},
        {"AMOUNT", "Сумма", "Сумма задолженности", 80},
    });
    Grid->OnTitleClick = [this](TColumn* column) {
        if (column->FieldName() != QLatin1String("AMOUNT"))
            ShowingErrors(this, [this, column] { sortBy(column->FieldName()); })();
    };
    layout->addWidget(Grid, 1);
    LoadPanel = Named(new QWidget(this), "LoadPanel");
    auto* load = new QHBoxLayout(LoadPanel);
    load->addWidget(new QLabel(QStringLiteral("Загрузка..."), LoadPanel));
    LoadProgress = Named(new QProgressBar(LoadPanel), "LoadProgress");
    load->addWidget(LoadProgress, 1);
    LoadPanel->hide();
    layout->addWidget(LoadPanel);
    CountLabel = AddListStatusBar(this, layout, Grid, false).CountLabel;

    Informer = new TKVInformer(this);
    Informer->Port = FS.NotifyPort;
    Informer->Events = {DebtorEvent};
    Informer->OnEventAlert = [this](const QString& name) {
        if (name.toUpper() == DebtorEvent && Debtors->Active() && Debtors->State() == dsBrowse)
            ShowingErrors(this, [this] { Debtors->ReQueryAndRelocate(QStringLiteral("ID")); })();
    };

    const auto run = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    run(InsertAct, [this] {
        Debtors->Insert();
        setModified(true);
    });
    run(InsertFromListAct, [this] {
        const QString code = PickFromClassifier(QStringLiteral("spisok"), QString(), QString(), 1, 1).trimmed();
        CloseClassifier();
        InsertFromList(code);
    });
    run(CopyAct, [this] { CopyCurrent(); });
    run(DeleteAct, [this] { DeleteCurrent(); });
    run(ClearAct, [this] { ClearPeriod(); });
    run(InvertAct, [this] { InvertPeriod(); });
    run(SaveAct, [this] { Save(); });
    run(PeriodAct, [this] {
        if (AskListPeriod(PeriodStart, PeriodEnd))
            UpdateData(QStringLiteral("PDATE"));
    });
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    run(PrintAct, [this] { Print(); });
    run(LoadAct, [this] {
        if (!AskLoad())
            return;
        const QString name = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                          QStringLiteral("CSV (разделители - точка с запятой) (*.csv)"));
        if (!name.isEmpty())
            LoadFile(name);
    });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    run(helpAct, [] { ShowPaymentHelp(QStringLiteral("p05.htm")); });

    const int year = FS.Year.toInt() > 0 ? FS.Year.toInt() : QDate::currentDate().year();
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
    DefaultOkato = FS.RegionFromOkato
                       ? PadRightWith(QLatin1Char('0'), FS.Region, 11)
                       : DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKR"), {FS.Region}).trimmed();
    for (QAction* act : {LoadAct, InsertFromListAct, CopyAct, ClearAct, InvertAct})
        act->setEnabled(!FS.ReadOnly);
    UpdateData(sortField_);
    Informer->StartListener();
}

TRollDebtorWnd::~TRollDebtorWnd()
{
    Informer->StopListener();
    Grid->SetDataSource(nullptr);
}

void TRollDebtorWnd::setModified(bool value)
{
    Modified = value;
    SaveAct->setEnabled(Modified && !FS.ReadOnly);
}

void TRollDebtorWnd::UpdateData(const QString& orderField)
{
    NamePanel->setText(RegisterTerritoryName(QString()) + QStringLiteral(", реестр задолжников за ") +
                       DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)));
    setModified(false);
    sortField_ = orderField;
    TAccountStatements statements;
    statements.Select = DebtorListSql(orderField, sortDescending_);
    const QVariantList values = DebtorListValues(FS.Region, PeriodStart, PeriodEnd);
    statements.Values = {{QStringLiteral("pREG"), values[0]}, {QStringLiteral("pDATE1"), values[1]},
                         {QStringLiteral("pDATE2"), values[2]}};
    OpenWithStatements(Debtors, statements);
    Debtors->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = QStringLiteral("#0.00");
    Recount();
    FitColumnToFreeWidth(Grid, 2);
}

void TRollDebtorWnd::sortBy(const QString& field)
{
    sortDescending_ = field == sortField_ && !sortDescending_;
    UpdateData(field);
}

void TRollDebtorWnd::Recount()
{
    const int count = CountDebtors(FS.Region, PeriodStart, PeriodEnd);
    CountLabel->setText(QString::number(count));
    InsertAct->setEnabled(RegionChosen() && !FS.ReadOnly);
    DeleteAct->setEnabled(!FS.ReadOnly && Debtors->Active() && !Debtors->IsEmpty());
}

void TRollDebtorWnd::InsertFromList(const QString& kodp)
{
    if (kodp.isEmpty())
        return;
    ShowWaitWindow();
    const auto hide = qScopeGuard([] { HideWaitWindow(); });
    const std::vector<QVariantList> card =
        DM->QueryRows(QStringLiteral("select INN, KPP, PNAZ from B0002 where KOD = :pKOD"), {kodp});
    Debtors->Insert();
    if (!card.empty()) {
        Debtors->FieldByName(QStringLiteral("INN"))->SetAsString(card.front().value(0).toString().trimmed());
        Debtors->FieldByName(QStringLiteral("KPP"))->SetAsString(card.front().value(1).toString().trimmed());
        Debtors->FieldByName(QStringLiteral("NAME"))->SetAsString(card.front().value(2).toString().trimmed().left(160));
    }
    Debtors->Post();
    setModified(true);
    Recount();
}

void TRollDebtorWnd::CopyCurrent()
{
    if (!Debtors->Active() || Debtors->IsEmpty())
        return;
    DM->ExecQuerySQL(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KPP, NAME, PDATE, AMOUNT, APPTYPE, REG, DTURNS, "
                                    "PYEAR, OKATO, RETREC) select INN, KPP, NAME, PDATE, AMOUNT, APPTYPE, REG, DTURNS, "
                                    "PYEAR, OKATO, RETREC from PAYMENT_ARRIVAL where ID = :pID"),
                     {DebtorField(Debtors, "ID")});
    DM->ExecQuery.Close();
    Debtors->ReQueryAndRelocate(QStringLiteral("ID"));
    setModified(true);
}

void TRollDebtorWnd::DeleteCurrent()
{
    if (FS.ReadOnly || !Debtors->Active() || Debtors->IsEmpty())
        return;
    if (AskYes(this,
               QStringLiteral("Удалить задолженность ") + DebtorField(Debtors, "NAME") + QStringLiteral(" от ") +
                   DebtorField(Debtors, "PDATE") + QLatin1Char('?'),
               QStringLiteral("Внимание"))) {
        Debtors->Delete();
        setModified(true);
    }
}

void TRollDebtorWnd::ClearPeriod()
{
    if (!AskYes(this, QStringLiteral("Удалить ВСЕ записи за выбранный период?\nВнимание: Данная операция необратима!"),
                QStringLiteral("Внимание")))
        return;
    ClearDebtors(FS.Region, PeriodStart, PeriodEnd);
    Debtors->ReQuery();
    Recount();
    setModified(true);
}

void TRollDebtorWnd::InvertPeriod()
{
    if (!AskYes(this, QStringLiteral("Сменить знак у ВСЕХ сумм за выбранный период?"), QStringLiteral("Внимание")))
        return;
    InvertDebtors(FS.Region, PeriodStart, PeriodEnd);
    Debtors->ReQueryAndRelocate(QStringLiteral("ID"));
    Recount();
    setModified(true);
}

void TRollDebtorWnd::Save()
{
    if (Debtors->State() == dsEdit || Debtors->State() == dsInsert)
        Debtors->Post();
    DM->MainTR.CommitRetaining();
    setModified(false);
}

void TRollDebtorWnd::Print()
{
    FS.Print.PeriodText = DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    PrintReportTemplate(QStringLiteral("DebetorsList.dbr"), [this] {
        AddReportVariables({QStringLiteral("_РегионРайон=") + RegisterTerritoryName(QString()),
                            QStringLiteral("_Период=") + FS.Print.PeriodText});
        Debtors->First();
        AddReportDataSet(Debtors, 0, false);
    });
}

QDate TRollDebtorWnd::DefaultFixDate() const
{
    return PeriodStart.addDays(-1);
}

bool TRollDebtorWnd::AskLoad()
{
    return AskYes(this, QStringLiteral("Загрузить реестр недоимок?\nЕсли дата фиксации сальдо не указана, то будет "
                                       "использована дата ") +
                            DefaultFixDate().toString(QStringLiteral("dd.MM.yyyy")) +
                            QStringLiteral("\nФайл должен представлять собой последновательность строк вида: "
                                           "ИНН;КПП;ОКАТО;Природопользователь;Дата фиксации сальдо;Сальдо"));
}

void TRollDebtorWnd::LoadFile(const QString& fileName)
{
    LoadPanel->show();
    Debtors->DisableControls();
    const auto done = qScopeGuard([this] {
        LoadPanel->hide();
        Debtors->EnableControls();
        Recount();
        FitColumnToFreeWidth(Grid, 2);
    });
    try {
        const std::vector<TDebtorLine> lines = ReadDebtorFile(fileName, DefaultFixDate());
        LoadProgress->setRange(0, std::max<int>(1, int(lines.size())));
        int position = 0;
        for (const TDebtorLine& line : lines) {
            if (Debtors->State() != dsInsert)
                Debtors->Insert();
            Debtors->FieldByName(QStringLiteral("NAME"))->SetAsString(line.Name.left(160));
            Debtors->FieldByName(QStringLiteral("INN"))->SetAsString(line.Inn.left(12));
            Debtors->FieldByName(QStringLiteral("KPP"))->SetAsString(line.Kpp.left(9));
            Debtors->FieldByName(QStringLiteral("OKATO"))->SetAsString(line.Okato.left(11));
            Debtors->FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(line.Amount);
            Debtors->FieldByName(QStringLiteral("PDATE"))->SetAsVariant(line.FixedOn);
            Debtors->Post();
            LoadProgress->setValue(++position);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (const Exception& error) {
        if (Debtors->State() == dsInsert)
            Debtors->Cancel();
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."),
             QStringLiteral("Ошибка загрузки файла\n") + error.Message);
    }
}

void TRollDebtorWnd::closeEvent(QCloseEvent* event)
{
    if (Modified && !FS.ReadOnly) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Данные были изменены, сохранить?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        const int answer = box.exec();
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
        ShowingErrors(this, [this, answer] {
            if (answer == QMessageBox::Yes)
                Save();
            else
                DM->MainTR.RollbackRetaining();
        })();
    }
    TVestraForm::closeEvent(event);
}

void TRollDebtorWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    // the name column takes the width the others leave
    FitColumnToFreeWidth(Grid, 2);
}

int ShowRollDebtorWindow()
{
    ShowWaitWindow();
    TRollDebtorWnd window;
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.exec();
    return 1;
}

void RegisterRollDebtorWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowRollDebtorWindow"),
                     [](const QVariantList&) { return QVariant(ShowRollDebtorWindow()); });
}

}   // namespace feecalc
