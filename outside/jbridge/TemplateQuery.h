#pragma once
// A Java template may carry its own select instead of naming a data set the module registered: the
// Java host runs it on its connection with the report's parameters. The stand-in does the same on
// the host's database, each ":NAME" of the statement bound to the report parameter of that name
// (NULL without one), never pasted into the text.

#include "outside/jbridge/BridgeReport.h"

#include <QString>

// True for a statement text that reads rows (it begins with "select" or "with").
bool IsTemplateQuery(const QString& query);
// The rows of the query, texts in Windows-1251; raises EIBError.
TBridgeTable RunTemplateQuery(const QString& query, const QList<QPair<QByteArray, QByteArray>>& parameters);
