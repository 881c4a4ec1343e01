/*
 * Shows two reference books of specific emissions, one for welding and cutting, one for the
 * machining of metals. Both work as chains of queries: a choice at the top opens the next list
 * with the chosen key, and a move in that list opens the one below, down to the pollutants. The
 * scroll handlers drive this, and the same steps are also called directly after an opening. The
 * welding book swaps panels by technology and prints the current one; the machining book has five
 * tabs, whose numbers serve as the key of the equipment, and lets the emission values be edited in
 * place.
 */
#include "modules/methods/ui/WeldingBooks.h"

#include "modules/methods/core/EmissionFactorCodes.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/OlderGrid.h"
#include "modules/methods/ui/ReportInterface.h"
#include "modules/methods/ui/SummaryPrints.h"

#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include "report/repcore/RepcoreExports.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <limits>

namespace methodbook {

namespace {

// The values are indexes into Panels, so this order must equal the order in which the TSVARK2F
// constructor adds its widgets.
enum TWeldingPanel { CutPanel, ProcessPanel, MediumPanel, Process60Panel, MaterialPanel };

// Technologies without a layout of their own fall to the panel with materials and their
// pollutants.
TWeldingPanel panelOf(int technology)
{
    switch (technology) {
    case 20: return CutPanel;
    case 12:
    case 15: return ProcessPanel;
    case 11: return MediumPanel;
    case 16: return Process60Panel;
    default: return MaterialPanel;
    }
}

QSplitter* splitter(QWidget* parent)
{
    auto* box = new QSplitter(Qt::Vertical, parent);
    return box;
}

}   // namespace

// ---- welding ----

TSVARK2F::TSVARK2F(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Удельные показатели выделения ЗВ при сварке, наплавке, резке металлов "), 100)
{
    setObjectName(QStringLiteral("SVARK2F"));
    Action1->setText(QStringLiteral("Источники "));
    AddAct2->setToolTip(QString());
    DelAct->disconnect();   // the book changes nothing
    OnPrint = [this] { PrintTechnology(); };
    // The queries are only prepared here. Their parameter names are the keys of the maps later
    // given to OpenWith, so a renamed parameter has to change in both places.
    Technologies = NewDataSet(QStringLiteral("select ID, NAME from METSVAR_TEX order by ID"));
    Processes = NewDataSet(QStringLiteral("select * from METSVAR_TP where IDT=:IDT order by ID"));
    Materials = NewDataSet(QStringLiteral("select * from METSVAR_MA where IDTP=:IDTP order by ID"));
    Thicknesses = NewDataSet(QStringLiteral("select * from METSVAR_TOL where IDTP=:IDTP and IDMA=:IDMA order by ID"));
    Media = NewDataSet(QStringLiteral("select * from METSVAR_SOST where IDTP=:IDTP and IDMA=:IDMA order by ID"));
    Zv = NewDataSet(QStringLiteral("select * from METSVAR_ZV where IDTP=:IDTP and IDMA=:IDMA order by KDZV"));
    Zv52 = NewDataSet(
        QStringLiteral("select * from METSVAR_ZV52 where IDTP=:IDTP and IDMA=:IDMA and SOST=:SOST order by KDZV"));
    // The same query as Zv52, held twice because SOST has two sources: here it is the ID of a gas
    // medium, in Zv52 the ID of a sheet thickness.
    Zv52Sost = NewDataSet(
        QStringLiteral("select * from METSVAR_ZV52 where IDTP=:IDTP and IDMA=:IDMA and SOST=:SOST order by KDZV"));
    Zv53 = NewDataSet(QStringLiteral("select * from METSVAR_ZV53 where IDTP=:IDTP order by KDZV"));
    // Process 60 keeps its values in METSVAR_ZV53 per material, and the column ID there carries
    // the material. That is why materialChanged passes the material a second time under the name
    // ID.
    Zv60 = NewDataSet(QStringLiteral("select * from METSVAR_ZV53 where IDTP=60 and ID=:ID order by KDZV"));
    // The handlers are set again at each opening, so the technology they capture is the one shown
    // at that moment. They replace the displayed text and leave the stored code and name alone.
    Zv->AfterOpen = [this](TDataSet* dataSet) {
        const int technology = Technology();
        dataSet->FieldByName(QStringLiteral("KDZV"))->OnGetText = [technology](TField* field, QString& text, bool) {
            text = WeldingCodeText(technology, field->AsInteger());
        };
        dataSet->FieldByName(QStringLiteral("NAME"))->OnGetText = [technology](TField* field, QString& text, bool) {
            text = WeldingNameText(technology, field->DataSet()->FieldByName(QStringLiteral("KDZV"))->AsInteger(),
                                   field->AsString());
        };
    };

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Технология"), this));
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setToolTip(QStringLiteral("Технология"));
    row->addWidget(DBLookupComboBox1, 1);
    Content->addLayout(row);

    auto* body = splitter(this);
    TDataSource* processes = NewSource(Processes);
    DataSource = processes;
    ProcGrid = NewGrid(body, "ProcGrid", processes, {{"NAME", QStringLiteral("Технологический процесс (операция) ")}});
    Panels = new QStackedWidget(body);
    Content->addWidget(body, 1);

    // One source feeds the four material grids, MetalGrid, Mat11Grid, Mat16Grid and MatGrid, so
    // they share one current material and one scroll handler whichever panel is visible.
    TDataSource* materials = NewSource(Materials);
    auto* cut = splitter(Panels);
    MetalGrid = NewGrid(cut, "MetalGrid", materials, {{"NAME", QStringLiteral("Металл")}});
    TolGrid = NewGrid(cut, "TolGrid", NewSource(Thicknesses), {{"NAME", QStringLiteral("Толщ")}});
    Zv52Grid = NewGrid(cut, "Zv52Grid", NewSource(Zv52),
                       {{"KDZV", QStringLiteral("Код")}, {"NAME", QStringLiteral("Наименование ЗВ")},
                        {"KOL", QStringLiteral("Уд.кол,г/м")}, {"KOLG", QStringLiteral("Уд.кол,г/ч")}});
    // The first widget added gets index 0, CutPanel. The four further additions must follow the
    // enum in the same way.
    Panels->addWidget(cut);

    Zv53Grid = NewGrid(Panels, "Zv53Grid", NewSource(Zv53),
                       {{"KDZV", QStringLiteral("Код ЗВ")},
                        {"NAMEZV", QStringLiteral("Наименование ЗВ")},
                        {"KOL", QStringLiteral("Уд.кол")},
                        {"NAME", QStringLiteral("Примечание (ед.измерения удельного количества)")}});
    Panels->addWidget(Zv53Grid);

    auto* medium = splitter(Panels);
    Mat11Grid = NewGrid(medium, "Mat11Grid", materials, {{"NAME", QStringLiteral("Наименование используемого материала")}});
    SostGrid = NewGrid(medium, "SostGrid", NewSource(Media), {{"NAME", QStringLiteral("Состав газовой среды, режим работы ")}});
    Zv52SostGrid = NewGrid(medium, "Zv52SostGrid", NewSource(Zv52Sost),
                           {{"KDZV", QStringLiteral("Код ЗВ")}, {"NAME", QStringLiteral("Наимнование ЗВ ")},
                            {"KOL", QStringLiteral("Уд.кол,г/кг ")}});
    Panels->addWidget(medium);

    auto* process60 = splitter(Panels);
    Mat16Grid = NewGrid(process60, "Mat16Grid", materials, {{"NAME", QStringLiteral("Наименование материала")}});
    Zv60Grid = NewGrid(process60, "Zv60Grid", NewSource(Zv60),
                       {{"KDZV", QStringLiteral("Код ЗВ")}, {"NAMEZV", QStringLiteral("Наименование ЗВ")},
                        {"NAME", QStringLiteral("Удельное количество ")}});
    Panels->addWidget(process60);

    auto* material = splitter(Panels);
    MatGrid = NewGrid(material, "MatGrid", materials,
                      {{"NAME", QStringLiteral("Наименование используемого материала и его марка ")}});
    ZvGrid = NewGrid(material, "ZvGrid", NewSource(Zv),
                     {{"KDZV", QStringLiteral("Код ЗВ")}, {"NAME", QStringLiteral("Наименование ЗВ")},
                      {"KOL", QStringLiteral("Уд.кол,г/кг")}});
    Panels->addWidget(material);

    ProcGrid->Column(0)->FullName = QStringLiteral("Технологический процесс (операция) ");
    TolGrid->Column(0)->FullName = QStringLiteral("Толщина разрезаемых листов, мм");
    Zv52Grid->Column(2)->FullName = QStringLiteral("Удельные количества выделяемых ЗВ, г/м");
    Zv52Grid->Column(3)->FullName = QStringLiteral("Удельные количества выделяемых ЗВ, г/ч");
    const QString zv53Captions[] = {QStringLiteral("Код ЗВ"), QStringLiteral("Наименование ЗВ"),
                                    QStringLiteral("Удельное количество выделяемых ЗВ"),
                                    QStringLiteral("Примечание (ед.измерения уд.количества)")};
    for (int c = 0; c < 4; ++c)
        Zv53Grid->Column(c)->FullName = zv53Captions[c];
    SostGrid->Column(0)->FullName = QStringLiteral("Состав газовой среды, режим работы");
    ZvGrid->Column(2)->FullName = QStringLiteral("Удельные количества выделяемых ЗВ, г/кг");

    // A thickness without a name shows a dash, so that its line can still be seen and chosen in
    // the grid.
    Thicknesses->AfterOpen = [](TDataSet* dataSet) {
        dataSet->FieldByName(QStringLiteral("NAME"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->AsString().isEmpty() ? QStringLiteral("    -") : field->AsString();
        };
    };
    // Set after the grids exist, because processChanged changes a column title of Zv52Grid, and
    // before the first technology is selected, so that its lists already cascade.
    Processes->AfterScroll = [this](TDataSet*) { processChanged(); };
    Materials->AfterScroll = [this](TDataSet*) { materialChanged(); };
    // The last link of the cutting chain: process, material and thickness together pick the
    // pollutants. The ID of the thickness goes in as SOST.
    Thicknesses->AfterScroll = [this](TDataSet* dataSet) {
        OpenWith(Zv52, {{"IDTP", Processes->FieldByName(QStringLiteral("ID"))->AsInteger()},
                        {"IDMA", Materials->FieldByName(QStringLiteral("ID"))->AsInteger()},
                        {"SOST", dataSet->FieldByName(QStringLiteral("ID"))->AsInteger()}});
    };
    Media->AfterScroll = [this](TDataSet* dataSet) {
        OpenWith(Zv52Sost, {{"IDTP", Processes->FieldByName(QStringLiteral("ID"))->AsInteger()},
                            {"IDMA", Materials->FieldByName(QStringLiteral("ID"))->AsInteger()},
                            {"SOST", dataSet->FieldByName(QStringLiteral("ID"))->AsInteger()}});
    };

    OpenWith(Technologies, {});
    // The box is filled before its signal is connected. The first item added makes itself current,
    // and a connected signal would start SelectTechnology with the list half filled. The ID
    // travels as item data, since it need not equal the index.
    for (Technologies->First(); !Technologies->Eof(); Technologies->Next())
        DBLookupComboBox1->addItem(Technologies->FieldByName(QStringLiteral("NAME"))->AsString(),
                                   Technologies->FieldByName(QStringLiteral("ID"))->AsInteger());
    Technologies->First();
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int index) { SelectTechnology(DBLookupComboBox1->itemData(index).toInt()); });
    // The box already stands on its first item, so no change signal will come; the direct call
    // opens the first technology.
    SelectTechnology(DBLookupComboBox1->itemData(0).toInt());
}

int TSVARK2F::Technology() const
{
    // Taken from the box and not from the Technologies dataset, whose cursor does not follow the
    // choice. An empty box gives 0.
    return DBLookupComboBox1->currentData().toInt();
}

// Works for a call from code and for a choice in the box alike. If the box shows something else it
// is moved first, and the signal brings the second, effective call. An ID not in the list gives
// index -1: the box is cleared, the signal passes 0, and the material panel opens with the
// processes of technology 0.
void TSVARK2F::SelectTechnology(int technology)
{
    const int index = DBLookupComboBox1->findData(technology);
    if (index != DBLookupComboBox1->currentIndex()) {
        DBLookupComboBox1->setCurrentIndex(index);   // comes back here through the change signal
        return;
    }
    Panels->setCurrentIndex(panelOf(technology));
    OpenWith(Processes, {{"IDT", technology}});
    // Called directly so that the lists below are renewed even when the technology has no process
    // to scroll to.
    processChanged();
}

void TSVARK2F::processChanged()
{
    const int process = Processes->FieldByName(QStringLiteral("ID"))->AsInteger();
    // Column 2 is KOL. Process 72 measures it per kilogram, the others per metre, so the title is
    // set at each change of process and does not keep the unit of the last one.
    Zv52Grid->Columns()[2]->SetTitle(process == 72 ? QStringLiteral("Уд.кол,г/кг") : QStringLiteral("Уд.кол,г/м"));
    OpenWith(Materials, {{"IDTP", process}});
    // These pollutants hang on the process alone, with no material, so they are opened here and
    // not in materialChanged.
    OpenWith(Zv53, {{"IDTP", process}});
    materialChanged();
}

// Opens the four lists that depend on the material, whether or not their panel is visible. One map
// serves queries with different parameters: Zv60 uses ID, the other three use IDTP and IDMA.
void TSVARK2F::materialChanged()
{
    const QVariantMap key{{"IDTP", Processes->FieldByName(QStringLiteral("ID"))->AsInteger()},
                          {"IDMA", Materials->FieldByName(QStringLiteral("ID"))->AsInteger()},
                          {"ID", Materials->FieldByName(QStringLiteral("ID"))->AsInteger()}};
    for (TkvIBDataSet* dataSet : {Thicknesses, Media, Zv, Zv60})
        OpenWith(dataSet, key);
    // With no thickness there is no row whose scroll would reopen Zv52, so it is closed; otherwise
    // it would go on showing the pollutants of the previous material. The same holds for the media
    // below.
    if (Thicknesses->IsEmpty())
        Zv52->Close();
    if (Media->IsEmpty())
        Zv52Sost->Close();
}

// Prints the whole technology, not just the current process or material. The number picks the
// table and the template: 3 reads METSVAR_ZV, 11 and 20 read METSVAR_ZV52, 16 reads METSVAR_ZV53,
// and one without a template, such as 9, ends with a message before the report is opened.
void TSVARK2F::PrintTechnology()
{
    const int t = Technology();
    QString select;
    QString templateName;
    if (t < 8 || t == 10) {
        // the process, material and pollutant by name, the code as the classifier writes it
        const QString code = PollutantCodeSql(QStringLiteral("z.KDZV"));
        // The code expression replaces %1 in both places, the output column and the join to KLZAV,
        // so the printed code is the one its name was looked up by. A name in the row itself wins
        // over the classifier's, and the left joins keep rows whose process, material or code has
        // no match.
        select = QStringLiteral("select z.IDT, z.IDTP, z.IDMA, %1 as KDZV, coalesce(z.NAME, k.NAMEK) as NAME, z.KOL, "
                                "p.NAME as NAMETP, m.NAME as NAMEMA from METSVAR_ZV z "
                                "left join METSVAR_TP p on p.ID = z.IDTP left join METSVAR_MA m on m.IDTP = z.IDTP and m.ID = z.IDMA "
                                "left join KLZAV k on k.KDZV = %1 where z.IDT=:T order by z.IDTP, z.IDMA, z.KDZV")
                     .arg(code);
        templateName = QStringLiteral("SVARKA_SPR.dbr");
    } else if (t == 20 || t == 11) {
        select = QStringLiteral("select * from METSVAR_ZV52 where IDT=:T order by IDTP, IDMA, SOST, KDZV");
        // Both technologies share the table, but 20 lists sheet thicknesses under SOST and 11 gas
        // media, hence two templates.
        templateName = t == 20 ? QStringLiteral("SVARKA_SPR2.dbr") : QStringLiteral("SVARKA_SPR52.dbr");
    } else if (t == 12 || t == 14 || t == 15) {
        select = QStringLiteral("select * from METSVAR_ZV53 where IDT=:T order by IDTP, KDZV");
        templateName = QStringLiteral("SVARKA_SPR53.dbr");
    } else if (t == 16) {
        // ID joins the sort here because it carries the material, so the pollutants of one
        // material stay together.
        select = QStringLiteral("select * from METSVAR_ZV53 where IDT=:T order by IDTP, ID, KDZV");
        templateName = QStringLiteral("SVARKA_SPR54.dbr");
    } else {
        ShowError(QStringLiteral("Для технологии «%1» нет формы отчета").arg(DBLookupComboBox1->currentText()), this);
        return;
    }
    // Null until the interface is open, so the release after the try block has a defined value
    // even if opening it throws.
    IReportWindow* report = nullptr;
    // Lives outside the try block because the report is given its address; it must outlast both
    // the window and the release of the report.
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    try {
        report = OpenReportInterface();
        report->AddVar("TEXN", ToWin1251(DBLookupComboBox1->currentText()).constData());
        rows.SelectSQL().SetText(select);
        OpenWith(&rows, {{"T", t}});
        AddReportDataSet(*report, &rows);
        report->LoadFile(ToWin1251(GetTemplatesFolder() + templateName).constData(), -1);
        report->ShowModal();
    } catch (...) {
        ShowCurrentException(this);
    }
    // Reached after a normal close and after a caught error alike, so the report is released on
    // both paths.
    DropReportInterface(report);
}

// ---- machining ----

TMEXANSPRF::TMEXANSPRF(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Удельные показатели выделения ЗВ при механической обработке металлов"), 111)
{
    setObjectName(QStringLiteral("MEXANSPRF"));
    DelAct->disconnect();   // only the emission values change, in place
    AddAct2->setToolTip(QString());
    AddAct2->setVisible(false);
    VubButton->hide();
    Equipment = NewDataSet(QStringLiteral("select * from METMEX_TP where IDT=:IDT order by ID"));
    // Fixed to IDT=3, because the sharpening tab alone starts from operations; the other tabs
    // start from the equipment.
    Operations = NewDataSet(QStringLiteral("select * from METMEX_TO where IDT=3 order by IDT2"));
    Diameters = NewDataSet(QStringLiteral("select * from METMEX_DIAM where IDTP=:IDTP order by ID"));
    // Emissions and Cooling are opened with the name of their table as well, being the two lists
    // whose values can be changed. The other queries here are for choosing.
    Emissions = NewDataSet(QStringLiteral("select * from METMEX_ZV where IDTP=:IDTP and IDMA=:IDMA and IDTO=:IDTO order by KDZV"),
                           QStringLiteral("METMEX_ZV"));
    Cooling = NewDataSet(QStringLiteral("select * from METMEX_VIDOX where ID>:LOW and ID<:HIGH order by ID"),
                         QStringLiteral("METMEX_VIDOX"));
    // A changed value is posted without a separate save. Rows can be neither added nor removed, so
    // the keys of the book stay as they are.
    Emissions->PostAfterEdit = Cooling->PostAfterEdit = true;
    Emissions->CanInsert = Emissions->CanDelete = Cooling->CanInsert = Cooling->CanDelete = false;
    auto* nameTo = Equipment->AddField<TStringField>(QStringLiteral("NAMETO"), fkCalculated);
    nameTo->Size = 250;
    // Fills NAMETO with the first operation found for the equipment, at the cost of one query per
    // row. A row without a positive ID is left blank and asks nothing.
    Equipment->OnCalcFields = [](TDataSet* dataSet) {
        const int id = dataSet->FieldByName(QStringLiteral("ID"))->AsInteger();
        if (id > 0)
            dataSet->FieldByName(QStringLiteral("NAMETO"))
                ->SetAsString(DM->GetSQL(QStringLiteral("select first 1 NAME from METMEX_TO where IDTP=:IDTP"), {id}));
    };
    // The page is captured when the set opens, which is right because SetPage opens the lists
    // after the tab has changed. The name can depend on the equipment too, so the handler reads
    // IDTP and KDZV from the row being drawn.
    Emissions->AfterOpen = [this](TDataSet* dataSet) {
        const int page = Page();
        dataSet->FieldByName(QStringLiteral("KDZV"))->OnGetText = [page](TField* field, QString& text, bool) {
            text = MachiningCodeText(page, field->AsInteger());
        };
        dataSet->FieldByName(QStringLiteral("NAME"))->OnGetText = [page](TField* field, QString& text, bool) {
            TDataSet* row = field->DataSet();
            text = MachiningNameText(page, row->FieldByName(QStringLiteral("KDZV"))->AsInteger(),
                                     row->FieldByName(QStringLiteral("IDTP"))->AsInteger(), field->AsString());
        };
    };

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Content->addWidget(PageControl1, 1);
    // Shared by the grids of several tabs. The tabs show the same datasets, which are reopened for
    // the current one, so there is one current equipment, diameter and emission and not one per
    // tab.
    TDataSource* equipment = NewSource(Equipment);
    TDataSource* diameters = NewSource(Diameters);
    TDataSource* emissions = NewSource(Emissions);
    const QString kinds[] = {QStringLiteral("Обработка без охлаждения"), QStringLiteral("Обработка в гальваническом производстве"),
                             QStringLiteral("Заточка режушего инструмента"),
                             QStringLiteral("Обработка чугуна и цветных металлов "), QStringLiteral("Обработка с охлаждением ")};
    const QString kind = QStringLiteral("Вид оборудования ");
    const QString operation = QStringLiteral("Технологический процесс (операция)  ");
    // Pages count from 1 because the number is also the IDT of the equipment; the arrays count
    // from 0, hence page - 1 throughout.
    for (int page = 1; page <= 5; ++page) {
        auto* box = splitter(PageControl1);
        box->setObjectName(QStringLiteral("Page%1").arg(page));
        const QByteArray upper = "UpperGrid" + QByteArray::number(page);
        switch (page) {
        case 1: UpperGrid[0] = NewGrid(box, upper.constData(), equipment, {{"NAME", kind}}); break;
        case 2: UpperGrid[1] = NewGrid(box, upper.constData(), equipment, {{"NAME", kind}, {"NAMETO", operation}}); break;
        case 3:
            UpperGrid[2] = NewGrid(box, upper.constData(), NewSource(Operations), {{"NAME", operation}, {"NAMETP", kind}});
            break;
        case 4:
            // This tab takes its operation from the column NAMETO2 of the equipment row itself,
            // not from the calculated NAMETO.
            UpperGrid[3] = NewGrid(box, upper.constData(), equipment,
                                   {{"NAME", QStringLiteral("Вид оборудования , мощность двигателя, кВт")},
                                    {"NAMETO2", operation}});
            break;
        default: UpperGrid[4] = NewGrid(box, upper.constData(), equipment, {{"NAME", kind}, {"NAMETO", QString()}}); break;
        }
        // Wheel diameters exist on the first three tabs, so DiamGrid has no entry for the fourth
        // and fifth, and code using it must keep to pages 1 to 3.
        if (page <= 3)
            DiamGrid[page - 1] = NewGrid(box, ("DiamGrid" + QByteArray::number(page)).constData(), diameters,
                                         {{"NAME", QStringLiteral("Диаметр круга, мм")}});
        if (page <= 4) {
            const QString title = page == 1   ? QStringLiteral("Уд.выделение,г/с ")
                                  : page == 2 ? QStringLiteral("Уд.выделение, г/с")
                                              : QStringLiteral("Удельное выделение, г/с ");
            ZvGrid[page - 1] = NewGrid(box, ("ZvGrid" + QByteArray::number(page)).constData(), emissions,
                                       {{"KDZV", QStringLiteral("Код ЗВ")},
                                        {"NAME", QStringLiteral("Наимнование ЗВ ")},
                                        {"KOL", title}});
            if (page <= 2) {
                ZvGrid[page - 1]->Column(0)->FullName = QStringLiteral("Код загрязняющего вещества ");
                ZvGrid[page - 1]->Column(2)->FullName = QStringLiteral("Удельное выделение ЗВ, г/с ");
                // On the first two tabs the grid moves into a captioned panel, which takes its
                // place in the splitter; on tabs 3 and 4 it stays there directly.
                box->addWidget(CaptionedPanel(
                    box, QStringLiteral("Выделяющиеся загрязняющие вещества на единицу оборудования "), ZvGrid[page - 1]));
            }
        } else {
            // The cooling tab has its own list in place of a ZvGrid entry, because its values
            // belong to the kind of cooling and not to a pollutant of one machine.
            VidoxGrid = NewGrid(box, "VidoxGrid", NewSource(Cooling),
                                {{"NAME", QStringLiteral("Вид охлаждения ")},
                                 {"KDZV", QStringLiteral("Код ЗВ")},
                                 {"NAMEZV", QStringLiteral("Наимнование ЗВ ")},
                                 {"KOL", QStringLiteral("Удельное выделение, г/с ")}});
            box->addWidget(CaptionedPanel(box, QStringLiteral("Удельные выделения аэрозолей масла и эмульсона, г/с"), VidoxGrid));
        }
        PageControl1->addTab(box, kinds[page - 1]);
    }
    // Locks code and name and leaves KOL, column 2, open for editing.
    for (TKVGrid* grid : ZvGrid)
        for (int c = 0; c < 2; ++c)
            grid->Columns()[c]->SetReadOnly(true);
    // The cooling list has one more column in front, so here KOL is column 3 and the three before
    // it are locked.
    for (int c = 0; c < 3; ++c)
        VidoxGrid->Columns()[c]->SetReadOnly(true);

    Equipment->AfterScroll = [this](TDataSet*) { equipmentChanged(); };
    Operations->AfterScroll = [this](TDataSet*) { equipmentChanged(); };
    Diameters->AfterScroll = [this](TDataSet*) { diameterChanged(); };
    // Connected after the tabs are in place: adding the first tab makes it current, and that
    // signal would have run SetPage before the other pages were built. SetPage(1) then does the
    // first opening directly.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { SetPage(index + 1); });
    SetPage(1);
}

int TMEXANSPRF::Page() const
{
    return PageControl1->currentIndex() + 1;
}

// Like SelectTechnology, it first moves the tab if needed and lets the signal call it again, so
// the lists are opened once, with Page() already giving the new number. The handlers rely on
// Page() and not on the argument.
void TMEXANSPRF::SetPage(int page)
{
    if (Page() != page) {
        PageControl1->setCurrentIndex(page - 1);   // comes back here through the change signal
        return;
    }
    // UpperGrid[0] stands for tabs 1, 2, 4 and 5, which share the equipment source; sharpening has
    // the source of its operations.
    DataSource = page == 3 ? UpperGrid[2]->DataSource() : UpperGrid[0]->DataSource();
    // the operations before the equipment: on sharpening the equipment's scroll reads the operation
    if (page == 3)
        OpenWith(Operations, {});
    OpenWith(Equipment, {{"IDT", page}});
    // Called directly so that the lower lists match the new tab even if its equipment list is
    // empty.
    equipmentChanged();
}

// Opens what lies below the current line, by a key that differs per tab. Tabs 1 and 2 go on
// through the diameter, tab 3 takes the emissions by operation, tab 4 by equipment alone, and tab
// 5 picks a range of cooling kinds.
void TMEXANSPRF::equipmentChanged()
{
    const int page = Page();
    if (page == 3) {
        // On sharpening the equipment is taken from the operation's line, since the grid above
        // lists operations. The diameters are opened for display; the emissions use the fixed IDMA
        // 1 and the ID of the operation.
        const int equipment = Operations->FieldByName(QStringLiteral("IDTP"))->AsInteger();
        OpenWith(Diameters, {{"IDTP", equipment}});
        OpenWith(Emissions, {{"IDTP", equipment},
                             {"IDMA", 1},
                             {"IDTO", Operations->FieldByName(QStringLiteral("ID"))->AsInteger()}});
        return;
    }
    const int equipment = Equipment->FieldByName(QStringLiteral("ID"))->AsInteger();
    if (page <= 2) {
        OpenWith(Diameters, {{"IDTP", equipment}});
        // Run directly as well, so the emissions follow the new equipment even when no diameter is
        // there to scroll to.
        diameterChanged();
    } else if (page == 4) {
        OpenWith(Emissions, {{"IDTP", equipment}, {"IDMA", 0}, {"IDTO", 0}});
    } else {
        // above 130 the kinds numbered above 100, else those below 4
        const bool upper = equipment > 130;
        // Both bounds are exclusive, and the limits of int serve as an open end. Equipment 131
        // gives LOW 100 and shows the kinds from 101 up; equipment 130 gives HIGH 4 and shows
        // those up to 3. Kinds 4 to 100 appear for neither.
        OpenWith(Cooling, {{"LOW", upper ? 100 : std::numeric_limits<int>::min()},
                           {"HIGH", upper ? std::numeric_limits<int>::max() : 4}});
    }
}

void TMEXANSPRF::diameterChanged()
{
    if (Page() > 2)
        return;   // sharpening keeps the emissions of its operation whatever diameter is current
    // IDTP is read from the diameter's own row, so both parts of the key come from the same
    // record. IDTO is 0 because these tabs do not split emissions by operation.
    OpenWith(Emissions, {{"IDTP", Diameters->FieldByName(QStringLiteral("IDTP"))->AsInteger()},
                         {"IDMA", Diameters->FieldByName(QStringLiteral("ID"))->AsInteger()},
                         {"IDTO", 0}});
}

// The book lives on the stack with no owner window; exec returns when it is closed, and its
// datasets go with it.
void ShowWeldingEmissionFactors()
{
    TSVARK2F book(nullptr);
    book.exec();
}

void ShowMachiningEmissionFactors()
{
    TMEXANSPRF book(nullptr);
    book.exec();
}

}   // namespace methodbook
