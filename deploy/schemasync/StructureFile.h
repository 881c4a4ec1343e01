#pragma once
// The structure file: zero-terminated Windows-1251 texts, each trimmed. A format tag ("DBMF1",
// or the older "DBMFN" and "DBMF"), the version (DBMFN, DBMF1), the date (DBMF1), the section count,
// then the sections: name, column count, column names, row count, the rows' values (null empty).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace schemasync {

struct TStructureSection
{
    QString Name;
    QStringList Columns;
    std::vector<QStringList> Rows;   // one value per column; an empty text stands for null
};

struct TStructureFile
{
    QString Tag = QStringLiteral("DBMF1");
    QString Version;
    QString Date;
    std::vector<TStructureSection> Sections;

    const TStructureSection* Section(const QString& name) const;
};

// A text of the file that runs past its end, a number that is none, or a count of more texts than the
// rest of the file holds.
class EStructureFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes the texts one after another as the writer is fed.
class TStructureWriter
{
public:
    void Text(const QString& text);
    void Number(qsizetype value) { Text(QString::number(value)); }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Reads the texts of the file one after another.
class TStructureReader
{
public:
    explicit TStructureReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    QString Text();
    int Number();
    // A number of items of textsEach texts each, refused when the rest of the file cannot hold them.
    int Count(int textsEach);

private:
    QByteArray bytes_;
    qsizetype position_ = 0;
};

QByteArray WriteStructureFile(const TStructureFile& file);
// A first text other than the three tags gives a file without sections and an empty tag.
TStructureFile ReadStructureFile(const QByteArray& bytes);

}
