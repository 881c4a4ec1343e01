#pragma once
// Conversion of the waste list of an extracted package: pairs of an incoming waste (its identifier
// in the package) with an existing waste of the enterprise, and the rewriting of every table file
// of the package so that the columns holding waste identifiers carry the existing ones.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace waste {

class TWastePairs
{
public:
    // The pair number of the waste; 0 when it is unpaired.
    int OfIncoming(const QString& incoming) const { return incoming_.value(incoming).second; }
    int OfExisting(const QString& existing) const { return existing_.value(existing).second; }
    QString ExistingOf(const QString& incoming) const { return incoming_.value(incoming).first; }
    bool IsEmpty() const { return incoming_.isEmpty(); }
    // The number the next pair takes.
    int Next() const { return next_; }

    // Pairs the two under the next number; false (nothing changes) when either is paired already.
    bool Pair(const QString& incoming, const QString& existing);
    // Removes the pair of the incoming waste; false when it has none.
    bool Unpair(const QString& incoming);
    // Removes every pair; the numbering goes on.
    void Clear();
    // The incoming identifier of each pair by its existing identifier's replacement: incoming -> existing.
    QHash<QString, QString> Replacements() const;

private:
    QHash<QString, std::pair<QString, int>> incoming_;
    QHash<QString, std::pair<QString, int>> existing_;
    int next_ = 1;
};

// Pairs each unpaired incoming waste, in list order, with the existing waste of the same identifier.
void PairEqualIdentifiers(TWastePairs& pairs, const QStringList& incoming, const QSet<QString>& existing);

// The columns of any table that hold a waste identifier (WASTE_LIST, in its order).
QStringList WasteIdentifierColumns();

// The table files the package's index names ("Tables", "Table1" ...), inside the folder; a name
// that leads out of the folder is left out. Empty without an index.
QStringList PackageTableFiles(const QString& folder);

// Rewrites every table file of the package in Windows-1251 with the paired identifiers replaced in
// the given columns; a missing file is skipped. Progress gets each file's number (from 1) and name.
void ConvertPackageTables(const QString& folder, const TWastePairs& pairs, const QStringList& columns,
                          const std::function<void(int number, const QString& fileName)>& progress);

// Deletes the table files of the package and its index.
void DeletePackageFiles(const QString& folder);

}   // namespace waste
