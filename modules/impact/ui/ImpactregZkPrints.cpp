// The prints of the permit application's sections through the Java bridge: the submenu "Печать"
// of "Сервис" and the pages' "Печать" buttons. A print posts the page's data sets, selects the page
// so that its data sets are loaded, registers them (or a print data set built from them) under the
// names the template reads and prints the template with its variables.

#include "modules/impact/ui/ImpactregZk.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/PermitPrintRows.h"
#include "modules/impact/ui/RegistrationPrints.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <algorithm>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace impactreg {

namespace {

using TRegistered = QList<std::pair<QString, TDataSet*>>;

// A column of the row printed; empty when the data set has no such column.
QString PrintText(TDataSet* data, const char* field)
{
    TField* found = data->FindField(QString::fromLatin1(field));
    return found ? found->AsString() : QString();
}

void PrintRegistered(const TRegistered& sets, const QString& templateName, const QString& variables)
{
    for (const auto& [name, data] : sets) {
        AddJavaReportDataSet(name, data);
        if (data->Active())
            data->First();
    }
    PrintJavaTemplate(TemplatePath(templateName), variables, false);
    for (const auto& [name, data] : sets)
        if (data->Active())
            data->First();
}

}   // namespace

void TFImpactregZk::PrintSection(const QString& item)
{
    ShowingErrors(this, [this, item] { printSection(item); })();
}

void TFImpactregZk::printSection(const QString& item)
{
    const auto sectionTwo = [this](int sub) {
        PageControl1->setCurrentWidget(SectionII);
        PageControl3->setCurrentIndex(sub);
        OpenActivePage();
    };
    const auto post = [](std::initializer_list<TkvIBDataSet*> sets) {
        for (TkvIBDataSet* data : sets)
            DM->PostAndCommit(*data, data == *(sets.end() - 1));
    };
    // The window data sets printed as they are: the handler's page, its data sets and template.
    const struct
    {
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
    for (const auto& page : pages) {
        if (item != QString::fromUtf8(page.caption))
            continue;
        TRegistered sets;
        for (const auto& [name, data] : page.sets) {
            if (data->Active())
                DM->PostAndCommit(*data, true);
            sets << std::pair{QString::fromLatin1(name), static_cast<TDataSet*>(data)};
        }
        sectionTwo(page.sub);
        PrintRegistered(sets, QString::fromLatin1(page.templateName), QString());
        return;
    }
    if (item == QStringLiteral("Титульный лист")) {
        PrintRegistered({{QStringLiteral("DS1"), DS1}, {QStringLiteral("DS2"), DS2}, {QStringLiteral("DS7"), DS7},
                         {QStringLiteral("DS5"), DS5}},
                        QStringLiteral("kompztit.jdbr"), QString());
        return;
    }
    if (item == QStringLiteral("1.6.1. Сведения об авариях") || item == QStringLiteral("1.6.2. Сведения об инцидентах")) {
        const bool accidents = item.startsWith(QStringLiteral("1.6.1"));
        TkvIBDataSet* data = accidents ? DS10 : DS11;
        post({data});
        showPage(SectionI, PageControl2->widget(3));
        QStringList dates;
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
        DefinePrintTable(table, 13, {2}, 20);
        QList<QStringList> rows;
        int number = 0;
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
        PrintRegistered({{QStringLiteral("DS"), &table}}, QStringLiteral("kompz11.jdbr"), QStringLiteral("y=%1").arg(IR.Year));
        table.Close();
        return;
    }
    if (item.startsWith(QStringLiteral("3.1. "))) {
        post({DS16a, DS16});
        PageControl1->setCurrentWidget(SectionIII);
        PageControl4->setCurrentIndex(0);
        OpenActivePage();
        TkvMemoryData table;
        DefinePrintTable(table, 13, {}, 20);
        QList<QStringList> rows;
        for (DS16->First(); !DS16->Eof(); DS16->Next()) {
            TPrintFields source;
            const char* const columns[] = {"NIZ", "VS", "DI", "SK", "OB", "TE"};
            for (int i = 0; i < 6; ++i)
                source.insert(i + 1, PrintText(DS16, columns[i]));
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
            AppendMasterRows(rows, 13, source, pollutants);
        }
        AppendRows(table, rows);
        PrintRegistered({{QStringLiteral("DS"), &table}}, QStringLiteral("kompz31.jdbr"), QString());
        table.Close();
        return;
    }
    if (item.startsWith(QStringLiteral("3.9. "))) {
        post({RegimeData[2], RegimeData[1], RegimeData[0]});
        PageControl1->setCurrentWidget(SectionIII);
        PageControl4->setCurrentIndex(5);
        OpenActivePage();
        TkvMemoryData table;
        for (int i = 1; i <= 8; ++i)
            table.FieldDefs().Add(QStringLiteral("P%1").arg(i), ftString, i == 2 || i == 3 ? 2000 : 40);
        table.Open();
        QList<QStringList> rows;
        for (int regime = 0; regime < 3; ++regime) {
            TkvIBDataSet* sources = RegimeData[regime];
            if (!sources->Active())
                continue;
            const auto scroll = sources->AfterScroll;
            sources->AfterScroll = nullptr;
            for (sources->First(); !sources->Eof(); sources->Next()) {
                const double percent = sources->FieldByName(QStringLiteral("SN"))->AsFloat();
                QList<TPrintFields> pollutants;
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
        DefinePrintTable(table, 13, {2}, 20);
        QList<QStringList> rows;
        int number = 0;
        for (sr->First(); !sr->Eof(); sr->Next()) {
            QStringList years;
            double largest = 0;
            if (sry->Active())
                for (sry->First(); !sry->Eof() && years.size() < 8; sry->Next()) {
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
    if (item.startsWith(QStringLiteral("Раздел VII")) || item.startsWith(QStringLiteral("Раздел VIII"))) {
        post({DS23});
        showPage(TabSheet9);
        if (!DS28->Active())
            openQuotas();
        const QString line = DS23->Active() && !DS23->IsEmpty()
                                 ? ContactLine(PrintText(DS23, "P7"), PrintText(DS23, "P6"), PrintText(DS23, "P8"),
                                               PrintText(DS23, "P9"), PrintText(DS23, "P10"))
                                 : QString();
        const auto scroll = DS28->AfterScroll;
        DS28->AfterScroll = nullptr;
        PrintRegistered({{QStringLiteral("DS"), DS23}, {QStringLiteral("DS1"), DS28}, {QStringLiteral("DS2"), DS28a}},
                        QStringLiteral("kompz78.jdbr"), QStringLiteral("y=") + line);
        DS28->AfterScroll = scroll;
        if (DS28->Active())
            DS28->First();
    }
}

void TFImpactregZk::buildPrintMenu()
{
    QMenu* print = PopupMenu1->addMenu(QStringLiteral("Печать"));
    const auto item = [this](QMenu* menu, const QString& caption) {
        connect(menu->addAction(caption), &QAction::triggered, this, [this, caption] { PrintSection(caption); });
    };
    QAction* whole = print->addAction(QStringLiteral("Весь документ"));
    item(print, QStringLiteral("Титульный лист"));
    QMenu* one = print->addMenu(QStringLiteral("Раздел I Общие сведения"));
    item(one, QStringLiteral("1.1. Виды и объем производимой продукции"));
    item(one, QStringLiteral("1.2. Информация об использовании сырья"));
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
    item(three, QStringLiteral("3.9. План регулирования выбросов загрязняющих веществ в атмосферный воздух при "
                               "неблагоприятных метеорологических условиях"));
    QMenu* five = print->addMenu(QStringLiteral("Раздел V Обоснование нормативов образования отходов"));
    item(five, QStringLiteral("5.1. Обоснование нормативов образования отходов"));
    item(five, QStringLiteral("5.2. Обоснование запрашиваемых лимитов на размещение отходов производства и потребления"));
    item(print, QStringLiteral("Раздел VII Информация о наличии положительного заключения государственной экологической "
                               "экспертизы"));
    item(print, QStringLiteral("Раздел VII.I. Утвержденные квоты выбросов"));
    item(print, QStringLiteral("Раздел VIII Иная информация"));
    // "Весь документ": every section's print in the menu's order, Section VII to VIII once.
    connect(whole, &QAction::triggered, this, [this, print] {
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->menu())
                    walk(action->menu());
                else if (action->text() != QStringLiteral("Весь документ") &&
                         action->text() != QStringLiteral("Раздел VII.I. Утвержденные квоты выбросов") &&
                         action->text() != QStringLiteral("Раздел VIII Иная информация"))
                    PrintSection(action->text());
            }
        };
        walk(print);
    });

    // the pages' buttons print the same as the menu
    const std::pair<QToolButton*, const char*> buttons[] = {
        {ToolButton104, "2.2.1. Сведения о стационарных источниках, для которых установлены технологические показатели выбросов НДТ"},
        {ToolButton147, "2.2.1. Сведения о стационарных источниках, для которых установлены технологические показатели выбросов НДТ"},
        {ToolButton105, "2.2.2. Показатели для расчета технологических нормативов выбросов"},
        {ToolButton106, "2.2.3. Технологические показатели источников выбросов , обеспечивающие выполнение технологических "
                        "нормативов"},
        {ToolButton107, "2.3.1. Сведения о стационарных источниках, для которых установлены технологические показатели сбросов НДТ"},
        {ToolButton108, "2.3.2. Показатели для расчета технологических нормативов сбросов"},
        {ToolButton109, "2.3.3. Технологические показатели источников выбросов , обеспечивающие выполнение технологических "
                        "нормативов"},
    };
    for (const auto& [button, caption] : buttons)
        connect(button, &QToolButton::clicked, this, [this, caption = QString::fromUtf8(caption)] { PrintSection(caption); });
}

}   // namespace impactreg
