#pragma once
// The nature-user details loader: a folder of registration applications, each a workbook filled in
// on one sheet layout, read from fixed cells of its first sheet; every nature user the register
// does not know yet is added with its region and the applicant as its official. A nature user's
// code is its taxpayer number.

#include "modules/journal/core/FormatLoading.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace tattler {

class TDM;

struct TApplicant
{
    QString Inn, Kpp, Snaz, Pnaz, Okpo, Adri, Telr;
    QDate DateInn;
    QString NumberInn;
    QDate DateRegInn;
    QString Regr, Fio, Territory;
};

// The workbooks of the folder ("*.xls" and "*.xlsx"), in name order, with their folder.
QStringList ApplicationWorkbooks(const QString& folder);
// The applicant of the workbook's first sheet, added unless its taxpayer number is empty or listed
// already. ESheetError when the workbook cannot be read.
void ReadApplication(const QString& fileName, QList<TApplicant>& applicants);
// Every workbook of the folder in turn; one that cannot be read says "Ошибка подключения к Excel"
// and the next is read. The number of workbooks.
int ReadApplicationFolder(const QString& folder, QList<TApplicant>& applicants, const TLoaderProgress& progress = {});

// Adds the nature users that B0002 lacks (card, region row, official), each statement on its own;
// the number added. Refusals: an empty list "Необходимо загрузить файл", no region "Необходимо
// выбрать субъект РФ" (Message tells which; nothing written).
int WriteApplicants(TDM& dm, const QList<TApplicant>& applicants, const QString& region, QString& message,
                    const TLoaderProgress& progress = {});

}   // namespace tattler
