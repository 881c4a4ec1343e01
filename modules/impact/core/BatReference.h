#pragma once
// The rules of the reference of best available techniques: which media an ITS document covers, its
// latest editions, the codes of new documents, equipment items and their indicators, the classes of
// the pollutants an indicator group gathers and the group's codes as pollutants are added. Every
// value is bound.

#include <QList>
#include <QString>
#include <QStringList>

namespace impactreg {

class TDM;

// The ITS list with "да"/"нет" under VIBROS and SBROS (a process for air, for water); with Applied
// only the latest edition (largest kod) of each document number and the document :applied.
QString ItsListSelect(bool applied);
// The kod of a new ITS document: the largest plus 1, 1 for an empty reference.
int NextItsCode(TDM& dm);
// The number of a new equipment item (sprndtr), of a new indicator of the item Npp (sprndtrd).
int NextEquipmentNumber(TDM& dm);
int NextEquipmentIndicatorNumber(TDM& dm, int npp);

// The ITS code after "KOD=" (any case) of the opener's condition: up to the first blank, quotes
// dropped; an EConvertError when no number follows.
int ItsCodeOfCondition(const QString& condition);

// The digit 0 to 9 a class text starts with; 0 when it starts with no digit.
int LeadingDigit(const QString& text);

// A pollutant of the air (klzav: its kop twice) or of water (klzw: rkloh and rklor).
struct TBatPollutant
{
    QString Code;
    QString Name;
    QString Class1, Class2;

    // The class of a new group of this pollutant alone: for water the rklor class when it is set and
    // below the rkloh one (or that one is not set), else the rkloh one.
    int GroupClass() const;
};
// The pollutants of the codes in their order, from klzav (Environment 1) or klzw.
QList<TBatPollutant> ReadBatPollutants(TDM& dm, int environment, const QStringList& codes);
// The classifier the groups pick their pollutants from.
QString PollutantClassifier(int environment);

// A group of an indicator row: its codes joined by commas, its name and its class.
struct TIndicatorGroup
{
    QString Kodzw;
    QString Namezv;
    QString Klop;
};
// The group with the pollutants added: codes it does not list yet are appended; a group without a
// name takes the first added pollutant's name, and the classes of that one lower the group's class
// (or set it when it has none).
TIndicatorGroup AddPollutantsToGroup(const TIndicatorGroup& group, const QList<TBatPollutant>& pollutants);
// One new indicator row of the process per pollutant (committed).
void AddIndicatorGroups(TDM& dm, const QString& processId, const QList<TBatPollutant>& pollutants);

}   // namespace impactreg
