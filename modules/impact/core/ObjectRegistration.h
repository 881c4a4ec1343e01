#pragma once
// The registration of one object of the main window's list as its calculated fields show it: the
// object's EREN row of its subject with the numbers under order 867, and the payer's EREINN row of
// the object's INN with the number under order 545, both composed by ComposeRegistrationNumbers.

#include <QDate>
#include <QString>
#include <QVariant>

namespace impactreg {

class TDM;

struct TObjectRegistrationRow
{
    bool Registered = false;   // an EREN row exists
    int Regn = 0;
    QDate Dater;
    QVariant Typ, Pipec, Vozds, Vozdp, Voda, Otx, Vrotx;   // null when not stated
    QString Sregn;
    QString StationaryFlagged, MobileFlagged;   // the object numbers of the payer's certificate
    bool PayerRegistered = false;   // an EREINN row exists
    int Regninn = 0;
    QDate Datei;
    QVariant Pipecs, Pipecp;
    QString Sreginn;
};

// Reg: the object's region of registration (its first two characters select the subject);
// ModulePrefix: the module's region prefix, whose OKATO digits stand in for a missing PIPEC.
TObjectRegistrationRow ReadObjectRegistration(TDM& dm, const QString& kodp, const QString& reg, const QString& inn,
                                              const QString& modulePrefix);

// The object's sources in the other modules and in the register, counted for its status bar, the
// 867 dialog and the extract: of the region prefix where the table keeps a region.
struct TSourceCounts
{
    int Air = 0;       // stationary air sources (B0302 of the year 0)
    int Mobile = 0;    // mobile ones (B0401 of the year 0)
    int Outlets = 0;   // water outlets (WATER_OBJ of class 1)
    int Sites = 0;     // disposal sites (POLIGONS)
    int Stores = 0;    // temporary waste stores (WASTE_KLTEMPSTORE, of any region)
    int Others = 0;    // the register's own sources (DRIST)
};
TSourceCounts CountObjectSources(TDM& dm, const QString& kodp, const QString& regionPrefix);

// The object's permits valid in a year ("Воздух", "Вода", "Отходы", "Прочие": kind, vid, numreg,
// their dates), over the parameters kodp, reg and year, ordered by kind.
QString ObjectPermitsSelect();

}   // namespace impactreg
