#include "shared/data/ColorSettings.h"

#include "shared/data/ModuleQueries.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <memory>

namespace {

std::unique_ptr<QStringList>& List()
{
    static std::unique_ptr<QStringList> list;
    return list;
}

// A colour counts only when a '|' follows it ("255|65280" has a font colour and no background).
QString Part(const QString& value, int index)
{
    const QStringList parts = value.split(QLatin1Char('|'));
    return index < parts.size() - 1 ? parts.at(index) : QString();
}

QColor FromNumber(const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok)
        return QColor();
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

QString Joined(const QString& font, const QString& background)
{
    return font + QLatin1Char('|') + background + QLatin1Char('|');
}

}   // namespace

QStringList* ColorList()
{
    return List().get();
}

void CreateColorList()
{
    if (!List())
        List() = std::make_unique<QStringList>();
}

void FreeColorList()
{
    List().reset();
}

int LoadColorSettings(TIBSQL& query, int constId)
{
    QStringList* list = ColorList();
    if (!list)
        return 0;
    query.Close();
    query.Transaction()->EnsureStarted();
    query.SetSQL(QStringLiteral("select val,text from CONST where ID=:pID"));
    query.ParamByName(QStringLiteral("pID")).SetAsInteger(constId);
    query.ExecQuery();
    QString value;
    QString text;
    if (!query.Eof()) {
        value = query.Fields(0).AsString();
        text = query.Fields(1).AsString();
    }
    query.Close();
    query.Transaction()->CommitRetaining();
    *list = value.trimmed().isEmpty() ? QStringList()
                                      : value.trimmed().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed.back().isDigit() ? trimmed.back().digitValue() : 0;
}

void SaveColorSettings(TIBSQL& query, int constId, const QString& text)
{
    const QStringList* list = ColorList();
    if (!list || list->isEmpty())
        return;
    const QString value = list->join(QStringLiteral("\r\n"));
    if (GetSqlValue(query, QStringLiteral("select count(val) from CONST where ID=?"), {constId}) != QLatin1String("0"))
        ExecSql(query, QStringLiteral("update CONST set VAL=?, TEXT=? where ID=?"), {value, text, constId});
    else
        ExecSql(query, QStringLiteral("insert into CONST (ID, TEXT, VAL) values (?, ?, ?)"), {constId, text, value});
}

QString ColorValue(const QStringList& list, const QString& code)
{
    const QString prefix = code + QLatin1Char('=');
    for (const QString& line : list)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return QString();
}

QColor FontColorOf(const QString& value)
{
    return FromNumber(Part(value, 0));
}

QColor BackgroundColorOf(const QString& value)
{
    return FromNumber(Part(value, 1));
}

QString WithFontColor(const QString& value, const QColor& colour)
{
    return Joined(ColorNumber(colour), Part(value, 1));
}

QString WithBackgroundColor(const QString& value, const QColor& colour)
{
    return Joined(Part(value, 0), ColorNumber(colour));
}

QString ColorNumber(const QColor& colour)
{
    return QString::number(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}
