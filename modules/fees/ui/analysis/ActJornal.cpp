#include "modules/fees/ui/analysis/ActJornal.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/RegistrationCertificates.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

constexpr int JornalNameColumn = 2;

const QString JornalFrom = QStringLiteral(
    " from PAYMENT_JORNAL left join B0002 on B0002.KOD = PAYMENT_JORNAL.KODP where PAYMENT_JORNAL.REG starting "
    "with :pREG and PAYMENT_JORNAL.PDATE between :pBDATE and :pEDATE");

}   // namespace

TActJornalWnd::TActJornalWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("ActJornalWnd"));
    setWindowTitle(QStringLiteral("Журнал регистрации выданных актов сверки взаимных расчетов"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QKeySequence& key = {}) {
        return AddFormAction(this, name, caption, {}, key);
    };
    PeriodAct = action("PeriodAct", QStringLiteral("Период"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    PrintAct = action("PrintAct", QStringLiteral("Печать"), QKeySequence(Qt::CTRL | Qt::Key_P));
    DelAct = action("DelAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    CloseAct = action("CloseAct", QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4));
    auto* menu = new QMenuBar(this);
    menu->addMenu(QStringLiteral("Файл"))->addActions({FindAct, PeriodAct, DelAct, CloseAct});
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->addActions({PeriodAct, FindAct, PrintAct, HelpAct, CloseAct});
    layout->addWidget(bar);
    HeadingLabel = Named(new QLabel(this), "HeadingLabel");
    HeadingLabel->setStyleSheet(QStringLiteral("font-weight: bold; color: navy"));
    layout->addWidget(HeadingLabel);

    Jornal = CreateModuleDataSet(this, "Jornal", QString());
    Jornal->SetTablename(QStringLiteral("PAYMENT_JORNAL"));
    Jornal->AddField<TStringField>(QStringLiteral("PERIOD_STR"), fkCalculated)->Size = 200;
    Jornal->OnCalcFields = [](TDataSet* row) {
        TField* start = row->FieldByName(QStringLiteral("PBEGINDATE"));
        TField* end = row->FieldByName(QStringLiteral("PENDDATE"));
        row->FieldByName(QStringLiteral("PERIOD_STR"))
            ->SetAsString(start->IsNull() || end->IsNull()
                              ? QString()
                              : DescribePeriodInWords(start->AsDateTime(), end->AsDateTime()).trimmed());
    };
    Jornal->BeforePost = [](TDataSet* row) {
        TField* id = row->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().trimmed().isEmpty())
            return;
        id->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(FS.Kodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(FS.Region);
        row->FieldByName(QStringLiteral("PDATE"))->SetAsDateTime(DateFromQt(QDate::currentDate()));
    };
    Jornal->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        if (Jornal->RecordCount() > 1)
            ResizeColumns();
    };
    Jornal->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        if (Jornal->RecordCount() < 2)
            ResizeColumns();
    };
    JornalSource = new TDataSource(Jornal);
    Grid = CreateModuleGrid(this, JornalSource, {
        {"PDATE", "Дата", "Дата печати акта сверки", 80},
        {"PTIME", "Время", "Время печати акта сверки", 70},
        {"SNAZ", "Природопользователь", "Природопользователь", 250},
        {"INN", "ИНН", "ИНН", 95},
        {"KPP", "КПП", "КПП", 85},
        {"OKPO", "OKПO", "ОКПО", 85},
    });
    Grid->Columns()[5]->SetReadOnly(true);
    for (int column : {2, 3, 4})
        Grid->Columns()[column]->SetReadOnly(true);
    layout->addWidget(Grid, 1);
    auto* details = new QFormLayout;
    details->addRow(QStringLiteral("Природопользователь:"), BoundEdit(this, JornalSource, QStringLiteral("SNAZ")));
    details->addRow(QStringLiteral("ИНН:"), BoundEdit(this, JornalSource, QStringLiteral("INN")));
    details->addRow(QStringLiteral("КПП:"), BoundEdit(this, JornalSource, QStringLiteral("KPP")));
    details->addRow(QStringLiteral("ОКПО:"), BoundEdit(this, JornalSource, QStringLiteral("OKPO")));
    details->addRow(QStringLiteral("Акт сверки за период:"), BoundEdit(this, JornalSource, QStringLiteral("PERIOD_STR")));
    layout->addLayout(details);
    const TListStatusBar status = AddListStatusBar(this, layout, Grid, false);
    CountLabel = status.CountLabel;

    connect(PeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] { PeriodActExecute(); }));
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecute(); }));
    connect(HelpAct, &QAction::triggered, this, [] { ShowPaymentHelp(QStringLiteral("p15.htm")); });
    connect(CloseAct, &QAction::triggered, this, &QDialog::reject);
}

TActJornalWnd::~TActJornalWnd()
{
    DetachDataControls(this);
    Jornal->Close();
}

QString TActJornalWnd::regionName() const
{
    return RegionChosen() ? DM->GetRegionFullName(FS.Region).trimmed() : QStringLiteral("Российская федерация");
}

void TActJornalWnd::UpdateData(bool showWait)
{
    if (showWait)
        ShowWaitWindow();
    const auto hide = qScopeGuard([showWait] {
        if (showWait)
            HideWaitWindow();
    });
    HeadingLabel->setText(regionName() + QStringLiteral(" за ") +
                          DescribePeriodInWords(DateFromQt(RangeStart), DateFromQt(RangeEnd)).trimmed());
    Jornal->Close();
    Jornal->CloseAndClearSql();
    Jornal->SelectSQL().SetText(
        QStringLiteral("select PAYMENT_JORNAL.ID, PAYMENT_JORNAL.NOTE, PAYMENT_JORNAL.KODP, PAYMENT_JORNAL.REG, "
                       "PAYMENT_JORNAL.PDATE, PAYMENT_JORNAL.PTIME, PAYMENT_JORNAL.PUSER, PAYMENT_JORNAL.PCOMPUTER, "
                       "PAYMENT_JORNAL.PBEGINDATE, PAYMENT_JORNAL.PENDDATE, B0002.INN, B0002.KPP, B0002.OKPO, "
                       "B0002.SNAZ") +
        JornalFrom + QStringLiteral(" order by PAYMENT_JORNAL.PDATE, PAYMENT_JORNAL.PTIME"));
    Jornal->InsertSQL().SetText(QStringLiteral(
        "insert into PAYMENT_JORNAL (ID,NOTE,KODP,REG,PDATE,PUSER,PCOMPUTER,PTIME,PBEGINDATE,PENDDATE) "
        "values(:ID,:NOTE,:KODP,:REG,:PDATE,:PUSER,:PCOMPUTER,:PTIME,:PBEGINDATE,:PENDDATE)"));
    Jornal->ModifySQL().SetText(QStringLiteral(
        "update PAYMENT_JORNAL set NOTE=:NOTE,KODP=:KODP,REG=:REG,PDATE=:PDATE,PUSER=:PUSER,PCOMPUTER=:PCOMPUTER,"
        "PTIME=:PTIME,PBEGINDATE=:PBEGINDATE,PENDDATE=:PENDDATE where ID=:ID"));
    Jornal->DeleteSQL().SetText(QStringLiteral("delete from PAYMENT_JORNAL where ID=:ID"));
    Jornal->Params().ParamByName(QStringLiteral("pREG")).SetValue(FS.Region);
    Jornal->Params().ParamByName(QStringLiteral("pBDATE")).SetValue(RangeStart);
    Jornal->Params().ParamByName(QStringLiteral("pEDATE")).SetValue(RangeEnd);
    Jornal->Open();
    TField* date = Jornal->FieldByName(QStringLiteral("PDATE"));
    date->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    date->EditMask = CertificateDateMask(FS.Year.toInt() > 0 ? FS.Year.toInt() : QDate::currentDate().year());
    TField* time = Jornal->FieldByName(QStringLiteral("PTIME"));
    time->DisplayFormat = QStringLiteral("hh:nn:ss");
    time->EditMask = QStringLiteral("00:00:00");
    UpdateCnt();
}

void TActJornalWnd::UpdateCnt()
{
    CountLabel->setText(DM->QueryFirstValue(QStringLiteral("select count(PAYMENT_JORNAL.ID)") + JornalFrom,
                                            {FS.Region, RangeStart, RangeEnd})
                            .trimmed());
}

void TActJornalWnd::ResizeColumns()
{
    FitColumnToFreeWidth(Grid, JornalNameColumn);
}

void TActJornalWnd::PeriodActExecute()
{
    if (!AskListPeriod(RangeStart, RangeEnd))
        return;
    UpdateData();
    ResizeColumns();
}

void TActJornalWnd::PrintActExecute()
{
    FS.Print.PeriodText = DescribePeriodInWords(DateFromQt(RangeStart), DateFromQt(RangeEnd));
    FS.Print.StartDate = RangeStart;
    FS.Print.EndDate = RangeEnd;
    PrintReportTemplate(QStringLiteral("PaymentActJornal.dbr"));
}

void TActJornalWnd::DelActExecute()
{
    const auto front = qScopeGuard([this] { activateWindow(); });
    if (!Jornal->Active() || Jornal->IsEmpty())
        return;
    const QString date = Jornal->FieldByName(QStringLiteral("PDATE"))->DisplayText();
    if (!AskYes(this, QStringLiteral("Удалить запись от ") + date + QLatin1Char('?'), QStringLiteral("Внимание")))
        return;
    Jornal->Delete();
    Jornal->ReQueryAndRelocate(QStringLiteral("ID"));
    UpdateCnt();
}

void TActJornalWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowActJornalWindow()
{
    ShowWaitWindow();
    TActJornalWnd window;
    CurrentMonthOfModuleYear(window.RangeStart, window.RangeEnd);
    window.UpdateData(false);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.activateWindow();
    window.exec();
    return 1;
}

void RegisterActJornalWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowActJornalWindow"), [](const QVariantList&) { return QVariant(ShowActJornalWindow()); });
}

}   // namespace feecalc
