/*
 * Loads a nature user's limit proposal from an Excel workbook into the database. ProposalRules
 * reads which cell feeds which table field, ReadProposal applies those rules and collects the
 * waste rows, and TProposalUpload writes the result. Its Run goes through card, wastes, project
 * and project wastes in that order, since each later step uses identifiers or rows made by an
 * earlier one. Errors, Created and Project carry the state of a run, and Clear uses the last two
 * to take the loaded wastes and project back.
 */
#include "modules/waste/core/imports/LimitProposal.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

#include "platform/db/IBSQL.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"
#include "platform/text/Rounding.h"
#include "platform/text/TextRoutines.h"

#include <QDate>

#include <cmath>

namespace waste {

namespace {

// The window's fields of the nature user's card in the window's order: the first page, then the
// registration page (the project's years 31 and 32 are no card values).
const int CardTags[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                        19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37};
// Values with tags up to this one are cut to the length of their column; later ones are written as
// they are.
constexpr int LastFirstPageTag = 24;

// Gives an invalid QVariant for an empty text, so that a blank cell is not stored as an empty
// string.
QVariant NullIfEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The length of a text column, 0 for a column of another type; -1 when the table has no such column.
// Names from the rules reach SQL text only after this confirms them.
int ColumnLength(const QString& table, const QString& field)
{
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral("select f.RDB$FIELD_TYPE, coalesce(f.RDB$CHARACTER_LENGTH, 0) from RDB$RELATION_FIELDS r "
                                "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                "where r.RDB$RELATION_NAME = ? and r.RDB$FIELD_NAME = ?"));
    // The system tables hold ordinary names in upper case, so a rule written in lower case would
    // not be found without this.
    query.Params(0).SetAsVariant(table.trimmed().toUpper());
    query.Params(1).SetAsVariant(field.trimmed().toUpper());
    query.ExecQuery();
    int length = -1;
    if (!query.Eof()) {
        const int type = query.Fields(0).AsInteger();
        // Types 14 and 37 are CHAR and VARCHAR. A VARCHAR(60) gives 60, an integer column 0, and a
        // name that is not in the table leaves -1.
        length = type == 14 || type == 37 ? query.Fields(1).AsInteger() : 0;
    }
    query.Close();
    return length;
}

// An empty name is not found either, so a rule without a field name is not confirmed.
bool Confirmed(const QString& table, const QString& field)
{
    return ColumnLength(table, field) >= 0;
}

}   // namespace

std::vector<TXlsRule> ProposalRules()
{
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    // The order by ID matters: where two rules have the same tag, ReadProposal and uploadCard both
    // take the first.
    query.SetSQL(QStringLiteral("select CONTROL_TAG, XLS_PAGE, XLS_ROW, XLS_COL, TABLE_NAME, FIELD_NAME, ADV1_FIELD, ADV1_VALUE, "
                                "ADV2_FIELD, ADV2_VALUE from WASTE_XLS_RULES where MODE = 1 order by ID"));
    std::vector<TXlsRule> rules;
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        TXlsRule rule;
        rule.Tag = query.Fields(0).AsInteger();
        rule.Page = query.Fields(1).AsInteger();
        rule.Column = query.Fields(2).AsInteger();
        rule.Row = query.Fields(3).AsInteger();
        // Table and field names are brought to upper case because writeValue compares them with
        // upper-case constants. The key values are data and keep their case.
        rule.Table = query.Fields(4).AsString().trimmed().toUpper();
        rule.Field = query.Fields(5).AsString().trimmed().toUpper();
        rule.Key1Field = query.Fields(6).AsString().trimmed().toUpper();
        rule.Key1Value = query.Fields(7).AsString();
        rule.Key2Field = query.Fields(8).AsString().trimmed().toUpper();
        rule.Key2Value = query.Fields(9).AsString();
        rules.push_back(rule);
    }
    query.Close();
    return rules;
}

// Replaces whatever the proposal held before. On every result other than ProposalRead it is left
// empty, so a caller cannot pick up half a file.
int ReadProposal(const TWorkbook& workbook, const std::vector<TXlsRule>& rules, TProposal& proposal)
{
    proposal = TProposal{};
    if (rules.empty())
        return ProposalNoRules;
    try {
        // The heading in this cell identifies the form; a workbook without it is reported as
        // unknown before any rule is applied.
        if (workbook.Worksheets(1).CellText(6, 1).trimmed().toUpper() != QStringLiteral("ИНН"))
            return ProposalUnknown;
        for (const TXlsRule& rule : rules) {
            const QString value = workbook.Worksheets(rule.Page).CellText(rule.Row, rule.Column).trimmed();
            // Tag 1000 is the code of the file and does not go into the card's fields.
            if (rule.Tag == 1000)
                proposal.FileCode = value;
            else if (!proposal.Fields.contains(rule.Tag))
                proposal.Fields.insert(rule.Tag, value);
        }
        // the wastes from row 9 to the row "ИТОГО" after it, or to the end of the used rows
        const TWorksheet& list = workbook.Worksheets(2);
        const auto text = [&list](int row, int column) { return list.CellText(row, column).trimmed(); };
        for (int row = 9; row <= list.LastRow(); ++row) {
            // Row 9 itself is not tested for the total, so the list cannot end before its first
            // row.
            if (row > 9 && text(row, 2).toUpper() == QStringLiteral("ИТОГО"))
                break;
            // A row without a code in column 3 is passed over, not taken as the end of the list.
            if (text(row, 3).isEmpty())
                continue;
            TProposalWaste waste;
            waste.Ktv = text(row, 3);
            waste.Nktv = text(row, 2);
            waste.Ktv786 = text(row, 5);
            waste.Nktv786 = text(row, 4);
            waste.KlOp = text(row, 6);
            // Stays true for an empty class, which is allowed.
            bool integer = true;
            if (!waste.KlOp.isEmpty())
                waste.KlOp = QString::number(waste.KlOp.toInt(&integer));
            if (!integer)
                throw Exception(QStringLiteral("Класс опасности не число"));
            waste.YearObr = ParseNumberText(text(row, 7), ENumberSigns::Dropped);
            waste.Name = text(row, 8);
            waste.Groro1 = text(row, 10);
            waste.KotExt = ParseNumberText(text(row, 11), ENumberSigns::Dropped);
            waste.StExt = ParseNumberText(text(row, 12), ENumberSigns::Dropped);
            waste.NameP = text(row, 13);
            waste.Groro2 = text(row, 14);
            waste.KolInt = ParseNumberText(text(row, 15), ENumberSigns::Dropped);
            waste.StInt = ParseNumberText(text(row, 16), ENumberSigns::Dropped);
            proposal.Wastes.push_back(waste);
        }
    } catch (const std::exception&) {
        proposal = TProposal{};
        return ProposalBadFormat;
    }
    return ProposalRead;
}

// A successful read has no message and gives an empty string; the three failures share the closing
// advice about the format.
QString ProposalReadMessage(int result)
{
    QString text;
    switch (result) {
    case ProposalUnknown: text = QStringLiteral("Загружаемый файл не опознан как предложения по лимиту."); break;
    case ProposalBadFormat: text = QStringLiteral("Файл не соответсвует описанному формату"); break;
    case ProposalNoRules: text = QStringLiteral("Не описан формат файла."); break;
    default: return {};
    }
    return text + QStringLiteral("\nУбедитесь в правильности выбранного формата или опишите новый формат.\n"
                                 "См. пункт меню \"Файл\"-\"Настройка\"");
}

QStringList ProposalCandidates(const QString& inn)
{
    const QString code = inn.trimmed();
    // Without this check an empty number would be compared with the stored codes.
    if (code.isEmpty())
        return {};
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    // The fourth column is 0 for a match by code and 1 for a match by INN alone, so ordering by it
    // puts the enterprise with that very code first.
    query.SetSQL(QStringLiteral("select KOD, SNAZ, INN, case when KOD = ? then 0 else 1 end from B0002 "
                                "where KOD = ? or INN = ? order by 4"));
    // All three placeholders take the same value: one in the case expression and two in the
    // condition.
    for (int i = 0; i < 3; ++i)
        query.Params(i).SetAsVariant(code);
    QStringList candidates;
    for (query.ExecQuery(); !query.Eof(); query.Next())
        candidates << query.Fields(0).AsString() + QLatin1Char(' ') + query.Fields(1).AsString().trimmed() +
                          QStringLiteral(" ИНН: ") + query.Fields(2).AsString().trimmed();
    query.Close();
    return candidates;
}

// The enterprise that the rows are written for: the open one if there is one, else the value read
// under tag 3. It can be empty, and the upload steps test for that.
QString TProposalUpload::Code() const
{
    return openCode_.isEmpty() ? proposal_.Fields.value(3).trimmed() : openCode_;
}

// Writes one card value by its rule, as an update of the row the rule's keys find or as an insert
// when there is none. Sets created when it makes the B0002 row, so that the values after it are
// updates. Throws on an unknown column and leaves the message to uploadCard.
bool TProposalUpload::writeValue(const TXlsRule& rule, const QString& value, bool& created)
{
    const QString code = Code();
    // A key value of ":KODP" in a rule stands for the current code. A rule with key KODP and value
    // ":KODP" thus becomes "KODP = ?" bound to Code(); other values are bound as written.
    const auto keyValue = [&code](const QString& value) {
        return value.trimmed().toUpper() == QLatin1String(":KODP") ? QVariant(code) : QVariant(value);
    };
    // These names are joined into SQL text below, so this check must stay ahead of the first
    // statement. The second key is optional, the first is not.
    if (!Confirmed(rule.Table, rule.Field) || !Confirmed(rule.Table, rule.Key1Field) ||
        (!rule.Key2Field.isEmpty() && !Confirmed(rule.Table, rule.Key2Field)))
        throw Exception(QStringLiteral("Нет поля в таблице"));
    QString where = rule.Key1Field + QStringLiteral(" = ?");
    // The keys are kept in the order of the placeholders in the condition. The update has the
    // value's placeholder in front, hence the value followed by the keys in the calls below.
    QVariantList keys{keyValue(rule.Key1Value)};
    QString keyColumns = rule.Key1Field;
    if (!rule.Key2Field.isEmpty()) {
        where += QStringLiteral(" and ") + rule.Key2Field + QStringLiteral(" = ?");
        keys << keyValue(rule.Key2Value);
        keyColumns += QStringLiteral(", ") + rule.Key2Field;
    }
    const QString update = QStringLiteral("update ") + rule.Table + QStringLiteral(" set ") + rule.Field +
                           QStringLiteral(" = ? where ") + where;
    if (rule.Table == QLatin1String("B0002")) {
        // a nature user that an earlier, taken back upload created is updated, not made twice
        if (openCode_.isEmpty() && !created &&
            DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = ?"), {code}).isEmpty()) {
            DM->ExecSql(QStringLiteral("insert into B0002 (KOD, ") + rule.Field + QStringLiteral(") values (?, ?)"), {code, value});
            // Set after the insert, so a failed insert does not count as a created enterprise.
            created = true;
        } else {
            DM->ExecSql(update, QVariantList{value} + keys);
        }
        return true;
    }
    const bool isAddress = rule.Table == QLatin1String("ADDRESSES");
    // Rules for tables other than these three are accepted without writing anything.
    if (!isAddress && rule.Table != QLatin1String("SPRDOLJ"))
        return true;
    // Uses the same condition as the update, which then changes all rows that the keys find.
    if (DM->GetSqlValue(QStringLiteral("select count(*) from ") + rule.Table + QStringLiteral(" where ") + where, keys).toInt() > 0) {
        DM->ExecSql(update, QVariantList{value} + keys);
    } else if (isAddress) {
        // The key columns are filled with the key values, so the next value for the same address
        // finds this row and updates it. With two keys the statement has three placeholders, with
        // one key two.
        DM->ExecSql(QStringLiteral("insert into ADDRESSES (") + rule.Field + QStringLiteral(", ") + keyColumns +
                        QStringLiteral(") values (?, ?") + (keys.size() > 1 ? QStringLiteral(", ?)") : QStringLiteral(")")),
                    QVariantList{value} + keys);
    } else if (!DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = ?"), {code}).isEmpty()) {
        DM->ExecSql(QStringLiteral("insert into SPRDOLJ (ID, ") + rule.Field + QStringLiteral(", ") + keyColumns +
                        QStringLiteral(") values (?, ?, ?") + (keys.size() > 1 ? QStringLiteral(", ?)") : QStringLiteral(")")),
                    QVariantList{DM->NewId(), value} + keys);
    }
    return true;
}

// Writes the accepted values of the card, creating the enterprise if need be, and links a new one
// to the region. False stops the whole run, with the reason in Errors.
bool TProposalUpload::uploadCard()
{
    // With nothing ticked, an open enterprise simply keeps its card, but without one there is
    // nobody to attach the wastes to.
    if (Accepted.isEmpty()) {
        if (!openCode_.isEmpty())
            return true;
        Errors << QStringLiteral("Природопользователь в базе не найден, необходимо его создать. Установите галочки на "
                                 "закладке \"Общие сведения о природопользователе\"")
               << QStringLiteral("Для повторной загрузки нажмите кнопку \"Очистить\", затем кнопку \"Пометить все\"");
        return false;
    }
    bool created = false;
    // The array order is the writing order, so a first-page value can create the enterprise before
    // later values need it.
    for (const int tag : CardTags) {
        const auto rule = std::find_if(rules_.begin(), rules_.end(), [tag](const TXlsRule& r) { return r.Tag == tag; });
        QString value = proposal_.Fields.value(tag).trimmed();
        // An empty cell is skipped, so it does not wipe a value already stored.
        if (rule == rules_.end() || !Accepted.contains(tag) || value.isEmpty() || rule->Key1Field.isEmpty())
            continue;
        if (tag <= LastFirstPageTag) {
            const int length = ColumnLength(rule->Table, rule->Field);
            // A length of 0 or -1 means no known limit, so nothing is cut. For a column of 10 a
            // text of 14 characters keeps its first 10.
            if (length > 0 && value.size() > length)
                value.truncate(length);
        }
        try {
            writeValue(*rule, value, created);
        } catch (const std::exception&) {
            Errors << QStringLiteral("Ошибка загрузки данных в таблицу ") + rule->Table + QStringLiteral(" данные ") + value;
            // The first failure ends the card; the values after it are not tried.
            return false;
        }
    }
    const QString inn = Code();
    // Applies to an enterprise made in this run; one that was there before keeps its regions as
    // they are.
    if (created && !inn.isEmpty() && !region_.isEmpty()) {
        try {
            // The link is written when it does not exist yet and the enterprise really is in
            // B0002, so a repeated load adds no second one.
            if (DM->GetSqlValue(QStringLiteral("select count(*) from SPISOKKR where KODP = ? and NGDU = ?"), {inn, region_}).toInt() == 0 &&
                !DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = ?"), {inn}).isEmpty())
                DM->ExecSql(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (?, ?)"), {inn, region_});
        } catch (const std::exception&) {
            Errors << QStringLiteral("Ошибка загрузки данных в таблицу SPISOKKR");
            return false;
        }
        DM->WriteJournalRecord(QStringLiteral("Предложения по лимиту размещения отходов. Добавлен природопользователь ") +
                                   proposal_.Fields.value(1) + QStringLiteral(" ИНН ") + inn,
                               QStringLiteral("6001"), QStringLiteral("B0002"), inn, 0);
    }
    return true;
}

// Adds each waste of the proposal to KLOTX together with its B1001OT row. The new identifier is
// stored in the caller's vector, where uploadProjectWastes later picks it up.
bool TProposalUpload::uploadWastes(std::vector<TProposalWaste>& wastes)
{
    const QString code = Code();
    if (code.isEmpty())
        return true;
    for (TProposalWaste& waste : wastes) {
        const QString name = waste.Ktv + QLatin1Char(' ') + waste.Nktv;
        waste.IdWaste = DM->NewId();
        // Recorded before the insert, so Clear also reaches a waste whose loading broke off
        // halfway.
        Created << waste.IdWaste;
        try {
            DM->ExecSql(QStringLiteral("insert into KLOTX (ID, KTV, NAME, KTV786, KL_OP, DATEN, PRIM, KODP) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {waste.IdWaste, NullIfEmpty(waste.Ktv), NullIfEmpty(waste.Nktv), NullIfEmpty(waste.Ktv786),
                         NullIfEmpty(waste.KlOp), QDate::currentDate(),
                         QStringLiteral("Загружен из \"Предложения по лимитам\" из Excel"), code});
        } catch (const std::exception&) {
            Errors << QStringLiteral("Ошибка загрузки в таблицу KLOTX, отход ") + name;
            return false;
        }
        try {
            // ID1 ties the row to the waste, and Clear deletes by it.
            DM->ExecSql(QStringLiteral("insert into B1001OT (ID, ID1, KEI) values (?, ?, 168)"), {DM->NewId(), waste.IdWaste});
        } catch (const std::exception&) {
            Errors << QStringLiteral("Ошибка загрузки в таблицу B1001OT, отход ") + name;
            return false;
        }
        DM->WriteJournalRecord(QStringLiteral("Предложения по лимиту размещения отходов. Добавлен отход ") + name +
                                   QStringLiteral(" ID=") + waste.IdWaste,
                               QStringLiteral("9060"), QStringLiteral("klotx"), waste.IdWaste, 0);
    }
    return true;
}

// Creates the LIM_TIT row that the waste records hang on and leaves its identifier in Project.
// Without a code or without wastes no project is made, and that counts as success.
bool TProposalUpload::uploadProject(const std::vector<TProposalWaste>& wastes)
{
    if (Code().isEmpty() || wastes.empty())
        return true;
    Project = DM->NewId();
    const QString year = proposal_.Fields.value(31).trimmed();
    const QString end = proposal_.Fields.value(32).trimmed();
    try {
        // An empty tag 31 gives the current year; an empty tag 32 leaves the end year null.
        DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, YEAR_, GOD_END, NOTE, REG) values (?, ?, ?, ?, ?, ?)"),
                    {Project, Code(), year.isEmpty() ? QVariant(QDate::currentDate().year()) : QVariant(year), NullIfEmpty(end),
                     QStringLiteral("Предложения по лимиту, загружен из Excel"), region_});
    } catch (const std::exception&) {
        Errors << QStringLiteral("Ошибка загрузки в таблицу LIM_TIT");
        // Project stays filled only for a row that was inserted, since uploadProjectWastes and
        // Clear both rely on it.
        Project.clear();
        return false;
    }
    DM->WriteJournalRecord(QStringLiteral("Предложения по лимиту размещения отходов. Добавлен ПНООЛР для ") +
                               proposal_.Fields.value(1) + QStringLiteral(" ID_LIMIT=") + Project,
                           QStringLiteral("5033"), QStringLiteral("LIM_TIT"), Project, 0);
    return true;
}

// Builds the records of each waste under the project. LIMIT_PHSV is the head, WASTE_TECHNO points
// to it and WASTE_ATTRIBUTE to the technology, while suppliers and placements point to the waste
// itself. Clear follows the same links, so a new table here needs a delete there.
bool TProposalUpload::uploadProjectWastes(const std::vector<TProposalWaste>& wastes)
{
    const QString code = Code();
    if (code.isEmpty() || wastes.empty() || Project.isEmpty())
        return true;
    for (const TProposalWaste& waste : wastes) {
        if (waste.IdWaste.isEmpty())
            continue;
        // Holds the table being written, so that the handler below can name it.
        QString table;
        try {
            // Notes the table before running the statement; set afterwards, the name in the
            // message would be the one before the failure.
            const auto exec = [&table](const char* name, const QString& sql, const QVariantList& params) {
                table = QString::fromLatin1(name);
                DM->ExecSql(sql, params);
            };
            const QString record = DM->NewId();
            // Clear finds the technology through this identifier and the suppliers through the
            // waste's, so both kinds are kept in Created.
            Created << record;
            exec("LIMIT_PHSV", QStringLiteral("insert into LIMIT_PHSV (ID, ID_WASTE, ID_LIMIT, REG, WKIND, YEAR_, KODP) values (?, ?, ?, ?, 2, 0, ?)"),
                 {record, waste.IdWaste, Project, region_, code});
            const QString techno = DM->NewId();
            exec("WASTE_TECHNO", QStringLiteral("insert into WASTE_TECHNO (ID, IDM, NZ, ID_LIMIT, KODP) values (?, ?, '0', ?, ?)"),
                 {techno, record, Project, code});
            const QString attribute = DM->NewId();
            exec("WASTE_ATTRIBUTE", QStringLiteral("insert into WASTE_ATTRIBUTE (ID, IDM, ATTRIB, CALCMETOD) values (?, ?, 5, 8)"),
                 {attribute, techno});
            // The result row takes the ID of the attribute, which is how Clear finds it again. A
            // waste with no yearly amount gets none.
            if (waste.YearObr != 0)
                exec("WASTE_CALCRESULT", QStringLiteral("insert into WASTE_CALCRESULT (ID, ID_LIMIT, YEAR_, KEI3, N3, NT) values (?, ?, 0, 168, ?, ?)"),
                     {attribute, Project, RoundHalfUp(waste.YearObr, 9), RoundHalfUp(waste.YearObr, 9)});
            // The technology gets purpose 4 when either the external or the internal amount of
            // that kind is present, and purpose 3 likewise, so each is written at most once.
            if (waste.KotExt != 0 || waste.KolInt != 0)
                exec("WASTE_PURPOSES", QStringLiteral("insert into WASTE_PURPOSES (IDM, KCP) values (?, 4)"), {techno});
            if (waste.StExt != 0 || waste.StInt != 0)
                exec("WASTE_PURPOSES", QStringLiteral("insert into WASTE_PURPOSES (IDM, KCP) values (?, 3)"), {techno});
            // Each external amount gets its own contract and supplier row. With KotExt 2.5 and
            // StExt 0 there is one contract, and its supplier has purpose 4 with KOLOTX 2.5.
            for (const auto& [amount, purpose] : {std::pair{waste.KotExt, 4}, std::pair{waste.StExt, 3}}) {
                if (amount == 0)
                    continue;
                const QString contract = DM->NewId();
                exec("INVDOG", QStringLiteral("insert into INVDOG (ID, VID, NAIP, KODP) values (?, 2, ?, ?)"),
                     {contract, NullIfEmpty(waste.Name), code});
                const QString supplier = DM->NewId();
                exec("WASTE_SUPPLIERS", QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, YEAR_, REG, IDDOG, GRORO) "
                                                       "values (?, ?, ?, 0, ?, ?, ?)"),
                     {supplier, waste.IdWaste, Project, region_, contract, NullIfEmpty(waste.Groro1)});
                // IDM is the supplier row here, not the technology as above, and this row also
                // carries the amount.
                exec("WASTE_PURPOSES", QStringLiteral("insert into WASTE_PURPOSES (IDM, KCP, KOLOTX) values (?, ?, ?)"),
                     {supplier, purpose, RoundHalfUp(amount, 9)});
            }
            bool numbered = false;
            // The object number is stored when the text is a whole number other than -1: "12"
            // gives "12", while "12-3" or an empty cell gives null.
            const int number = waste.Groro2.toInt(&numbered);
            // The internal amounts take the same path with different marks: KolInt is placed with
            // KOR 2 and FACT01 -1, StInt with KOR 3 and FACT01 0.
            for (const auto& [amount, kor, fact01] : {std::tuple{waste.KolInt, 2, -1}, std::tuple{waste.StInt, 3, 0}}) {
                if (amount == 0)
                    continue;
                // Each amount that is not zero makes an object of its own, so two amounts give two
                // POLIGONS rows with the same name.
                const QString object = DM->NewId();
                exec("POLIGONS", QStringLiteral("insert into POLIGONS (ID, NAME, REG, KODP, NOB) values (?, ?, ?, ?, ?)"),
                     {object, NullIfEmpty(waste.NameP), region_, code,
                      numbered && number != -1 ? QVariant(QString::number(number)) : QVariant()});
                // ID_POLIG is the link by which Clear finds the object, and IDM the one by which
                // it finds this row.
                exec("WASTE_ACCOMODATION",
                     QStringLiteral("insert into WASTE_ACCOMODATION (ID, IDM, PLACE, ID_LIMIT, YEAR_, KEI, FACT, KOR, KODP_P, ID_POLIG, "
                                    "FACT01) values (?, ?, 2, ?, 0, 168, ?, ?, ?, ?, ?)"),
                     {DM->NewId(), waste.IdWaste, Project, RoundHalfUp(amount, 9), QString::number(kor), code, object, fact01});
            }
        } catch (const std::exception&) {
            Errors << QStringLiteral("Ошибка загрузки в таблицу ") + table + QStringLiteral(", отход ") + waste.Ktv +
                          QLatin1Char(' ') + waste.Nktv;
            // The first failure ends the loop; the identifiers noted so far stay in Created for
            // Clear.
            return false;
        }
    }
    return true;
}

// Runs the four steps and stops at the first that fails. The lists are emptied at the start, so
// Clear has to be called before a second Run; after it the identifiers of the earlier load are
// forgotten.
bool TProposalUpload::Run(std::vector<TProposalWaste>& wastes)
{
    Errors.clear();
    Created.clear();
    Project.clear();
    WS.Kodp = Code();   // the journal rows are the loaded nature user's, and it stays the current one
    if (!uploadCard() || !uploadWastes(wastes) || !uploadProject(wastes))
        return false;
    const bool written = uploadProjectWastes(wastes);
    // Set even when the last step failed, because by then the wastes and the project are in the
    // database.
    Written = true;
    return written;
}

// Takes back the wastes and the project of the last run. The enterprise, its card values and its
// region link stay, and a repeated load finds and updates them.
void TProposalUpload::Clear()
{
    // what hangs below the project's waste records (technology, purposes, contracts, objects and
    // placements) goes with them
    for (const QString& id : Created) {
        // Created mixes waste and LIMIT_PHSV identifiers, so every statement runs for both kinds
        // and finds nothing for the wrong one. The order is from the leaves up: the subselects
        // read WASTE_TECHNO, WASTE_SUPPLIERS and WASTE_ACCOMODATION, so those rows must still be
        // there when results, contracts and objects are deleted.
        for (const char* sql : {"delete from WASTE_CALCRESULT where ID in (select A.ID from WASTE_ATTRIBUTE A join WASTE_TECHNO T "
                                "on T.ID = A.IDM where T.IDM = ?)",
                                "delete from WASTE_ATTRIBUTE where IDM in (select ID from WASTE_TECHNO where IDM = ?)",
                                "delete from WASTE_PURPOSES where IDM in (select ID from WASTE_TECHNO where IDM = ?)",
                                "delete from WASTE_TECHNO where IDM = ?",
                                "delete from INVDOG where ID in (select IDDOG from WASTE_SUPPLIERS where IDM = ?)",
                                "delete from WASTE_SUPPLIERS where IDM = ?",
                                "delete from POLIGONS where ID in (select ID_POLIG from WASTE_ACCOMODATION where IDM = ?)",
                                "delete from WASTE_ACCOMODATION where IDM = ?",
                                "delete from B1001OT where ID1 = ?",
                                "delete from KLOTX where ID = ?",
                                "delete from LIMIT_PHSV where ID = ?"}) {
            // One delete that fails must not keep the others from running, so the error is
            // dropped.
            try {
                DM->ExecSql(QString::fromUtf8(sql), {id});
            } catch (const std::exception&) {
            }
        }
    }
    // The project goes after its waste records. This delete is not guarded: if it throws, Created
    // is still filled and Clear can be called again.
    if (!Project.isEmpty())
        DM->ExecSql(QStringLiteral("delete from LIM_TIT where ID = ?"), {Project});
    Created.clear();
    Errors.clear();
}

}   // namespace waste
