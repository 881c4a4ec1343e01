#include "modules/waste/core/imports/WasteListConvert.h"

#include "modules/waste/core/DM.h"

#include "shared/archive/TableList.h"
#include "shared/data/DSToXML.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/db/IBSQL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace waste {

bool TWastePairs::Pair(const QString& incoming, const QString& existing)
{
    if (incoming.isEmpty() || existing.isEmpty() || incoming_.contains(incoming) || existing_.contains(existing))
        return false;
    incoming_.insert(incoming, {existing, next_});
    existing_.insert(existing, {incoming, next_});
    ++next_;
    return true;
}

bool TWastePairs::Unpair(const QString& incoming)
{
    const auto found = incoming_.constFind(incoming);
    if (found == incoming_.constEnd())
        return false;
    existing_.remove(found->first);
    incoming_.erase(found);
    return true;
}

void TWastePairs::Clear()
{
    incoming_.clear();
    existing_.clear();
}

QHash<QString, QString> TWastePairs::Replacements() const
{
    QHash<QString, QString> replacements;
    for (auto pair = incoming_.constBegin(); pair != incoming_.constEnd(); ++pair)
        if (!pair->first.isEmpty() && pair->first != pair.key())
            replacements.insert(pair.key(), pair->first);
    return replacements;
}

void PairEqualIdentifiers(TWastePairs& pairs, const QStringList& incoming, const QSet<QString>& existing)
{
    for (const QString& id : incoming)
        if (existing.contains(id))
            pairs.Pair(id, id);
}

QStringList WasteIdentifierColumns()
{
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral("select FIELD_NAME from WASTE_LIST order by ID"));
    QStringList columns;
    for (query.ExecQuery(); !query.Eof(); query.Next())
        columns << query.Fields(0).AsString().trimmed().toUpper();
    query.Close();
    return columns;
}

QStringList PackageTableFiles(const QString& folder)
{
    TTableList index;
    if (!index.LoadFromFile(QDir(folder).filePath(TableListFileName)))
        return {};
    QStringList files;
    const int tables = index.Value(QStringLiteral("Tables")).trimmed().toInt();
    for (int i = 1; i <= tables; ++i) {
        const QString name = index.Value(QStringLiteral("Table%1").arg(i)).trimmed();
        const QString path = QDir::cleanPath(QDir(folder).filePath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))));
        // a name of the index never reaches outside the package's folder
        const bool inside = !name.isEmpty() && !QDir::isAbsolutePath(name) && !name.contains(QLatin1Char(':')) &&
                            path.startsWith(QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/'));
        files << (inside ? path : QString());
    }
    return files;
}

void ConvertPackageTables(const QString& folder, const TWastePairs& pairs, const QStringList& columns,
                          const std::function<void(int number, const QString& fileName)>& progress)
{
    const QHash<QString, QString> replacements = pairs.Replacements();
    const QStringList files = PackageTableFiles(folder);
    for (int i = 0; i < files.size(); ++i) {
        progress(i + 1, QFileInfo(files[i]).fileName());
        if (files[i].isEmpty() || !QFile::exists(files[i]))
            continue;
        TkvMemoryData table;
        table.FieldsFromXML = true;
        table.FileName = files[i];
        table.Open();
        std::vector<TField*> fields;
        for (const QString& column : columns)
            if (TField* field = table.FindField(column))
                fields.push_back(field);
        if (!fields.empty() && !replacements.isEmpty())
            for (table.First(); !table.Eof(); table.Next()) {
                bool edited = false;
                for (TField* field : fields) {
                    const auto replacement = replacements.constFind(field->AsString());
                    if (replacement == replacements.constEnd())
                        continue;
                    if (!edited)
                        table.Edit();
                    edited = true;
                    field->SetAsString(*replacement);
                }
                if (edited)
                    table.Post();
            }
        QFile::remove(files[i]);
        SaveDataSetAsXmlPacket(&table, files[i], false, xpeWin1251, false, false);
    }
}

void DeletePackageFiles(const QString& folder)
{
    const QString index = QDir(folder).filePath(TableListFileName);
    if (!QFile::exists(index))
        return;
    for (const QString& file : PackageTableFiles(folder))
        if (!file.isEmpty())
            QFile::remove(file);
    QFile::remove(index);
}

}   // namespace waste
