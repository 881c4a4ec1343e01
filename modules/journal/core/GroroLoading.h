#pragma once
// The loader of the state register of waste disposal objects (GRORO): the register's workbook read
// into objects and their links to the federal waste catalogue codes they accept, written into
// KLGRORO and KLGRORO_WASTES; and the links rebuilt from the stored objects' waste texts.

#include "modules/journal/core/FormatLoading.h"

#include <QList>
#include <QString>
#include <QStringList>

class TWorksheet;

namespace tattler {

class TDM;

struct TGroroObject
{
    QString Id, Groro, Name, Okato, Note, City, Owner;
    int Kor = 3;
    QString Wastes;
    QString Inn;
    double Wp = 0, Wt = 0, Sp = 0;
};

struct TGroroLink
{
    QString Id, Idm, Groro, Ktv786, Name786;
};

struct TGroroRegister
{
    QList<TGroroObject> Objects;
    QList<TGroroLink> Links;
};

// "Включение", "Исключение", "Изменение".
enum class TRegisterChange { Inclusion, Exclusion, Change };

// The purpose: 3 for burial (also with storage), 8 for storage alone, else 3.
int GroroPurposeKind(const QString& purpose);
// The kind of object by the first keyword its lower-cased name holds; empty for none.
QString GroroObjectCode(const QString& name);
// Capacity "m3 (t)": WP the number before "(", WT the one inside unless it is "-".
void ReadGroroCapacity(const QString& text, double& wp, double& wt);
// The catalogue codes (11 or 13 digits) of a wastes text. Loose: blanks between a code's digit
// groups are passed over and "%" drops the digits before it; else every other character does.
QStringList GroroWasteCodes(const QString& text, bool loose);

// The first sheet, every row of it.
void ReadGroroSheet(TDM& dm, const TWorksheet& sheet, TGroroRegister& staging, const TLoaderProgress& progress = {});
// The objects (each found by its number without blanks and quotes) updated or inserted, statement
// errors skipped, then the links missing inserted; a link's error ends the run. A link of an object
// that was stored already is keyed by the stored row's ID.
void WriteGroroRegister(TDM& dm, TGroroRegister& staging, TRegisterChange change, const TLoaderProgress& progress = {});
// The links of the stored objects' waste texts that KLGRORO_WASTES lacks, staged and inserted.
void RebuildGroroLinks(TDM& dm, TGroroRegister& staging, const TLoaderProgress& progress = {});

}   // namespace tattler
