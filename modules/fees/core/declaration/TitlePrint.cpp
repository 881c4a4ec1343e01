/*
 * Builds what the title print needs from values the window already holds: a template name, budget
 * code characters, a calculation form and a list of Name=Value strings. Nothing here reads the
 * database. ProjectTitleVariables takes the line texts from the sheet's Lines and the quarter
 * amounts from its Row, so the sheet has to be filled before the list is built. The variable names
 * keep one numbering for both layouts, and small local helpers choose the sheet line that feeds a
 * name in the given year.
 */
#include "modules/fees/core/declaration/TitlePrint.h"

#include "modules/fees/core/declaration/TitleSheet.h"

#include "platform/text/Convert.h"

namespace feecalc {

QString ProjectTitleTemplate(const QString& yearText)
{
    // Text that is not a number becomes 0 and so falls through to the template for the years
    // before 2019.
    const int year = StrToIntDef(yearText.trimmed(), 0);
    if (year == 2019)
        return QStringLiteral("title_proj2019.jdbr");
    return year >= 2020 ? QStringLiteral("title_proj2020.jdbr") : QStringLiteral("title_proj.jdbr");
}

QString KindKbk(int kind)
{
    // Nine characters, the kind and ten more make twenty: kind 3 gives 04811201030016000120.
    // MultiKbkVariables relies on that length for its twenty cells.
    return kind >= 1 && kind <= 5 ? QStringLiteral("048112010") + QString::number(kind) + QStringLiteral("0016000120")
                                  : QString();
}

QStringList MultiKbkVariables(int kind)
{
    const QString kbk = KindKbk(kind);
    QStringList variables{QStringLiteral("_Режим=") + QString::number(kind)};
    // Cells count from 01 while the string counts from 0, so for kind 3 the kind's digit lands in
    // _OK10. With no code, mid returns an empty string and the twenty names are still sent,
    // without values.
    for (int i = 0; i < 20; ++i)
        variables << QStringLiteral("_OK%1=").arg(i + 1, 2, 10, QLatin1Char('0')) + kbk.mid(i, 1);
    return variables;
}

TSummForm SummForm(const QString& family, bool split, const QString& chosenOktmo, const QString& ownOkato,
                   const QString& ownOktmo)
{
    if (!split)
        return {family + QStringLiteral("n.dbr"), ownOktmo};
    return {family + (chosenOktmo != ownOkato ? QStringLiteral("nw.dbr") : QStringLiteral("no.dbr")), chosenOktmo};
}

QString TitleLineValue(const QString& text)
{
    // A six-character text such as 1234.5 gets six blanks in front; an empty text becomes twelve
    // blanks.
    return text.size() >= 12 ? text.left(12) : QString(12 - text.size(), QLatin1Char(' ')) + text;
}

QStringList ProjectTitleVariables(const TTitleSheet& sheet, const TTitleHeader& header)
{
    const bool from2019 = sheet.Context.From2019();
    const bool corrective = header.FormType == 1;
    const QString year = sheet.Context.YearText;
    QStringList list{QStringLiteral("_Первичный=") + (corrective ? QString() : QStringLiteral("V")),
                     QStringLiteral("_Корректирующий=") + (corrective ? QStringLiteral("V") : QString()),
                     QStringLiteral("NKOR=") + (corrective ? header.Nkor : QString()),
                     QStringLiteral("KODP=") + sheet.Context.Kodp,
                     QStringLiteral("REG=") + sheet.Context.Region,
                     QStringLiteral("_ШапкаГод=") + year,
                     QStringLiteral("GOD=") + year,
                     QStringLiteral("НаименованиеРПН=") + header.AuthorityName,
                     QStringLiteral("OKATO=") + header.Oktmo,
                     QStringLiteral("OKTMO=") + header.Oktmo,
                     QStringLiteral("PQ=") + QString::number(sheet.Context.Period),
                     QStringLiteral("YEAR_=") + year,
                     QStringLiteral("catOb=") + header.Category,
                     QStringLiteral("FORMTYPE=") + QString::number(header.FormType)};

    // a variable of the line code (before 2019 / from 2019); a line of the newer layout only is blank before 2019
    const auto line = [&](const QString& name, int before, int from) {
        // Code 0 marks a line the year's layout lacks. It is sent as twelve blanks, so the list
        // has the same names whatever the year.
        const int code = from2019 ? from : before;
        list << name + QLatin1Char('=') + TitleLineValue(code > 0 ? sheet.Text(TitleLineCode(code)) : QString());
    };
    const auto quarters = [&](const QString& name, const QString& column, bool shown) {
        // The three quarters come from the stored row, not from Lines; a column missing from the
        // row counts as 0.
        for (int q = 1; q <= 3; ++q)
            list << name + QStringLiteral("_%1=").arg(q) +
                        TitleLineValue(shown ? AmountText(sheet.Row.value(column + QStringLiteral("_%1").arg(q)))
                                             : QString());
    };
    const auto same = [&](int first, int last) {
        for (int code = first; code <= last; ++code)
            line(QStringLiteral("st") + TitleLineCode(code), code, code);
    };
    const auto moved = [&](int first, int last, int shift) {
        for (int code = first; code <= last; ++code)
            line(QStringLiteral("st") + TitleLineCode(code), code, code + shift);
    };
    const auto newer = [&](const QString& name, int code) { line(name, 0, code); };

    same(20, 25);
    same(40, 43);
    same(60, 63);
    same(80, 83);
    same(100, 102);
    for (int code = 120; code <= 123; ++code)
        newer(QStringLiteral("stn") + TitleLineCode(code), code);
    moved(110, 114, 20);
    newer(QStringLiteral("stn134"), 135);
    moved(120, 124, 20);
    newer(QStringLiteral("stn145"), 145);
    for (int code = 160; code <= 165; ++code)
        newer(QStringLiteral("stn") + TitleLineCode(code), code);
    moved(130, 134, 20);
    newer(QStringLiteral("stn155"), 155);
    line(QStringLiteral("st140"), 140, 170);
    for (int kind = 0; kind < 4; ++kind) {
        const QString name = QStringLiteral("st") + TitleLineCode(141 + kind);
        line(name, 141 + kind, 171 + kind);
        quarters(name, TTitleSheet::AdvanceColumn(kind), true);
    }
    newer(QStringLiteral("stn175"), 175);
    // Before 2019 the three names are still listed, with blanks.
    quarters(QStringLiteral("stn175"), TTitleSheet::AdvanceColumn(fkTko), from2019);
    moved(150, 154, 30);
    newer(QStringLiteral("stn185"), 185);
    moved(160, 164, 30);
    newer(QStringLiteral("stn195"), 195);

    // The method counts from 0 and the item from 1 in the name: item 1 chosen for method 0 puts
    // the X in ap02. A method left at -1 matches no item, so its three cells stay blank.
    for (int method = 0; method < 5; ++method)
        for (int item = 0; item < 3; ++item)
            list << QStringLiteral("ap%1%2=").arg(method).arg(item + 1) +
                        (header.AdvanceMethods[method] == item ? QStringLiteral("X") : QStringLiteral(" "));
    return list;
}

}   // namespace feecalc
