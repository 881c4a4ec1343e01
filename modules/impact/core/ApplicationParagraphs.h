#pragma once
// The printed application for state registration: its paragraphs, each an HTML fragment in which
// the values stand underlined, built from the application window's lists and choices, and the
// parameter text of the report ("chto=" the kind of application, "~Z=*" with the title, "~K=*"
// with the measures). The part printed follows the menu item's tag.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TDataSet;

namespace impactreg {

// The menu items' tags: -1 the whole document, 1 the title, 2 the object, 0 the whole impact part
// (3 sources, 4 emissions, 5 outlets, 6 wastes), 7 the permits, 8 the measures.
enum TApplicationPart { WholeApplication = -1, ImpactPart = 0, TitlePart = 1, ObjectPart = 2, SourcesPart = 3,
                        EmissionsPart = 4, OutletsPart = 5, WastesPart = 6, PermitsPart = 7, MeasuresPart = 8 };

// A boundary point as the points list shows it in decimal degrees.
struct TPrintedPoint
{
    QString Num, Latitude, Longitude;
};

// The current outlet's controls, set when the outlets list moves to it.
struct TOutletControls
{
    bool UsedInTowns = false;
    QString Fishery;     // the chosen item of the fishery category, empty when none
    QString WaterBody;   // the chosen item of the kind of water body, empty when none
};

struct TApplicationSources
{
    int Kind = 0;                  // kind of application: 0 registration, 1 update, 2 exclusion
    QString Category;              // I to IV
    QString CategoryGrounds;       // the criterion of the category
    QString TerritoryType;         // the chosen item, empty when none
    QString Supervision;           // the chosen item, empty when none
    bool CirculatingWater = false;
    QList<TPrintedPoint> Points;
    // The window's lists: applicant, its legal address and head, the object, its address and
    // application row, expertise, measures, products, technologies, the two technical means, air
    // permits, sources, emissions, water permits, outlets, section 55, outlet pollutants, waste
    // documents, disposal objects and their wastes. Walking a master list moves its dependants.
    TDataSet *DS1 = nullptr, *DS2 = nullptr, *DS4 = nullptr, *DS5 = nullptr, *DS6 = nullptr, *DS7 = nullptr,
             *DS8 = nullptr, *DS9 = nullptr, *DS10 = nullptr, *DS11 = nullptr, *DS12 = nullptr, *DS13 = nullptr,
             *DS14 = nullptr, *DS15 = nullptr, *DS16 = nullptr, *DS17 = nullptr, *DS18 = nullptr, *DS18a = nullptr,
             *DS19 = nullptr, *DS20 = nullptr, *DS21 = nullptr, *DS22 = nullptr;
    // Whether the current air permit is marked; none marked prints them all.
    std::function<bool()> PermitMarked;
    bool AnyPermitMarked = false;
    std::function<TOutletControls()> OutletControls;
    // Shows only the technical means of the medium in DS12 and DS13; empty shows them all.
    std::function<void(const QString& medium)> FilterMeans;
};

struct TApplicationDocument
{
    QStringList Paragraphs;
    QString Parameters;
};

TApplicationDocument BuildApplicationDocument(const TApplicationSources& sources, int tag);

// A technical means of the row's medium (p2): the word itself, and for water also the water
// supply and the discharge, as the means of measurement name them.
bool MeansOfMedium(const QString& rowMedium, const QString& medium);

// The type a source's tiz prints.
QString SourceTypeText(int tiz);

}   // namespace impactreg
