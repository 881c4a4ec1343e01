#include "modules/fees/ui/payments/AccountDetails.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/AccountOperations.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentPickers.h"
#include "modules/fees/ui/waste/AddFieldsWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/LookupList.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

constexpr int OffsetStatus = 5;
constexpr int SuspendedStatus = 8;
constexpr int DeferredStatus = 9;

// The split's rows by medium and their columns by band.
const char* const Media[] = {"Плата за выбросы ЗВ, руб.:", "Плата за сбросы ЗВ, руб.:",
                             "Плата за размещение отходов, руб:"};
const char* const SplitColumns[] = {"AN", "AL", "AS"};   // within norms, within limits, over limits
const char* const PrivilegeColumns[] = {"PRLG", "SUMMLG", "SUMMFB"};

Currency Money(TkvIBDataSet* rows, const QString& field)
{
    return Currency::FromDouble(rows->FieldByName(field)->AsFloat());
}

}   // namespace

TAccountDetails::TAccountDetails(QWidget* parent, TkvIBDataSet* rows, TDataSource* source, QPlainTextEdit* addInfo)
    : QTabWidget(parent), rows_(rows), source_(source)
{
    setObjectName(QStringLiteral("Details"));
    // "Назначение"
    auto* purpose = new QFormLayout;
    PurposeLabel = Named(new QLabel(QStringLiteral("Назначение платежа:"), this), "PurposeLabel");
    auto* appointment = new TDBMemo(this);
    appointment->setObjectName(QStringLiteral("AppointmentMemo"));
    appointment->SetDataSource(source_);
    appointment->SetDataField(QStringLiteral("APPOINTMENT"));
    appointment->setMaximumHeight(60);
    purpose->addRow(PurposeLabel, appointment);
    KindBox = Named(new QComboBox(this), "KindBox");
    KindBox->addItems({QStringLiteral("плата"), QStringLiteral("пеня"), QStringLiteral("штраф"), QStringLiteral("другое")});
    QuarterBox = Named(new QComboBox(this), "QuarterBox");
    QuarterBox->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("год")});
    auto* period = new QHBoxLayout;
    period->addWidget(KindBox);
    period->addWidget(QuarterBox);
    period->addWidget(edit("PYEAR"));
    purpose->addRow(QStringLiteral("Платеж за:"), period);
    KbkName = Named(new QLabel(this), "KbkName");
    KbkButton = Named(new QToolButton(this), "KbkButton");
    KbkButton->setText(QStringLiteral("..."));
    KbkButton->setToolTip(QStringLiteral("Выбор КБК"));
    auto* kbk = new QHBoxLayout;
    kbk->addWidget(edit("KBK", true));
    kbk->addWidget(KbkButton);
    kbk->addWidget(KbkName, 1);
    purpose->addRow(QStringLiteral("КБК:"), kbk);
    purpose->addRow(QStringLiteral("Сумма:"), edit("AMOUNT"));
    purpose->addRow(QStringLiteral("КПП:"), edit("KPP"));
    OffsetBox = Named(new QCheckBox(QStringLiteral("Взаимозачет"), this), "OffsetBox");
    purpose->addRow(QString(), OffsetBox);
    // an accrual's registration number, read-only; a payment's order number is on "Реквизиты"
    RegNumberEdit = edit("NMB_PAYORDER", true);
    RegNumberEdit->setObjectName(QStringLiteral("RegNumberEdit"));
    purpose->addRow(Named(new QLabel(QStringLiteral("Рег. номер:"), this), "RegNumberLabel"), RegNumberEdit);
    purposeForm_ = purpose;
    purpose->addRow(QStringLiteral("Примечание:"), edit("NOTE"));
    if (addInfo)
        purpose->addRow(QStringLiteral("Дополнительная информация о плательщике:"), addInfo);
    AddTabPage(this, QStringLiteral("Назначение"), purpose);

    // "Реквизиты"
    auto* details = new QFormLayout;
    details->addRow(QStringLiteral("Счет плательщика:"), edit("ACOUNT"));
    details->addRow(QStringLiteral("БИК:"), edit("BIK"));
    details->addRow(QStringLiteral("Корр. счет:"), edit("AKCOUNT"));
    PayerStatusButton = Named(new QToolButton(this), "PayerStatusButton");
    PayerStatusButton->setText(QStringLiteral("..."));
    auto* payerStatus = new QHBoxLayout;
    payerStatus->addWidget(edit("PSTATUS", true));
    payerStatus->addWidget(PayerStatusButton);
    details->addRow(QStringLiteral("Статус плательщика:"), payerStatus);
    OrderLabel = Named(new QLabel(QStringLiteral("№ платежного поручения:"), this), "OrderLabel");
    details->addRow(OrderLabel, edit("NMB_PAYORDER"));
    details->addRow(QStringLiteral("ИНН получателя:"), edit("INNP"));
    details->addRow(QStringLiteral("КПП получателя:"), edit("KPPP"));
    details->addRow(QStringLiteral("Получатель:"), edit("NAMEP"));
    details->addRow(QStringLiteral("Счет получателя:"), edit("ACOUNTP"));
    details->addRow(QStringLiteral("БИК получателя:"), edit("BIKP"));
    details->addRow(QStringLiteral("Корр. счет получателя:"), edit("AKCOUNTP"));
    AddTabPage(this, QStringLiteral("Реквизиты"), details);

    // "Распределение по средам"
    auto* split = new QGridLayout;
    SplitAmount = edit("AMOUNT", true);
    SplitAmount->setObjectName(QStringLiteral("SplitAmount"));
    split->addWidget(new QLabel(QStringLiteral("Сумма:"), this), 0, 0);
    split->addWidget(SplitAmount, 0, 1);
    const QStringList captions{QStringLiteral("в пределах нормативов"), QStringLiteral("в пред. уст. лимитов"),
                               QStringLiteral("сверхлимит"), QStringLiteral("% льгот"), QStringLiteral("Сумма льгот"),
                               QStringLiteral("Сумма к уплате")};
    for (int column = 0; column < captions.size(); ++column)
        split->addWidget(new QLabel(captions[column], this), 1, column + 1);
    for (int medium = 0; medium < 3; ++medium) {
        split->addWidget(new QLabel(QString::fromUtf8(Media[medium]), this), medium + 2, 0);
        const QString number = QString::number(medium + 1);
        for (int band = 0; band < 3; ++band)
            split->addWidget(edit((QString::fromLatin1(SplitColumns[band]) + number).toLatin1().constData()), medium + 2,
                             band + 1);
        for (int column = 0; column < 3; ++column)
            split->addWidget(edit((QString::fromLatin1(PrivilegeColumns[column]) + number).toLatin1().constData()),
                             medium + 2, column + 4);
    }
    // the stationary and mobile parts of the air fee within norms (AN4, AN5) and over limits (AS4, AS5)
    const auto detailButton = [this, split](int kind, int column, const char* name) {
        auto* button = Named(new QToolButton(this), name);
        button->setText(QStringLiteral("Детализация"));
        split->addWidget(button, 2, column);
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, button, kind] {
                    if (!rows_->Active() || rows_->IsEmpty())
                        return;
                    TAddFieldsWnd editor(this, kind, source_);
                    editor.move(button->mapToGlobal(QPoint(button->width(), button->height() - 200)));
                    editor.exec();
                }));
    };
    detailButton(9, 7, "WithinNormsDetails");
    detailButton(10, 8, "OverLimitDetails");
    auto* clearAn3 = Named(new QToolButton(this), "ClearAn3Button");
    clearAn3->setText(QStringLiteral("Х"));
    clearAn3->setToolTip(QStringLiteral("Очистить"));
    clearAn3->setEnabled(!FS.ReadOnly);
    split->addWidget(clearAn3, 4, 7);
    connect(clearAn3, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                if (rows_->Active() && !rows_->IsEmpty() && Money(rows_, QStringLiteral("AN3")) != Currency())
                    writeRow([this] { rows_->FieldByName(QStringLiteral("AN3"))->Clear(); });
            }));
    SplitTotal = Named(new QLabel(this), "SplitTotal");
    split->addWidget(new QLabel(QStringLiteral("Итого:"), this), 5, 0);
    split->addWidget(SplitTotal, 5, 1, 1, 3);
    AddTabPage(this, QStringLiteral("Распределение по средам"), split);

    // "Администрирование"
    auto* admin = new QFormLayout;
    admin->addRow(QStringLiteral("Дата уведомления:"), edit("MDATE"));
    admin->addRow(QStringLiteral("Номер:"), edit("RETNMB"));
    admin->addRow(QStringLiteral("Дата:"), edit("RETDATE"));
    NoticeBox = Named(new QComboBox(this), "NoticeBox");
    NoticeBox->addItems({QString(), QStringLiteral("возврате"), QStringLiteral("уточнении")});
    NoticeLabel = Named(new QLabel(this), "NoticeLabel");
    auto* notice = new QHBoxLayout;
    notice->addWidget(NoticeBox);
    notice->addWidget(NoticeLabel, 1);
    admin->addRow(QStringLiteral("Уведомление о"), notice);
    AdmLabel = Named(new QLabel(this), "AdmLabel");
    admin->addRow(AdmLabel, edit("ADMDATE"));
    admin->addRow(QStringLiteral("Основание:"), edit("ADMNOTE"));
    ClearStatusButton = Named(new QPushButton(QStringLiteral("Снять все отметки"), this), "ClearStatusButton");
    admin->addRow(QString(), ClearStatusButton);
    connect(ClearStatusButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                if (OnClearStatus)
                    OnClearStatus();
            }));
    AddTabPage(this, QStringLiteral("Администрирование"), admin);

    // "Итоги" and "Детализация"
    auto* totals = new QVBoxLayout;
    TotalsLabel = Named(new QLabel(this), "DetailsTotals");
    totals->addWidget(TotalsLabel);
    totals->addStretch(1);
    AddTabPage(this, QStringLiteral("Итоги"), totals);
    auto* dates = new QFormLayout;
    dates->addRow(QStringLiteral("Дата транзакции:"), edit("PDATE", true));
    dates->addRow(QStringLiteral("Дата выписки:"), edit("ZF_DATE", true));
    dates->addRow(QStringLiteral("Дата уведомления:"), edit("UF_DATE", true));
    dates->addRow(QStringLiteral("Дата выгрузки:"), edit("VT_DATE", true));
    AddTabPage(this, QStringLiteral("Детализация"), dates);

    // each editor reads its choice before the row goes into edit, which shows the row again
    connect(KindBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
                const int kind = KindBox->currentIndex() + 1;
                writeRow([this, kind] {
                    rows_->FieldByName(QStringLiteral("APPTYPE"))->SetAsInteger(kind);
                    TField* kbk = rows_->FieldByName(QStringLiteral("KBK"));
                    if (kind <= FineApp && kbk->AsString().trimmed().isEmpty())
                        kbk->SetAsString(PeekFirstValue(QStringLiteral("select KBK from klkbk where ID = :pID"), {kind}));
                });
            }));
    connect(QuarterBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
                const int quarter = QuarterBox->currentIndex() + 1;
                writeRow([this, quarter] { rows_->FieldByName(QStringLiteral("PQ"))->SetAsInteger(quarter); });
            }));
    connect(OffsetBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] {
                const int status = OffsetBox->isChecked() ? OffsetStatus : 0;
                writeRow([this, status] { rows_->FieldByName(QStringLiteral("RETREC"))->SetAsInteger(status); });
            }));
    connect(NoticeBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
                const int status = NoticeBox->currentIndex();   // 1 refund, 2 clarification
                if (status > 0)
                    writeRow([this, status] { rows_->FieldByName(QStringLiteral("RETREC"))->SetAsInteger(status); });
            }));
    connect(PayerStatusButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { pickPayerStatus(); }));
    connect(KbkButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { pickKbk(); }));
    ShowRow();
}

TDBEdit* TAccountDetails::edit(const char* field, bool readOnly)
{
    auto* editor = new TDBEdit(this);
    editor->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
    editor->SetDataSource(source_);
    editor->SetDataField(QString::fromLatin1(field));
    editor->setReadOnly(readOnly || FS.ReadOnly);
    return editor;
}

void TAccountDetails::writeRow(const std::function<void()>& change)
{

    if (showing_ || FS.ReadOnly || !rows_->Active() || rows_->IsEmpty())
        return;
    rows_->Edit();
    change();
    rows_->Post();
}

void TAccountDetails::pickKbk()
{
    if (rows_->IsEmpty() || rows_->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
        return;
    const QString kbk = PickKbkCode(rows_->FieldByName(QStringLiteral("KBK"))->AsString());
    if (!kbk.isEmpty())
        writeRow([this, kbk] { rows_->FieldByName(QStringLiteral("KBK"))->SetAsString(kbk); });
}

void TAccountDetails::pickPayerStatus()
{
    auto* form = qobject_cast<TVestraForm*>(window());
    if (FS.ReadOnly || !form || !rows_->Active() || rows_->IsEmpty())
        return;
    // the list writes the chosen ID into PSTATUS and posts the row
    if (!payerStatusList_) {
        payerStatusList_ = MakeLookupList(form, source_, QStringLiteral("select id, name from KLSNP order by id"),
                                          QStringLiteral("PSTATUS,ID"), QStringLiteral("\"Код\",\"Наименование\""),
                                          QStringLiteral("ID;NAME"));
        auto* statuses = static_cast<TkvIBDataSet*>(payerStatusList_->DataSource()->DataSet());
        statuses->SetDatabase(&DM->MainDB);
        statuses->SetTransaction(&DM->MainTR);
        statuses->Open();
    }
    payerStatusList_->DropDown(findChild<QWidget*>(QStringLiteral("PSTATUSEdit")),
                               rows_->FieldByName(QStringLiteral("PSTATUS")), QString());
}

bool TAccountDetails::SplitAddsUp() const
{
    if (!rows_->Active() || rows_->IsEmpty())
        return true;
    if (Money(rows_, QStringLiteral("SUM_ALL")) == Currency())
        return true;
    const auto money = [this](const char* name) { return Money(rows_, QString::fromLatin1(name)); };
    return SplitConsistent(money("AMOUNT"), {money("AN2"), money("AN4"), money("AN5"), money("AL1"), money("AL2"),
                                             money("AL3"), money("AS1"), money("AS2"), money("AS3")});
}

void TAccountDetails::ShowRow()
{
    showing_ = true;
    const auto shown = qScopeGuard([this] { showing_ = false; });
    const bool rows = rows_->Active() && !rows_->IsEmpty();
    const auto number = [this](const char* name) { return rows_->FieldByName(QString::fromLatin1(name))->AsInteger(); };
    const int appType = rows ? number("APPTYPE") : 0;
    const int quarter = rows ? number("PQ") : 0;
    const int status = rows ? StatusCode(rows_->FieldByName(QStringLiteral("RETREC"))->AsVariant()) : 0;
    const bool payment = rows && number("DTURNS") == CreditTurn;
    KindBox->setCurrentIndex(appType >= 1 && appType <= 4 ? appType - 1 : -1);
    QuarterBox->setCurrentIndex(quarter >= 1 && quarter <= 4 ? quarter - 1 : 4);
    OffsetBox->setVisible(payment);
    OffsetBox->setChecked(status == OffsetStatus);
    setTabVisible(1, payment);   // "Реквизиты" only for payments
    PurposeLabel->setText(appType == PenaltyApp ? QStringLiteral("Основание для начисления пени:")
                          : appType == FineApp  ? QStringLiteral("Основание для начисления штрафа:")
                                                : QStringLiteral("Назначение платежа:"));
    purposeForm_->setRowVisible(RegNumberEdit, rows && !payment);
    KbkName->setText(rows ? rows_->FieldByName(QStringLiteral("KBKDet"))->AsString() : QString());
    KbkButton->setEnabled(!FS.ReadOnly && rows && !rows_->FieldByName(QStringLiteral("ID"))->AsString().isEmpty());
    // the editors want a row (and the right to change it); the split's details only a row
    for (QWidget* editor : std::initializer_list<QWidget*>{KindBox, QuarterBox, OffsetBox, NoticeBox, PayerStatusButton,
                                                           ClearStatusButton})
        editor->setEnabled(!FS.ReadOnly && rows);
    for (const char* name : {"WithinNormsDetails", "OverLimitDetails"})
        findChild<QToolButton*>(QString::fromLatin1(name))->setEnabled(rows);
    NoticeBox->setCurrentIndex(status == 1 || status == 2 ? status : 0);
    NoticeLabel->setText(status == 1   ? QStringLiteral("администратора поступлений в бюджет о возврате поступлений")
                         : status == 2 ? QStringLiteral("администратора поступлений в бюджет об уточнении вида и "
                                                        "принадлежности поступлений")
                                       : QString());
    AdmLabel->setText(status == SuspendedStatus  ? QStringLiteral("Приостановлено к взысканию до:")
                      : status == DeferredStatus ? QStringLiteral("Отсрочено к взысканию до:")
                                                 : QString());
    const Currency all = rows ? Money(rows_, QStringLiteral("SUM_ALL")) : Currency();
    SplitTotal->setText(QString::number(all.ToDouble(), 'f', 2));
    SplitAmount->setStyleSheet(SplitAddsUp() ? QString() : QStringLiteral("background-color: red"));
}

void TAccountDetails::ShowTotals(const QString& text)
{
    TotalsLabel->setText(text);
}

}   // namespace feecalc
