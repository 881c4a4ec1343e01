/*
 * Puts one set of handlers on a data set so that an insertion, post or delete on it passes through
 * the same steps: region check, defaults, identifier, date check, then journal and change notice.
 * The writer's public fields steer these handlers and are read when an event fires, so they may be
 * set after construction. The free functions stand apart from that: they fill or describe the
 * current row, or go to the database through DM.
 */
#include "modules/fees/core/payments/ArrivalWriter.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"

#include <cmath>

namespace feecalc {

namespace {

TField* Field(TDataSet* row, const char* name)
{
    return row->FieldByName(QString::fromLatin1(name));
}

const QDate EarliestDate(1900, 1, 1);

}   // namespace

TArrivalWriter::TArrivalWriter(TDataSet* rows) : rows_(rows)
{
    // The handlers capture this, so the writer must neither move nor be destroyed while the data
    // set can still fire them.
    rows_->OnNewRecord = [this](TDataSet* row) {
        Field(row, "PDATE")->SetAsVariant(NewArrivalDate(Today(), PeriodStart, PeriodEnd));
        Field(row, "DTURNS")->SetAsInteger(CreditTurn);
        Field(row, "OKATO")->SetAsString(WindowOkato);
        Modified = true;
    };
    rows_->BeforeInsert = [this](TDataSet*) {
        if (IsChosen(FS.Region))
            return;
        if (OnRefused)
            OnRefused(QStringLiteral("Необходимо выбрать субъект РФ"));
        throw EAbort();
    };
    rows_->BeforePost = [this](TDataSet* row) {
        // The region is written together with a fresh identifier only, so editing an existing row
        // keeps its REG.
        TField* id = Field(row, "ID");
        if (id->IsNull() || id->AsString().isEmpty()) {
            id->SetAsString(DM->NewId());
            Field(row, "REG")->SetAsString(FS.Region);
        }
        // Runs after the ID is filled, since a row without INQ_ID takes the first 16 characters of
        // it; an INQ_ID set by a loader stays.
        TField* inq = Field(row, "INQ_ID");
        if (inq->IsNull())
            inq->SetAsString(id->AsString().left(16));
        // An empty date passes unasked. With no ConfirmDate installed an early date is refused; 1
        // January 1900 itself is not early.
        const QDate date = Field(row, "PDATE")->AsVariant().toDate();
        if (date.isValid() && date < EarliestDate && !(ConfirmDate && ConfirmDate(date)))
            throw EAbort();
        Modified = true;
    };
    rows_->AfterPost = [this](TDataSet*) {
        if (OnChanged)
            OnChanged();
        // LoadInProgress silences the journal alone; OnChanged and SendEvent still run for each
        // loaded row.
        if (!LoadInProgress)
            journal(QStringLiteral("Добавлена или изменена запись о поступленни платежа "), 0);
        if (SendEvent)
            SendEvent(ArrivalChangeEvent);
    };
    // Journalled before the delete, because the note and the ID are read from the row that is
    // about to go.
    rows_->BeforeDelete = [this](TDataSet*) {
        journal(QStringLiteral("Удалена запись о поступленни платежа "), 1);
    };
    rows_->AfterDelete = [this](TDataSet*) {
        Modified = true;
        if (OnChanged)
            OnChanged();
        if (SendEvent)
            SendEvent(ArrivalChangeEvent);
    };
}

void TArrivalWriter::journal(const QString& prefix, int actionType)
{
    DM->WriteJournalRecord(ArrivalRowNote(prefix, rows_), ArrivalTask, QStringLiteral("PAYMENT_ARRIVAL"),
                           Field(rows_, "ID")->AsString(), actionType);
}

QDate NewArrivalDate(const QDate& today, const QDate& start, const QDate& end)
{
    return today >= start && today <= end ? today : start;
}

QString ArrivalRowNote(const QString& prefix, TDataSet* row)
{
    const QDate date = Field(row, "PDATE")->AsVariant().toDate();
    return prefix + QStringLiteral("ИНН=") + Field(row, "INN")->AsString() + QStringLiteral(" КПП=") +
           Field(row, "KPP")->AsString() + QLatin1Char(' ') + Field(row, "NAME")->AsString() + QStringLiteral(" от ") +
           date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" на сумму ") + Field(row, "AMOUNT")->AsString();
}

QStringList ArrivalKindItems()
{
    return {QStringLiteral("плата за негативное воздействие"), QStringLiteral("пеня"), QStringLiteral("штраф"),
            QStringLiteral("прочие платежи")};
}

void ApplyArrivalKind(TDataSet* row, int item)
{
    if (item == 3) {
        Field(row, "APPTYPE")->Clear();
        Field(row, "KBK")->Clear();
        return;
    }
    Field(row, "APPTYPE")->SetAsInteger(item + 1);
    // Item 1 gives APPTYPE 2 and the KBK of row 2, item 2 gives APPTYPE 3 and row 9. Item 0 gives
    // APPTYPE 1 and leaves the KBK as it was.
    const int kbkRow = item == 1 ? 2 : item == 2 ? 9 : 0;
    if (kbkRow != 0)
        Field(row, "KBK")->SetAsString(
            DM->QueryFirstValue(QStringLiteral("select KBK from KLKBK where ID = :pID"), {kbkRow}).trimmed());
}

std::array<double, 6> PaymentShares(const QString& inn, const QString& okato, int year, int quarter)
{
    // Starts at zeros, so a query without rows makes DistributeAmount write 0 into its columns.
    // The result's column order must match the column list there.
    std::array<double, 6> shares{};
    const std::vector<QVariantList> rows =
        DM->QueryRows(QStringLiteral("select * from PAYMENT_GETINFO(:pINN,:pOKATO,:pYear,:pQ)"),
                      {inn, okato, year, quarter});
    if (!rows.empty())
        for (int i = 0; i < 6; ++i)
            shares[i] = rows.front().value(i).toDouble();
    return shares;
}

void DistributeAmount(TDataSet* row, const std::array<double, 6>& shares)
{
    const double amount = Field(row, "AMOUNT")->AsFloat();
    const char* const columns[] = {"AN1", "AS1", "AN2", "AS2", "AL3", "AS3"};
    // Each part is rounded to two decimals by itself: 1234.56 at a share of 0.2 is 246.912 and is
    // stored as 246.91.
    for (int i = 0; i < 6; ++i)
        Field(row, columns[i])->SetAsFloat(std::round(amount * shares[i] * 100.0) / 100.0);
}

bool CopyArrivalRow(const QString& id)
{
    // A plain insert statement, not a post, so the handlers above take no part; INQ_ID is not
    // copied either.
    return DM->ExecSqlText(
        QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KPP, NAME, PDATE, AMOUNT, APPOINTMENT, REG, DTURNS, KBK, OKATO, "
                       "RETREC, APPTYPE) select INN, KPP, NAME, PDATE, AMOUNT, APPOINTMENT, REG, DTURNS, KBK, OKATO, "
                       "RETREC, APPTYPE from PAYMENT_ARRIVAL where ID = :pID"),
        {id});
}

}   // namespace feecalc
