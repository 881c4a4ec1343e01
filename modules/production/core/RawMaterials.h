#pragma once
// What the raw-materials windows compute beside their data sets: the text a substance is handed to
// a classifier as and the text a chosen one comes back as, the columns that describe a raw material
// in a group's summary, and the balances at the start of a year.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class TDataSet;

namespace prodref {

class TDM;

// A substance handed to a classifier: a blank and the code for a catalogue substance (klsv), "*",
// the code, ";" and the enterprise for an own one (klsvp); empty without a code.
QString SubstanceRef(const QString& code, bool catalogue, const QString& enterprise);

// A substance a list or classifier returned: "*" first for an own one, the code up to ";", the name
// after it.
struct TChosenSubstance
{
    bool Own = false;
    QString Code;
    QString Name;
};
// None for an empty text or one without a code.
std::optional<TChosenSubstance> ReadChosenSubstance(const QString& text);
// One substance a line (CR LF or LF).
QList<TChosenSubstance> ReadChosenSubstances(const QString& lines);
// The chosen substance's name, else its name in the common list (klsv) or the enterprise's own (klsvp).
QString SubstanceName(TDM& dm, const TChosenSubstance& substance, const QString& enterprise);

// The thirteen columns a group's summary shows one row per distinct combination of.
extern const QStringList DescriptiveColumns;
// The condition (on the raw materials aliased "s") that a raw material equals the record on every
// descriptive column, an empty text equal to an empty one and an empty number to 0; its values go
// into Params.
QString SameDescription(TDataSet& record, QVariantMap& params);

// The balance at the start of Year summed over the raw materials the condition (on "s", with its
// named parameters) selects: each one's stored balance walked from its own year through its yearly
// rows.
double BalanceOfRawMaterials(TDM& dm, const QString& condition, const QVariantMap& params, int year);

}   // namespace prodref
