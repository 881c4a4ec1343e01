#include "modules/fees/core/declaration/DeclarationData.h"

#include "modules/fees/core/declaration/TitleSheet.h"

#include "shared/data/ModuleQueries.h"

#include "platform/db/IBSQL.h"
#include "platform/text/DateTime.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <exception>

namespace feecalc {

namespace {

const char* const AdvanceLines[4] = {"141", "142", "143", "144"};

QString Quarter(const char* line, int q)
{
    return QLatin1String(line) + QStringLiteral("_%1").arg(q);
}

// The quarter (1 to 3) whose window holds the payment date, 0 for none.
int AdvanceQuarter(const QDate& paid, int year)
{
    if (paid >= QDate(year, 1, 1) && paid <= QDate(year, 4, 30))
        return 1;
    if (paid >= QDate(year, 5, 1) && paid <= QDate(year, 7, 31))
        return 2;
    if (paid >= QDate(year, 8, 1) && paid <= QDate(year, 10, 31))
        return 3;
    return 0;
}

}   // namespace

void TDeclarationValues::ClearFormRecord()
{
    Lines.clear();
    AirMeasuresTaken = false;
    WasteMeasuresTaken = false;
}

void GetDataForFactory(TIBSQL& query, TTitleSheet& sheet, TDeclarationValues& v, const QString& code,
                       const QString& region, bool usePrepaidTable, bool accumulate, int period, int year)
{
    if (!accumulate)
        v.ClearFormRecord();
    const QString oktmo = sheet.Context.Oktmo;
    const QString own = sheet.GetOKATODef(code);
    if (!own.isEmpty() && own == oktmo) {
        try {
            const auto air = FirstRowAmounts(
                query,
                QStringLiteral("select sum(SUMPDV) SUMRSG1, sum(SUMVSV) SUMRSG2, sum(SUMSVER) SUMLIMG "
                               "from CALC_DECL_SUM(:YEAR_, :KODP, :PQ, :REG, 0)"),
                {year, code, period, region});
            const double rsg1 = air.value(QStringLiteral("SUMRSG1")), rsg2 = air.value(QStringLiteral("SUMRSG2")),
                         limg = air.value(QStringLiteral("SUMLIMG"));
            sheet.KindTotals[fkAir] = rsg1 + rsg2 + limg;
            v.Add(QStringLiteral("021"), sheet.KindTotals[fkAir]);
            v.Lines[QStringLiteral("040")] = v[QStringLiteral("021")];
            v.Add(QStringLiteral("041"), rsg1);
            v.Add(QStringLiteral("042"), rsg2);
            v.Add(QStringLiteral("043"), limg);
            sheet.MobileAmount = FirstRowAmounts(query,
                                                 QStringLiteral("select sum(PLATAK) PLATAK from "
                                                                "PRINT501KVL(:YEAR_, :KODP, :PQ, :REG) where PRIZN = 0"),
                                                 {sheet.Context.Year(), code, sheet.Context.Period, region})
                                     .value(QStringLiteral("PLATAK"));
            v.Add(QStringLiteral("131"), sheet.KindTotals[fkAir]);
            if (!v.AirMeasuresTaken) {
                v.Add(QStringLiteral("131"), -sheet.Row.value(QStringLiteral("VAL050_1")));
                v.AirMeasuresTaken = true;
            }
            v.Lines[QStringLiteral("121")] = v[QStringLiteral("040")];
        } catch (const std::exception&) {
            query.Close();
        }
        try {
            sheet.KindTotals[fkGas] = 0;
            const auto gas = FirstRowAmounts(
                query,
                QStringLiteral("select sum(SUMALL) SUMALL, sum(SUMPDV) SUMPDV, sum(SUMVSV) SUMVSV, "
                               "sum(SUMSVER) SUMSVER from CALC_DECL_SUM(:YEAR_, :KODP, :PQ, :REG, 1)"),
                {year, code, sheet.Context.Period == dpYear ? 0 : period, region});
            v.Add(QStringLiteral("060"), gas.value(QStringLiteral("SUMALL")));
            v.Add(QStringLiteral("061"), gas.value(QStringLiteral("SUMPDV")));
            v.Add(QStringLiteral("062"), gas.value(QStringLiteral("SUMVSV")));
            v.Add(QStringLiteral("063"), gas.value(QStringLiteral("SUMSVER")));
            sheet.KindTotals[fkGas] = gas.value(QStringLiteral("SUMALL"));
            v.Lines[QStringLiteral("022")] = v[QStringLiteral("060")];
        } catch (const std::exception&) {
            query.Close();
        }
        const auto water = FirstRowAmounts(
            query,
            QStringLiteral("select sum(GNV(PDC)) SPDC, sum(GNV(WSS)) SWSS, sum(GNV(SVER)) SSVER from PLATA_WATER_SUM "
                           "where KODP = :KODP and (REG starting with :REG or GNV(:REG) = 0) and YEAR_ = :YEAR_ "
                           "and QUART = :PQ"),
            {code, region, year, period});
        sheet.KindTotals[fkWater] =
            water.value(QStringLiteral("SPDC")) + water.value(QStringLiteral("SWSS")) + water.value(QStringLiteral("SSVER"));
        v.Add(QStringLiteral("023"), sheet.KindTotals[fkWater]);
        v.Lines[QStringLiteral("080")] = v[QStringLiteral("023")];
        v.Add(QStringLiteral("081"), water.value(QStringLiteral("SPDC")));
        v.Add(QStringLiteral("082"), water.value(QStringLiteral("SWSS")));
        v.Add(QStringLiteral("083"), water.value(QStringLiteral("SSVER")));
        v.Add(QStringLiteral("133"), sheet.KindTotals[fkWater]);
        v.Lines[QStringLiteral("123")] = v[QStringLiteral("080")];
    }

    // waste of the year's declaration totals: from 2019 without solid municipal waste (its own
    // totals type 2000), which line 024 leaves out
    const int wasteType = year >= 2019 ? 2000 : 0;
    const bool byOktmo =
        GetSqlValue(query, QStringLiteral("select count(*) from WASTE_PAYMENT where KODP = :KODP and OKATO is not null"),
                    {code})
            .toInt() > 0;
    QString sql = QStringLiteral(
                      "select sum(KLIMPLATA) KLIMPLATA, sum(LTPLATA) LTPLATA from %1 "
                      "where KODP in (select KODP from SPISOKALLPRNAME(:KODP)) "
                      "and (REG starting with :REG or GETNUMVALUE(:REG) = 0) and YEAR_ = :YEAR_ and PQ = :PQ")
                      .arg(byOktmo ? QStringLiteral("WASTE_PAY_OKATO") : QStringLiteral("WASTE_PAY"));
    QVariantList params{code, region, year, wasteType + 17};
    if (byOktmo) {
        sql += QStringLiteral(" and (OKATO = :OKTMO or OKATO is null)");
        params << oktmo;
    }
    const auto waste = FirstRowAmounts(query, sql, params);
    const double lt = waste.value(QStringLiteral("LTPLATA")), kl = waste.value(QStringLiteral("KLIMPLATA"));
    sheet.KindTotals[fkWaste] = lt;
    v.Add(QStringLiteral("024"), lt);
    v.Lines[QStringLiteral("100")] = v[QStringLiteral("024")];
    v.Add(QStringLiteral("101"), kl);
    v.Add(QStringLiteral("102"), lt - kl);
    v.Add(QStringLiteral("134"), lt);
    if (!v.WasteMeasuresTaken) {
        v.Add(QStringLiteral("134"), -sheet.Row.value(QStringLiteral("VAL050_4")));
        v.WasteMeasuresTaken = true;
    }
    v.Lines[QStringLiteral("124")] = v[QStringLiteral("100")];

    // totals
    v.Lines[QStringLiteral("020")] =
        v[QStringLiteral("021")] + v[QStringLiteral("022")] + v[QStringLiteral("023")] + v[QStringLiteral("024")];
    v.Lines[QStringLiteral("130")] = v[QStringLiteral("020")];
    v.Lines[QStringLiteral("132")] = v[QStringLiteral("022")];
    v.Lines[QStringLiteral("122")] = v[QStringLiteral("022")];
    v.Lines[QStringLiteral("120")] = v[QStringLiteral("122")];
    if (sheet.Context.IsQuarter()) {
        for (int i = 0; i <= 4; ++i)
            v.Lines[QString::number(150 + i)] = v[QStringLiteral("%1").arg(20 + i, 3, 10, QLatin1Char('0'))];
        return;
    }

    // advance payments of quarters 1 to 3
    if (usePrepaidTable) {
        const QString kbks[4] = {AirKbk, GasKbk, WaterKbk, WasteKbk(query, sheet.Context.Year())};
        RunStatement(query,
                     QStringLiteral("select DPP, SUMM, KBK from PAYMENT_PREPAID where DPP >= :FIRST and DPP <= :LAST "
                                    "and OKTMO = :OKTMO and KODP = :KODP"),
                     {QDate(sheet.Context.Year(), 1, 1), QDate(sheet.Context.Year(), 12, 31), oktmo, code});
        for (; !query.Eof(); query.Next()) {
            const int q = AdvanceQuarter(DateToQt(query.Fields(0).AsDateTime()), sheet.Context.Year());
            const int kind = std::find(kbks, kbks + 4, query.Fields(2).AsString()) - kbks;
            if (q == 0 || kind >= 4 || query.Fields(2).AsString().isEmpty())
                continue;
            v.Add(Quarter(AdvanceLines[kind], q), query.Fields(1).AsDouble());
            v.Add(QLatin1String(AdvanceLines[kind]), query.Fields(1).AsDouble());
        }
        query.Close();
    } else {
        for (int kind = 0; kind < 4; ++kind) {
            double sum = 0;
            for (int q = 1; q <= 3; ++q) {
                const double value = sheet.Row.value(QStringLiteral("VAL%1_%2").arg(QLatin1String(AdvanceLines[kind])).arg(q));
                v.Lines[Quarter(AdvanceLines[kind], q)] = value;
                sum += value;
            }
            v.Lines[QLatin1String(AdvanceLines[kind])] = sum;
        }
    }
    v.Lines[QStringLiteral("140")] =
        v[QStringLiteral("141")] + v[QStringLiteral("142")] + v[QStringLiteral("143")] + v[QStringLiteral("144")];

    // back into the title sheet row
    QStringList sets;
    QVariantList values;
    for (int kind = 0; kind < 4; ++kind)
        for (int q = 1; q <= 3; ++q) {
            const QString column = QStringLiteral("VAL%1_%2").arg(QLatin1String(AdvanceLines[kind])).arg(q);
            sets << column + QStringLiteral(" = ?");
            values << v[Quarter(AdvanceLines[kind], q)];
            sheet.Row[column] = v[Quarter(AdvanceLines[kind], q)];
        }
    values << sheet.Context.Kodp << sheet.Context.Region << sheet.Context.Year() << sheet.Context.Period;
    ExecSql(query,
            QStringLiteral("update PAYMENT_TITLE set ") + sets.join(QStringLiteral(", ")) +
                QStringLiteral(" where KODP = ? and REG starting with ? and YEAR_ = ? and PQ = ?"),
            values);

    // what is left to pay and to refund
    double toPay = 0;
    double toRefund = 0;
    for (int kind = 0; kind < 4; ++kind) {
        const QString payable = QString::number(131 + kind);
        const double d = v[payable] - v[Quarter(AdvanceLines[kind], 1)] - v[Quarter(AdvanceLines[kind], 2)] -
                         v[Quarter(AdvanceLines[kind], 3)];
        v.Lines[QString::number(151 + kind)] = d > 0 ? d : 0;
        v.Lines[QString::number(161 + kind)] = d > 0 ? 0 : -d;
        (d > 0 ? toPay : toRefund) += d;
    }
    v.Lines[QStringLiteral("150")] = toPay;
    v.Lines[QStringLiteral("160")] = -toRefund;
}

}   // namespace feecalc
