#pragma once
// Reading Firebird SQL text: comments, string literals and quoted names, and the :NAME parameters.

#include <QString>
#include <QStringList>
#include <QStringView>

// Where the comment ("--", "/* */"), string literal or quoted name that starts at pos ends; pos
// itself when none starts there; the end of the text when it is not closed.
qsizetype SkipSqlCommentOrLiteral(QStringView sql, qsizetype pos);

// The statement text with every :NAME outside comments and literals replaced by '?', and the
// parameter names in the order of the marks (unquoted names upper-cased, :"Name" kept as written;
// a plain '?' gets an empty name).
struct TSqlParamText
{
    QString Text;
    QStringList Names;
};
TSqlParamText ReplaceSqlParamNames(QStringView sql);
