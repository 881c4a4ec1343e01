#pragma once
// The title sheet of the fee declaration without its window: the stored row of a nature user, region,
// year and period, the lines the fee calculations of the suite give (020 to 195 in the declaration,
// 030 to 070 in the calculation title), the advance-payment sums and the result lines, the waste fee
// sums and the nature user's OKTMO list. Lines are kept as the texts the sheet shows, by the line
// code of the year's layout (before 2019 or from 2019).

#include "modules/fees/core/declaration/DeclarationContext.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class TIBSQL;

namespace feecalc {

// The kinds of the fee in the sheet's order.
enum EFeeKind { fkAir = 0, fkGas, fkWater, fkWaste, fkTko, FeeKindCount };

// The sheet's code of a line number: three digits, "020".
QString TitleLineCode(int number);

struct TWastePay
{
    double LTPLATA = 0;
    double KLIMPLATA = 0;
    double KSVLIMPLATA = 0;
    double KSVLIMPLATAN = 0;
};

class TTitleSheet
{
public:
    TTitleSheet(TIBSQL& query, const TDeclarationContext& context);

    TDeclarationContext Context;
    QMap<QString, QString> Lines;          // line code -> the shown text; empty: not computed
    double KindTotals[FeeKindCount] = {};  // air, APG, water, production waste, TKO
    double MobileAmount = 0;
    QHash<QString, double> Row;            // the PAYMENT_TITLE row's amounts (VAL...), 0 without one
    QStringList OktmoList;                 // the OKTMO list, its first item chosen
    QList<std::pair<QString, QString>> KodpOktmo;   // KODP_OKTMO: nature user and OKTMO, each pair once
    // A failing statement of the air, mobile, APG or water step: its message for the user.
    std::function<void(const QString&)> OnError;

    // The line code of the year's layout.
    QString Code(int before2019, int from2019) const;
    // The year's code of a line numbered as before 2019: from 2019 the measures, corrected and payable
    // lines (110 to 134) move down by 20, the advance, to-pay and refund lines (140 to 164) by 30.
    QString LayoutCode(int before2019) const;
    QString Text(const QString& code) const { return Lines.value(code); }
    double Value(const QString& code) const { return AmountOfText(Lines.value(code)); }

    // Line numbers of a kind: payable, advance, previous period, to pay and to refund.
    QString PayableLine(int kind) const;
    QString AdvanceLine(int kind) const;
    QString PreviousLine(int kind) const;
    QString ToPayLine(int kind) const;
    QString RefundLine(int kind) const;
    // The stored columns' prefix of a kind's advance payments (VAL141 .. VAL144, VAL175) and of its
    // amounts credited from the previous period (VAL161 .. VAL165).
    static QString AdvanceColumn(int kind);
    static QString PreviousColumn(int kind);
    double StoredQuarters(const QString& column) const;

    void ReadTitleRow();
    void UpdateData();
    void UpdatePaymentSumm();
    void clcTotalSumm();
    // The waste fee sums of kind W (0 before 2019, 2000 production waste, 1000 TKO).
    TWastePay GetWastePay(int w);
    QString GetOKATODef(const QString& kodp);
    // The control protocol's lines for the masses of the year typed below 0 (waste placed or stored,
    // pollutants emitted by stationary sources or by flaring), which the fee takes as 0.
    QStringList NegativeMassNotes() const;
    // Subdivisions: the nature users of a production structure when the sheet is docked in its window.
    void UpdateOKATOCombo(const QStringList& subdivisions = {}, bool docked = false);

private:
    TIBSQL& query_;
    void set(const QString& code, double value) { Lines[code] = AmountText(value); }
    QHash<QString, double> guardedRow(const QString& sql, const QVariantList& params);
    int wastePq(int w) const;
    void addOktmo(const QString& kodp, const QString& oktmo);
};

}   // namespace feecalc
