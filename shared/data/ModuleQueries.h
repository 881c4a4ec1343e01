#pragma once
// The small queries of the modules' data modules, each run on the module's shared statement (and so
// on its connection and transaction): new identifiers, one statement or one value with bound values,
// region and enterprise names, the journal row and the regions of an enterprise group. Each starts
// the transaction when it is not active and commits retaining at its end; errors reach the caller.

#include "shared/data/Journal.h"
#include "shared/data/SqlCondition.h"

#include <QList>
#include <QString>
#include <QVariantList>

class TIBSQL;

// Closes the statement, starts the transaction when it is not active, sets the text, binds the values
// in order and runs it (no commit).
void RunStatement(TIBSQL& query, const QString& sql, const QVariantList& params = {});

// The ID of GENID as text.
QString NewId(TIBSQL& query);
// False for an empty text (nothing runs); else true when the statement touched a row.
bool ExecSql(TIBSQL& query, const QString& sql, const QVariantList& params = {});
// The first column of the first row as text; empty without a row and for an empty text (nothing
// runs). No overload takes the value as an out argument: one would catch {value} meant as params.
QString GetSqlValue(TIBSQL& query, const QString& sql, const QVariantList& params = {});

// How many enterprises name the code as their owner (a group has some).
int CountChildFactories(TIBSQL& query, const QString& kodp);
QString GetRegionFullName(TIBSQL& query, const QString& region);
// "неизвестное предприятие" for a code without a short name.
QString GetEnterpriseShortName(TIBSQL& query, const QString& kodp);
// The short name of the enterprise, empty without one; ends the transaction with a full commit.
QString LoadEnterpriseShortName(TIBSQL& query, const QString& kodp);

// One row of the journal of user actions, stamped with the current date and time.
void WriteJournalRecord(TIBSQL& query, const TJournalRow& row);

// The regions the enterprises of a group are listed in (SPISOKKR, only those under Region when it is
// neither empty nor "0"), as KOD conditions joined by "or": each region's code by "starting with",
// and the codes above it cut to each of OwnerLengths (shorter than the code) by "=".
TSqlCondition GroupRegionCondition(TIBSQL& query, const QString& groupKodp, const QString& region,
                                   const QList<int>& ownerLengths);
