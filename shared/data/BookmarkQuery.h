#pragma once
// Stored queries of the document bookmarks (EXPERT_BOOKNARKS): a select a bookmark fills its text
// from.

#include <QString>

class TIBDatabase;
class TIBTransaction;

// What a stored query's parameters are given, by name: MainIdName (the caller's record, such as
// WASTE_MAINID), KODP, REG, YEAR_ and ADDID.
struct TBookmarkValues
{
    QString MainIdName, MainId;
    QString Kodp, Region;
    int Year = 0;
    QString AddId;
};

// The stored select's first column of every row, joined by CR LF; empty when the bookmark has no
// text or its text is no select (nothing else is run). Commits the transaction retaining after
// reading the text.
QString RunBookmarkQuery(TIBDatabase& database, TIBTransaction& transaction, const QString& bookmarkId,
                         const TBookmarkValues& values);
