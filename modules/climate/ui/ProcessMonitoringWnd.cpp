#include "modules/climate/ui/ProcessMonitoringWnd.h"

#include "modules/climate/core/ClimateState.h"
#include "modules/climate/core/DM.h"
#include "modules/climate/core/MonitoringProcessing.h"
#include "modules/climate/ui/ClimateOpeners.h"
#include "modules/climate/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/ShowHelp.h"

#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace climate {

namespace {

const QString ModeTexts[] = {
    QStringLiteral("Производится усреднение результатов наблюдений внутри интервала, результаты наблюдений внутри "
                   "интервала удаляются, результат усреднения записывается с шагом интервала. Внимание! После "
                   "операции усреднения все промежуточные результаты будут безвозвратно потеряны"),
    QStringLiteral("Результаты наблюдений внутри интервала удаляются, остаются лишь результаты измерений с шагом "
                   "интервала. Внимание! Все промежуточные результаты будут безвозвратно потеряны")};

}   // namespace

TProcessMonitoringWnd::TProcessMonitoringWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("ProcessMonitoringWnd"));
    setWindowTitle(QStringLiteral("Обработка результатов климатического мониторинга"));
    auto* grid = new QGridLayout(this);
    const auto timeEdit = [this](const char* name) {
        auto* edit = new QLineEdit(QStringLiteral("00:00"), this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setInputMask(QStringLiteral("90:00;_"));
        edit->installEventFilter(this);
        return edit;
    };
    grid->addWidget(new QLabel(QStringLiteral("Пункт наблюдения:"), this), 0, 0);
    PointEdit = new QLineEdit(this);
    PointEdit->setObjectName(QStringLiteral("PointEdit"));
    PointEdit->setReadOnly(true);
    grid->addWidget(PointEdit, 0, 1, 1, 4);
    PointButton = new QPushButton(QStringLiteral("..."), this);
    PointButton->setObjectName(QStringLiteral("PointButton"));
    PointButton->setToolTip(QStringLiteral("Выбор пункта наблюдения"));
    grid->addWidget(PointButton, 0, 5);
    WholeEnterpriseBox = new QCheckBox(QStringLiteral("Не учитывать пункт наблюдения, усреднить по предприятию в целом"), this);
    WholeEnterpriseBox->setObjectName(QStringLiteral("WholeEnterpriseBox"));
    grid->addWidget(WholeEnterpriseBox, 1, 0, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("Обработать данные за:"), this), 2, 0);
    PeriodEdit = new QLineEdit(this);
    PeriodEdit->setObjectName(QStringLiteral("PeriodEdit"));
    PeriodEdit->setReadOnly(true);
    grid->addWidget(PeriodEdit, 2, 1, 1, 4);
    PeriodButton = new QPushButton(QStringLiteral("..."), this);
    PeriodButton->setObjectName(QStringLiteral("PeriodButton"));
    PeriodButton->setToolTip(QStringLiteral("Выбор периода обработки"));
    grid->addWidget(PeriodButton, 2, 5);
    grid->addWidget(new QLabel(QStringLiteral("Обработать результаты наблюдения, начиная с:"), this), 3, 0);
    StartEdit = timeEdit("StartEdit");
    grid->addWidget(StartEdit, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("по"), this), 3, 2);
    EndEdit = timeEdit("EndEdit");
    grid->addWidget(EndEdit, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("с интервалом (ч:м):"), this), 4, 0);
    IntervalEdit = timeEdit("IntervalEdit");
    grid->addWidget(IntervalEdit, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Обработка:"), this), 5, 0);
    ModeBox = new QComboBox(this);
    ModeBox->setObjectName(QStringLiteral("ModeBox"));
    ModeBox->addItems({QStringLiteral("усреднение результатов наблюдения"), QStringLiteral("удаление результатов наблюдения")});
    grid->addWidget(ModeBox, 5, 1, 1, 5);
    ModeText = new QLabel(this);
    ModeText->setObjectName(QStringLiteral("ModeText"));
    ModeText->setWordWrap(true);
    ModeText->setFrameStyle(QFrame::Box);
    grid->addWidget(ModeText, 6, 0, 1, 6);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->hide();
    grid->addWidget(Progress, 7, 0, 1, 6);
    KeepBox = new QCheckBox(QStringLiteral("Не удалять усредняемые измерения"), this);
    KeepBox->setObjectName(QStringLiteral("KeepBox"));
    grid->addWidget(KeepBox, 8, 0, 1, 3);
    DayLabel = new QLabel(this);
    DayLabel->setObjectName(QStringLiteral("DayLabel"));
    grid->addWidget(DayLabel, 8, 3, 1, 3);
    auto* help = new QPushButton(QStringLiteral("Помощь"), this);
    help->setObjectName(QStringLiteral("HelpButton"));
    help->setShortcut(Qt::Key_F1);
    OkButton = new QPushButton(QStringLiteral("Ок"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setToolTip(QStringLiteral("Закрыть окно"));
    grid->addWidget(help, 9, 3);
    grid->addWidget(OkButton, 9, 4);
    grid->addWidget(CancelButton, 9, 5);

    connect(ModeBox, &QComboBox::currentIndexChanged, this, [this] { ShowProcessMode(); });
    connect(WholeEnterpriseBox, &QCheckBox::toggled, this, [this](bool checked) {
        PointId.clear();
        PointEdit->setText(checked ? QStringLiteral("Предприятие в целом") : QString());
        PointButton->setEnabled(!checked);
    });
    connect(PointButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
        const QString chosen = PickObservationPoint(PointId);
        if (chosen.isEmpty())
            return;
        PointId = chosen;
        PointEdit->setText(DM->GetSqlValue(QStringLiteral("select NAME from CLIMATE_POINTS where ID = ?"), {PointId}));
    }));
    connect(PeriodButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
        TDateTime start = DateFromQt(PeriodStart), end = DateFromQt(PeriodEnd);
        if (SelectPeriodWithPresets(start, end) != 0)
            return;
        PeriodStart = DateToQt(start);
        PeriodEnd = DateToQt(end);
        ShowPeriod();
    }));
    connect(help, &QPushButton::clicked, this, [this] {
        Result = 2;
        OpenHelpFile(ProgramPath + QStringLiteral("help/climate.chm"), QStringLiteral("um01.htm#b01"));
    });
    connect(OkButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { OkClick(); }));
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        Result = 1;
        accept();
    });
}

void TProcessMonitoringWnd::ShowPeriod()
{
    PeriodEdit->setText(DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)));
}

void TProcessMonitoringWnd::ShowProcessMode()
{
    const int mode = ModeBox->currentIndex();
    ModeText->setText(mode == 0 || mode == 1 ? ModeTexts[mode] : QString());
}

bool TProcessMonitoringWnd::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && (edit == StartEdit || edit == EndEdit || edit == IntervalEdit)) {
        if (event->type() == QEvent::FocusOut) {
            const QStringList parts = edit->text().split(QLatin1Char(':'));
            if (parts.value(0).trimmed().toInt() > 23 || parts.value(1).trimmed().toInt() >= 60) {
                QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка..."), QStringLiteral("Неверный формат времени"),
                                QMessageBox::Ok, this);
                box.exec();
                edit->setText(QStringLiteral("00:00"));
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

int TProcessMonitoringWnd::StartProcess(const QString& pointId)
{
    TProcessingSettings settings;
    settings.PeriodStart = PeriodStart;
    settings.PeriodEnd = PeriodEnd;
    settings.StartTime = StartEdit->text();
    settings.EndTime = EndEdit->text();
    settings.Interval = IntervalEdit->text();
    settings.Mode = ModeBox->currentIndex();
    settings.KeepObservations = KeepBox->isChecked();
    if (TimeMinutes(settings.Interval) <= 0) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание..."), QStringLiteral("Необходимо указать интервал"),
                        QMessageBox::Ok, this);
        box.exec();
        return -1;
    }
    PeriodButton->setEnabled(false);
    ModeBox->setEnabled(false);
    CancelButton->setEnabled(false);
    Progress->setRange(0, ProcessingSteps(settings.Interval));
    Progress->setValue(0);
    Progress->show();
    TDatabaseObservationRows rows(*DM, CurKODP, CurRegion, pointId);
    TProcessingProgress progress;
    progress.Day = [this](const QDate& day) {
        DayLabel->setText(QStringLiteral("Обрабатывается: ") + day.toString(QStringLiteral("dd.MM.yyyy")));
        QApplication::processEvents();
    };
    progress.Step = [this](bool restart) {
        Progress->setValue(restart ? 0 : qMin(Progress->maximum(), Progress->value() + 1));
        QApplication::processEvents();
    };
    const int result = ProcessObservations(rows, settings, progress);
    DayLabel->clear();
    PeriodButton->setEnabled(true);
    ModeBox->setEnabled(true);
    CancelButton->setEnabled(true);
    return result;
}

void TProcessMonitoringWnd::OkClick()
{
    Result = 0;
    if (WholeEnterpriseBox->isChecked()) {
        Result = StartProcess(QString());
    } else if (!PointId.isEmpty()) {
        Result = StartProcess(PointId);
    } else if (!CurKODP.isEmpty()) {
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID from CLIMATE_POINTS where KODP = ? order by ID"),
                                                   {CurKODP})) {
            Result = StartProcess(row.value(0).toString());
            if (Result == -1)
                return;   // the window stays open for an interval
        }
    }
    if (KeepBox->isChecked())
        Result = 2;
    accept();
}

int ShowProcessingWindow(QWidget* owner, const QString& pointId, bool autoRun, const QDate& end, const QDate& start)
{
    TProcessMonitoringWnd window(owner);
    window.PeriodStart = start;
    window.PeriodEnd = end;
    window.PointId = pointId;
    window.ShowPeriod();
    window.ModeBox->setCurrentIndex(Climate.ProcessMode == 1 ? 1 : 0);
    window.IntervalEdit->setText(Climate.ProcessInterval.isEmpty() ? QStringLiteral("06:00") : Climate.ProcessInterval);
    if (!pointId.isEmpty())
        window.PointEdit->setText(DM->GetSqlValue(QStringLiteral("select NAME from CLIMATE_POINTS where ID = ?"), {pointId}));
    window.ShowProcessMode();
    if (autoRun) {
        window.show();
        window.OkClick();
    } else {
        window.exec();
    }
    return window.Result;
}

int RunBatchProcessing(const QString& params)
{
    const TBatchPlan plan = PlanBatchProcessing(params, LastBatchProcessing(*DM), QDate::currentDate());
    if (plan.Nothing)
        return 1;
    Climate.ProcessInterval = plan.Interval;
    Climate.ProcessMode = plan.Mode;
    const int result = ShowProcessingWindow(nullptr, plan.PointId, true, plan.End, plan.Start);
    if (result == -1)
        return result;
    RecordBatchProcessing(*DM, plan.End);
    return result;
}

void RegisterBatchProcessing()
{
    ClimateOpeners().Register(BatchProcessingOpener,
                              [](const QVariantList& args) { return QVariant(RunBatchProcessing(args.value(0).toString())); });
}

}   // namespace climate
