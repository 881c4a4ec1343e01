#pragma once
// What the title sheet's print menu hands to the report engine and to the Java bridge: the templates
// by year and by the nature user's territories, the budget code characters of the calculation forms,
// and the Name=Value list of the declaration's title with every line of the sheet.

#include <QString>
#include <QStringList>

namespace feecalc {

class TTitleSheet;

// The Java template of the declaration's title: "title_proj2019.jdbr" for 2019, "title_proj2020.jdbr"
// from 2020, "title_proj.jdbr" before and for a year that is not a number.
QString ProjectTitleTemplate(const QString& yearText);

// The budget classification code of a calculation form's kind 1 to 5; none for kind 0 and others.
QString KindKbk(int kind);
// "_Режим=<kind>" and "_OK01=" .. "_OK20=" with the code's characters (empty without a code).
QStringList MultiKbkVariables(int kind);

// The calculation form of a family ("Summ459" or "Summ182") and the OKTMO it prints for. Split: the
// nature user's waste rows carry territories; the form is then "...nw" for a territory other than
// the nature user's own and "...no" for its own; otherwise "...n" with the own address's OKTMO.
struct TSummForm
{
    QString Template;
    QString Okato;
};
TSummForm SummForm(const QString& family, bool split, const QString& chosenOktmo, const QString& ownOkato,
                   const QString& ownOktmo);

// A line's text as the Java report takes it: blanks in front up to twelve characters, a longer text
// cut to its first twelve.
QString TitleLineValue(const QString& text);

// The header values of the title the window holds besides the sheet's lines.
struct TTitleHeader
{
    int FormType = 0;            // 0 primary, 1 corrective
    QString Nkor;
    QString AuthorityName;       // ROSPRIR
    QString Oktmo;               // the OKTMO list's text
    QString Category;            // the object's category text
    int AdvanceMethods[5] = {-1, -1, -1, -1, -1};   // the chosen item (0 to 2) of each method list
};

// The variables of the declaration's title, in the report's order.
QStringList ProjectTitleVariables(const TTitleSheet& sheet, const TTitleHeader& header);

}   // namespace feecalc
