#include "modules/fees/ui/analysis/PayPeriodicWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/PeriodAnalysis.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

const QColor SplitErrorColour(128, 0, 128);   // purple
const char* const PeriodAmountFields[] = {"SND", "SNK", "DO1", "KO1", "DO2", "KO2", "DO3", "KO3", "DO4", "KO4", "SKD", "SKK"};

}   // namespace

TPayPeriodicWnd::TPayPeriodicWnd()
{
    setObjectName(QStringLiteral("PayPeriodicWnd"));
    setWindowTitle(QStringLiteral("Анализ начислений и поступлений по периодам"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    GetAllAct = action("GetAllAct", QStringLiteral("Собрать"));
    FactPaydatAct = action("FactPaydatAct", QStringLiteral("Начисления и перечисления по фактической дате"));
    FactPaydatAct->setCheckable(true);
    Sel1Act = action("Sel1Act", QStringLiteral("..."), QStringLiteral("Выбор ОКАТО"));
    AddInfoAct = action("AddInfoAct", QStringLiteral("Общ. свед."), QStringLiteral("Общие сведения о природопользователе"));
    PersAccAct = action("PersAccAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    PrintAct = action("PrintAct", QStringLiteral("Анализ начислений и поступлений по периодам"));
    PrintSplitAct = action("PrintSplitAct", QStringLiteral("Анализ начислений и поступлений по периодам с разбивкой по средам"));
    CloseAct = action("CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));

    auto* top = new QMenuBar(this);
    top->addMenu(QStringLiteral("Файл"))->addActions({GetAllAct, FactPaydatAct, AddInfoAct, PersAccAct, FindAct, CloseAct});
    top->addAction(CloseAct);
    layout->setMenuBar(top);
    auto* bar = Named(new QToolBar(this), "ToolBar");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(new QLabel(QStringLiteral("отбор по ОКАТО/ОКТМО:"), bar));
    OKATOEdit = Named(new QLineEdit(bar), "OKATOEdit");
    OKATOEdit->setMaximumWidth(110);
    OKATOEdit->installEventFilter(this);
    bar->addWidget(OKATOEdit);
    bar->addAction(Sel1Act);
    bar->addWidget(new QLabel(QStringLiteral("Год:"), bar));
    YearEdit = Named(new QLineEdit(bar), "YearEdit");
    YearEdit->setInputMask(QStringLiteral("0000"));
    YearEdit->setMaximumWidth(50);
    YearEdit->installEventFilter(this);
    bar->addWidget(YearEdit);
    bar->addActions({GetAllAct, AddInfoAct, PersAccAct, FindAct});
    AddMenuButton(this, bar, QStringLiteral("Печать"))->addActions({PrintAct, PrintSplitAct});
    layout->addWidget(bar);
    PanelName = Named(new QLabel(this), "PanelName");
    PanelName->setAlignment(Qt::AlignCenter);
    layout->addWidget(PanelName);
    auto* header = Named(new QWidget(this), "HeaderPanel");
    header->setFixedHeight(20);
    for (int i = 1; i <= 6; ++i) {
        auto* panel = new QWidget(header);
        panel->setObjectName(QStringLiteral("P0%1").arg(i));
        auto* label = new QLabel(panel);
        label->setObjectName(QStringLiteral("L0%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        (new QHBoxLayout(panel))->addWidget(label);
        panel->layout()->setContentsMargins(0, 0, 0, 0);
        HeaderPanels << panel;
        HeaderLabels << label;
    }
    layout->addWidget(header);

    PAYMENT_PERIODS = CreateModuleDataSet(this, "PAYMENT_PERIODS", QString());
    PAYMENT_PERIODS->AddField<TFloatField>(QStringLiteral("DTOTALL"), fkCalculated);
    PAYMENT_PERIODS->AddField<TFloatField>(QStringLiteral("CTOTALL"), fkCalculated);
    PAYMENT_PERIODS->AddField<TIntegerField>(QStringLiteral("ISERROR"), fkCalculated);
    PAYMENT_PERIODS->OnCalcFields = [](TDataSet* row) {
        const auto value = [row](const QString& name) {
            TField* field = row->FindField(name);
            return field ? field->AsFloat() : 0.0;
        };
        double accrued = 0, transferred = 0;
        for (int q = 1; q <= 4; ++q) {
            accrued += value(QStringLiteral("DO") + QString::number(q));
            transferred += value(QStringLiteral("KO") + QString::number(q));
        }
        row->FieldByName(QStringLiteral("DTOTALL"))->SetAsFloat(accrued);
        row->FieldByName(QStringLiteral("CTOTALL"))->SetAsFloat(transferred);
        row->FieldByName(QStringLiteral("ISERROR"))->SetAsInteger(PeriodSplitFails(value) ? 1 : 0);
    };
    RowsSource = new TDataSource(PAYMENT_PERIODS);
    DBGrid = CreateModuleGrid(this, RowsSource, {
        {"INN", "ИНН", "ИНН", 90},
        {"SND", "Дебет", "Сальдо на начало периода - дебет", 80},
        {"SNK", "Кредит", "Сальдо на начало периода - кредит", 80},
        {"DO1", "Начислено", "Начислено в I квартале", 80},
        {"KO1", "Перечислено", "Перечислено в I квартале", 80},
        {"DO2", "Начислено", "Начислено во II квартале", 80},
        {"KO2", "Перечислено", "Перечислено во II квартале", 80},
        {"DO3", "Начислено", "Начислено в III квартале", 80},
        {"KO3", "Перечислено", "Перечислено в III квартале", 80},
        {"DO4", "Начислено", "Начислено в IV квартале", 80},
        {"KO4", "Перечислено", "Перечислено в IV квартале", 80},
        {"SKD", "Дебет", "Сальдо на конец периода - дебет", 80},
        {"SKK", "Кредит", "Сальдо на конец периода - кредит", 80},
    });
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->ReadOnly = true;
    DBGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool highlight) {
        if (highlight || !PAYMENT_PERIODS->Active() || PAYMENT_PERIODS->IsEmpty())
            return;
        switch (PeriodRowColour(PAYMENT_PERIODS->FieldByName(QStringLiteral("ISERROR"))->AsInteger() == 1,
                                PAYMENT_PERIODS->FieldByName(QStringLiteral("SKD"))->AsFloat(),
                                PAYMENT_PERIODS->FieldByName(QStringLiteral("SKK"))->AsFloat())) {
        case TPeriodRowColour::SplitError: fontColor = SplitErrorColour; break;
        case TPeriodRowColour::Debtor: fontColor = Qt::red; break;
        case TPeriodRowColour::Normal: break;
        }
    };
    layout->addWidget(DBGrid, 1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Наименование:"), this), 0, 0);
    bottom->addWidget(BoundEdit(this, RowsSource, QStringLiteral("NAME")), 0, 1);
    bottom->addWidget(new QLabel(QStringLiteral("ИНН:"), this), 0, 2);
    bottom->addWidget(BoundEdit(this, RowsSource, QStringLiteral("INN")), 0, 3);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Легенда: - природопользователи не имеющие задолженности"), this));
    auto* debtors = new QLabel(QStringLiteral("- задолжники"), this);
    debtors->setStyleSheet(QStringLiteral("color: red"));
    legend->addWidget(debtors);
    auto* errors = new QLabel(QStringLiteral("- ошибки разбивки по средам"), this);
    errors->setStyleSheet(QStringLiteral("color: %1").arg(SplitErrorColour.name()));
    legend->addWidget(errors);
    legend->addStretch(1);
    bottom->addLayout(legend, 1, 0, 1, 4);
    auto* group = Named(new QGroupBox(this), "SplitGroup");
    auto* split = new QGridLayout(group);
    split->addWidget(new QLabel(QStringLiteral("Квартал:"), group), 0, 0);
    QuarterBox = Named(new QComboBox(group), "QuarterBox");
    QuarterBox->addItems({QStringLiteral("I квартал"), QStringLiteral("II квартал"), QStringLiteral("III квартал"),
                          QStringLiteral("IV квартал"), QStringLiteral("год")});
    split->addWidget(QuarterBox, 0, 1);
    const char* const captions[] = {"Плата за выбросы ЗВ стационарными объектами:", "Плата за выбросы ЗВ передвижными объектами:",
                                    "Плата за сбросы ЗВ:", "Плата за размещение отходов:"};
    for (int side = 0; side < 2; ++side)
        for (int line = 0; line < 5; ++line) {
            const QString caption = line == 0 ? (side == 0 ? QStringLiteral("Начислено, всего:") : QStringLiteral("Перечислено, всего:"))
                                              : QString::fromUtf8(captions[line - 1]);
            split->addWidget(new QLabel(caption, group), line + 1, side * 2);
            auto* edit = BoundEdit(group, RowsSource, QStringLiteral("DTOTALL"));
            edit->setObjectName(QStringLiteral("SplitEdit%1").arg(side * 5 + line));
            split->addWidget(edit, line + 1, side * 2 + 1);
            SplitEdits << edit;
        }
    bottom->addWidget(group, 2, 0, 1, 4);
    layout->addLayout(bottom);
    AddListStatusBar(this, layout, DBGrid, false);

    const auto run = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    run(GetAllAct, [this] { collect(); });
    run(FactPaydatAct, [this] { collect(); });
    run(Sel1Act, [this] {
        PopUpTerritoryKinds(this, [this](int kind) { SelectOKATO(kind); });
    });
    const auto current = [this](const char* field) {
        return PAYMENT_PERIODS->Active() && !PAYMENT_PERIODS->IsEmpty()
                   ? PAYMENT_PERIODS->FieldByName(QLatin1String(field))->AsString().trimmed()
                   : QString();
    };
    run(AddInfoAct, [this, current] {
        if (!PAYMENT_PERIODS->Active() || PAYMENT_PERIODS->IsEmpty())
            return;
        // only a single nature user of the INN is shown
        const std::vector<QVariantList> found =
            DM->QueryRows(QStringLiteral("select first 2 KOD from B0002 where INN = :pINN"), {current("INN")});
        if (found.size() == 1)
            ShowGeneralInformation(found.front().value(0).toString().trimmed());
        else
            TellPayerNotRegistered(this, current("NAME"));
    });
    run(PersAccAct, [this, current] { OpenPayerAccount(this, current("INN"), current("NAME"), QString()); });
    connect(FindAct, &QAction::triggered, this, [this] { DBGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    run(PrintAct, [this] { PrintAnalysis(QStringLiteral("payment_periods.dbr")); });
    run(PrintSplitAct, [this] { PrintAnalysis(QStringLiteral("payment_periodsl.dbr")); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(QuarterBox, &QComboBox::currentIndexChanged, this, [this] { SetFields(); });

    QuarterBox->setCurrentIndex(4);
    OKATOEdit->setText(FS.RegionFromOkato ? FS.Region
                       : RegionChosen()   ? DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKR"),
                                                                {FS.Region})
                                              .trimmed()
                                          : QString());
    YearEdit->setText(FS.Year);
    SetFields();
}

TPayPeriodicWnd::~TPayPeriodicWnd()
{
    DBGrid->SetDataSource(nullptr);
}

int TPayPeriodicWnd::Mode() const
{
    return FactPaydatAct->isChecked() ? 1 : 0;
}

void TPayPeriodicWnd::collect()
{
    UpdateData(true);
    ResizeColumns();
}

void TPayPeriodicWnd::UpdateData(bool showWait)
{
    const TWaitWhile wait(showWait);
    const int year = YearEdit->text().trimmed().toInt();
    OpenWithStatements(PAYMENT_PERIODS, PeriodStatements(year, OKATOEdit->text(), Mode()));
    for (const char* name : PeriodAmountFields)
        PAYMENT_PERIODS->FieldByName(QLatin1String(name))->DisplayFormat = QStringLiteral("### ### ###.00");
    PanelName->setText(DM->AppendTerritoryName(OKATOEdit->text(), FS.Region, QString()) + QStringLiteral(". Данные за ") +
                       QString::number(year) + QStringLiteral(" г."));
    const QStringList labels = PeriodHeaderLabels(year);
    for (int i = 0; i < 6; ++i)
        HeaderLabels[i]->setText(labels[i]);
    SetFields();
}

void TPayPeriodicWnd::SetFields()
{
    const QStringList columns = PeriodGroupColumns(QuarterBox->currentIndex());
    for (int i = 0; i < SplitEdits.size(); ++i)
        SplitEdits[i]->SetDataField(columns[i]);
}

void TPayPeriodicWnd::SelectOKATO(int kind)
{
    const QString code = PickTerritoryCode(kind == 1);
    if (code.isEmpty())
        return;
    OKATOEdit->setText(code);
    collect();
}

void TPayPeriodicWnd::ResizeColumns()
{
    const int client = DBGrid->viewport()->width();
    const int w = (client - 110) / 12;
    if (w <= 0)
        return;
    for (int i = 1; i <= 12; ++i)
        DBGrid->Column(i)->SetWidth(w);
    const int inn = std::max(70, client - 12 * w - 24);
    DBGrid->Column(0)->SetWidth(inn);
    int left = inn + 14;
    for (QWidget* panel : HeaderPanels) {
        panel->setGeometry(left, 0, 2 * w + 1, 20);
        left += 2 * w + 2;
    }
}

void TPayPeriodicWnd::PrintAnalysis(const QString& templateName)
{
    FS.Print.PeriodText = PanelName->text();
    FS.Year = YearEdit->text().trimmed();
    FS.Print.Okato = OKATOEdit->text().trimmed();
    FS.Print.OrderType = Mode();
    PrintReportTemplate(templateName);
}

bool TPayPeriodicWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == YearEdit || watched == OKATOEdit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ShowingErrors(this, [this] { collect(); })();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && watched == YearEdit && isVisible()) {
            FS.Year = YearEdit->text().trimmed();
            ShowingErrors(this, [this] { collect(); })();
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

void TPayPeriodicWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowPayPeriodicWindow()
{
    return ShowMaximisedModal<TPayPeriodicWnd>();
}

void RegisterPayPeriodicWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowPayPeriodicWindow"),
                     [](const QVariantList&) { return QVariant(ShowPayPeriodicWindow()); });
}

}   // namespace feecalc
