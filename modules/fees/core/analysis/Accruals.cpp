#include "modules/fees/core/analysis/Accruals.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/analysis/ListFields.h"
#include "modules/fees/core/payments/AccountOperations.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/text/Rounding.h"

#include <QScopeGuard>

namespace feecalc {

namespace {

double Round2(double value)
{
    return SimpleRoundTo(value, -2);
}

QVariant IntegerOrNull(TField* field)
{
    return field->IsNull() || field->AsString().trimmed().isEmpty() ? QVariant() : QVariant(field->AsInteger());
}

// Walks the list with its controls off and comes back to the row that was current.
void WalkAccrualList(TDataSet* list, const std::function<void()>& each)
{
    const TBookmark here = list->GetBookmark();
    list->DisableControls();
    const auto back = qScopeGuard([list, here] {
        if (list->BookmarkValid(here))
            list->GotoBookmark(here);
        list->EnableControls();
    });
    for (list->First(); !list->Eof(); list->Next())
        each();
}

}   // namespace

void DefineAccrualList(TkvMemoryData& list)
{
    auto& defs = list.FieldDefs();
    defs.Add(QStringLiteral("KODP"), ftString, 20);
    defs.Add(QStringLiteral("INN"), ftString, 12);
    defs.Add(QStringLiteral("KPP"), ftString, 10);
    defs.Add(QStringLiteral("NAME"), ftString, 160);
    defs.Add(QStringLiteral("AMOUNT"), ftFloat);
    defs.Add(QStringLiteral("OKATO"), ftString, 11);
    defs.Add(QStringLiteral("OLD_AMOUNT"), ftFloat);
    defs.Add(QStringLiteral("KBK"), ftString, 20);
    defs.Add(QStringLiteral("INNP"), ftString, 12);
    defs.Add(QStringLiteral("KPPP"), ftString, 9);
    defs.Add(QStringLiteral("APPOINTMENT"), ftString, 500);
    defs.Add(QStringLiteral("PYEAR"), ftInteger);
    defs.Add(QStringLiteral("PQ"), ftInteger);
    defs.Add(QStringLiteral("PDATE"), ftDate);
    defs.Add(QStringLiteral("CNT"), ftInteger);
    for (const char* part : AccrualParts)
        defs.Add(QLatin1String(part), ftFloat);
    defs.Add(QStringLiteral("NOTE"), ftString, 200);
}

bool CanBeAccrued(TDataSet* list)
{
    return !FieldText(list, "INN").isEmpty() && !FieldText(list, "KPP").isEmpty();
}

QString AccrualKey(TDataSet* list, bool loaded)
{
    return FieldText(list, loaded ? "CNT" : "KODP");
}

double AccruedAmount(const QString& inn, const QString& kpp, const QString& okato, double amount, int pq, int year)
{
    QString sql = QStringLiteral("select sum(AMOUNT) from PAYMENT_ARRIVAL where INN = :pINN");
    QVariantList values{inn};
    if (!kpp.isEmpty()) {
        sql += QStringLiteral(" and KPP = :pKPP");
        values << kpp;
    }
    if (!okato.isEmpty()) {
        sql += QStringLiteral(" and OKATO = :pOKATO");
        values << okato;
    }
    sql += QStringLiteral(" and GNV(AMOUNT) = :pAMOUNT and GNV(RETREC) = 0 and PQ = :pPQ and PYEAR = :pPYEAR and "
                          "APPTYPE = 1 and DTURNS = 1");
    values << Round2(amount) << pq << year;
    return DM->QueryFirstNumber(sql, values);
}

int CollectAccruals(TkvMemoryData* list, const TCollectOptions& options, const std::function<void(int, int)>& progress,
                    const std::function<void(const QString&)>& failed)
{
    if (!list->Active())
        list->Open();
    list->EmptyTable();
    const QString from = QStringLiteral(
        " from SPISOKKR S join B0002 B on S.KODP = B.KOD and S.NGDU starting with :pREG "
        "where not exists(select KOD from B0002 C where C.OWNERID = B.KOD)");
    const std::vector<QVariantList> users =
        DM->QueryRows(QStringLiteral("select distinct B.KOD, B.INN, B.KPP, B.SNAZ") + from +
                          QStringLiteral(" order by 2") + (options.Descending ? QStringLiteral(" desc") : QString()),
                      {options.Region});
    const int total = DM->QueryFirstValue(QStringLiteral("select count(distinct GS(B.KOD) || '|' || GS(B.INN) || '|' || "
                                                         "GS(B.KPP) || '|' || GS(B.SNAZ))") + from,
                                          {options.Region})
                          .toInt();
    list->DisableControls();
    const auto enable = qScopeGuard([list] {
        list->First();
        list->EnableControls();
    });
    int done = 0;
    const QString statement = QStringLiteral("select AMOUNT, OKATO from PAYMENT_DEBET(:pKODP, :pREG, :pYEAR, :pPQ, "
                                             ":pDATE, 0)");
    for (const QVariantList& user : users) {
        const QString kod = user.value(0).toString().trimmed();
        const QString inn = user.value(1).toString().trimmed();
        const QString kpp = user.value(2).toString().trimmed();
        if (!kod.isEmpty()) {
            std::vector<QVariantList> amounts;
            try {
                amounts = DM->QueryRows(statement, {kod, options.Region, options.Year, options.Period,
                                                    QDate(2006, 12, 31)});
            } catch (const Exception&) {
                if (failed)
                    failed(statement);
            }
            for (const QVariantList& row : amounts) {
                const double amount = row.value(0).toDouble();
                const QString okato = row.value(1).toString().trimmed();
                if (amount == 0 || inn.isEmpty())
                    continue;
                const double old = AccruedAmount(inn, kpp, okato, amount, options.Period, options.Year);
                if (options.OnlyNew && old != 0)
                    continue;
                list->Append();
                list->FieldByName(QStringLiteral("KODP"))->SetAsString(kod);
                list->FieldByName(QStringLiteral("INN"))->SetAsString(inn);
                list->FieldByName(QStringLiteral("KPP"))->SetAsString(kpp);
                list->FieldByName(QStringLiteral("NAME"))->SetAsString(user.value(3).toString().trimmed());
                list->FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(amount);
                list->FieldByName(QStringLiteral("OKATO"))->SetAsString(okato);
                list->FieldByName(QStringLiteral("OLD_AMOUNT"))->SetAsFloat(old);
                list->Post();
            }
        }
        if (progress)
            progress(++done, total);
    }
    return total;
}

int AccrueCollected(TDataSet* list, QSet<QString>& marked, const QString& region, int year, int period,
                    const std::function<void(int, int)>& progress)
{
    const auto clear = qScopeGuard([] { FS.Kodp = QStringLiteral("0"); });
    QSet<QString> accrued;
    int done = 0;
    const int total = list->RecordCount();
    WalkAccrualList(list, [&] {
        const QString kodp = AccrualKey(list, false);
        // a nature user listed with several territories is accrued by one call for all of them
        if (marked.contains(kodp) && !accrued.contains(kodp)) {
            FS.Kodp = kodp;
            AccrueFeeFromCalculations(kodp, region, period, year, AccrualTask);
            accrued.insert(kodp);
        }
        if (progress)
            progress(++done, total);
    });
    marked.subtract(accrued);
    return int(accrued.size());
}

double StoredWholePart(double whole, double first, double second)
{
    return whole != 0 ? whole : first + second;
}

int AccrueLoaded(TDataSet* list, QSet<QString>& marked, const QString& region,
                 const std::function<void(int, int)>& progress)
{
    const auto clear = qScopeGuard([] { FS.Kodp = QStringLiteral("0"); });
    QStringList written;
    int done = 0;
    const int total = list->RecordCount();
    WalkAccrualList(list, [&] {
        const QString key = AccrualKey(list, true);
        if (marked.contains(key) && CanBeAccrued(list)) {
            const auto part = [list](const char* name) { return list->FieldByName(QLatin1String(name))->AsFloat(); };
            QString columns = QStringLiteral("ID, INN, KPP, INNP, KPPP, KBK, OKATO, APPOINTMENT, PYEAR, PQ, PDATE, NAME, "
                                             "DTURNS, APPTYPE, RETREC, AMOUNT, REG, NOTE");
            QString names = QStringLiteral(":pID, :pINN, :pKPP, :pINNP, :pKPPP, :pKBK, :pOKATO, :pAPPOINTMENT, :pPYEAR, "
                                           ":pPQ, :pPDATE, :pNAME, 1, 1, 0, :pAMOUNT, :pREG, :pNOTE");
            const QString inn = FieldText(list, "INN");
            QVariantList values{DM->NewId(),
                                inn.left(12),
                                FieldText(list, "KPP").left(9),
                                NullIfEmpty(FieldText(list, "INNP"), 12),
                                NullIfEmpty(FieldText(list, "KPPP"), 9),
                                NullIfEmpty(FieldText(list, "KBK"), 20),
                                NullIfEmpty(FieldText(list, "OKATO"), 11),
                                NullIfEmpty(FieldText(list, "APPOINTMENT"), 500),
                                IntegerOrNull(list->FieldByName(QStringLiteral("PYEAR"))),
                                IntegerOrNull(list->FieldByName(QStringLiteral("PQ"))),
                                list->FieldByName(QStringLiteral("PDATE"))->AsVariant(),
                                NullIfEmpty(FieldText(list, "NAME"), 160),
                                Round2(part("AMOUNT")),
                                region,
                                NullIfEmpty(FieldText(list, "NOTE"), 200)};
            for (const char* name : AccrualParts) {
                double value = part(name);
                if (qstrcmp(name, "AN1") == 0)
                    value = StoredWholePart(value, part("AN4"), part("AN5"));
                else if (qstrcmp(name, "AS1") == 0)
                    value = StoredWholePart(value, part("AS4"), part("AS5"));
                columns += QStringLiteral(", ") + QLatin1String(name);
                names += QStringLiteral(", :p") + QLatin1String(name);
                values << Round2(value);
            }
            DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (") + columns + QStringLiteral(") values (") +
                                names + QLatin1Char(')'),
                            values);
            FS.Kodp = FieldText(list, "KODP").isEmpty() ? QStringLiteral("0") : FieldText(list, "KODP");
            DM->WriteJournalRecord(QStringLiteral("Начислена плата за негативное воздействие на окружающую среду из "
                                                  "Excel за ") +
                                       FieldText(list, "PQ") + QStringLiteral(" кв. ") + FieldText(list, "PYEAR") +
                                       QStringLiteral(" г. ИНН ") + inn,
                                   AccrualTask, QStringLiteral("PAYMENT_ARRIVAL"), QString(), 3);
            written << key;
        }
        if (progress)
            progress(++done, total);
    });
    // the rows written leave the list; the others, marked or not, stay for the user to mend
    for (const QString& key : written) {
        if (list->Locate(QStringLiteral("CNT"), key.toInt(), {}))
            list->Delete();
        marked.remove(key);
    }
    list->First();
    return int(written.size());
}

}   // namespace feecalc
