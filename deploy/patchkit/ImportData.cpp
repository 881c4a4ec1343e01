#include "deploy/patchkit/ImportData.h"

#include "shared/data/PackageSource.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/files/FileMask.h"
#include "platform/files/FileNames.h"
#include "platform/text/Case.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <optional>

namespace patchkit {

namespace {

const QString LoadedCaption = QStringLiteral("Загруженные классификаторы");

// "12=KLASS_3_07.VESTRA;14=..." as code -> file name.
QMap<int, QString> LoadedPackages(const QString& text)
{
    QMap<int, QString> loaded;
    for (const QString& pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int code = pair.section(QLatin1Char('='), 0, 0).trimmed().toInt(&ok);
        if (ok)
            loaded.insert(code, pair.section(QLatin1Char('='), 1));
    }
    return loaded;
}

}   // namespace

TPackageVersion TPackageVersion::OfFile(const QString& fileName)
{
    const QString name = QFileInfo(fileName).completeBaseName();
    static const QRegularExpression lastDigits(QStringLiteral("(\\d*)\\D?(\\d+)\\D*$"));
    TPackageVersion version;
    const QRegularExpressionMatch match = lastDigits.match(name);
    if (match.hasMatch()) {
        version.Major = match.captured(1).toInt();
        version.Minor = match.captured(2).toInt();
    }
    return version;
}

bool TPackageVersion::operator>(const TPackageVersion& other) const
{
    return Major > other.Major || (Major == other.Major && Minor > other.Minor);
}

TImportData::TImportData(TIBDatabase* database, TIBTransaction* transaction, const QString& baseFolder)
    : database_(database), transaction_(transaction),
      baseFolder_(IncludeTrailingPathDelimiter(baseFolder.isEmpty() ? QCoreApplication::applicationDirPath() : baseFolder))
{
}

bool TImportData::ImportFolder(bool deleteAfter, const QString& folder)
{
    QStringList packages;
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (!file.startsWith(QLatin1Char('.')) && MatchesMask(file, QStringLiteral("*.vestra")))
            packages << file;
    for (const QString& file : std::as_const(packages)) {
        const QString base = QFileInfo(file).completeBaseName();
        if (Prompts.OnCaption)
            Prompts.OnCaption(QStringLiteral("Загрузка данных ") + base);
        if (Log)
            Log(QStringLiteral("Загрузка данных ") + file + QStringLiteral("..."));
        TPackageResult result;
        try {
            result = ImportPackage(dir.filePath(file));
        } catch (const Exception& error) {
            if (deleteAfter)
                QFile::remove(dir.filePath(file));
            if (Prompts.ShowError)
                Prompts.ShowError(QStringLiteral("Ошибка загрузки"), error.Message);
            return false;
        }
        if (deleteAfter)
            QFile::remove(dir.filePath(file));
        if (Log)
            Log(QStringLiteral("Загрузка данных ") + file
                + (result == TPackageResult::Imported    ? QStringLiteral(" завершена успешно")
                   : result == TPackageResult::NotNeeded ? QStringLiteral(" не требуется. Совпадение версий")
                                                         : QStringLiteral(" не выполнена, нет данных")));
    }
    return true;
}

TPackageResult TImportData::ImportPackage(const QString& fileName)
{
    transaction_->EnsureStarted();
    TPackageSource source;
    std::optional<int> code;
    try {
        source.Read(fileName);
        code = source.Lines.Code();
        if (!code)
            throw Exception(QStringLiteral("Неверный код пакета: ") + source.Lines.Value(QStringLiteral("Code")));
    } catch (const Exception& error) {
        throw Exception(QStringLiteral("Неверные данные для загрузки.\r\n") + error.Message);
    }
    if (!needed(*code, fileName))
        return TPackageResult::NotNeeded;
    if (source.Lines.Lines.Count() == 0)
        return TPackageResult::NoData;
    source.Unpack(fileName);

    TPackageMerge merge(database_, transaction_);
    merge.ModeOf = ClassifierImportMode;
    merge.MatchPrimaryKey = true;
    merge.IndexValue = [&source](const QString& name) { return source.Lines.Value(name); };
    merge.OnMissingKey = [this](const QString& column, const QString& table) {
        WriteUpdateLog(QStringLiteral("Ошибка : Поле ") + column + QStringLiteral(" в таблице ") + table
                       + QStringLiteral(" не найдено"));
    };
    merge.OnTable = [this](const QString& table) {
        table_ = table;
        if (Prompts.OnTable)
            Prompts.OnTable(table);
    };
    const std::vector<TPackageTable> tables = source.Lines.Tables();
    merge.OnProgress = [this, &tables](int done) {
        if (Prompts.OnProgress)
            Prompts.OnProgress(done, static_cast<int>(tables.size()));
        QCoreApplication::processEvents();
    };
    merge.OnError = [this, &merge](const QString& message) {
        if (Log)
            Log(QStringLiteral("Ошибка в выполнении ") + table_ + QStringLiteral(": ") + message);
        // The row that failed, field by field.
        QString text = QStringLiteral("Ошибка : ") + message + QStringLiteral("    ") + table_;
        if (merge.Work.Active())
            for (int i = 0; i < merge.Work.FieldCount(); ++i)
                text += QStringLiteral("\r\n") + merge.Work.Fields()[i]->FieldName + QStringLiteral(" = ")
                        + merge.Work.Fields()[i]->AsString();
        WriteUpdateLog(text);
        return askContinue(message);
    };
    merge.Run(tables, source.PacketFolder);
    return TPackageResult::Imported;
}

// A versioned package is recorded in row 21 before its tables are written.
bool TImportData::needed(int code, const QString& fileName)
{
    const QStringList versioned = constValue(20).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    bool listed = false;
    for (const QString& item : versioned)
        listed = listed || item.trimmed() == QString::number(code);
    if (!listed)
        return true;
    QMap<int, QString> loaded = LoadedPackages(constValue(21));
    const QString name = UpperCase(QFileInfo(fileName).fileName());
    if (loaded.contains(code) && !(TPackageVersion::OfFile(name) > TPackageVersion::OfFile(loaded.value(code))))
        return false;
    loaded.insert(code, name);
    QStringList pairs;
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        pairs << QString::number(it.key()) + QLatin1Char('=') + it.value();
    try {
        TIBSQL sql(database_, transaction_);
        sql.SetSQL(QStringLiteral("update or insert into CONST (ID, TEXT, VAL, OUT) values (21, :TEXT, :VAL, 0) matching (ID)"));
        sql.ParamByName(QStringLiteral("TEXT")).SetAsString(LoadedCaption);
        sql.ParamByName(QStringLiteral("VAL")).SetAsString(pairs.join(QLatin1Char(';')));
        sql.ExecQuery();
        transaction_->CommitRetaining();
    } catch (const Exception&) {
        // The record is a hint for the next run; the package is imported all the same.
    }
    return true;
}

QString TImportData::constValue(int id)
{
    try {
        TIBSQL sql(database_, transaction_);
        sql.SetSQL(QStringLiteral("select VAL from CONST where ID = :ID"));
        sql.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        sql.ExecQuery();
        return sql.Eof() ? QString() : sql.Fields(0).AsString();
    } catch (const Exception&) {
        return QString();
    }
}

TMergeAnswer TImportData::askContinue(const QString& message)
{
    const QString shown = message.contains(QLatin1String("PRIMARY or UNIQUE"))
                              ? QStringLiteral("Не уникальное значение поля в таблице - ") + table_
                              : message;
    return Prompts.AskContinue ? Prompts.AskContinue(shown) : TMergeAnswer::Abort;
}

void TImportData::WriteUpdateLog(const QString& text)
{
    QFile file(baseFolder_ + QStringLiteral("update.log"));
    if (!file.open(QIODevice::Append))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    file.write(ToWin1251(now.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("    ")
                         + now.toString(QStringLiteral("hh.mm.ss")) + QStringLiteral("  ") + text + QStringLiteral("\r\n")));
}

}
