#include "shared/forms/IntervalDlg.h"

#include "platform/text/PeriodCalendar.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <typename T>
T* WithName(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QDateEdit* DatePicker(QWidget* parent, const char* name)
{
    auto* picker = WithName(new QDateEdit(QDate::currentDate(), parent), name);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    picker->calendarWidget()->setWindowTitle(QStringLiteral("Выберите день"));
    return picker;
}

QToolButton* StepButton(QWidget* parent, Qt::ArrowType arrow, const char* name)
{
    auto* button = WithName(new QToolButton(parent), name);
    button->setArrowType(arrow);
    return button;
}

QHBoxLayout* StepperRow(QLineEdit* edit, QToolButton* prev, QToolButton* next)
{
    auto* row = new QHBoxLayout;
    row->addWidget(prev);
    row->addWidget(edit, 1);
    row->addWidget(next);
    return row;
}

TDateTime PickerDate(const QDateEdit* picker)
{
    return DateFromQt(picker->date());
}

bool IsQuarter(TDateTime start, TDateTime end)
{
    return YearOf(start) == YearOf(end) && start == StartOfQuarterOf(start) && end == EndOfQuarterOf(start);
}

bool IsMonth(TDateTime start, TDateTime end)
{
    return start == StartOfMonthOf(start) && end == EndOfMonthOf(start);
}

}

TIntervalDlgWnd::TIntervalDlgWnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IntervalDlgWnd"));
    setWindowTitle(QStringLiteral("Выбор периода"));

    CaptionPanel = WithName(new QLabel(QStringLiteral("Выбран период"), this), "CaptionPanel");
    CaptionPanel->setAlignment(Qt::AlignCenter);
    CaptionPanel->setFrameShape(QFrame::Panel);
    CaptionPanel->setFrameShadow(QFrame::Raised);
    CaptionPanel->setMinimumHeight(28);
    KindList = WithName(new QListWidget(this), "KindList");
    KindList->setFixedWidth(100);
    QuarterEdit = WithName(new QLineEdit(this), "QuarterEdit");
    QuarterEdit->setReadOnly(true);
    QuarterPrevButton = StepButton(this, Qt::LeftArrow, "QuarterPrevButton");
    QuarterNextButton = StepButton(this, Qt::RightArrow, "QuarterNextButton");
    MonthEdit = WithName(new QLineEdit(this), "MonthEdit");
    MonthEdit->setReadOnly(true);
    MonthPrevButton = StepButton(this, Qt::LeftArrow, "MonthPrevButton");
    MonthNextButton = StepButton(this, Qt::RightArrow, "MonthNextButton");
    DayEdit = DatePicker(this, "DayEdit");
    StartEdit = DatePicker(this, "StartEdit");
    EndEdit = DatePicker(this, "EndEdit");
    YearBox = WithName(new QCheckBox(QStringLiteral("С начала года"), this), "YearBox");
    QuarterBox = WithName(new QCheckBox(QStringLiteral("С начала квартала"), this), "QuarterBox");
    MonthBox = WithName(new QCheckBox(QStringLiteral("С начала месяца"), this), "MonthBox");
    OkButton = WithName(new QPushButton(QStringLiteral("ОК"), this), "OkButton");
    OkButton->setDefault(true);
    CancelButton = WithName(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");
    HelpButton = WithName(new QPushButton(QStringLiteral("Помощь"), this), "HelpButton");
    HelpButton->setShortcut(QKeySequence(Qt::Key_F1));
    CheckText = WithName(new QPlainTextEdit(this), "CheckText");
    CheckText->setReadOnly(true);
    CheckText->setFixedHeight(60);
    CheckText->hide();

    auto* controls = new QGridLayout;
    controls->addLayout(StepperRow(QuarterEdit, QuarterPrevButton, QuarterNextButton), 0, 0, 1, 4);
    controls->addLayout(StepperRow(MonthEdit, MonthPrevButton, MonthNextButton), 1, 0, 1, 4);
    controls->addWidget(DayEdit, 2, 0, 1, 4);
    controls->addWidget(new QLabel(QStringLiteral("С:"), this), 3, 0);
    controls->addWidget(StartEdit, 3, 1);
    controls->addWidget(new QLabel(QStringLiteral("По:"), this), 3, 2);
    controls->addWidget(EndEdit, 3, 3);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(YearBox);
    boxes->addWidget(QuarterBox);
    boxes->addWidget(MonthBox);
    controls->addLayout(boxes, 4, 0, 1, 4);
    auto* middle = new QHBoxLayout;
    middle->addWidget(KindList);
    middle->addLayout(controls, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CaptionPanel);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    layout->addWidget(CheckText);

    connect(KindList, &QListWidget::currentRowChanged, this, [this] {
        if (!reacting_)
            KindReaction();
    });
    for (QCheckBox* box : {YearBox, QuarterBox, MonthBox})
        connect(box, &QCheckBox::toggled, this, [this, box] {
            if (!reacting_)
                BoxReaction(box);
        });
    connect(QuarterPrevButton, &QToolButton::clicked, this, [this] { StepQuarter(-1); });
    connect(QuarterNextButton, &QToolButton::clicked, this, [this] { StepQuarter(1); });
    connect(MonthPrevButton, &QToolButton::clicked, this, [this] { StepMonth(-1); });
    connect(MonthNextButton, &QToolButton::clicked, this, [this] { StepMonth(1); });
    connect(DayEdit, &QDateEdit::dateChanged, this, [this] {
        if (!reacting_)
            DayChanged();
    });
    connect(StartEdit, &QDateEdit::dateChanged, this, [this] {
        if (!reacting_)
            StartChanged();
    });
    connect(EndEdit, &QDateEdit::dateChanged, this, [this] {
        if (!reacting_)
            GetNames();
    });
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, [this] {
        if (ShowHelp)
            ShowHelp(QStringLiteral("adm_payment"), QStringLiteral("period.htm"));
    });

    acceptedStart_ = PickerDate(StartEdit);
    SetModes(ModeAll);
}

void TIntervalDlgWnd::SetModes(int modes)
{
    modes_ = modes;
    static const char* const names[] = {"Квартал", "Месяц", "День", "Интервал"};
    const QSignalBlocker blocker(KindList);
    KindList->clear();
    kinds_.clear();
    for (int kind = KindQuarter; kind <= KindInterval; ++kind)
        if (modes & (1 << kind)) {
            KindList->addItem(QString::fromUtf8(names[kind]));
            kinds_ << kind;
        }
    KindList->setCurrentRow(kinds_.isEmpty() ? -1 : 0);
    QuarterEdit->setEnabled(modes & ModeQuarter);
    MonthEdit->setEnabled(modes & ModeMonth);
    DayEdit->setEnabled(modes & ModeDay);
    for (QWidget* widget : std::initializer_list<QWidget*>{StartEdit, EndEdit, YearBox, QuarterBox, MonthBox})
        widget->setEnabled(modes & ModeInterval);
    UpdateControls();
}

void TIntervalDlgWnd::SetCheckCallback(TPeriodCheck check)
{
    check_ = std::move(check);
    CheckText->setVisible(bool(check_));
    adjustSize();
}

int TIntervalDlgWnd::Kind() const
{
    const int row = KindList->currentRow();
    return row >= 0 && row < kinds_.size() ? kinds_[row] : KindInterval;
}

void TIntervalDlgWnd::SetKind(int kind)
{
    // Beyond the list's entries: its last one.
    int row = kinds_.indexOf(kind);
    if (row < 0)
        row = kinds_.size() - 1;
    {
        const QSignalBlocker blocker(KindList);
        KindList->setCurrentRow(row);
    }
    KindReaction();
}

TDateTime TIntervalDlgWnd::StartDate() const
{
    return PickerDate(StartEdit);
}

TDateTime TIntervalDlgWnd::EndDate() const
{
    return PickerDate(EndEdit);
}

void TIntervalDlgWnd::SetInterval(TDateTime startDate, TDateTime endDate)
{
    const TDateTime start = DateOf(startDate);
    const TDateTime end = DateOf(endDate);
    SetStart(start);
    SetEnd(end);
    if (start == end) {
        reacting_ = true;
        DayEdit->setDate(DateToQt(start));
        reacting_ = false;
    }
    const int kind = IsQuarter(start, end) ? KindQuarter
                   : IsMonth(start, end)   ? KindMonth
                   : start != end          ? KindInterval
                                           : KindDay;
    SetKind(kind);
    // Ticked in this order, each unticking the others: year wins over quarter, quarter over month.
    if (Kind() != KindInterval) {
        if (start == StartOfMonthOf(start))
            MonthBox->setChecked(true);
        if (start == StartOfQuarterOf(start))
            QuarterBox->setChecked(true);
        if (start == StartOfYearOf(Date()))
            YearBox->setChecked(true);
    }
    GetNames();
}

void TIntervalDlgWnd::GetNames()
{
    const TDateTime end = EndDate();
    const QString year = QString::number(YearOf(end));
    reacting_ = true;
    QuarterEdit->setText(QStringLiteral("%1 квартал ").arg(QuarterOf(end)) + QLatin1Char(' ') + year
                         + QStringLiteral(" года"));
    MonthEdit->setText(MonthNameOf(MonthOf(end)) + QLatin1Char(' ') + year + QStringLiteral(" года"));
    reacting_ = false;
    if (check_)
        CheckText->setPlainText(check_(StartDate(), end));
    UpdateControls();
}

TDateTime TIntervalDlgWnd::StretchedStart(TDateTime end, TDateTime fallback) const
{
    if (YearBox->isChecked())
        return StartOfYearOf(end);
    if (QuarterBox->isChecked())
        return StartOfQuarterOf(end);
    if (MonthBox->isChecked())
        return StartOfMonthOf(end);
    return fallback;
}

void TIntervalDlgWnd::KindReaction()
{
    const TDateTime end = EndDate();
    switch (Kind()) {
    case KindQuarter:
        SetBoxQuietly(QuarterBox, false);
        SetBoxQuietly(MonthBox, false);
        SetEnd(EndOfQuarterOf(end));
        SetStart(YearBox->isChecked() ? StartOfYearOf(end) : StartOfQuarterOf(end));
        break;
    case KindMonth:
        SetBoxQuietly(MonthBox, false);
        SetStart(StretchedStart(end, StartOfMonthOf(end)));
        SetEnd(EndOfMonthOf(end));
        break;
    case KindDay: {
        const TDateTime day = PickerDate(DayEdit);
        SetStart(StretchedStart(end, day));
        SetEnd(day);
        break;
    }
    default:
        break;
    }
    GetNames();
}

void TIntervalDlgWnd::BoxReaction(QCheckBox* box)
{
    if (!box->isChecked()) {
        KindReaction();
        return;
    }
    for (QCheckBox* other : {YearBox, QuarterBox, MonthBox})
        if (other != box)
            SetBoxQuietly(other, false);
    SetStart(StretchedStart(EndDate(), StartDate()));
    GetNames();
}

void TIntervalDlgWnd::StepQuarter(int step)
{
    const TDateTime end = EndOfQuarterOf(IncMonth(StartOfQuarterOf(EndDate()), 3 * step));
    SetEnd(end);
    SetStart(YearBox->isChecked() ? StartOfYearOf(end) : StartOfQuarterOf(end));
    GetNames();
}

void TIntervalDlgWnd::StepMonth(int step)
{
    const TDateTime end = EndOfMonthOf(IncMonth(StartOfMonthOf(EndDate()), step));
    SetEnd(end);
    SetStart(StretchedStart(end, StartOfMonthOf(end)));
    GetNames();
}

void TIntervalDlgWnd::DayChanged()
{
    const TDateTime day = PickerDate(DayEdit);
    SetEnd(day);
    if (Kind() == KindDay)
        SetStart(day);
    GetNames();
}

void TIntervalDlgWnd::StartChanged()
{
    // A start after the end is not taken.
    if (StartDate() > EndDate())
        SetStart(acceptedStart_);
    else
        acceptedStart_ = StartDate();
    GetNames();
}

void TIntervalDlgWnd::UpdateControls()
{
    const int kind = Kind();
    const auto enable = [](QWidget* widget, bool enabled) {
        widget->setEnabled(enabled);
        // Disabled edits take the button face, enabled ones the window colour.
        widget->setBackgroundRole(enabled ? QPalette::Base : QPalette::Button);
    };
    for (QWidget* w : std::initializer_list<QWidget*>{QuarterEdit, QuarterPrevButton, QuarterNextButton})
        enable(w, kind == KindQuarter);
    for (QWidget* w : std::initializer_list<QWidget*>{MonthEdit, MonthPrevButton, MonthNextButton})
        enable(w, kind == KindMonth);
    enable(DayEdit, kind == KindDay);
    enable(StartEdit, kind == KindInterval);
    enable(EndEdit, kind == KindInterval);
    QuarterBox->setEnabled(kind != KindQuarter && (modes_ & ModeInterval));
    MonthBox->setEnabled((kind == KindDay || kind == KindInterval) && (modes_ & ModeInterval));
    CaptionPanel->setText(DescribePeriodInWords(StartDate(), EndDate()));
}

void TIntervalDlgWnd::SetStart(TDateTime date)
{
    reacting_ = true;
    StartEdit->setDate(DateToQt(date));
    reacting_ = false;
    acceptedStart_ = date;
}

void TIntervalDlgWnd::SetEnd(TDateTime date)
{
    reacting_ = true;
    EndEdit->setDate(DateToQt(date));
    reacting_ = false;
}

void TIntervalDlgWnd::SetBoxQuietly(QCheckBox* box, bool checked)
{
    reacting_ = true;
    box->setChecked(checked);
    reacting_ = false;
}

namespace {

int RunPeriodDialog(TDateTime& startDate, TDateTime& endDate, const QString& text, const TPeriodCheck& check,
                    bool quartersOnly, const TPeriodDialogSetup& setup = {})
{
    TIntervalDlgWnd dialog;
    dialog.SetModes(quartersOnly ? TIntervalDlgWnd::ModeQuarter : TIntervalDlgWnd::ModeAll);
    dialog.SetCheckCallback(check);
    dialog.Text = text;
    dialog.SetInterval(startDate, endDate);
    if (setup)
        setup(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    endDate = dialog.EndDate();
    startDate = dialog.StartDate();
    if (!quartersOnly) {
        if (dialog.YearBox->isChecked())
            startDate = StartOfYearOf(endDate);
        if (dialog.QuarterBox->isChecked())
            startDate = StartOfQuarterOf(endDate);
        if (dialog.MonthBox->isChecked())
            startDate = StartOfMonthOf(endDate);
    }
    return 0;
}

}

int SelectPeriodWithPresets(TDateTime& startDate, TDateTime& endDate, const QString& text, const TPeriodCheck& check)
{
    return RunPeriodDialog(startDate, endDate, text, check, false);
}

int SelectPeriodWithPresets(TDateTime& startDate, TDateTime& endDate, const TPeriodDialogSetup& setup)
{
    return RunPeriodDialog(startDate, endDate, QString(), {}, false, setup);
}

int SelectQuarterPeriod(TDateTime& startDate, TDateTime& endDate, const QString& text, const TPeriodCheck& check)
{
    return RunPeriodDialog(startDate, endDate, text, check, true);
}
