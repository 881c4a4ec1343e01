/*
 * Flattens cases and their materials into one list of numbered lines for printing. The two line
 * builders copy fields through a lookup function into the case's columns, and AppendCaseJournal
 * then adds a case, its kind headings and its materials in print order. The caller passes the same
 * list for one case after another, which keeps the numbering running.
 */
#include "modules/docflow/core/CaseJournal.h"

namespace paperflow {

namespace {

// A null leaves the key out of the line altogether.
void Copy(TJournalLine& line, const QString& target, const QVariant& value)
{
    if (!value.isNull())
        line.insert(target, value);
}

// The number comes from the list's size, so lines must be neither removed nor added by another
// route. The line is taken by value, leaving the caller's copy unnumbered.
void Number(QList<TJournalLine>& lines, TJournalLine line, int level)
{
    line.insert(QStringLiteral("NMB"), int(lines.size()) + 1);
    line.insert(QStringLiteral("LVL"), level);
    lines.append(line);
}

}   // namespace

QString MaterialKindCaption(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("Входящие");
    case 1:
        return QStringLiteral("Исходящие");
    default:
        return QStringLiteral("Прочие");
    }
}

TJournalLine CaseJournalLine(const TFieldValue& caseField)
{
    TJournalLine line;
    for (const char* name : {"ZNUM", "INNMB", "JOB_NAME", "PERSON_NAME", "OUTNMB", "ZDATE", "BDATE", "EDATE"})
        Copy(line, QString::fromLatin1(name), caseField(QString::fromLatin1(name)));
    return line;
}

TJournalLine MaterialJournalLine(const TFieldValue& materialField)
{
    static const char* const Pairs[][2] = {{"WORK_NAME", "JOB_NAME"}, {"INNUMBER", "OUTNMB"}, {"OUTDATE", "ZDATE"},
                                           {"INDATE", "EDATE"},       {"NPP", "NPP"},         {"DOCDESCRIPTOR", "DOCDESCRIPTOR"}};
    TJournalLine line;
    for (const auto& pair : Pairs)
        Copy(line, QString::fromLatin1(pair[1]), materialField(QString::fromLatin1(pair[0])));
    return line;
}

void AppendCaseJournal(QList<TJournalLine>& lines, TJournalLine caseLine,
                       const std::array<QList<TJournalLine>, 3>& materialsByKind)
{
    // A case with two incoming materials and one other gives case 1, heading 2, materials 3 and 4,
    // heading 5, material 6; the next case starts at 7.
    Number(lines, std::move(caseLine), 0);
    for (int kind = 0; kind < 3; ++kind) {
        if (materialsByKind[kind].isEmpty())
            continue;
        Number(lines, {{QStringLiteral("DOCDESCRIPTOR"), MaterialKindCaption(kind)}}, 1);
        for (const TJournalLine& material : materialsByKind[kind])
            Number(lines, material, 2);
    }
}

}   // namespace paperflow
