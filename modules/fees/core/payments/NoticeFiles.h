#pragma once
// The administrator's notices on the clarification of unidentified payments (".UF?" files the
// treasury reads): the identifier and file name of a notice, its lines, the checks before one is
// written, and the writing itself.

#include "modules/fees/core/payments/NonIdentRequests.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace feecalc {

// 36 upper-case hexadecimal digits in groups 8-4-4-4-12.
QString GenGUID();
// KOD_UBP, the day of the month (1-9, A-V), the number in base 36, ".UF" and the month (1-9, A-C).
QString GreateFN(const QString& kodUbp, const QDate& day, int nomUf);
// "Федеральный бюджет" .. "Бюджет территориального государственного внебюджетного фонда" for 1 to 5.
QString BudgetLevelName(int level);
QStringList BudgetLevelNames();

// The lines of the notice of the request with its KBK lines and the sender's details, written on Day.
QStringList NoticeLines(const TRowValues& request, const std::vector<TRowValues>& lines, const TRowValues& requisites,
                        const QDate& day);

// What keeps the request from a notice, one item a line; none when it may be written. An empty
// requisites row or request stands for one that is not open.
QStringList CheckForDownload(const TRowValues& requisites, const TRowValues& request);
inline const QString DownloadRefused =
    QStringLiteral("Выгрузка невозможна по причине отсутствия реквизитов или по другой:");
inline const QString MissingFolder = QStringLiteral(
    "Папка для выгрузки, указанная на закладке \"Администрирование\" не существует или не доступна");

// The transfer rules (AutoCreateVTSettings) and the status switch the writer passes on.
struct TTransferRules
{
    int Flags = 0;
    bool NoSetStatus02 = false;
};

enum class TDownload { NoFolder, Written, NotWritten };

// Writes the request's notice into the requisites' folder under a new identifier. The ledger rows of
// the identifier it had are moved to the new one, so that a transfer finds and replaces them; the
// notice is transferred when the rules say so. A file that cannot be written raises.
TDownload DownloadFile(const QString& requestId, const TRowValues& requisites, const QDate& day,
                       const TTransferRules& rules);

// "Выгрузить": the notice of the request when nothing keeps it from one; else the request is marked
// refused (FPAG_01) and Missing lists why.
TDownload UnloadRequest(const QString& requestId, const TRowValues& requisites, const QDate& day,
                        const TTransferRules& rules, QStringList& missing);
// "Выгрузить все": each listed request written unless it was written before or something keeps it
// from a notice (both marked refused, the second also losing its file name); stops at a missing
// folder. Progress is told after each request.
TDownload UnloadAll(const QStringList& requestIds, const TRowValues& requisites, const QDate& day,
                    const TTransferRules& rules, const std::function<void()>& progress = {});

}   // namespace feecalc
