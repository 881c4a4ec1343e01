#include "deploy/schemasync/StructureFile.h"

#include "platform/text/Encoding.h"

namespace schemasync {

const TStructureSection* TStructureFile::Section(const QString& name) const
{
    for (const TStructureSection& section : Sections)
        if (section.Name == name)
            return &section;
    return nullptr;
}

void TStructureWriter::Text(const QString& text)
{
    bytes_.append(ToWin1251(text.trimmed()));
    bytes_.append('\0');
}

QString TStructureReader::Text()
{
    const qsizetype end = bytes_.indexOf('\0', position_);
    if (end < 0)
        throw EStructureFileError("Файл со структурой базы оборван");
    const QString text = FromWin1251(QByteArrayView(bytes_).sliced(position_, end - position_));
    position_ = end + 1;
    return text;
}

int TStructureReader::Number()
{
    bool ok = false;
    const int value = Text().toInt(&ok);
    if (!ok || value < 0)
        throw EStructureFileError("Файл со структурой базы испорчен: ожидалось число");
    return value;
}

int TStructureReader::Count(int textsEach)
{
    const int count = Number();
    // Every text takes at least its closing zero byte.
    const qsizetype rest = bytes_.size() - position_;
    if (count > 0 && (textsEach == 0 || count > rest / textsEach))
        throw EStructureFileError(
            QStringLiteral("Файл со структурой базы испорчен: число %1 больше, чем вмещает остаток файла")
                .arg(count)
                .toStdString());
    return count;
}

QByteArray WriteStructureFile(const TStructureFile& file)
{
    TStructureWriter writer;
    writer.Text(file.Tag);
    if (file.Tag != QLatin1String("DBMF"))
        writer.Text(file.Version);
    if (file.Tag == QLatin1String("DBMF1"))
        writer.Text(file.Date);
    writer.Number(static_cast<qsizetype>(file.Sections.size()));
    for (const TStructureSection& section : file.Sections) {
        writer.Text(section.Name);
        writer.Number(section.Columns.size());
        for (const QString& column : section.Columns)
            writer.Text(column);
        writer.Number(static_cast<qsizetype>(section.Rows.size()));
        for (const QStringList& row : section.Rows)
            for (const QString& value : row)
                writer.Text(value);
    }
    return writer.Bytes();
}

TStructureFile ReadStructureFile(const QByteArray& bytes)
{
    TStructureReader reader(bytes);
    TStructureFile file;
    file.Tag = reader.Text();
    if (file.Tag != QLatin1String("DBMF") && file.Tag != QLatin1String("DBMFN") && file.Tag != QLatin1String("DBMF1")) {
        file.Tag.clear();
        return file;
    }
    if (file.Tag != QLatin1String("DBMF"))
        file.Version = reader.Text();
    if (file.Tag == QLatin1String("DBMF1"))
        file.Date = reader.Text();
    const int sections = reader.Count(3);
    for (int s = 0; s < sections; ++s) {
        TStructureSection section;
        section.Name = reader.Text();
        const int columns = reader.Count(1);
        for (int c = 0; c < columns; ++c)
            section.Columns << reader.Text();
        const int rows = reader.Count(columns);
        for (int r = 0; r < rows; ++r) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << reader.Text();
            section.Rows.push_back(row);
        }
        file.Sections.push_back(std::move(section));
    }
    return file;
}

}
