// The prints of the permit application's sections through the Java bridge: the submenu "Печать"
// of "Сервис" and the pages' "Печать" buttons. A print posts the page's data sets, selects the page
// so that its data sets are loaded, registers them (or a print data set built from them) under the
// names the template reads and prints the template with its variables.

#include "modules/impact/ui/ImpactregZk.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/PermitPrintRows.h"
#include "modules/impact/core/PermitScope.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/RegistrationPrints.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <algorithm>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace impactreg {

namespace {

using TRegistered = QList<std::pair<QString, TDataSet*>>;

// The size of the print data's long text fields (names, descriptions).
constexpr int LongPrintField = 2000;

// A column of the row printed; empty when the data set has no such column.
QString PrintText(TDataSet* data, const char* field)
{
    // The lookup returns null for a column the set does not have, and the test turns that into
    // blank text. One column list can therefore be applied to sets that lack some of its columns,
    // with a blank cell as the result.
    TField* found = data->FindField(QString::fromLatin1(field));
    return found ? found->AsString() : QString();
}

// Takes pairs of registration name and data set, registers them all, and only then prints, because
// the template finds its data by those names. The caller keeps ownership. A set built as a local
// table has to stay open until this returns, so the callers close theirs afterwards.
void PrintRegistered(const TRegistered& sets, const QString& templateName, const QString& variables)
{
    // A closed set is still registered but not rewound, since there is no row to move to. Open
    // sets start from the first row because the callers have often just walked them to the end.
    for (const auto& [name, data] : sets) {
        AddJavaReportDataSet(name, data);
        if (data->Active())
            data->First();
    }
    PrintJavaTemplate(TemplatePath(templateName), variables, false);
    // The sets are often the window's own, shared with the page, so they are put back on their
    // first row whatever row the print left them on.
    for (const auto& [name, data] : sets)
        if (data->Active())
            data->First();
}

using TRowFields = std::function<TPrintFields(TDataSet*)>;

// The masters walked from their first row (each move reloading their details), with their details.
QList<QStringList> MasterRows(TDataSet* masters, TDataSet* details, int count, const TRowFields& master,
                              const TRowFields& detail)
{
    QList<QStringList> rows;
    // A closed master set gives no rows, so the caller goes on to print an empty table instead of
    // failing here.
    if (!masters->Active())
        return rows;
    // The order inside the loop matters: the details are read after the move to the master row
    // they belong to. Walking the masters moves the window's cursor, and the master set is left at
    // its end.
    for (masters->First(); !masters->Eof(); masters->Next()) {
        QList<TPrintFields> lines;
        if (details->Active())
            for (details->First(); !details->Eof(); details->Next())
                lines << detail(details);
        // The master's function runs only after the detail lines have been collected. It may
        // therefore walk a set of its own, as the one for 3.8 does with DS19a, without disturbing
        // the collection of these lines.
        AppendMasterRows(rows, count, master(masters), lines);
    }
    return rows;
}

// The columns of the row as fields from First on.
TRowFields Columns(int first, std::initializer_list<const char*> columns)
{
    // The names are copied into a vector because the returned function outlives the initializer
    // list it was made from. The pointers themselves stay valid as long as the callers pass string
    // literals.
    const std::vector<const char*> names(columns);
    return [first, names](TDataSet* data) {
        TPrintFields fields;
        // Field numbers follow the order of the names. Columns(5, {"NIZ", "NAZ", "VKLAD"}) fills
        // fields 5, 6 and 7, so inserting a name in the middle of a list shifts the ones after it
        // to other template columns.
        for (size_t i = 0; i < names.size(); ++i)
            fields.insert(first + static_cast<int>(i), PrintText(data, names[i]));
        return fields;
    };
}

// Reads the number out of the column's text instead of asking the field for a float, so columns
// holding figures as text can be compared and summed. A missing column reaches the reader as empty
// text.
double NumberOf(TDataSet* data, const char* field)
{
    return ReadNumberText(PrintText(data, field), PointOrCommaNumberOptions(0));
}

}   // namespace

// The one entry point for the menu items, the page buttons and the whole-document walk. The
// caption is the key that chooses the print, so a text passed here has to agree with what
// printSection compares it with.
void TFImpactregZk::PrintSection(const QString& item)
{
    // ShowingErrors returns a callable that is run at once, hence the trailing parentheses.
    // Wrapping here means each section's print has its own error handling, also when several are
    // printed in a row.
    ShowingErrors(this, [this, item] { printSection(item); })();
}

// Chooses the print by caption. The table of Section II and the title page need the whole caption
// to match, while the other branches compare only the leading number or section name. Each
// matching branch prints and leaves, and a caption that matches nothing does nothing. Most
// branches share one order: post the edits, select the page, build the rows, print.
void TFImpactregZk::printSection(const QString& item)
{
    // Both tab controls are set before OpenActivePage, which works from the page that is current
    // at that moment. Calling it earlier would open the data of the page being left.
    const auto sectionTwo = [this](int sub) {
        PageControl1->setCurrentWidget(SectionII);
        PageControl3->setCurrentIndex(sub);
        OpenActivePage();
    };
    // Posts the sets in the order given, passing true only for the last one. The callers list
    // details before their masters, as in prody then prod, so the master is the set that closes
    // the sequence.
    const auto post = [](std::initializer_list<TkvIBDataSet*> sets) {
        for (TkvIBDataSet* data : sets)
            DM->PostAndCommit(*data, data == *(sets.end() - 1));
    };
    // The window data sets printed as they are: the handler's page, its data sets and template.
    const struct
    {
        // This text is compared in full with the menu's and the buttons' captions, odd spacing
        // included, such as the space before the comma in 2.2.3 and 2.3.3. A caption changed in
        // only one of those places stops its print without any message.
        const char* caption;
        int sub;   // the sub-page of Section II, -1 another page
        std::initializer_list<std::pair<const char*, TkvIBDataSet*>> sets;
        const char* templateName;
    } pages[] = {
        {"2.1. Сведения о применяемых на объекте технологиях", 0, {{"DS", DS25}}, "kompz21.jdbr"},
        {"2.2.1. Сведения о стационарных источниках, для которых установлены технологические показатели выбросов НДТ", 3,
         {{"DS", DS13}}, "kompz221.jdbr"},
        {"2.2.2. Показатели для расчета технологических нормативов выбросов", 3, {{"DS", DS13a}}, "kompz222.jdbr"},
        {"2.2.3. Технологические показатели источников выбросов , обеспечивающие выполнение технологических нормативов", 3,
         {{"DS", ds13b}}, "kompz223.jdbr"},
        {"2.3.1. Сведения о стационарных источниках, для которых установлены технологические показатели сбросов НДТ", 5,
         {{"DS", DS14}}, "kompz231.jdbr"},
        {"2.3.2. Показатели для расчета технологических нормативов сбросов", 5, {{"DS", DS14a}}, "kompz232.jdbr"},
        {"2.3.3. Технологические показатели источников выбросов , обеспечивающие выполнение технологических нормативов", 5,
         {{"DS", DS14b}}, "kompz233.jdbr"},
        {"2.4.1. Сведения о стационарных источниках, для которых установлены технологические показатели физических "
         "воздействий",
         6, {{"DS", DS15}}, "kompz241.jdbr"},
        {"2.4.2. Технологические нормативы физических воздействий", 6, {{"DS", DS15a}}, "kompz242.jdbr"},
    };
    // The captions are Cyrillic and need the UTF-8 conversion. Registration names and template
    // names are plain ASCII, which is why Latin-1 is enough for them further down.
    for (const auto& page : pages) {
        if (item != QString::fromUtf8(page.caption))
            continue;
        TRegistered sets;
        // A set that was never opened has nothing to post and is skipped here, but it is still
        // registered. Selecting the page below is what loads it before the print.
        for (const auto& [name, data] : page.sets) {
            if (data->Active())
                DM->PostAndCommit(*data, true);
            sets << std::pair{QString::fromLatin1(name), static_cast<TDataSet*>(data)};
        }
        // Selecting the page comes after the posting, so that pending edits are stored before the
        // page's data sets are loaded, and before the print, which needs them loaded.
        sectionTwo(page.sub);
        PrintRegistered(sets, QString::fromLatin1(page.templateName), QString());
        return;
    }
    // The title page neither posts nor changes the page: its four sets are printed as they stand.
    // The names they are registered under skip numbers, DS1, DS2, DS7 and DS5, and have to agree
    // with the template.
    if (item == QStringLiteral("Титульный лист")) {
        PrintRegistered({{QStringLiteral("DS1"), DS1}, {QStringLiteral("DS2"), DS2}, {QStringLiteral("DS7"), DS7},
                         {QStringLiteral("DS5"), DS5}},
                        QStringLiteral("kompztit.jdbr"), QString());
        return;
    }
    // Accidents and incidents differ only in their data set and template, so one branch serves
    // both and the caption's number decides between them.
    if (item == QStringLiteral("1.6.1. Сведения об авариях") || item == QStringLiteral("1.6.2. Сведения об инцидентах")) {
        const bool accidents = item.startsWith(QStringLiteral("1.6.1"));
        TkvIBDataSet* data = accidents ? DS10 : DS11;
        post({data});
        showPage(SectionI, PageControl2->widget(3));
        QStringList dates;
        // The P3 texts are gathered before the print because the template's variables are worked
        // out from all of them together with the year. The loop leaves the set at its end, and
        // PrintRegistered rewinds it.
        for (data->First(); !data->Eof(); data->Next())
            dates << PrintText(data, "P3");
        PrintRegistered({{QStringLiteral("DS"), data}}, accidents ? QStringLiteral("kompz161.jdbr") : QStringLiteral("kompz162.jdbr"),
                        AccidentPrintVariables(dates, IR.Year));
        return;
    }
    if (item.startsWith(QStringLiteral("1.7. "))) {
        post({DS12});
        showPage(SectionI, PageControl2->widget(4));
        PrintRegistered({{QStringLiteral("DS"), DS12}}, QStringLiteral("kompz17.jdbr"), QString());
        return;
    }
    if (item.startsWith(QStringLiteral("1.1. "))) {
        post({prody, prod});
        showPage(SectionI, PageControl2->widget(0));
        TkvMemoryData table;
        // Thirteen text fields: the second, the product's name, is wide at 2000 characters and the
        // others hold 20. The width of 13 comes from five product columns plus eight yearly ones.
        DefinePrintTable(table, 13, {2}, 20, LongPrintField);
        QList<QStringList> rows;
        int number = 0;
        // Each move in prod reloads prody, so the inner loop sees only the current product's
        // years. Its bound counts the whole row, five product texts plus at most eight plans. A
        // product with ten yearly rows prints the first eight, and one with three gives a row of
        // eight texts.
        for (prod->First(); !prod->Eof(); prod->Next()) {
            QStringList row{QString::number(++number),
                            PrintedProductName(PrintText(prod, "NKOB"), PrintText(prod, "GOST"), PrintText(prod, "NAMEGOST")),
                            PrintText(prod, "KOD34"), PrintText(prod, "NKEI"), PrintText(prod, "PRMOSH")};
            if (prody->Active())
                for (prody->First(); !prody->Eof() && row.size() < 13; prody->Next())
                    row << PrintText(prody, "PLAN_");
            rows << row;
        }
        AppendRows(table, rows);
        // The year travels as the variable y, not as a column, since it is the same for the whole
        // print.
        PrintRegistered({{QStringLiteral("DS"), &table}}, QStringLiteral("kompz11.jdbr"), QStringLiteral("y=%1").arg(IR.Year));
        table.Close();
        return;
    }
    if (item.startsWith(QStringLiteral("3.1. "))) {
        // Both sets are posted, pollutants before sources, before the page is opened again, as the
        // rows below are read from the sets that opening loads.
        post({DS16a, DS16});
        PageControl1->setCurrentWidget(SectionIII);
        PageControl4->setCurrentIndex(0);
        OpenActivePage();
        TkvMemoryData table;
        DefinePrintTable(table, 13, {}, 20);
        QList<QStringList> rows;
        for (DS16->First(); !DS16->Eof(); DS16->Next()) {
            // The source's own fields surround the pollutant's: 1 to 6 hold its dimensions and
            // flow figures, 10 to 13 its corner coordinates, and 7 to 9 are left for the pollutant
            // lines.
            TPrintFields source;
            const char* const columns[] = {"NIZ", "VS", "DI", "SK", "OB", "TE"};
            for (int i = 0; i < 6; ++i)
                source.insert(i + 1, PrintText(DS16, columns[i]));
            // These four go to fields 10 to 13, hence the offset of 10 where the columns above use
            // 1. The order of the names is the order of the printed columns.
            const char* const corners[] = {"KN1", "KN2", "KK1", "KK2"};
            for (int i = 0; i < 4; ++i)
                source.insert(i + 10, PrintText(DS16, corners[i]));
            QList<TPrintFields> pollutants;
            if (DS16a->Active())
                for (DS16a->First(); !DS16a->Eof(); DS16a->Next())
                    pollutants << TPrintFields{
                        {7, PrintText(DS16a, "KDZV")},
                        {8, PrintedMass(DS16a->FieldByName(QStringLiteral("MOS"))->AsFloat())},
                        {9, PrintedMass(DS16a->FieldByName(QStringLiteral("MOG"))->AsFloat())}};
            // The source is handed over once with its pollutant lines, and AppendMasterRows turns
            // the two into rows 13 texts wide. The key ranges do not overlap, so neither side can
            // overwrite the other.
            AppendMasterRows(rows, 13, source, pollutants);
        }
        AppendRows(table, rows);
        PrintRegistered({{QStringLiteral("DS"), &table}}, QStringLiteral("kompz31.jdbr"), QString());
        table.Close();
        return;
    }
    // The plan for the three regimes goes into one table. The regimes are posted from the last to
    // the first, so that RegimeData[0] ends the sequence, but they are walked from first to last
    // to print in that order.
    if (item.startsWith(QStringLiteral("3.9. "))) {
        post({RegimeData[2], RegimeData[1], RegimeData[0]});
        PageControl1->setCurrentWidget(SectionIII);
        PageControl4->setCurrentIndex(5);
        OpenActivePage();
        TkvMemoryData table;
        // The fields are defined by hand because the narrow ones need 40 characters here. P2 and
        // P3, the wide ones, take up to 2000.
        for (int i = 1; i <= 8; ++i)
            table.FieldDefs().Add(QStringLiteral("P%1").arg(i), ftString, i == 2 || i == 3 ? LongPrintField : 40);
        table.Open();
        QList<QStringList> rows;
        for (int regime = 0; regime < 3; ++regime) {
            TkvIBDataSet* sources = RegimeData[regime];
            if (!sources->Active())
                continue;
            // The page's scroll handler is taken off while the sources are walked, so that it does
            // not run for each row read. It is put back after the walk. The code below does not
            // need it, as the pollutants come from a query.
            const auto scroll = sources->AfterScroll;
            sources->AfterScroll = nullptr;
            for (sources->First(); !sources->Eof(); sources->Next()) {
                const double percent = sources->FieldByName(QStringLiteral("SN"))->AsFloat();
                QList<TPrintFields> pollutants;
                // The pollutants are read straight from the tables for the current source, in
                // substance order. The values are passed by position, so their order, REG, KODP,
                // NIZ, has to follow the order of :reg, :kodp and :niz in the text. The region is
                // matched as a prefix.
                for (const QVariantList& pollutant : DM->SelectRows(
                         QStringLiteral("select a.nzv,a.mos from b0304 a join b0302 b on b.year_=a.year_ and b.kodp=a.kodp and "
                                        "b.niz=a.niz and b.reg starting with :reg where a.year_=0 and a.kodp=:kodp and "
                                        "a.niz=:niz order by a.kdzv"),
                         QVariantList{PrintText(sources, "REG"), PrintText(sources, "KODP"), PrintText(sources, "NIZ")}))
                    pollutants << RegimePollutantFields(pollutant.value(0).toString(), pollutant.value(1).toDouble(), percent,
                                                        regime + 1, RegimeEfficiency[regime]->text());
                AppendMasterRows(rows, 8,
                                 {{1, PrintText(sources, "NIZ") + QLatin1Char(' ') + PrintText(sources, "GDE")},
                                  {2, PrintText(sources, "NMER")}},
                                 pollutants);
            }
            sources->AfterScroll = scroll;
        }
        AppendRows(table, rows);
        PrintRegistered({{QStringLiteral("DS"), &table}}, QStringLiteral("kompz39.jdbr"), QString());
        table.Close();
        return;
    }
    // Both prints use the tab SectionIV although their captions belong to Section V. The data set,
    // the inner page and the template all follow from the one test on the number, so they cannot
    // get out of step.
    if (item.startsWith(QStringLiteral("5.1. ")) || item.startsWith(QStringLiteral("5.2. "))) {
        const bool norms = item.startsWith(QStringLiteral("5.1. "));
        TkvIBDataSet* data = norms ? DS21 : DS22;
        if (data->Active())
            DM->PostAndCommit(*data, true);
        PageControl1->setCurrentWidget(SectionIV);
        PageControl5->setCurrentIndex(norms ? 0 : 1);
        OpenActivePage();
        PrintRegistered({{QStringLiteral("DS"), data}}, norms ? QStringLiteral("kompz51.jdbr") : QStringLiteral("kompz52.jdbr"),
                        QString());
        return;
    }
    if (item.startsWith(QStringLiteral("1.2. "))) {
        post({sry, sr});
        showPage(SectionI, PageControl2->widget(1));
        TkvMemoryData table;
        DefinePrintTable(table, 13, {2}, 20, LongPrintField);
        QList<QStringList> rows;
        int number = 0;
        for (sr->First(); !sr->Eof(); sr->Next()) {
            // The yearly figures are collected apart from the row because the fifth column is
            // their largest value and is known only after the loop. It has to come before them in
            // the finished row.
            QStringList years;
            double largest = 0;
            if (sry->Active())
                for (sry->First(); !sry->Eof() && years.size() < 8; sry->Next()) {
                    // Only the years that are printed count towards the largest, at most eight.
                    // Consumption of 120, 150 and 90 puts 150 in column 5 and the three figures in
                    // columns 6 to 8. With no yearly rows the column shows 0.
                    years << PrintText(sry, "RASX");
                    largest = std::max(largest, sry->FieldByName(QStringLiteral("RASX"))->AsFloat());
                }
            rows << (QStringList{QString::number(++number),
                                 PrintedProductName(PrintText(sr, "NKOB"), PrintText(sr, "GOST"), PrintText(sr, "NAMEGOST")),
                                 PrintText(sr, "KOD34"), PrintText(sr, "NKEI"), FloatToStr(largest)}
                     << years);
        }
        AppendRows(table, rows);
        PrintRegistered({{QStringLiteral("DS"), &table}}, QStringLiteral("kompz12.jdbr"), QStringLiteral("y=%1").arg(IR.Year));
        table.Close();
        return;
    }
    // Section I's water and energy and Section III's background, contributors and measures: print data
    // of masters with their details on the page's data sets.
    const struct
    {
        // The dot and space at the end belong to the key, so that only the full section number
        // matches. The table is built anew on each call because it holds the window's current data
        // set pointers and functions bound to this window.
        const char* prefix;
        QWidget* page;
        int sub;   // of Section I (page SectionI) or III
        // Listed details first and masters last, as the posting below passes true only with the
        // last entry.
        std::initializer_list<TkvIBDataSet*> posted;
        TkvIBDataSet *masters, *details;
        int count;
        QList<int> wide;
        TRowFields master, detail;
        const char* templateName;
        bool year;
        int firstYear;   // Section I: the field of the first yearly row
    } layouts[] = {
        {"1.3. ", SectionI, 2, {DS3a, DS3}, DS3, DS3a, 12, {4},
         [](TDataSet* data) { return TPrintFields{{4, PrintText(data, "P4")}}; },
         [](TDataSet* data) { return TPrintFields{{0, PrintText(data, "P2") + QLatin1Char('/') + PrintText(data, "P3")}}; },
         "kompz13.jdbr", true, 5},
        {"1.4. ", SectionI, 2, {DS8a, DS8}, DS8, DS8a, 11, {}, Columns(2, {"P3", "P2"}),
         [](TDataSet* data) { return TPrintFields{{0, PrintText(data, "P2")}}; }, "kompz14.jdbr", true, 4},
        {"1.5. ", SectionI, 2, {DS9a, DS9}, DS9, DS9a, 12, {2}, Columns(2, {"P4", "P3", "P2"}),
         [](TDataSet* data) { return TPrintFields{{0, PrintText(data, "P2")}}; }, "kompz15.jdbr", true, 5},
        {"3.4. ", SectionIII, 2, {DS17b, DS17a, DS17}, DS17a, DS17b, 11, {2, 6}, Columns(1, {"NUM", "NAME", "COORDX", "COORDY"}),
         Columns(5, {"CODE", "NZV", "CONC", "CONCN", "CONCE", "CONCS", "CONCW"}), "kompz34.jdbr", false, 0},
        {"3.7. ", SectionIII, 3, {DS18a, DS18}, DS18a, DS18, 7, {2, 6}, Columns(1, {"KDZV", "NZV", "KOP", "KONCSZZ"}),
         Columns(5, {"NIZ", "NAZ", "VKLAD"}), "kompz37.jdbr", false, 0},
        {"3.8. ", SectionIII, 4, {DS19b, DS19a, DS19}, DS19, DS19b, 12, {2, 7},
         [this](TDataSet* data) {
             // The plain columns take fields 1 to 4. Field 5 is computed, so it is added to the
             // result instead of being named in the list.
             TPrintFields fields = Columns(1, {"NIZ", "NAME", "DTN", "DTK"})(data);
             double total = 0;
             // SUMMA is added up over the DS19a rows loaded for the current source. When that set
             // is closed the total stays 0 and is printed as such.
             if (DS19a->Active())
                 for (DS19a->First(); !DS19a->Eof(); DS19a->Next())
                     total += NumberOf(DS19a, "SUMMA");
             // The sum is divided by 1000 and shown with three decimals, so 12500 is printed as
             // 12.5 padded to three places.
             fields.insert(5, FloatToStrF(total / 1000, TFloatFormat::ffFixed, 15, 3));
             return fields;
         },
         Columns(6, {"KDZV", "NZV", "MOSS", "MOGS", "MOS", "MOG", "GOD"}), "kompz38.jdbr", false, 0},
    };
    // At most one layout applies, and its branch returns after printing. A caption that fits none
    // of them goes on to the remaining branches.
    for (const auto& layout : layouts) {
        if (!item.startsWith(QString::fromLatin1(layout.prefix)))
            continue;
        for (TkvIBDataSet* data : layout.posted)
            if (data->Active())
                DM->PostAndCommit(*data, data == *(layout.posted.end() - 1));
        PageControl1->setCurrentWidget(layout.page);
        (layout.page == SectionI ? PageControl2 : PageControl4)->setCurrentIndex(layout.sub);
        OpenActivePage();
        QList<QStringList> rows;
        if (layout.page == SectionI) {
            // The yearly rows follow their master's fields, at most eight of them; water also takes
            // the largest of each of its two figures.
            int number = 0;
            for (layout.masters->First(); !layout.masters->Eof(); layout.masters->Next()) {
                TPrintFields fields = layout.master(layout.masters);
                // Field 1 is the running number, which none of the three master functions fills.
                // They begin at field 2 or, for water, give only field 4.
                fields.insert(1, QString::number(++number));
                // Holds the print field of the next yearly text, not a calendar year. It starts at
                // the layout's first yearly field and the loop stops eight fields later, even if
                // the master has more rows.
                int year = layout.firstYear;
                double largest2 = 0, largest3 = 0;
                if (layout.details->Active())
                    for (layout.details->First(); !layout.details->Eof() && year < layout.firstYear + 8;
                         layout.details->Next()) {
                        // Key 0 of the detail's fields is the yearly text, moved here to its own
                        // column. For 1.3 it joins two figures: rows of 10 and 200, then 12 and
                        // 180, give "10/200" in field 5 and "12/180" in field 6.
                        fields.insert(year++, layout.detail(layout.details).value(0));
                        largest2 = std::max(largest2, NumberOf(layout.details, "P2"));
                        largest3 = std::max(largest3, NumberOf(layout.details, "P3"));
                    }
                // Only water has columns for the largest values. In the example of 10/200 and
                // 12/180 fields 2 and 3 become 12 and 200, each taken on its own, so they may come
                // from different years.
                if (layout.masters == DS3) {
                    fields.insert(2, FloatToStr(largest2));
                    fields.insert(3, FloatToStr(largest3));
                }
                // The years are already among the master's fields, so no detail lines are passed.
                AppendMasterRows(rows, layout.count, fields, {});
            }
        } else {
            rows = MasterRows(layout.masters, layout.details, layout.count, layout.master, layout.detail);
        }
        TkvMemoryData table;
        // 1.5's kind of energy is the one wide field of 200 characters.
        DefinePrintTable(table, layout.count, layout.wide, 20, layout.masters == DS9 ? 200 : LongPrintField);
        AppendRows(table, rows);
        TRegistered sets{{QStringLiteral("DS"), &table}};
        // Print 3.4 reads a second set beside the table: DS17, the one posted last for that page,
        // is registered as it is under DS1.
        if (layout.masters == DS17a)
            sets << std::pair{QStringLiteral("DS1"), static_cast<TDataSet*>(DS17)};
        PrintRegistered(sets, QString::fromLatin1(layout.templateName),
                        layout.year ? QStringLiteral("y=%1").arg(IR.Year) : QString());
        table.Close();
        return;
    }
    if (item.startsWith(QStringLiteral("3.3. "))) {
        post({DS16b});
        PageControl1->setCurrentWidget(SectionIII);
        PageControl4->setCurrentIndex(1);
        OpenActivePage();
        // The products belong to another page, so they may not be open yet when this print is
        // asked for. Without them the walk below would have no masters to go through.
        if (!prod->Active())
            OpenProducts();
        TkvMemoryData table;
        DefinePrintTable(table, 13, {3, 6, 11}, 20, LongPrintField);
        QList<QStringList> rows;
        // The handler is taken off so that moving through the products does not run it. The loop
        // calls productSources itself instead, once per product and at a known point before the
        // lists are read.
        const auto scroll = prod->AfterScroll;
        prod->AfterScroll = nullptr;
        // Each product's block pairs its sources with its class I-II pollutants row by row.
        for (prod->First(); !prod->Eof(); prod->Next()) {
            // DS16b and DS16c are read for the current product right after this call. It has to
            // come first in the loop, or the block would print the sources of the previous
            // product.
            productSources();
            const auto lines = [](TkvIBDataSet* data, const TRowFields& fields) {
                QList<TPrintFields> found;
                if (data->Active())
                    for (data->First(); !data->Eof(); data->Next())
                        found << fields(data);
                return found;
            };
            // Sources take fields 2 to 4 and pollutants 5 to 10. The product itself has 1 and 11
            // to 13, so the three parts of a row never share a field.
            const QList<TPrintFields> sources = lines(DS16b, Columns(2, {"NIZ", "NKIZ", "NTIZ"}));
            const QList<TPrintFields> pollutants = lines(DS16c, [](TDataSet* data) {
                TPrintFields fields = Columns(5, {"KDZV", "NZV", "KOP"})(data);
                const char* const masses[] = {"MOS", "MOG", "UDEL"};
                // An empty mass is left out so that its cell stays blank and does not print as
                // zero. With MOS and UDEL filled and MOG empty, fields 8 and 10 are set and 9 is
                // missing.
                for (int i = 0; i < 3; ++i)
                    if (!PrintText(data, masses[i]).isEmpty())
                        fields.insert(8 + i, PrintedMass(data->FieldByName(QString::fromLatin1(masses[i]))->AsFloat()));
                return fields;
            });
            const TPrintFields product{{1, PrintText(prod, "KOD34")},
                                       {11, PrintedProductName(PrintText(prod, "NKOB"), PrintText(prod, "GOST"),
                                                               PrintText(prod, "NAMEGOST"))},
                                       {12, PrintText(prod, "NKEI")},
                                       {13, PrintText(prod, "PRMOSH")}};
            QList<TPrintFields> pairs;
            // The two lists are independent and may differ in length, so the longer one sets the
            // number of lines. With two sources and three pollutants the third line has only
            // pollutant fields, as value() past the end gives an empty set of fields.
            for (qsizetype i = 0; i < std::max(sources.size(), pollutants.size()); ++i) {
                TPrintFields pair = sources.value(i);
                const TPrintFields pollutant = pollutants.value(i);
                for (auto it = pollutant.cbegin(); it != pollutant.cend(); ++it)
                    pair.insert(it.key(), it.value());
                pairs << pair;
            }
            AppendMasterRows(rows, 13, product, pairs);
        }
        prod->AfterScroll = scroll;
        // The walk has left the details on the last product visited. With the handler back in
        // place they are loaded once more, to agree with the row on which prod now stands.
        productSources();
        AppendRows(table, rows);
        PrintRegistered({{QStringLiteral("DS"), &table}}, QStringLiteral("kompz33.jdbr"), QString());
        table.Close();
        return;
    }
    if (item.startsWith(QStringLiteral("5.3. "))) {
        post({DS21a, DS21b});
        PageControl1->setCurrentWidget(SectionIV);
        PageControl5->setCurrentIndex(2);
        OpenActivePage();
        // A facility's fields P1 to P13: its list row's, then its yearly limits.
        const auto facilities = [](TkvIBDataSet* list) {
            QList<QStringList> found;
            if (!list->Active())
                return found;
            for (list->First(); !list->Eof(); list->Next()) {
                // All thirteen places exist from the start, so a facility without limits still
                // gives a full row with blanks, and the places can be filled by index.
                QStringList fields(13);
                // P1 to P4 go to places 0 to 3. The byte array made for the name is a temporary
                // that lives until the end of the statement, which is long enough for the call
                // that uses its pointer.
                for (int i = 1; i <= 4; ++i)
                    fields[i - 1] = PrintText(list, QStringLiteral("P%1").arg(i).toLatin1().constData());
                const QList<QVariantList> years = DM->SelectRows(
                    QStringLiteral("select p5,p6,p7,p8,p9,p10,p11,p12,p13 from pek where id=:id"), QVariantList{PrintText(list, "ID")});
                // The nine limits, p5 to p13, go to places 4 to 12. Only the first row found is
                // used, and when the query returns none the places stay blank.
                for (int i = 0; i < 9 && !years.isEmpty(); ++i)
                    fields[4 + i] = years.first().value(i).toString();
                found << fields;
            }
            return found;
        };
        QList<TWasteLimits> wastes;
        QStringList places;
        if (DS21->Active())
            for (DS21->First(); !DS21->Eof(); DS21->Next()) {
                // The waste's own columns are numbered from 3 to 7. The facilities of both lists
                // are read at once, while DS21 still stands on this waste.
                wastes << TWasteLimits{Columns(3, {"NAME786", "KTV786", "NAMKEI", "KOLOT", "VESOT"})(DS21), facilities(DS21a),
                                       facilities(DS21b)};
                // Grows in step with the wastes, one entry for each, so that the same index means
                // the same waste in both lists passed to WasteLimitRows.
                places << PrintText(DS21, "GDE");
            }
        TkvMemoryData table;
        // Twenty-nine fields, with 500 characters for the first, third, eighth and nineteenth and
        // 20 for the rest. The third is the waste's name, given as field 3 above.
        for (int i = 1; i <= 29; ++i)
            table.FieldDefs().Add(QStringLiteral("P%1").arg(i), ftString, i == 1 || i == 3 || i == 8 || i == 19 ? 500 : 20);
        table.Open();
        AppendRows(table, WasteLimitRows(wastes, places));
        PrintRegistered({{QStringLiteral("DS"), &table}}, QStringLiteral("kompz53.jdbr"), QStringLiteral("y=%1").arg(IR.Year));
        table.Close();
        return;
    }
    if (item.startsWith(QStringLiteral("3.2. "))) {
        // Only the pollutants are posted, since the list is selected from their table anew and has
        // to include edits still pending on the page.
        post({DS16a});
        PageControl1->setCurrentWidget(SectionIII);
        PageControl4->setCurrentIndex(0);
        OpenActivePage();
        QVariantMap params{{QStringLiteral("reg"), IR.Region}};
        TkvIBDataSet list(&DM->MainDB, &DM->MainTR);
        // The emissions table has a row per source, so distinct reduces a substance emitted by
        // several sources to one line. Only hazard classes 1 and 2 are taken, both bounds
        // included, and the scope's condition is appended to the end of the where clause, before
        // the ordering.
        OpenWithSelect(&list,
                       QStringLiteral("select distinct a.kdzv,a.nzv,z.kop from b0304 a join klzav z on z.kdzv=a.kdzv where "
                                      "a.year_=0 and a.reg starting with :reg and gnv(z.kop) between 1 and 2 and ") +
                           ScopeCondition(Scope(), QStringLiteral("a"), params, false) + QStringLiteral(" order by a.kdzv"),
                       params, false);
        PrintRegistered({{QStringLiteral("DS"), &list}}, QStringLiteral("kompz32.jdbr"), QString());
        // The set is local to this print and opened just for it, so it is closed only after
        // PrintRegistered has returned.
        list.Close();
        return;
    }
    // The first prefix also fits the captions of VII.I and VIII, so all three menu items lead to
    // the same combined print.
    if (item.startsWith(QStringLiteral("Раздел VII")) || item.startsWith(QStringLiteral("Раздел VIII"))) {
        post({DS23});
        showPage(TabSheet9);
        if (!DS28->Active())
            openQuotas();
        // The contact line is taken from the current row of DS23. When the set is closed or has no
        // rows the line is empty and the sections are printed without it.
        const QString line = DS23->Active() && !DS23->IsEmpty()
                                 ? ContactLine(PrintText(DS23, "P7"), PrintText(DS23, "P6"), PrintText(DS23, "P8"),
                                               PrintText(DS23, "P9"), PrintText(DS23, "P10"))
                                 : QString();
        // PrintRegistered rewinds DS28 and the print goes through it, so the page's handler is
        // kept off meanwhile.
        const auto scroll = DS28->AfterScroll;
        DS28->AfterScroll = nullptr;
        // In this template the variable y carries the contact line, not the year as in the other
        // prints.
        PrintRegistered({{QStringLiteral("DS"), DS23}, {QStringLiteral("DS1"), DS28}, {QStringLiteral("DS2"), DS28a}},
                        QStringLiteral("kompz78.jdbr"), QStringLiteral("y=") + line);
        DS28->AfterScroll = scroll;
        // This second return to the first row comes after the handler is back, so the page can
        // follow the move. The one inside PrintRegistered happened without it.
        if (DS28->Active())
            DS28->First();
    }
}

// Fills the menu and connects the buttons, all of which end in PrintSection with a caption. The
// captions are therefore more than labels: those for Section II and the title page must match
// printSection in full, and the others at least in their leading number or name.
void TFImpactregZk::buildPrintMenu()
{
    QMenu* print = PopupMenu1->addMenu(QStringLiteral("Печать"));
    // A print's item is marked as one, so that "Весь документ" tells it from the items that open
    // other modules.
    const auto item = [this](QMenu* menu, const QString& caption) {
        QAction* action = menu->addAction(caption);
        // The mark is kept in the action's data. An item added without it still opens its window
        // when clicked but is left out when the whole document is printed.
        action->setData(true);
        connect(action, &QAction::triggered, this, [this, caption] { PrintSection(caption); });
    };
    // For sections that are handled in windows of their own. The method is called directly and the
    // caption serves only as a label.
    const auto other = [this](QMenu* menu, const QString& caption, void (TFImpactregZk::*open)()) {
        connect(menu->addAction(caption), &QAction::triggered, this, open);
    };
    // Added without the mark, although it stands in the same menu that the whole-document walk
    // goes through. Marked, it would be treated as a section of its own during the walk.
    QAction* whole = print->addAction(QStringLiteral("Весь документ"));
    item(print, QStringLiteral("Титульный лист"));
    QMenu* one = print->addMenu(QStringLiteral("Раздел I Общие сведения"));
    item(one, QStringLiteral("1.1. Виды и объем производимой продукции"));
    item(one, QStringLiteral("1.2. Информация об использовании сырья"));
    item(one, QStringLiteral("1.3. Информация об использовании воды"));
    item(one, QStringLiteral("1.4. Информация об использовании электрической энергии"));
    item(one, QStringLiteral("1.5. Информация об использовании тепловой энергии"));
    QMenu* accidents = one->addMenu(QStringLiteral("1.6. Сведения об авариях и инцидентах"));
    item(accidents, QStringLiteral("1.6.1. Сведения об авариях"));
    item(accidents, QStringLiteral("1.6.2. Сведения об инцидентах"));
    item(one, QStringLiteral("1.7. Информация о реализации программы повышения экологической эффективности"));
    QMenu* two = print->addMenu(QStringLiteral("Раздел II Расчеты технологических нормативов"));
    item(two, QStringLiteral("2.1. Сведения о применяемых на объекте технологиях"));
    QMenu* emissions = two->addMenu(QStringLiteral("2.2. Расчеты технологических нормативов выбросов"));
    item(emissions, QStringLiteral("2.2.1. Сведения о стационарных источниках, для которых установлены технологические "
                                   "показатели выбросов НДТ"));
    item(emissions, QStringLiteral("2.2.2. Показатели для расчета технологических нормативов выбросов"));
    // The space before the comma is part of the key here and in 2.3.3, as these captions are
    // compared in full with the table in printSection.
    item(emissions, QStringLiteral("2.2.3. Технологические показатели источников выбросов , обеспечивающие выполнение "
                                   "технологических нормативов"));
    QMenu* discharges = two->addMenu(QStringLiteral("2.3. Расчеты технологических нормативов сбросов"));
    item(discharges, QStringLiteral("2.3.1. Сведения о стационарных источниках, для которых установлены технологические "
                                    "показатели сбросов НДТ"));
    item(discharges, QStringLiteral("2.3.2. Показатели для расчета технологических нормативов сбросов"));
    item(discharges, QStringLiteral("2.3.3. Технологические показатели источников выбросов , обеспечивающие выполнение "
                                    "технологических нормативов"));
    QMenu* physical = two->addMenu(QStringLiteral("2.4. Технологические нормативы физических воздействий"));
    item(physical, QStringLiteral("2.4.1. Сведения о стационарных источниках, для которых установлены технологические "
                                  "показатели физических воздействий"));
    item(physical, QStringLiteral("2.4.2. Технологические нормативы физических воздействий"));
    QMenu* three = print->addMenu(QStringLiteral("Раздел III Расчеты нормативов допустимых выбросов"));
    item(three, QStringLiteral("3.1. Отчет по инвентаризации выбросов высокотоксичных веществ, веществ, обладающих "
                               "канцерогенными, мутагенными свойствами (веществ I, II классов опасности"));
    item(three, QStringLiteral("3.2. Перечень высокотоксичных веществ, веществ, обладающих канцерогенными, мутагенными "
                               "свойствами (веществ I, II классов опасности)"));
    item(three, QStringLiteral("3.3. Расчеты показателей удельных выбросов высокотоксичных веществ"));
    item(three, QStringLiteral("3.4. Данные о физико-климатических характеристиках района расположения, данные о фоновом "
                               "загрязнении атмосферного воздуха"));
    // This item and the next open the same window, so they differ only in their captions.
    other(three, QStringLiteral("3.5. Расчеты рассеивания выбросов высокотоксичных веществ"),
          &TFImpactregZk::ShowDispersionCalculations);
    other(three, QStringLiteral("3.6. Учет фонового загрязнения атмосферного воздуха"),
          &TFImpactregZk::ShowDispersionCalculations);
    item(three, QStringLiteral("3.7. Перечень источников, создающих основной вклад в загрязнение атмосферного воздуха"));
    item(three, QStringLiteral("3.8. Оценка снижения воздействия выбросов от конкретного стационарного источника после "
                               "реализации мероприятий"));
    item(three, QStringLiteral("3.9. План регулирования выбросов загрязняющих веществ в атмосферный воздух при "
                               "неблагоприятных метеорологических условиях"));
    other(three, QStringLiteral("3.10. Предложения по нормативам допустимых выбросов"),
          &TFImpactregZk::ShowEmissionNormProposals);
    // Sections IV and VI have no submenu. They open their windows and carry no mark, so the whole
    // document is printed without them.
    connect(print->addAction(QStringLiteral("Раздел IV Расчеты нормативов допустимых сбросов")), &QAction::triggered, this,
            &TFImpactregZk::ShowDischargeNorms);
    QMenu* five = print->addMenu(QStringLiteral("Раздел V Обоснование нормативов образования отходов"));
    item(five, QStringLiteral("5.1. Обоснование нормативов образования отходов"));
    item(five, QStringLiteral("5.2. Обоснование запрашиваемых лимитов на размещение отходов производства и потребления"));
    item(five, QStringLiteral("5.3. Сводные данные по образованию отходов производства и потребления и запрашиваемым "
                              "лимитам на их размещение"));
    connect(print->addAction(QStringLiteral("Раздел VI Проект программы экологического контроля")), &QAction::triggered, this,
            &TFImpactregZk::ShowControlProgramme);
    item(print, QStringLiteral("Раздел VII Информация о наличии положительного заключения государственной экологической "
                               "экспертизы"));
    item(print, QStringLiteral("Раздел VII.I. Утвержденные квоты выбросов"));
    item(print, QStringLiteral("Раздел VIII Иная информация"));
    // "Весь документ": every section's print in the menu's order, Section VII to VIII once.
    connect(whole, &QAction::triggered, this, [this, print] {
        // A std::function is needed because the lambda calls itself. Capturing it by reference is
        // fine here, since the walk ends before the variable goes out of scope.
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                // Submenus are entered where they occur, which keeps the menu's order. The two
                // captions left out lead to the same print as the item for Section VII, so without
                // the exclusion that print would come out three times.
                if (action->menu())
                    walk(action->menu());
                else if (action->data().toBool() &&
                         action->text() != QStringLiteral("Раздел VII.I. Утвержденные квоты выбросов") &&
                         action->text() != QStringLiteral("Раздел VIII Иная информация"))
                    PrintSection(action->text());
            }
        };
        walk(print);
    });

    // the pages' buttons print the same as the menu
    const std::pair<QToolButton*, const char*> buttons[] = {
        {Button1, "Титульный лист"},
        {ToolButton100, "1.1. Виды и объем производимой продукции"},
        {ToolButton99, "1.2. Информация об использовании сырья"},
        {ToolButton96, "1.3. Информация об использовании воды"},
        {ToolButton97, "1.4. Информация об использовании электрической энергии"},
        {ToolButton98, "1.5. Информация об использовании тепловой энергии"},
        {ToolButton101, "1.6.1. Сведения об авариях"},
        {ToolButton102, "1.6.2. Сведения об инцидентах"},
        {ToolButton103, "1.7. Информация о реализации программы повышения экологической эффективности"},
        {ToolButton112, "2.1. Сведения о применяемых на объекте технологиях"},
        {ToolButton104, "2.2.1. Сведения о стационарных источниках, для которых установлены технологические показатели выбросов НДТ"},
        {ToolButton147, "2.2.1. Сведения о стационарных источниках, для которых установлены технологические показатели выбросов НДТ"},
        {ToolButton105, "2.2.2. Показатели для расчета технологических нормативов выбросов"},
        {ToolButton106, "2.2.3. Технологические показатели источников выбросов , обеспечивающие выполнение технологических "
                        "нормативов"},
        {ToolButton107, "2.3.1. Сведения о стационарных источниках, для которых установлены технологические показатели сбросов НДТ"},
        {ToolButton108, "2.3.2. Показатели для расчета технологических нормативов сбросов"},
        {ToolButton109, "2.3.3. Технологические показатели источников выбросов , обеспечивающие выполнение технологических "
                        "нормативов"},
        {ToolButton110, "2.4.1. Сведения о стационарных источниках, для которых установлены технологические показатели "
                        "физических воздействий"},
        {ToolButton111, "2.4.2. Технологические нормативы физических воздействий"},
        {ToolButton114, "3.3. Расчеты показателей удельных выбросов высокотоксичных веществ"},
        {ToolButton115, "3.4. Данные о физико-климатических характеристиках района расположения, данные о фоновом загрязнении "
                        "атмосферного воздуха"},
        {ToolButton116, "3.7. Перечень источников, создающих основной вклад в загрязнение атмосферного воздуха"},
        {ToolButton117, "3.8. Оценка снижения воздействия выбросов от конкретного стационарного источника после реализации "
                        "мероприятий"},
        {BitBtn1, "3.9. План регулирования выбросов загрязняющих веществ в атмосферный воздух при неблагоприятных "
                  "метеорологических условиях"},
        {ToolButton118, "5.1. Обоснование нормативов образования отходов"},
        {BitBtn2, "5.2. Обоснование запрашиваемых лимитов на размещение отходов производства и потребления"},
        {ToolButton119, "5.3. Сводные данные по образованию отходов производства и потребления и запрашиваемым лимитам на их "
                        "размещение"},
        {BitBtn3, "Раздел VII Информация о наличии положительного заключения государственной экологической экспертизы"},
        {BitBtn4, "Раздел VIII Иная информация"},
    };
    // The caption is converted and stored in each connection as its own string, so the click does
    // not depend on the local table, which is gone by then.
    for (const auto& [button, caption] : buttons)
        connect(button, &QToolButton::clicked, this, [this, caption = QString::fromUtf8(caption)] { PrintSection(caption); });
    // Section III's "Печать" drops down its two prints.
    connect(N31III3, &QAction::triggered, this, [this] {
        // Only the leading "3.1. " decides here, unlike the captions of Section II. The rest
        // repeats the menu's text.
        PrintSection(QStringLiteral("3.1. Отчет по инвентаризации выбросов высокотоксичных веществ, веществ, обладающих "
                                    "канцерогенными, мутагенными свойствами (веществ I, II классов опасности"));
    });
    connect(N32III3, &QAction::triggered, this, [this] {
        PrintSection(QStringLiteral("3.2. Перечень высокотоксичных веществ, веществ, обладающих канцерогенными, мутагенными "
                                    "свойствами (веществ I, II классов опасности)"));
    });
    // The quotas page prints Sections VI to VIII and comes back.
    connect(ToolButton145, &QToolButton::clicked, this, [this] {
        PrintSection(QStringLiteral("Раздел VII.I. Утвержденные квоты выбросов"));
        // The print selects TabSheet9 on its way, so the user would otherwise be left on a
        // different page from the one whose button was clicked.
        showPage(QuotasPage);
    });
}

}   // namespace impactreg
