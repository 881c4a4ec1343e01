#pragma once
// The clarified recipient requisites of the listed requests: the distinct values of one requisite,
// and a clarified value given once for every request that carries the value.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace feecalc {

// A requisite of the page "Анализ": its item, the column read and the column clarified.
struct TClarifiedRequisite
{
    QString Item;
    QString Source;
    QString Clarified;
};
// "КБК", "ИНН получателя", "КПП получателя", "Лицевой счет получателя", "ОКАТО (ОКТМО)", "Наименование
// получателя" in that order.
const std::vector<TClarifiedRequisite>& ClarifiedRequisites();

// One listed request as the clarification reads it.
struct TListedRequest
{
    QString Id;
    QString Value;          // of the requisite's source column
    QString DownloadedTo;
};

// The distinct values in list order.
QStringList DistinctValues(const std::vector<TListedRequest>& requests);

// Sets the clarified column of each request whose value has a NEW that is not empty (requests with
// a written notice only when Written), clearing its written state; each committed. The IDs changed.
QStringList ClarifyRequisite(const TClarifiedRequisite& requisite, const std::vector<TListedRequest>& requests,
                             const std::vector<std::pair<QString, QString>>& currentToNew, bool written);

// The recipient from the general information about the territorial body serving the region:
// name, INN and KPP of the first KOMDATA row whose REG the region code starts with.
struct TTerritorialBody
{
    QString Name, Inn, Kpp;
};
TTerritorialBody TerritorialBody(const QString& region);

}   // namespace feecalc
