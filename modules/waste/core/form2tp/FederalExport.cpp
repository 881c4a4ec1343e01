#include "modules/waste/core/form2tp/FederalExport.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/form2tp/F2tpRules.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/IBSQL.h"
#include "platform/dbf/DbfTable.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QVariant>

namespace waste {

namespace {

constexpr int CheckTextLength = 3000;

QString Column(const TDataSet* set, const char* name)
{
    const TField* field = set->FindField(QString::fromLatin1(name));
    return field ? field->AsString() : QString();
}

using TRow = QHash<QString, QVariant>;

QList<TRow> Rows(const TNamedSql& select)
{
    QList<TRow> rows;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(select.Sql);
    query.Prepare();
    for (const auto& [name, value] : select.Params)
        query.ParamByName(name).SetAsVariant(value);
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        TRow row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row.insert(query.Fields(i).Name().toUpper(), query.Fields(i).AsVariant());
        rows.append(row);
    }
    query.Close();
    return rows;
}

QString S(const TRow& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toString().trimmed();
}

// The region condition of the reports: every region when REG is empty or "0".
constexpr const char* LineAmounts[] = {"NALOTX", "FACTOB",   "KOLOTX",   "KOLOTXIMP", "ISPOTX",
                                       "SOTX",   "DRPRED",   "DRPREDISP", "DRPREDOB", "DRPREDHR",
                                       "DRPREDZAH", "OBRAZM", "OBRAZMHR", "OBRAZMZAH", "ENDOTX"};

bool AllRegions(const QString& region)
{
    return region.isEmpty() || region == QLatin1String("0");
}

}   // namespace

TNamedSql FederalListSelect(int year, const QString& region, bool groupByInn, const QString& order, bool descending)
{
    TNamedSql select;
    const QString regionNumber =
        AllRegions(region) ? QString() : QStringLiteral(" and R.REG starting with :REG");
    select.Sql = QStringLiteral("select distinct O2TPR1.KODP, B0002.OKPO, B0002.SNAZ, B0002.INN, B0002.OKOH, B0002.OKOH1, "
                                "B0002.ADR, (select first 1 R.REG_NMB from O2TPR2 R where R.KODP = O2TPR1.KODP and "
                                "R.YEAR_ = :YEAR") +
                 regionNumber +
                 QStringLiteral(") REG_NMB from O2TPR1 left join B0002 on B0002.KOD = O2TPR1.KODP "
                                "where GNV(O2TPR1.PQ) = 0 and O2TPR1.YEAR_ = :YEAR");
    select.Params.append({QStringLiteral("YEAR"), year});
    if (!AllRegions(region)) {
        select.Sql += QStringLiteral(" and O2TPR1.REG starting with :REG");
        select.Params.append({QStringLiteral("REG"), region});
    }
    if (groupByInn)
        select.Sql += QStringLiteral(" and GETNUMVALUE(O2TPR1.FLAGEXPORT) <> 1");
    static const QStringList orders{QStringLiteral("SNAZ"), QStringLiteral("OKPO"), QStringLiteral("INN"),
                                    QStringLiteral("OKOH1"), QStringLiteral("OKOH")};
    if (orders.contains(order.toUpper()))
        select.Sql += QStringLiteral(" order by ") + order.toUpper() + (descending ? QStringLiteral(" desc") : QString());
    return select;
}

TNamedSql FederalLinesSelect(const QString& kodp, int year, const QString& region)
{
    TNamedSql select{QStringLiteral("select * from O2TPR1 where KODP = :KODP and GNV(PQ) = 0 and YEAR_ = :YEAR"),
                     {{QStringLiteral("KODP"), kodp}, {QStringLiteral("YEAR"), year}}};
    if (!AllRegions(region)) {
        select.Sql += QStringLiteral(" and REG starting with :REG");
        select.Params.append({QStringLiteral("REG"), region});
    }
    select.Sql += QStringLiteral(" order by ID");
    return select;
}

TNamedSql FederalObjectsSelect(const QString& kodp, int year, const QString& region)
{
    TNamedSql select{QStringLiteral("select * from O2TPR2 where KODP = :KODP and YEAR_ = :YEAR"),
                     {{QStringLiteral("KODP"), kodp}, {QStringLiteral("YEAR"), year}}};
    if (!AllRegions(region)) {
        select.Sql += QStringLiteral(" and REG starting with :REG");
        select.Params.append({QStringLiteral("REG"), region});
    }
    return select;
}

QString F2tpFederalCheck(TDataSet* card, TDataSet* objects, TDataSet* lines)
{
    QString objectsMessage;
    if (objects && objects->Active() && !objects->IsEmpty())
        objectsMessage = F2tpReportRowMessage(Column(objects, "KOLOB").toInt(), Column(objects, "KOLOBNO").toInt());
    QList<QStringList> lineMessages;
    if (lines && lines->Active())
        for (lines->First(); !lines->Eof(); lines->Next())
            lineMessages.append(F2tpFederalLineMessages(F2tpLineOfRecord(lines)));
    return F2tpFederalCheckText(F2tpFederalCardMessages(card), objectsMessage, lineMessages).left(CheckTextLength);
}

QString F2tpFederalCheckOf(const QString& kodp, int year, const QString& region)
{
    const auto open = [](TkvIBDataSet& set, const TNamedSql& select) {
        set.SetDatabase(&DM->MainDB);
        set.SetTransaction(&DM->MainTR);
        set.SelectSQL().SetText(select.Sql);
        for (const auto& [name, value] : select.Params)
            set.Params().ParamByName(name).SetValue(value);
        set.Open();
    };
    TkvIBDataSet card, objects, lines;
    open(card, {QStringLiteral("select * from B0002 where KOD = :KOD"), {{QStringLiteral("KOD"), kodp}}});
    open(objects, FederalObjectsSelect(kodp, year, region));
    open(lines, FederalLinesSelect(kodp, year, region));
    return F2tpFederalCheck(&card, &objects, &lines);
}

QString FederalWasteCode(const QString& ktv, const QString& klOp)
{
    if (ktv.size() < 13 || ktv[12] != QLatin1Char('0'))
        return ktv;
    return ktv.left(12) + klOp;
}

QString FederalOkogu(const QString& coog)
{
    bool number = false;
    const qint64 value = coog.trimmed().toLongLong(&number);
    return QString::number(number ? value : 0);
}

QString FederalTemplateName(TFederalTable table)
{
    switch (table) {
    case TFederalTable::XP: return QStringLiteral("xptable.DBF");
    case TFederalTable::XO: return QStringLiteral("xotable.DBF");
    case TFederalTable::XF: return QStringLiteral("xftable.DBF");
    }
    return QString();
}

QList<TDbfFieldDef> FederalTemplateFields(TFederalTable table)
{
    const TDbfFieldDef predpr{QStringLiteral("PREDPR"), 'C', 25, 0};
    switch (table) {
    case TFederalTable::XP:
        return {{QStringLiteral("INDEX"), 'C', 25, 0},   {QStringLiteral("NAME"), 'C', 254, 0},
                {QStringLiteral("REGION"), 'C', 11, 0},  {QStringLiteral("INN"), 'C', 12, 0},
                {QStringLiteral("OKPO"), 'C', 20, 0},    {QStringLiteral("OKONH"), 'C', 10, 0},
                {QStringLiteral("OKVED"), 'C', 20, 0},   {QStringLiteral("OKFS"), 'C', 2, 0},
                {QStringLiteral("OKOPF"), 'C', 2, 0},    {QStringLiteral("OKOGU"), 'C', 10, 0},
                {QStringLiteral("P_ADRES"), 'C', 254, 0}, {QStringLiteral("OKATO"), 'C', 11, 0},
                {QStringLiteral("O_SID"), 'N', 10, 0},   {QStringLiteral("D_OUT"), 'D', 8, 0},
                {QStringLiteral("FACE"), 'N', 3, 0},     {QStringLiteral("OKATO_N"), 'N', 3, 0},
                {QStringLiteral("OKATO_S"), 'N', 3, 0},  {QStringLiteral("WHO"), 'N', 3, 0},
                {QStringLiteral("PHONE"), 'C', 50, 0},   {QStringLiteral("RAION"), 'C', 5, 0},
                {QStringLiteral("OB1"), 'N', 10, 0},     {QStringLiteral("OB2"), 'N', 10, 0},
                {QStringLiteral("SQ"), 'F', 16, 4}};
    case TFederalTable::XO:
        return {{QStringLiteral("INDEX"), 'N', 10, 0}, {QStringLiteral("YEAR"), 'N', 4, 0}, predpr,
                {QStringLiteral("OB1"), 'N', 10, 0},   {QStringLiteral("OB2"), 'N', 10, 0},
                {QStringLiteral("SQ"), 'F', 16, 4}};
    case TFederalTable::XF: {
        QList<TDbfFieldDef> fields = {{QStringLiteral("INDEX"), 'N', 10, 0},  {QStringLiteral("YEAR"), 'N', 4, 0},
                                      predpr,                                 {QStringLiteral("REGION"), 'C', 11, 0},
                                      {QStringLiteral("K_WASTE"), 'C', 13, 0}, {QStringLiteral("SBW"), 'C', 12, 0},
                                      {QStringLiteral("NAME"), 'C', 254, 0}};
        for (int i = 1; i <= 15; ++i)
            fields.append({QStringLiteral("V%1").arg(i, 2, 10, QLatin1Char('0')), 'F', 20, 6});
        fields += {{QStringLiteral("D_OUT"), 'D', 8, 0},      {QStringLiteral("C_OUT"), 'N', 2, 0},
                   {QStringLiteral("O_SID"), 'N', 10, 0},     {QStringLiteral("I_WASTE"), 'C', 13, 0},
                   {QStringLiteral("Z_WASTE"), 'C', 13, 0}};
        return fields;
    }
    }
    return {};
}

void CreateFederalTemplates(const QString& folder)
{
    for (const TFederalTable table : {TFederalTable::XP, TFederalTable::XO, TFederalTable::XF})
        TDbfTable::Create(QDir(folder).filePath(FederalTemplateName(table)), FederalTemplateFields(table),
                          TDbfFormat::FoxPro, TDbfCodePage::Windows1251);
}

QString FederalExportRefusal(const TFederalExport& e)
{
    if (e.Okato == QLatin1String("00000000000"))
        return QStringLiteral("Укажите код ОКАТО субъекта РФ");
    for (const TFederalTable table : {TFederalTable::XF, TFederalTable::XP, TFederalTable::XO})
        if (!QFile::exists(QDir(e.TemplateFolder).filePath(FederalTemplateName(table))))
            return QStringLiteral("Отсутствуют шаблоны выгрузки");
    return QString();
}

QString FederalFileName(const TFederalExport& e, TFederalTable table)
{
    const char* prefix = table == TFederalTable::XP ? "XP" : table == TFederalTable::XO ? "XO" : "XF";
    return QDir(e.Folder).filePath(QString::fromLatin1(prefix) + e.Okato.left(4) + QLatin1Char('_') + e.YearText +
                                   QStringLiteral(".dbf"));
}

QString ExportFederalDbf(const TFederalExport& e)
{
    for (const TFederalTable table : {TFederalTable::XP, TFederalTable::XF, TFederalTable::XO}) {
        const QString target = FederalFileName(e, table);
        QFile::remove(target);
        QFile source(QDir(e.TemplateFolder).filePath(FederalTemplateName(table)));
        if (!source.copy(target))
            return QStringLiteral("Не удалось скопировать шаблон ") + source.fileName() + QStringLiteral(": ") +
                   source.errorString();
    }
    TDbfTable xp, xo, xf;
    for (const auto& [table, dbf] : {std::pair{TFederalTable::XP, &xp}, std::pair{TFederalTable::XF, &xf},
                                     std::pair{TFederalTable::XO, &xo}}) {
        const QString file = FederalFileName(e, table);
        if (!QFile::exists(file))
            return QStringLiteral("Файл не найден");
        dbf->Open(file);
        if (!dbf->IsEmpty())
            dbf->Zap();
    }

    for (const QString& kodp : e.Codes) {
        const QList<TRow> cards =
            Rows({QStringLiteral("select * from B0002 where KOD = :KOD"), {{QStringLiteral("KOD"), kodp}}});
        const TRow card = cards.isEmpty() ? TRow() : cards.first();
        const QList<TRow> objectRows = Rows(FederalObjectsSelect(kodp, e.Year, e.Region));
        const TRow objects = objectRows.isEmpty() ? TRow() : objectRows.first();
        const QString predpr = e.Okato + S(card, "INN");
        const qint64 ob1 = objects.value(QStringLiteral("KOLOB")).toLongLong();
        const qint64 ob2 = objects.value(QStringLiteral("KOLOBNO")).toLongLong();
        const double sq = objects.value(QStringLiteral("PLOB")).toDouble();

        xp.Append();
        xp.SetString(QStringLiteral("INDEX"), predpr);
        xp.SetString(QStringLiteral("NAME"), S(card, "PNAZ"));
        xp.SetString(QStringLiteral("REGION"), e.Okato);
        xp.SetString(QStringLiteral("INN"), S(card, "INN"));
        xp.SetString(QStringLiteral("OKPO"), kodp);
        xp.SetString(QStringLiteral("OKONH"), QStringLiteral("0"));
        xp.SetString(QStringLiteral("OKVED"), S(card, "OKOH1"));
        xp.SetString(QStringLiteral("OKFS"), S(card, "KFS").left(2));
        xp.SetString(QStringLiteral("OKOPF"), S(card, "KOPF").left(2));
        xp.SetString(QStringLiteral("OKOGU"), FederalOkogu(S(card, "COOG")));
        xp.SetString(QStringLiteral("P_ADRES"), S(card, "ADR"));
        xp.SetString(QStringLiteral("OKATO"), S(card, "OKCM"));
        for (const char* zero : {"O_SID", "FACE", "OKATO_N", "OKATO_S", "WHO"})
            xp.SetInteger(QString::fromLatin1(zero), 0);
        xp.SetDate(QStringLiteral("D_OUT"), e.ExportDate);
        xp.SetString(QStringLiteral("PHONE"), S(card, "TELR"));
        xp.SetString(QStringLiteral("RAION"), e.Okato.left(5));
        xp.SetInteger(QStringLiteral("OB1"), ob1);
        xp.SetInteger(QStringLiteral("OB2"), ob2);
        xp.SetFloat(QStringLiteral("SQ"), sq);
        xp.Post();

        xo.Append();
        xo.SetInteger(QStringLiteral("INDEX"), 0);
        xo.SetInteger(QStringLiteral("YEAR"), e.Year);
        xo.SetString(QStringLiteral("PREDPR"), predpr);
        xo.SetInteger(QStringLiteral("OB1"), ob1);
        xo.SetInteger(QStringLiteral("OB2"), ob2);
        xo.SetFloat(QStringLiteral("SQ"), sq);
        xo.Post();

        for (const TRow& line : Rows(FederalLinesSelect(kodp, e.Year, e.Region))) {
            const QString name = S(line, "NAMEKTV");
            xf.Append();
            xf.SetInteger(QStringLiteral("INDEX"), 0);
            xf.SetInteger(QStringLiteral("YEAR"), e.Year);
            xf.SetString(QStringLiteral("PREDPR"), predpr);
            xf.SetString(QStringLiteral("REGION"), e.Okato);
            xf.SetString(QStringLiteral("K_WASTE"), S(line, "KTV"));
            xf.SetString(QStringLiteral("SBW"), QStringLiteral("000000000000"));
            xf.SetString(QStringLiteral("NAME"), name.isEmpty() ? S(line, "NKTV") : name);
            for (int i = 0; i < 15; ++i)
                xf.SetFloat(QStringLiteral("V%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                            line.value(QString::fromLatin1(LineAmounts[i])).toDouble());
            xf.SetDate(QStringLiteral("D_OUT"), e.ExportDate);
            xf.SetInteger(QStringLiteral("C_OUT"), 2);
            xf.SetInteger(QStringLiteral("O_SID"), 0);
            xf.SetString(QStringLiteral("I_WASTE"), QStringLiteral("0000000000000"));
            xf.SetString(QStringLiteral("Z_WASTE"), FederalWasteCode(S(line, "KTV"), S(line, "KL_OP")));
            xf.Post();
        }
    }
    xp.Close();
    xo.Close();
    xf.Close();
    DM->WriteJournalRecord(QStringLiteral("Представление первичных данных по форме № 2-тп (отходы) на федеральный уровень"),
                           QStringLiteral("5309"), QStringLiteral("O2TPR1"), QString(), 4);
    return QString();
}

}   // namespace waste
