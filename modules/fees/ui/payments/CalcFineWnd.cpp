/*
 * Runs two modal dialogs, each wrapped in a function that creates it on the stack and reads its
 * outcome after exec. In the fine calculator, Calculate turns the typed debt, period and rate into
 * a fine and writes it to an editable field, which Ok reads back, so the text in that field is
 * what counts. The filter dialog copies a TPaymentFilter into its controls and hands a new one
 * back only when accepted.
 */
#include "modules/fees/ui/payments/CalcFineWnd.h"

#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/FineCalc.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/payments/PaymentPickers.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/NamedWidget.h"

#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// 0 for a text that is no number.
double NumberOrZero(const QString& text)
{
    // Any exception is swallowed, so a debt or rate typed as "abc" enters the calculation as 0 and
    // no message appears.
    try {
        return StrToFloatPointOrComma(text);
    } catch (...) {
        return 0;
    }
}

// Gives both ends of the period the same format and popup calendar; the parent passed in owns the
// widget.
QDateEdit* DateEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QDateEdit(parent), name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return edit;
}

}   // namespace

// Fills in starting values only; no fine is worked out until the user presses the calculation
// button.
TCalcFineWnd::TCalcFineWnd(QWidget* owner, double debt) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("CalcFineWnd"));
    setWindowTitle(QStringLiteral("Расчет пени"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* period = new QHBoxLayout;
    StartEdit = DateEdit(this, "StartEdit");
    EndEdit = DateEdit(this, "EndEdit");
    period->addWidget(StartEdit);
    period->addWidget(new QLabel(QStringLiteral("по"), this));
    period->addWidget(EndEdit);
    form->addRow(QStringLiteral("Расчетный период, с:"), period);
    // The debt passed in is just the initial text. Calculate reads the field, so the user may
    // change the amount.
    DebtEdit = Named(new QLineEdit(FloatToStr(debt), this), "DebtEdit");
    form->addRow(QStringLiteral("Сумма задолженности, руб.:"), DebtEdit);
    RateEdit = Named(new QLineEdit(QStringLiteral("3"), this), "RateEdit");
    form->addRow(QStringLiteral("Ставка, %:"), RateEdit);
    // Pressing Ok without calculating or typing a fine therefore yields 0.
    FineEdit = Named(new QLineEdit(QStringLiteral("0"), this), "FineEdit");
    form->addRow(QStringLiteral("Сумма пени, руб.:"), FineEdit);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    CalcButton = Named(new QPushButton(QStringLiteral("Расчет"), this), "CalcButton");
    OkButton = Named(new QPushButton(QStringLiteral("Ok"), this), "OkButton");
    CancelButton = Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");
    buttons->addWidget(CalcButton);
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    // The date is taken once, so the start and end of the period are derived from the same day
    // even around midnight.
    const QDate today = QDate::currentDate();
    StartEdit->setDate(FineStartDate(today, FS.Year.toInt()));
    EndEdit->setDate(today);

    connect(CalcButton, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // The field is read instead of keeping the calculated Result, so a manual correction wins:
        // with 12.5 calculated and 10 typed over it, Result becomes 10. Text that is no number
        // gives 0.
        Result = NumberOrZero(FineEdit->text());
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        // Both members are set before reject, because AskFineAmount looks at Cancelled and not at
        // the dialog code. Closing by Escape or the title bar skips this handler, so Result keeps
        // its last value.
        Result = 0;
        Cancelled = true;
        reject();
    });
}

void TCalcFineWnd::Calculate()
{
    // Equal dates pass the check, so a period from 05.03 to 05.03 goes on to FineDays. A refusal
    // leaves the previous Result and fine text in place.
    if (EndEdit->date() < StartEdit->date()) {
        Show(this, QMessageBox::Warning, QStringLiteral("Сообщение..."),
             QStringLiteral("Дата начала периода должна быть меньше чем дата окончания периода"));
        return;
    }
    // The texts are parsed at each press: debt "1000" and rate "3" become FineAmount(1000, days,
    // 3), with the days taken from the two date fields.
    Result = FineAmount(NumberOrZero(DebtEdit->text()), FineDays(StartEdit->date(), EndEdit->date()),
                        NumberOrZero(RateEdit->text()));
    // Ok parses this text again, so it has to be in a form NumberOrZero can read.
    FineEdit->setText(FloatToStr(Result));
}

double ShowFineCalculator(double debt)
{
    // A cancel and a confirmed fine of 0 look the same to callers of this function.
    return AskFineAmount(debt).value_or(0);
}

std::optional<double> AskFineAmount(double debt)
{
    TCalcFineWnd window(nullptr, debt);
    // The return value of exec is not used; the outcome is read from the window's members while it
    // still exists.
    window.exec();
    if (window.Cancelled)
        return std::nullopt;
    return window.Result;
}

// Shows the given filter in the controls without keeping a reference to it; the caller's copy
// changes only in ShowPaymentFilter.
TSuperSelectWnd::TSuperSelectWnd(QWidget* owner, const TPaymentFilter& filter) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("SuperSelectWnd"));
    setWindowTitle(QStringLiteral("Отбор"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    PurposeBox = Named(new QComboBox(this), "PurposeBox");
    // The position in the list is the value stored in Purpose, so "пеня" is 2. Inserting or
    // reordering items changes the meaning of existing filter values.
    PurposeBox->addItems({QStringLiteral("все платежи"), QStringLiteral("плата за негативное воздействие"),
                          QStringLiteral("пеня"), QStringLiteral("штраф"), QStringLiteral("другое")});
    form->addRow(QStringLiteral("Назначение платежа:"), PurposeBox);
    StatusBox = Named(new QComboBox(this), "StatusBox");
    // Status is likewise the position, from 0 to 13; "сторно", for example, is 8. New entries
    // belong at the end so that the present numbers hold.
    StatusBox->addItems({QStringLiteral("все платежи и начисления"),
                         QStringLiteral("только зачисленные платежи"),
                         QStringLiteral("только не зачисленные платежи"),
                         QStringLiteral("платежи подлежащие уточнению"),
                         QStringLiteral("платежи подлежащие возврату"),
                         QStringLiteral("возвращенные платежи"),
                         QStringLiteral("недоимки прошлих периодов"),
                         QStringLiteral("взаимозачеты"),
                         QStringLiteral("сторно"),
                         QStringLiteral("реструктуризированная задолженность"),
                         QStringLiteral("приостановлен к взысканию"),
                         QStringLiteral("отсроченный (рассроченный) платеж"),
                         QStringLiteral("все платежи, начисления и график погашения рестр. задолженности"),
                         QStringLiteral("скорректированные платежи")});
    form->addRow(QStringLiteral("Статус:"), StatusBox);
    auto* kbkRow = new QHBoxLayout;
    KbkEdit = Named(new QLineEdit(this), "KbkEdit");
    KbkButton = Named(new QToolButton(this), "KbkButton");
    KbkButton->setText(QStringLiteral("..."));
    KbkButton->setToolTip(QStringLiteral("Выбор КБК"));
    kbkRow->addWidget(KbkEdit);
    kbkRow->addWidget(KbkButton);
    form->addRow(QStringLiteral("КБК:"), kbkRow);
    KppEdit = Named(new QLineEdit(this), "KppEdit");
    form->addRow(QStringLiteral("КПП:"), KppEdit);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    HelpButton = Named(new QPushButton(QStringLiteral("Помощь"), this), "HelpButton");
    HelpButton->setShortcut(QKeySequence(Qt::Key_F1));
    OkButton = Named(new QPushButton(QStringLiteral("Ok"), this), "OkButton");
    // Lets Enter in one of the edit fields accept the dialog.
    OkButton->setDefault(true);
    CancelButton = Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");
    buttons->addWidget(HelpButton);
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    // Must come after the items are added, since an index cannot be selected in an empty box.
    // Purpose is expected within 0 to 4 and Status within 0 to 13.
    PurposeBox->setCurrentIndex(filter.Purpose);
    StatusBox->setCurrentIndex(filter.Status);
    KbkEdit->setText(filter.Kbk);
    KppEdit->setText(filter.Kpp);

    connect(KbkButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickKbk(); }));
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Help leaves the dialog open and its values unchanged.
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowPaymentHelp(QStringLiteral("p10.htm#b01")); });
}

TPaymentFilter TSuperSelectWnd::Values() const
{
    // The values are matched to the fields of TPaymentFilter by order. Swapping the two indexes,
    // or the two strings, would still compile but would filter by the wrong thing.
    return {PurposeBox->currentIndex(), StatusBox->currentIndex(), KbkEdit->text(), KppEdit->text()};
}

void TSuperSelectWnd::PickKbk()
{
    // The current text is handed to the picker, and an empty answer keeps it, so leaving the
    // picker without a choice does not wipe a typed code.
    const QString kbk = PickKbkCode(KbkEdit->text());
    if (!kbk.isEmpty())
        KbkEdit->setText(kbk);
}

bool ShowPaymentFilter(TPaymentFilter& filter)
{
    TSuperSelectWnd window(nullptr, filter);
    if (window.exec() != QDialog::Accepted)
        return false;
    // Reached only after Ok, so the caller's filter is replaced as a whole or not at all.
    filter = window.Values();
    return true;
}

}   // namespace feecalc
