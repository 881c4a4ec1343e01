#pragma once
// The treasury's requests to clarify whom an unidentified payment belongs to (".ZF?" files): the
// payment order lines read into request rows of PAYMENT_NONIDENT, and the rows of a request, its KBK
// lines and the sender's details as the notice writer, the fillers and the transfer read them.

#include "modules/fees/core/payments/TreasuryLoading.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace feecalc {

// One row's columns by name.
using TRowValues = QHash<QString, QVariant>;

// A "ZF_PP" payment order read from its items: the request row's columns (without the APPTYPE of the
// KBK, which needs the classifier), the date its identifier is checked in, and the error lines.
struct TRequestOrder
{
    TArrivalRecord Record;
    QDate CheckDate;     // the order's date; today when it is not a date
    bool BasisTp = false;   // field 29 "ТП" in any case: APPTYPE 1 whatever the KBK
    bool BadOkato = false;
    QString OkatoLine;   // the line of the OKATO errors when BadOkato
};

// The columns of the order and the request number and date kept from the "ZF" line.
TRequestOrder ReadRequestOrder(const TRecordItems& items, const QString& requestNumber, const QDate& requestDate,
                               const QDate& today);

struct TRequestLoad
{
    QString Region;
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
    std::function<void(int line, int lines)> Progress;
};

struct TRequestFileResult
{
    QString Report;
    int Count = 0;
};

// Reads one request file into request rows; each row is committed. A payment order before any "ZF"
// line stops the file with EConvertError (the rows before it stay). Format (0 the layout of 2010, 1
// of 2013) reads the same.
TRequestFileResult LoadZF2010(const QString& fileName, int format, const TRequestLoad& load);

// The question of the request loaders (format 0: of 15.11.2010, 1: of 19.12.2013).
QString RequestLoadQuestion(int format);
inline const QString RequestFileMask = QStringLiteral("????????.ZF?");
inline const QString NoRequestsLoaded =
    QStringLiteral("В указанной папке нет файлов соответствующих шаблону, либо данные уже были загружены ранее");

// The columns of the request; empty when there is none.
TRowValues RequestRow(const QString& id);
// The sender's details of the OKATO/OKTMO; empty when there is no row.
TRowValues RequisitesRow(const QString& okato);
// The KBK lines of the request ordered by KBK.
std::vector<TRowValues> RequestLines(const QString& id);

// Text of a value: empty for null.
inline QString Text(const TRowValues& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toString();
}

}   // namespace feecalc
