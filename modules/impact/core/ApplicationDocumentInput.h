#pragma once
// What the application's XML documents read: the rows of the application window's data sets and
// the state of its controls at the moment of writing, taken apart from the window so the
// documents are built without it, and the reads, questions and clock the writing asks of its
// surroundings.

#include "shared/data/DocumentRow.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace impactreg {

class TDM;

// An emission source (DS15) with its pollutants (DS16).
struct TDocSource
{
    TDocRow Row;
    QList<TDocRow> Pollutants;
};

// An outlet (DS18) with its section 55 row (DS18a), its pollutants (DS19) and the controls the
// window sets for it.
struct TDocOutlet
{
    TDocRow Row;
    TDocRow Section55;
    QList<TDocRow> Pollutants;
    QString Operation;      // the chosen item of "Эксплуатация" (RadioGroup7), empty when none
    QString Fishery;        // of "Категория рыбохозяйственного значения:" (RadioGroup8)
    int WaterBody = -1;     // index of "Водный объект" (RadioGroup9)
    bool PopulatedArea = false;   // CheckBox7
};

// A disposal object (DS21) with its wastes (DS22) and its two check boxes.
struct TDocFacility
{
    TDocRow Row;
    QList<TDocRow> Wastes;
    bool IndustrialZone = false;   // CheckBox10
    bool SpecialRules = false;     // CheckBox11
};

struct TApplicationInput
{
    QString ObjectCode;      // the enterprise chosen in the navigator
    QString ApplicantCode;
    QString Region;

    TDocRow Applicant, LegalAddress, ActualAddress, Head;          // DS1, DS2, DS3, DS4
    TDocRow Object, Register, ObjectAddress, Application;         // DS5, ds5a, DS6, DS7
    std::optional<TDocRow> Expertise;                             // DS8's current row
    std::optional<TDocRow> Programme;                             // DS1a's current row
    QList<TDocRow> Measures, Products, Technologies, Neutralisers, MeasureTools;   // DS9, DS10, DS11, DS12, DS13
    QList<TDocRow> AirPermits, WaterPermits, WasteDocuments;      // DS14, DS17, DS20
    QList<TDocSource> Sources;                                    // DS15
    QList<TDocOutlet> Outlets;                                    // DS18
    QList<TDocFacility> Facilities;                               // DS21
    QList<TDocRow> Points;     // the object's outline in decimal degrees: NUM, DSHIRG, DDOLGG
    QStringList MarkedPermits;

    int Kind = 0;             // ComboBox2: 0 adding, 1 updating, 2 excluding
    int ReceiveWay = 0;       // ComboBox3
    int Category = -1;        // ComboBox1
    int OrgScale = -1;        // RadioGroup1
    QString Operation;        // the chosen item of RadioGroup2, empty when none
    int OperationIndex = -1;
    QString Fishery;          // of RadioGroup3
    int TerritoryType = -1;   // RadioGroup4
    int Supervision = -1;     // RadioGroup5
    int Sea = -1;             // RadioGroup6
    int CategoryCriterion = 0;      // Memo1's tag
    int SupervisionCriterion = 0;   // Memo2's tag
    bool Foreigner = false, SeparateUnit = false, Manufacturer = false, Importer = false;   // CheckBox1 to 4
    bool CircledWater = false, Boat = false, PopulatedArea = false;                       // CheckBox5, 6, 9
    bool Secret = false, InSettlement = false, DrinkingWater = false;                     // CheckBox12, 13, 14
};

// The reads, questions and clock of a document being written.
struct TDocumentContext
{
    // Reference rows by key: each gives the row, none when there is none.
    std::function<std::optional<TDocRow>(const QString& regionOktmo)> FederalDistrict;   // NAME, SHORT_NAME
    std::function<QString(int id)> EmissionObjectTypeName;
    std::function<QString(const QString& okei)> MeasureUnitName;
    std::function<std::optional<TDocRow>(int pid)> CategoryCriterion;      // nsi_criteria_nvos: ID, NAME, TITLE, TAG
    std::function<std::optional<TDocRow>(int pid)> SupervisionCriterion;   // nsi_supervision_criteria
    std::function<QString(const QString& code)> OkvedName;                 // klok29
    std::function<std::optional<TDocRow>(const QString& kei)> Unit;        // kleik: ALFNAT, PNAME
    std::function<std::optional<TDocRow>(const QString& kzw)> WaterPollutant;   // NSI_POLLUTANTS: CODE, NAME
    std::function<std::optional<TDocRow>(const QString& code)> LegalAddress;    // ADDRESSES id 0
    std::function<std::optional<TDocRow>(const QString& id)> Official;          // sprdolj by id
    std::function<std::optional<TDocRow>(const QString& code)> Head;            // sprdolj kodd 1
    std::function<bool(const QString& code, int id)> HasAttribute;
    // A row of section 52 or 53 of the object with the environment word in p2.
    std::function<bool(int nt, const QString& word)> HasMeans;
    // The mog of the object group's current pollutants; none without a row.
    std::function<std::optional<double>()> GroupEmissionSum;
    // The klname of the object's first category criterion of the version ("1.6" or "1.8"); none
    // without a criterion.
    std::function<std::optional<QString>(const QString& version)> CategoryCriterionName;

    std::function<QString()> NewId;
    std::function<QDateTime()> Now;
    // A plain message box; a question with OK and Cancel, true for OK.
    std::function<void(const QString&)> Inform;
    std::function<bool(const QString&)> Confirm;
};

// The reads over the module's database for the object and region of the input; NewId and Now
// from the database and the clock. Inform and Confirm are the caller's.
TDocumentContext DatabaseDocumentContext(TDM& dm, const TApplicationInput& input, const QString& userName);

}   // namespace impactreg
