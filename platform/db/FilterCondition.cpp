#include "platform/db/FilterCondition.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"

#include <QSet>

namespace {

enum class TTokenKind { Name, Number, Text, Placeholder, Symbol, End };

struct TToken
{
    TTokenKind Kind = TTokenKind::End;
    QString Text;     // names upper-cased; texts without their quotes
    qsizetype At = 0;
};

bool IsNameStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || c == QLatin1Char('_');
}

bool IsNameChar(QChar c)
{
    return IsNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('$');
}

bool IsDigitChar(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Database functions a condition may apply to a column: null to 0 or to an empty text, upper case.
const QSet<QString>& ColumnFunctions()
{
    static const QSet<QString> names{QStringLiteral("GNV"), QStringLiteral("GS"), QStringLiteral("GETNUMVALUE"),
                                     QStringLiteral("ANSIUPPER"), QStringLiteral("UPPER")};
    return names;
}

class TConditionReader
{
public:
    TConditionReader(const QString& text, const TFilterNames& names) : text_(text), names_(names) {}

    TFilterCondition Read()
    {
        Tokenize();
        TFilterCondition condition;
        condition.Sql = ReadOr();
        if (Peek().Kind != TTokenKind::End)
            Fail(QStringLiteral("лишний текст с позиции %1").arg(Peek().At + 1));
        condition.Values = values_;
        return condition;
    }

    // "2;201": the values of the list column.
    TFilterCondition ReadList()
    {
        if (names_.ListColumn.isEmpty())
            Fail(QStringLiteral("список значений здесь не применим"));
        const QString column = CheckedColumn(names_.ListColumn.toUpper());
        QStringList marks;
        for (const QString& item : text_.split(QLatin1Char(';'))) {
            const QString value = item.trimmed();
            if (!value.isEmpty())
                marks << AddValue(value);
        }
        if (marks.isEmpty())
            Fail(QStringLiteral("список значений пуст"));
        return {column + QStringLiteral(" in (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'), values_};
    }

private:
    [[noreturn]] void Fail(const QString& reason) const
    {
        throw EFilterConditionError(QStringLiteral("Условие отбора \"%1\" не распознано: %2").arg(text_, reason));
    }

    void Tokenize()
    {
        qsizetype i = 0;
        while (i < text_.size()) {
            const QChar c = text_[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            TToken token;
            token.At = i;
            if (IsNameStart(c)) {
                const qsizetype start = i;
                while (i < text_.size() && IsNameChar(text_[i]))
                    ++i;
                token.Kind = TTokenKind::Name;
                token.Text = text_.mid(start, i - start).toUpper();
            } else if (IsDigitChar(c)) {
                const qsizetype start = i;
                while (i < text_.size() && (IsDigitChar(text_[i]) || text_[i] == QLatin1Char('.')))
                    ++i;
                token.Kind = TTokenKind::Number;
                token.Text = text_.mid(start, i - start);
                if (token.Text.count(QLatin1Char('.')) > 1 || token.Text.endsWith(QLatin1Char('.')))
                    Fail(QStringLiteral("неверное число %1").arg(token.Text));
            } else if (c == QLatin1Char('\'')) {
                token.Kind = TTokenKind::Text;
                ++i;
                for (;;) {
                    if (i >= text_.size())
                        Fail(QStringLiteral("не закрыта кавычка"));
                    if (text_[i] == QLatin1Char('\'')) {
                        if (i + 1 < text_.size() && text_[i + 1] == QLatin1Char('\'')) {
                            token.Text += QLatin1Char('\'');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    token.Text += text_[i++];
                }
            } else if (c == QLatin1Char(':') && i + 1 < text_.size() && IsNameStart(text_[i + 1])) {
                const qsizetype start = ++i;
                while (i < text_.size() && IsNameChar(text_[i]))
                    ++i;
                token.Kind = TTokenKind::Placeholder;
                token.Text = text_.mid(start, i - start).toUpper();
            } else {
                static const QStringList symbols{QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("^="),
                                                 QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("="),
                                                 QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("("),
                                                 QStringLiteral(")"), QStringLiteral(","), QStringLiteral("-"),
                                                 QStringLiteral("."), QStringLiteral("*")};
                for (const QString& symbol : symbols)
                    if (QStringView(text_).mid(i).startsWith(symbol)) {
                        token.Kind = TTokenKind::Symbol;
                        token.Text = symbol;
                        break;
                    }
                if (token.Kind != TTokenKind::Symbol)
                    Fail(QStringLiteral("недопустимый знак \"%1\" в позиции %2").arg(c).arg(i + 1));
                i += token.Text.size();
            }
            tokens_.push_back(token);
        }
        TToken end;
        end.At = text_.size();
        tokens_.push_back(end);
    }

    const TToken& Peek(int ahead = 0) const
    {
        return tokens_[qMin<qsizetype>(pos_ + ahead, tokens_.size() - 1)];
    }

    TToken Take()
    {
        const TToken token = Peek();
        if (token.Kind != TTokenKind::End)
            ++pos_;
        return token;
    }

    bool IsWord(const char* word, int ahead = 0) const
    {
        return Peek(ahead).Kind == TTokenKind::Name && Peek(ahead).Text == QLatin1String(word);
    }

    bool IsSymbol(const char* symbol) const
    {
        return Peek().Kind == TTokenKind::Symbol && Peek().Text == QLatin1String(symbol);
    }

    bool TakeWord(const char* word)
    {
        if (!IsWord(word))
            return false;
        ++pos_;
        return true;
    }

    void ExpectSymbol(const char* symbol)
    {
        if (!IsSymbol(symbol))
            Fail(QStringLiteral("ожидается \"%1\" в позиции %2").arg(QLatin1String(symbol)).arg(Peek().At + 1));
        ++pos_;
    }

    void ExpectWord(const char* word)
    {
        if (!TakeWord(word))
            Fail(QStringLiteral("ожидается %1 в позиции %2").arg(QLatin1String(word)).arg(Peek().At + 1));
    }

    QString ReadOr()
    {
        QString sql = ReadAnd();
        while (TakeWord("OR"))
            sql += QStringLiteral(" or ") + ReadAnd();
        return sql;
    }

    QString ReadAnd()
    {
        QString sql = ReadNot();
        while (TakeWord("AND"))
            sql += QStringLiteral(" and ") + ReadNot();
        return sql;
    }

    QString ReadNot()
    {
        if (TakeWord("NOT"))
            return QStringLiteral("not ") + ReadNot();
        if (IsSymbol("(")) {
            ++pos_;
            const QString inner = ReadOr();
            ExpectSymbol(")");
            return QLatin1Char('(') + inner + QLatin1Char(')');
        }
        if (IsWord("EXISTS") && Peek(1).Kind == TTokenKind::Symbol && Peek(1).Text == QLatin1String("("))
            return ReadExists();
        return ReadPredicate();
    }

    // "exists(select * from SPISOKKR where KODP=B0002.KOD)", "exists(select 1 from SPISOKLEVREG('01','50',0)
    // where KODP=B0002.KOD)": a table, view or selectable procedure and a condition over its columns and
    // the outer table's.
    QString ReadExists()
    {
        pos_ += 2;
        ExpectWord("SELECT");
        const TToken what = Take();
        if (!(what.Kind == TTokenKind::Symbol && what.Text == QLatin1String("*"))
            && !(what.Kind == TTokenKind::Number && what.Text == QLatin1String("1")))
            Fail(QStringLiteral("в подзапросе ожидается \"*\" или 1 в позиции %1").arg(what.At + 1));
        ExpectWord("FROM");
        const TToken source = Take();
        if (source.Kind != TTokenKind::Name)
            Fail(QStringLiteral("в подзапросе ожидается таблица или процедура в позиции %1").arg(source.At + 1));
        TSource scope{source.Text, names_.SourceColumns ? names_.SourceColumns(source.Text) : QSet<QString>()};
        if (scope.Columns.isEmpty())
            Fail(QStringLiteral("нет таблицы или процедуры %1").arg(source.Text));
        QString sql = QStringLiteral("exists(select 1 from ") + source.Text;
        if (IsSymbol("("))
            sql += ReadArguments();
        if (TakeWord("WHERE")) {
            scopes_.push_back(scope);
            sql += QStringLiteral(" where ") + ReadOr();
            scopes_.pop_back();
        }
        ExpectSymbol(")");
        return sql + QLatin1Char(')');
    }

    // "('0101', 2)": the arguments of a procedure, written as "(:FLT1, CAST(:FLT2 AS BIGINT))"; none as "".
    QString ReadArguments()
    {
        ExpectSymbol("(");
        QStringList arguments;
        if (!IsSymbol(")"))
            do
                arguments << ReadValue();
            while (IsSymbol(",") && (++pos_, true));
        ExpectSymbol(")");
        return arguments.isEmpty() ? QString() : QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    bool IsOuterColumn(const QString& name) const { return names_.IsColumn && names_.IsColumn(name); }

    // A column of the innermost subquery's source that has it, else of the outer table.
    QString CheckedColumn(const QString& name) const
    {
        for (qsizetype i = scopes_.size() - 1; i >= 0; --i)
            if (scopes_[i].Columns.contains(name))
                return name;
        if (!IsOuterColumn(name))
            Fail(QStringLiteral("нет поля %1").arg(name));
        return name;
    }

    // "B0002.KOD", "SPISOKKR.KODP": a column of the outer table or of a subquery's source, by its name.
    QString QualifiedColumn(const QString& owner, const QString& name) const
    {
        bool known = !names_.Table.isEmpty() && owner == names_.Table && IsOuterColumn(name);
        for (const TSource& scope : scopes_)
            known = known || (scope.Name == owner && scope.Columns.contains(name));
        if (!known)
            Fail(QStringLiteral("нет поля %1.%2").arg(owner, name));
        return owner + QLatin1Char('.') + name;
    }

    QString AddValue(const QVariant& value)
    {
        const QString name = names_.ParamPrefix + QString::number(values_.size() + 1);
        values_.append({name, value});
        return QLatin1Char(':') + name;
    }

    // A column, or a database function of one: "KODP", "GNV(PQ)".
    QString ReadColumn()
    {
        const TToken token = Take();
        if (token.Kind != TTokenKind::Name)
            Fail(QStringLiteral("ожидается имя поля в позиции %1").arg(token.At + 1));
        if (IsSymbol("(") && token.Text == QLatin1String("BIN_AND"))
            return ReadBitMask();
        if (IsSymbol(".")) {
            ++pos_;
            const TToken column = Take();
            if (column.Kind != TTokenKind::Name)
                Fail(QStringLiteral("ожидается имя поля в позиции %1").arg(column.At + 1));
            return QualifiedColumn(token.Text, column.Text);
        }
        if (IsSymbol("(")) {
            if (!ColumnFunctions().contains(token.Text))
                Fail(QStringLiteral("функция %1 не допускается").arg(token.Text));
            ++pos_;
            const QString inner = ReadColumn();
            ExpectSymbol(")");
            return token.Text + QLatin1Char('(') + inner + QLatin1Char(')');
        }
        return CheckedColumn(token.Text);
    }

    // "BIN_AND(MODE,1)": a column masked by a whole number. The mask is written as read (digits
    // only), since the database cannot type a bound parameter inside the bit function.
    QString ReadBitMask()
    {
        ++pos_;
        const QString column = ReadColumn();
        ExpectSymbol(",");
        const TToken mask = Take();
        bool whole = false;
        mask.Text.toLongLong(&whole);
        if (mask.Kind != TTokenKind::Number || !whole)
            Fail(QStringLiteral("ожидается целое число в позиции %1").arg(mask.At + 1));
        ExpectSymbol(")");
        return QStringLiteral("BIN_AND(%1, %2)").arg(column, mask.Text);
    }

    // A literal, a placeholder the caller binds, or another column.
    QString ReadValue()
    {
        const TToken token = Peek();
        if (token.Kind == TTokenKind::Symbol && token.Text == QLatin1String("-")) {
            ++pos_;
            if (Peek().Kind != TTokenKind::Number)
                Fail(QStringLiteral("ожидается число в позиции %1").arg(Peek().At + 1));
            return AddNumber(QLatin1Char('-') + Take().Text);
        }
        switch (token.Kind) {
        case TTokenKind::Number:
            ++pos_;
            return AddNumber(token.Text);
        case TTokenKind::Text:
            ++pos_;
            return AddValue(token.Text);
        case TTokenKind::Placeholder:
            ++pos_;
            if (!names_.Placeholders.contains(token.Text, Qt::CaseInsensitive))
                Fail(QStringLiteral("неизвестный параметр :%1").arg(token.Text));
            return QLatin1Char(':') + token.Text;
        case TTokenKind::Name:
            return ReadColumn();
        default:
            Fail(QStringLiteral("ожидается значение в позиции %1").arg(token.At + 1));
        }
    }

    // A number keeps its type as the literal had it: a text column compared with it is compared as
    // a number ("KDZV=303" finds '0303'), as the database does with a literal.
    QString AddNumber(const QString& text)
    {
        bool whole = false;
        const qlonglong value = text.toLongLong(&whole);
        if (whole)
            return QStringLiteral("CAST(%1 AS BIGINT)").arg(AddValue(value));
        return QStringLiteral("CAST(%1 AS DOUBLE PRECISION)").arg(AddValue(text.toDouble()));
    }

    // "=", "<>" and the like, as the database writes them.
    QString ReadComparison()
    {
        static const QStringList comparisons{QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("!="),
                                             QStringLiteral("^="), QStringLiteral("<"), QStringLiteral(">"),
                                             QStringLiteral("<="), QStringLiteral(">=")};
        const QString op = Peek().Text;
        if (Peek().Kind != TTokenKind::Symbol || !comparisons.contains(op))
            Fail(QStringLiteral("ожидается сравнение в позиции %1").arg(Peek().At + 1));
        ++pos_;
        return op == QLatin1String("!=") || op == QLatin1String("^=") ? QStringLiteral("<>") : op;
    }

    QString ReadPredicate()
    {
        // "1<>NUM": a literal compared with a column
        if (Peek().Kind == TTokenKind::Number || Peek().Kind == TTokenKind::Text
            || (Peek().Kind == TTokenKind::Symbol && Peek().Text == QLatin1String("-"))) {
            const QString value = ReadValue();
            const QString op = ReadComparison();
            return value + op + ReadColumn();
        }
        const QString column = ReadColumn();
        if (Peek().Kind == TTokenKind::Symbol)
            return column + ReadComparison() + ReadValue();
        if (TakeWord("IS")) {
            const bool negated = TakeWord("NOT");
            ExpectWord("NULL");
            return column + (negated ? QStringLiteral(" is not null") : QStringLiteral(" is null"));
        }
        const QString no = TakeWord("NOT") ? QStringLiteral(" not") : QString();
        if (TakeWord("STARTING")) {
            TakeWord("WITH");
            return column + no + QStringLiteral(" starting with ") + ReadValue();
        }
        if (TakeWord("LIKE"))
            return column + no + QStringLiteral(" like ") + ReadValue();
        if (TakeWord("CONTAINING"))
            return column + no + QStringLiteral(" containing ") + ReadValue();
        if (TakeWord("BETWEEN")) {
            const QString low = ReadValue();
            ExpectWord("AND");
            return column + no + QStringLiteral(" between ") + low + QStringLiteral(" and ") + ReadValue();
        }
        if (TakeWord("IN"))
            return column + no + QStringLiteral(" in ") + ReadInList();
        Fail(QStringLiteral("ожидается сравнение в позиции %1").arg(Peek().At + 1));
    }

    // "(1, 2, 'a')" or "(select KODP from SPISOKALLPRNAME('0101'))".
    QString ReadInList()
    {
        ExpectSymbol("(");
        if (TakeWord("SELECT")) {
            const TToken column = Take();
            ExpectWord("FROM");
            const TToken procedure = Take();
            if (column.Kind != TTokenKind::Name || procedure.Kind != TTokenKind::Name)
                Fail(QStringLiteral("в подзапросе ожидаются поле и процедура"));
            if (!names_.IsProcedureColumn || !names_.IsProcedureColumn(procedure.Text + QLatin1Char('.') + column.Text))
                Fail(QStringLiteral("нет процедуры %1 с полем %2").arg(procedure.Text, column.Text));
            // A procedure without input parameters is named without parentheses, as the database wants.
            const QString call = procedure.Text + (IsSymbol("(") ? ReadArguments() : QString());
            ExpectSymbol(")");
            return QStringLiteral("(select ") + column.Text + QStringLiteral(" from ") + call + QLatin1Char(')');
        }
        QStringList items;
        do
            items << ReadValue();
        while (IsSymbol(",") && (++pos_, true));
        ExpectSymbol(")");
        return QLatin1Char('(') + items.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    // A subquery's source and its columns, whose names its condition may use.
    struct TSource
    {
        QString Name;
        QSet<QString> Columns;
    };

    QString text_;
    const TFilterNames& names_;
    QList<TSource> scopes_;
    QList<TToken> tokens_;
    qsizetype pos_ = 0;
    QList<QPair<QString, QVariant>> values_;
};

// "2;201": values separated by ';', nothing that would make a condition.
bool IsValueList(const QString& text)
{
    if (!text.contains(QLatin1Char(';')))
        return false;
    for (const QChar c : text)
        if (!(c.isLetterOrNumber() || c == QLatin1Char(';') || c == QLatin1Char(' ') || c == QLatin1Char('.')
              || c == QLatin1Char('_') || c == QLatin1Char('-')))
            return false;
    return true;
}

QSet<QString> RelationColumns(TIBDatabase& database, const QString& relation)
{
    QSet<QString> columns;
    TIBSQL sql(&database);
    sql.SetSQL(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :NAME"));
    sql.ParamByName(QStringLiteral("NAME")).SetAsString(relation);
    for (sql.ExecQuery(); !sql.Eof(); sql.Next())
        columns.insert(sql.Fields(0).AsString());
    return columns;
}

}

void TFilterCondition::Bind(TIBSQL& sql) const
{
    for (const auto& [name, value] : Values)
        sql.ParamByName(name).SetAsVariant(value);
}

TFilterCondition ParseFilterCondition(const QString& text, const TFilterNames& names)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    TConditionReader reader(trimmed, names);
    return IsValueList(trimmed) ? reader.ReadList() : reader.Read();
}

TFilterNames TableFilterNames(TIBDatabase& database, const QString& tableName)
{
    const QString table = tableName.trimmed().toUpper();
    const QSet<QString> columns = RelationColumns(database, table);
    TIBSQL sql(&database);

    // Output columns of the selectable procedures, as "PROCEDURE.COLUMN".
    QSet<QString> procedureColumns;
    sql.SetSQL(QStringLiteral(
        "select trim(P.RDB$PROCEDURE_NAME) || '.' || trim(P.RDB$PARAMETER_NAME) from RDB$PROCEDURE_PARAMETERS P "
        "join RDB$PROCEDURES R on R.RDB$PROCEDURE_NAME = P.RDB$PROCEDURE_NAME "
        "where P.RDB$PARAMETER_TYPE = 1 and R.RDB$PROCEDURE_TYPE = 1 and R.RDB$PACKAGE_NAME is null"));
    for (sql.ExecQuery(); !sql.Eof(); sql.Next())
        procedureColumns.insert(sql.Fields(0).AsString());
    sql.Close();

    TFilterNames names;
    names.Table = table;
    names.IsColumn = [columns](const QString& column) { return columns.contains(column); };
    names.IsProcedureColumn = [procedureColumns](const QString& procedureColumn) {
        return procedureColumns.contains(procedureColumn);
    };
    names.SourceColumns = [&database, procedureColumns](const QString& source) {
        QSet<QString> found;
        const QString prefix = source + QLatin1Char('.');
        for (const QString& procedureColumn : procedureColumns)
            if (procedureColumn.startsWith(prefix))
                found.insert(procedureColumn.mid(prefix.size()));
        return found.isEmpty() ? RelationColumns(database, source) : found;
    };
    return names;
}
