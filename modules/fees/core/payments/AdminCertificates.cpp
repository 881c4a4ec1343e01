#include "modules/fees/core/payments/AdminCertificates.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/ArrivalWriter.h"
#include "modules/fees/core/payments/TreasuryLoading.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QFileInfo>

namespace feecalc {

namespace {

constexpr int TextFields = 6;   // fields 2 to 7 are texts, 8 to 30 sums
const QDate ZeroDate(1899, 12, 30);

QDate HeaderDate(const QString& text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    return date.isValid() ? date : QDate::currentDate();
}

double SumOf(const QString& text)
{
    try {
        return StrToFloatPointOrComma(text);
    } catch (const std::exception&) {
        return 0;   // an unreadable amount is 0
    }
}

QString InsertStatement()
{
    QStringList names = {QStringLiteral("ID"), QStringLiteral("LOADED_FROM"), QStringLiteral("INQ_ID"),
                         QStringLiteral("DATE_OPER"), QStringLiteral("DATE_OTCH")};
    names += WrLineColumns();
    QStringList values;
    for (const QString& name : names)
        values << QLatin1Char(':') + name;
    return QStringLiteral("insert into PAYMENT_WR (") + names.join(QLatin1Char(',')) + QStringLiteral(") values (") +
           values.join(QLatin1Char(',')) + QLatin1Char(')');
}

const QStringList& SumColumns()
{
    static const QStringList sums = WrLineColumns().mid(TextFields);
    return sums;
}

}   // namespace

QStringList WrFilesInFolder(const QString& folder)
{
    return FolderFiles(folder, WrFileMask);
}

const QStringList& WrLineColumns()
{
    static const QStringList columns = [] {
        QStringList list = {QStringLiteral("INN_ADB"),  QStringLiteral("KPP_ADB"), QStringLiteral("OKATO"),
                            QStringLiteral("TYPE_KBK"), QStringLiteral("KBK"),     QStringLiteral("ADD_KLASS")};
        for (const char* sum : {"POST", "VOZ", "PER", "FED", "SUB", "MEST", "PF", "FSS", "FFOMS", "TFOMS", "IP"}) {
            const QString name = QStringLiteral("SUM_") + QLatin1String(sum);
            list << name << name + QStringLiteral("_MES");
        }
        list << QStringLiteral("SUM_OST");
        return list;
    }();
    return columns;
}

bool WrLoadedInYear(const QString& inqId, const QDate& dateOper)
{
    const QString found = DM->QueryFirstValue(
        QStringLiteral("select first 1 INQ_ID from PAYMENT_WR where INQ_ID=:pINQ and DATE_OPER>=:pBD and DATE_OPER<=:pED"),
        {inqId, QDate(dateOper.year(), 1, 1), QDate(dateOper.year(), 12, 31)});
    return !found.isEmpty() && found != QLatin1String("0");
}

int LoadWrFile(const QString& path, const std::function<bool(const QString& fileName)>& askReload,
               const std::function<void(int line, int lines)>& progress)
{
    DM->WriteJournalRecord(QStringLiteral("Загрузка файла справки о перечислении поступлений в бюджеты ") + path,
                           ArrivalTask, QStringLiteral("PAYMENT_ARRIVAL"), QString(), 4);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QStringList lines = FromWin1251(file.readAll()).split(QLatin1Char('\n'));
    const QString fileName = QFileInfo(path).fileName();
    const QString insert = InsertStatement();
    QString inqId;
    QDate dateOtch = ZeroDate, dateOper = ZeroDate;
    int written = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (progress)
            progress(i + 1, int(lines.size()));
        QStringList fields = lines[i].trimmed().split(QLatin1Char('|'));
        const QString type = fields.value(0).trimmed().toUpper();
        if (type == QLatin1String("WR")) {
            inqId = fields.value(1).trimmed();
            dateOtch = HeaderDate(fields.value(2));
            dateOper = HeaderDate(fields.value(3));
            if (WrLoadedInYear(inqId, dateOper)) {
                if (!askReload || !askReload(fileName))
                    break;
                DM->ExecSqlText(QStringLiteral("delete from PAYMENT_WR where INQ_ID = :pINQ"), {inqId});
            }
        } else if (type == QLatin1String("WR1")) {
            QVariantList values = {DM->NewId(), fileName, inqId, dateOper, dateOtch};
            for (int field = 0; field < WrLineColumns().size(); ++field) {
                const QString text = fields.value(field + 1).trimmed();
                if (field < TextFields)
                    values << (text.isEmpty() ? QVariant() : QVariant(text));
                else
                    values << SumOf(text);
            }
            DM->ExecSqlText(insert, values);
            ++written;
        }
    }
    return written;
}

TAccountStatements WrStatements(const QDate& start, const QDate& end, bool selectionActive,
                                const TSelectorRec& selection, const QString& orderField, bool descending)
{
    TAccountStatements statements;
    QString where = QStringLiteral(" from PAYMENT_WR where (DATE_OTCH>=:pDATE1) and (DATE_OTCH<=:pDATE2)");
    statements.Values = {{QStringLiteral("pDATE1"), start}, {QStringLiteral("pDATE2"), end}};
    if (selectionActive) {
        const std::pair<const char*, QString> conditions[] = {
            {"INN_ADB", selection.INN.trimmed()}, {"KPP_ADB", selection.KPP.trimmed()},
            {"KBK", selection.KBK.trimmed()},     {"OKATO", selection.OKATO.trimmed()}};
        for (const auto& [column, value] : conditions)
            if (!value.isEmpty() && value != QLatin1String("-1")) {
                const QString name = QStringLiteral("p") + QLatin1String(column);
                where += QStringLiteral(" and ") + QLatin1String(column) + QStringLiteral(" starting :") + name;
                statements.Values.emplace_back(name, value);
            }
        if (!selection.FileName.trimmed().isEmpty()) {
            where += QStringLiteral(" and LOADED_FROM=:pFILE");
            statements.Values.emplace_back(QStringLiteral("pFILE"), selection.FileName.trimmed());
        }
    }
    statements.Count = QStringLiteral("select count(*)") + where;
    statements.Select = QStringLiteral("select *") + where;
    const QStringList orderable = QStringList{QStringLiteral("DATE_OTCH"), QStringLiteral("DATE_OPER"),
                                              QStringLiteral("MO")} +
                                  WrLineColumns();
    if (orderable.contains(orderField))
        statements.Select += QStringLiteral(" order by ") + orderField + (descending ? QStringLiteral(" DESC") : QString());
    return statements;
}

QString WrSumsSelect(bool byKbk, bool withOkato)
{
    QStringList sums;
    for (const QString& column : SumColumns())
        sums << QStringLiteral("sum(") + column + QStringLiteral(") ") + column;
    return QStringLiteral("select ") + (byKbk ? QStringLiteral("KBK, ") : QString()) + sums.join(QStringLiteral(", ")) +
           QStringLiteral(" from PAYMENT_WR where DATE_OTCH>=:pDATE1 and DATE_OTCH<=:pDATE2") +
           (withOkato ? QStringLiteral(" and OKATO starting :pOKATO") : QString()) +
           (byKbk ? QStringLiteral(" group by KBK") : QString());
}

}   // namespace feecalc
