#pragma once
// The update installer's rules on versions: whether an installed program may be updated, and whether
// a file of the distribution may overwrite an installed one.

#include <QString>

namespace upgrader {

// The n-th part (from 1) between separators, trimmed; empty when there are fewer parts.
QString VersionPart(const QString& text, int n, QChar separator = QLatin1Char('.'));
// -1 when b is lower than a, 1 when higher, 0 when equal, by the first of four parts that differs
// (missing parts count as 0).
int CompareVersions(const QString& a, const QString& b);

struct TVersionCheck
{
    bool Found = false;
    bool Refused = true;
    QString Info;              // the information label
    QString RecordedVersion;   // the new version's first three parts
    QString Installed;
    QString Update;
};

// The installed main program's version against the installer's. An empty installed version, a major
// of 4 or less, or an older installer refuse.
TVersionCheck CheckVersions(bool programExists, const QString& installed, const QString& update);

// The question asked before an installed file newer than the distribution's is overwritten; empty
// when the overwrite needs no question.
QString ReplaceQuestion(const QString& target, const QString& targetVersion, const QString& source,
                        const QString& sourceVersion);

}
