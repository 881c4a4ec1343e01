#pragma once
// Which stored query fills a bookmark of a document: several bookmarks share one query through a
// suffix of their names, by one of two rules.

#include <QString>

// The tasks rule: when the fourth character from the end is '_', the name without its last four
// characters (DATE_001 and DATE_002 use DATE); otherwise the whole name.
QString SuffixBookmarkKey(const QString& name);
// The register rule: when the part after the last '_' is a positive integer, the name without that
// part and its '_' (FIO_1, FIO_12 use FIO; a name that is only a positive number gives the empty key);
// otherwise the whole name (FIO_X, PERIOD_0).
QString NumberedBookmarkKey(const QString& name);
