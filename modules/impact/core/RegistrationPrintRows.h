#pragma once
// The rows of the registration prints, each a list of texts P1, P2, ... of the print's data set:
// the extract from the register under order 867 (39 texts a row) and the register lists (25 texts
// a row) of their kinds, with the objects the lists cover.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace impactreg {

class TDM;

// One object of a print: its row of the enterprise list with the address of kind 2.
struct TPrintObject
{
    QString Reg, Kodp, Inn, Okcm, Snaz, Pnaz, Okoh1, Kpp, Adr, RegionName;
    int Regn = 0;
    QVariant Typ, Vozds, Voda, Otx, Vrotx;   // the object's EREN values, null when not stated
};

// The object's EREN values and card for the extract (Regn 0 when it has no number).
TPrintObject ReadExtractObject(TDM& dm, const QString& kodp, const QString& reg);

// The extract's rows of an object with a number: the stationary row when it has kinds of impact,
// or its kind of object is odd or not stated; the mobile row when it has mobile sources in the
// region (Region as ERIST takes it) or its kind says so. Prefix: the number's four characters.
QList<QStringList> ExtractRows(TDM& dm, const TPrintObject& object, const QString& prefix, const QString& region);

// The kinds of the register lists.
enum TListKind { ListObjects = 0, ListRegister867 = 1, ListSources = 2, ListPayers = 4, ListIski = 5 };

// The objects of a list: the current enterprise's registered units of the region, or the kind's
// objects of the region (kinds 0 to 2: registered in the period; 4: payers registered in the
// period; 5: with an ISKI code).
QList<TPrintObject> ReadListObjects(TDM& dm, TListKind kind, bool currentEnterprise, const QString& factory,
                                 const QString& region, const QDate& from, const QDate& to);

// The list's rows of one object (Number: its running number for the kinds 4 and 5).
QList<QStringList> RegisterListRows(TDM& dm, const TPrintObject& object, TListKind kind, int number,
                                    const QString& region);

}   // namespace impactreg
