/*
 * Computes the specific damage of an oil spill as the masses that polluted water, soil and air
 * times the rates of a district index, and can also serve as a mere picker of that index. The
 * current row of b3022 is the shared state: map clicks and the grid move it, while the label, the
 * calculation, the printout and the picker's answer read it. The b3001 row of the accident keeps
 * the masses, the index and the payment. The constructor builds the data sets, OpenDetails opens
 * them, and the calculation must run before the printout or the descriptor shows a new payment.
 */
#include "modules/pipes/ui/Window24.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/ui/WindowEntries.h"
#include "modules/pipes/ui/ZoneMap.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

const QString Title = QStringLiteral("Удельный экологический ущерб от загрязнения окружающей природной среды нефтью");
constexpr int MaximizedWindow = 2;
// Used by both the select and the refresh of b3001, so the two return the same fields. Each column
// that an edit is bound to or the calculation names has to be listed here.
const QString Columns3001 = QStringLiteral("ID,REG_INDEX, FTMASS, FMASSWP, FEVLANDMASST, FPAY_4_2000");

// The trunk pipeline routes over the areas of the five indices, from the west to the east.
class TRouteMap : public QWidget
{
public:
    // The size is fixed because the bands, the routes and the labels of buildMap are all placed in
    // pixels of this 640 by 320 area.
    explicit TRouteMap(QWidget* parent) : QWidget(parent) { setFixedSize(640, 320); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor areas[] = {QColor(250, 230, 170), QColor(200, 230, 180), QColor(180, 215, 235), QColor(225, 200, 230),
                                QColor(240, 190, 170)};
        // Left and right edge of each index's band; each band starts where the one before ends and
        // the last ends at the widget's width. The labels in buildMap have to stay within the band
        // of their index: index 2 covers 110 to 250, and its labels stand at x 140 to 220.
        const int bands[][2] = {{0, 110}, {110, 250}, {250, 380}, {380, 520}, {520, 640}};
        for (int i = 0; i < 5; ++i)
            painter.fillRect(QRect(bands[i][0], 0, bands[i][1] - bands[i][0], height()), areas[i]);
        painter.setPen(QPen(QColor(120, 40, 20), 3));
        // The main route passes through (380, 170), where its two curves join; the branch and the
        // southern line both end at that point, so moving it means changing all three paths.
        QPainterPath route(QPointF(10, 260));
        route.cubicTo(150, 200, 260, 240, 380, 170);
        route.cubicTo(460, 120, 540, 150, 630, 80);
        painter.drawPath(route);
        QPainterPath branch(QPointF(120, 60));
        branch.cubicTo(200, 120, 300, 110, 380, 170);
        painter.drawPath(branch);
        QPainterPath south(QPointF(260, 300));
        south.cubicTo(300, 260, 330, 220, 380, 170);
        painter.drawPath(south);
        painter.setPen(Qt::black);
        // A one pixel outline drawn on the full rectangle would fall outside the right and bottom
        // edges, hence the -1. It comes last so that the bands and routes don't cover it.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// R with its upper and lower index, as the titles and the note write it.
QString Symbol(const QString& upper, const QString& lower)
{
    // The result is HTML, so it needs a label that shows rich text.
    return QStringLiteral("R<sup>") + upper + QStringLiteral("</sup><sub>") + lower + QStringLiteral("</sub>");
}

}   // namespace

// The mode carries two meanings: "1" makes the window a picker, and the base class then gets an
// empty parameter row id; any other value is itself the parameter row id. The rest builds the
// actions, the data sets and the body; no query is opened here.
TWindow24::TWindow24(int methodCode, const QString& accidentId, const QString& mode, QWidget* parent)
    : TPipeCalcWnd(QStringLiteral("Window24"), Title, methodCode, accidentId, mode == QLatin1String("1") ? QString() : mode, parent),
      Picker(mode == QLatin1String("1"))
{
    DM->CreateRecordFromObject(RecordId);
    ImagePanel->hide();
    CloseAct->setText(QStringLiteral("Назад"));
    PrintAct->setObjectName(QStringLiteral("TotalPrintAct"));
    PrintAct->setToolTip(QStringLiteral("Печать расчета ущерба"));
    // Drops the connections the action already has to this window, so a click runs N6Click once
    // and not an inherited handler as well.
    PrintAct->disconnect(this);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { N6Click(); }));

    MethodPopup = new QMenu(this);
    MenuItem1 = MethodPopup->addAction(QStringLiteral("Выполнить"), this, ShowingErrors(this, [this] { MenuItem1Click(); }));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem1->setToolTip(QStringLiteral("Выполнить расчет"));
    N6 = MethodPopup->addAction(QStringLiteral("Просмотр"), this, ShowingErrors(this, [this] { N6Click(); }));
    N6->setObjectName(QStringLiteral("N6"));
    N5 = MethodPopup->addAction(QStringLiteral("Методика"), this, ShowingErrors(this, [this] { HelpActExecute(); }));
    N5->setObjectName(QStringLiteral("N5"));
    BitBtn37 = new QToolButton(ToolBar1);
    BitBtn37->setObjectName(QStringLiteral("BitBtn37"));
    BitBtn37->setText(QStringLiteral("Расчет"));
    BitBtn37->setMenu(MethodPopup);
    BitBtn37->setPopupMode(QToolButton::InstantPopup);
    // Puts the button in front of the first action; on an empty bar value(0) is null and Qt
    // appends it instead.
    ToolBar1->insertWidget(ToolBar1->actions().value(0), BitBtn37);
    SelectAct = new QAction(QStringLiteral("Выбор"), this);
    SelectAct->setObjectName(QStringLiteral("SelectAct"));
    connect(SelectAct, &QAction::triggered, this, ShowingErrors(this, [this] { SelectActExecute(); }));
    // Always created, but Opened shows it only in the picker.
    ToolBar1->insertAction(CloseAct, SelectAct);

    kvIBDataSet3022 = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    kvIBDataSet3022->SetTablename(QStringLiteral("b3022"));
    kvIBDataSet3001 = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    kvIBDataSet3001->SetTablename(QStringLiteral("b3001"));
    kvIBDataSet3001->AutoGen = true;
    // MenuItem1Click inserts a row without an ID; here it gets the accident's. OpenDetails looks
    // the row up by that ID, so without this it would not be found again. An ID already present is
    // kept.
    kvIBDataSet3001->BeforePost = [this](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (id->AsString().isEmpty())
            id->SetAsString(RecordId);
    };
    // Each post is committed at once, while the retained transaction context keeps the open data
    // sets usable.
    kvIBDataSet3001->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    DataSource3022 = std::make_unique<TDataSource>(kvIBDataSet3022.get());
    DataSource3001 = std::make_unique<TDataSource>(kvIBDataSet3001.get());

    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    Map = new TRouteMap(body);
    Map->setObjectName(QStringLiteral("Map"));
    // Needs Map to exist, since the labels become its children.
    buildMap();
    row->addWidget(Map, 0, Qt::AlignTop);

    DataPanel = new QWidget(body);
    DataPanel->setObjectName(QStringLiteral("DataPanel"));
    auto* column = new QVBoxLayout(DataPanel);
    IndexLabel = new QLabel(DataPanel);
    IndexLabel->setObjectName(QStringLiteral("IndexLabel"));
    column->addWidget(IndexLabel);
    // the titles are panels over the grid: R with its upper and lower indices, grouped under the measure
    const QString rp = Symbol(QStringLiteral("p(1T)"), QStringLiteral("d (вода)"));
    const QString rz = Symbol(QStringLiteral("з(1T)"), QStringLiteral("d (почва)"));
    const QString ra = Symbol(QStringLiteral("а(1T)"), QStringLiteral("d (атмосфера)"));
    // The group covers the three rate columns and leaves the index column, number 0, on its own.
    RatesHeader = NewGroupedHeader(DataPanel, {QStringLiteral("Индекс\r\nрайона"), rp, rz, ra},
                                   {{QStringLiteral("Показатель удельного экологического ущерба, руб./т"), 1, 3}}, 26);
    RatesHeader->setObjectName(QStringLiteral("RatesHeader"));
    auto* rates = new QVBoxLayout;   // the titles sit right on the list
    rates->setSpacing(0);
    rates->addWidget(RatesHeader);
    column->addLayout(rates, 1);
    RatesGrid = new TKVGrid(DataPanel);
    RatesGrid->setObjectName(QStringLiteral("DBGrid"));
    RatesGrid->ReadOnly = true;
    RatesGrid->SetDataSource(DataSource3022.get());
    // The order has to match the titles of RatesHeader: index, water, soil, air. Three captions
    // are empty because the header panels carry those titles.
    SetGridColumns(RatesGrid, {{"ID", "Индекс района", "Индекс района", 110},
                               {"RP", "", "Удельный ущерб от загрязнения поверхностных вод, руб./т", 130},
                               {"RZ", "", "Удельный ущерб от загрязнения почвы, руб./т", 130},
                               {"RA", "", "Удельный ущерб от загрязнения атмосферы, руб./т", 150}});
    // The grid's own title row is switched off, or it would stand under RatesHeader as a second
    // one.
    RatesGrid->SetOptions(RatesGrid->Options() & ~TGridOptions(dgTitles));
    rates->addWidget(RatesGrid, 1);
    auto* note = new QLabel(QStringLiteral("Примечание: ") + rp + QStringLiteral(", ") + rz + QStringLiteral(", ") + ra
                                + QStringLiteral(" - удельный экологический<br>ущерб (в расчете на 1 т потерянной нефти) соответственно от"
                                                 "<br>загрязнения поверхностных вод, почвы и атмосферы."),
                            DataPanel);
    note->setTextFormat(Qt::RichText);
    column->addWidget(note);
    auto* masses = new QGridLayout;
    // The row number is taken before anything is added, so the caption and its edit land on the
    // same new row.
    const auto mass = [&](const QString& caption, const char* field, bool readOnly) {
        const int at = masses->rowCount();
        masses->addWidget(new QLabel(caption, DataPanel), at, 0);
        masses->addWidget(DataEdit(DataPanel, DataSource3001.get(), QString::fromLatin1(field), readOnly), at, 1);
    };
    mass(QStringLiteral("Мз, масса нефти загрязнившей почву, т:"), "FTMASS", false);
    mass(QStringLiteral("Мр, масса нефти, загрязнившая водный\nобъект, т:"), "FMASSWP", false);
    mass(QStringLiteral("Ма, масса нефти, загрязнившая атмосферу, т:"), "FEVLANDMASST", false);
    // Read-only because the payment is a result that MenuItem1Click writes; the three masses above
    // are typed in.
    mass(QStringLiteral("Плата за загрязнение окружающей природной\nсреды, руб.:"), "FPAY_4_2000", true);
    column->addLayout(masses);
    row->addWidget(DataPanel, 1);
    SetBody(body);

    // Keeps the label on the current district, whether the row was moved in the grid or by a click
    // on the map.
    kvIBDataSet3022->AfterScroll = [this](TDataSet* d) {
        IndexLabel->setText(QStringLiteral("Индекс района - ") + (d->IsEmpty() ? QString() : d->FieldByName(QStringLiteral("ID"))->AsString()));
    };
}

// The grids and edits are child widgets and are destroyed by the base class, after the data
// sources held as members are gone. Detaching them here keeps them from reaching into freed
// sources.
TWindow24::~TWindow24()
{
    for (TKVGrid* grid : findChildren<TKVGrid*>())
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
}

void TWindow24::buildMap()
{
    // The index a label stands for and its position in map pixels. An index has several labels
    // spread over its band, and each does the same.
    const struct
    {
        int index, x, y;
    } labels[] = {{1, 30, 40},   {1, 60, 150},  {1, 25, 240},  {1, 80, 290},  {2, 150, 50},  {2, 190, 170}, {2, 140, 260},
                  {2, 220, 290}, {3, 280, 60},  {3, 300, 150}, {3, 330, 270}, {3, 270, 230}, {4, 410, 40},  {4, 430, 120},
                  {4, 450, 230}, {4, 400, 290}, {5, 560, 40},  {5, 580, 130}, {5, 550, 220}, {5, 600, 280}};
    for (const auto& l : labels) {
        // Owned by Map. The index is captured by value, since the click comes long after this loop
        // has ended; ShowingErrors wraps the call made for the click.
        auto* label = new TZoneLabel(QString::number(l.index), l.index, true, Map,
                                     [this](int index) { ShowingErrors(this, [this, index] { Label28Click(index); })(); });
        // Named by position, because the index repeats: the four labels of index 1 would otherwise
        // share one name.
        label->setObjectName(QStringLiteral("Label_%1_%2").arg(l.x).arg(l.y));
        QFont font = label->font();
        font.setBold(true);
        font.setPointSize(font.pointSize() + 4);
        label->setFont(font);
        label->move(l.x, l.y);
    }
}

// Opens the rates and the damage row of RecordId, then moves the rates to the district stored with
// the accident. Both data sets are closed first, so it can be called again.
void TWindow24::OpenDetails()
{
    kvIBDataSet3022->CloseAndClearSql();
    kvIBDataSet3022->SelectSQL().SetText(QStringLiteral("select * from b3022 order by ID"));
    kvIBDataSet3022->Open();
    kvIBDataSet3001->CloseAndClearSql();
    kvIBDataSet3001->SelectSQL().SetText(QStringLiteral("select %1 from b3001 where ID=:pID").arg(Columns3001));
    kvIBDataSet3001->RefreshSQL().SetText(QStringLiteral("select %1 from b3001 where ID=:ID").arg(Columns3001));
    kvIBDataSet3001->Params().ParamByName(QStringLiteral("pID")).SetAsString(RecordId);
    kvIBDataSet3001->Open();
    // With REG_INDEX 3 the rates move to the row with ID 3; when nothing is stored they stay on
    // the row they opened with.
    const QString index = FieldText(kvIBDataSet3001.get(), QStringLiteral("REG_INDEX"));
    if (!index.isEmpty())
        kvIBDataSet3022->Locate(QStringLiteral("ID"), index.toInt(), {});
    // Called by hand so that the label is filled even if neither the opening nor the Locate set
    // off a scroll.
    if (kvIBDataSet3022->AfterScroll)
        kvIBDataSet3022->AfterScroll(kvIBDataSet3022.get());
}

void TWindow24::SetDetailRights(bool allowed)
{
    for (TkvIBDataSet* data : {kvIBDataSet3022.get(), kvIBDataSet3001.get()}) {
        data->CanEdit = allowed;
        data->CanInsert = allowed;
        data->CanDelete = allowed;
    }
}

// Splits the two uses of the window: the picker shows the map and the selection button, the
// calculation shows the data panel, the method and the parameter actions instead.
void TWindow24::Opened()
{
    // Inherited actions this window has no use for; its calculation is started from the BitBtn37
    // menu.
    for (QAction* unused : {AddAct, DelAct, CalcAct})
        unused->setVisible(false);
    SelectAct->setVisible(Picker);
    DataPanel->setVisible(!Picker);
    ShowMetAct->setVisible(!Picker);
    TPAct->setVisible(!Picker);
    BitBtn37->setVisible(!ReadOnly);
}

// The damage row is included so that masses typed without running the calculation are kept too;
// its post goes through the ID and commit handlers set in the constructor.
void TWindow24::PostPending()
{
    PostIfPending(HELDRA_INFO);
    PostIfPending(kvIBDataSet3001.get());
    PostIfPending(HELDRA_FAILURE);
}

// Only moves the current row of b3022; the label follows through AfterScroll, and nothing is
// stored until the calculation runs.
void TWindow24::Label28Click(int index)
{
    kvIBDataSet3022->Locate(QStringLiteral("ID"), index, {});
}

// The result is taken before closing, as RegisterWindow24Entry reads it from the window and not
// from the data set.
void TWindow24::SelectActExecute()
{
    PickerResult = FieldText(kvIBDataSet3022.get(), QStringLiteral("ID"));
    close();
}

// Saves pending input, brings the damage row into edit, stores the chosen index and the payment,
// and posts. The payment is water mass times RP plus soil mass times RZ plus air mass times RA:
// masses 2, 10 and 1 with rates 100, 50 and 20 give 200 + 500 + 20 = 720.
void TWindow24::MenuItem1Click()
{
    SaveAll();
    TkvIBDataSet* damage = kvIBDataSet3001.get();
    // Checked after SaveAll, which may have ended an edit. An accident without a damage row gets a
    // new one, and BeforePost supplies its ID.
    if (damage->State() != dsEdit && damage->State() != dsInsert) {
        if (damage->IsEmpty())
            damage->Insert();
        else
            damage->Edit();
    }
    const double index = FieldValue(kvIBDataSet3022.get(), QStringLiteral("ID"));
    // Without a district the index becomes NULL, so that no index 0 is stored that b3022 may not
    // have.
    if (kvIBDataSet3022->IsEmpty())
        damage->FieldByName(QStringLiteral("REG_INDEX"))->Clear();
    else
        damage->FieldByName(QStringLiteral("REG_INDEX"))->SetAsInteger(int(index));
    // An empty mass counts as 0 and drops its term from the sum.
    const auto value = [damage](const char* column) {
        const TField* field = damage->FieldByName(QString::fromLatin1(column));
        return field->IsNull() ? 0.0 : field->AsFloat();
    };
    // Rates come from the current row of b3022, so the district last chosen on the map or in the
    // grid decides.
    const auto rate = [this](const char* column) { return FieldValue(kvIBDataSet3022.get(), QString::fromLatin1(column)); };
    damage->FieldByName(QStringLiteral("FPAY_4_2000"))
        ->SetAsFloat(value("FMASSWP") * rate("RP") + value("FTMASS") * rate("RZ") + value("FEVLANDMASST") * rate("RA"));
    // Posted before the descriptor, so the payment is already stored and committed when
    // AddDescriptor runs. A docked window writes no descriptor.
    damage->Post();
    if (!Docked)
        AddDescriptor();
}

// Reads the payment from the damage row and does not recalculate it, so masses changed since the
// last calculation are not reflected.
QList<TResultLine> TWindow24::DescriptorLines() const
{
    return {{1, QStringLiteral("Плата за загрязнение окружающей природной среды:"), QStringLiteral("руб."), 255,
             FixedResultText(FieldValue(kvIBDataSet3001.get(), QStringLiteral("FPAY_4_2000")), 2)}};
}

// Prints the values as they stand in the two data sets, without calculating. The report library is
// loaded on first use, and the form is released on every way out once it exists.
void TWindow24::N6Click()
{
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (NewReportForm() == 0)
        return;
    const auto release = qScopeGuard([] { ReleaseReportForm(true); });
    const auto text = [this](TDataSet* data, const char* column) { return FieldText(data, QString::fromLatin1(column)); };
    TDataSet* damage = kvIBDataSet3001.get();
    TDataSet* rates = kvIBDataSet3022.get();
    // Стр3 and Стр4 are left out to make room for the picture. Стр12 spells out the sum in the
    // order of the calculation, for example "Пу=2*100+10*50+1*20=720 руб.".
    AddReportVariables(
        {QStringLiteral("Заголовок=") + Title,
         QStringLiteral("Стр2=Удельный экологический ущерб Пу оценивается как ожидаемая сумма штрафов\r\nв расчете на 1 т нефти, "
                        "разлившейся при аварии нефтепровода."),
         QStringLiteral("Стр5=где:"), QStringLiteral("Стр6=Мр - масса нефти, загрязнившая водный объект, т;"),
         QStringLiteral("Стр7=Мз - масса нефти загрязнившей почву, т;"),
         QStringLiteral("Стр8=Ма - масса нефти, загрязнившая атмосферу, т;"),
         QStringLiteral("Стр9=Rd - удельный экологический ущерб (в расчете на 1 т потерянной нефти) соответственно от загрязнения "
                        "поверхностных вод, почвы и атмосферы, руб/т."),
         QStringLiteral("Стр11=Результат:"),
         QStringLiteral("Стр12=Пу=") + text(damage, "FMASSWP") + QLatin1Char('*') + text(rates, "RP") + QLatin1Char('+')
             + text(damage, "FTMASS") + QLatin1Char('*') + text(rates, "RZ") + QLatin1Char('+') + text(damage, "FEVLANDMASST")
             + QLatin1Char('*') + text(rates, "RA") + QLatin1Char('=') + text(damage, "FPAY_4_2000") + QStringLiteral(" руб.")});
    LoadReportTemplateFile(GetTemplatesFolder() + QStringLiteral("CalcBlank.dbr"), -1);
    QFile picture(QStringLiteral(":/pipes/pictures/2000_4.svg"));
    // If the library cannot place pictures or the resource does not open, the report is still
    // shown without it.
    if (Repcore.SetGraphicStr && picture.open(QIODevice::ReadOnly)) {
        const QByteArray data = picture.readAll();
        // Row 4 is the third line below the title row of the template. It must follow the loading
        // of the template, whose rows it refers to.
        Repcore.SetGraphicStr(1, 4, data.constData(), 0, 1, static_cast<std::int32_t>(data.size()));
    }
    OpenReportWindow(true, MaximizedWindow);
}

void TWindow24::showEvent(QShowEvent* event)
{
    // A widget embedded in another is not a window, and that is known for certain only when it is
    // shown. MenuItem1Click relies on this flag to decide about the descriptor.
    Docked = !isWindow();
    for (QWidget* part : {static_cast<QWidget*>(ToolBar2), HeaderPanel, static_cast<QWidget*>(StatusHint)})
        part->setVisible(!Docked);
    CloseAct->setVisible(!Docked);
    TPipeCalcWnd::showEvent(event);
    // Laid out after the base class has handled the event; resizeEvent repeats it so that the
    // title panels keep matching the grid's columns.
    LayOutGroupedHeader(RatesHeader, RatesGrid);
}

void TWindow24::resizeEvent(QResizeEvent* event)
{
    TPipeCalcWnd::resizeEvent(event);
    LayOutGroupedHeader(RatesHeader, RatesGrid);
}

void RegisterWindow24Entry()
{
    // Registers the window under a name for callers that don't know its class. The answer is empty
    // unless the last callback copies a picked index out of the window.
    RegisterWindowEntry(QStringLiteral("ShowWindow24"), [](TWindowCall& call) {
        QString chosen;
        ShowPipeCalcWindow(
            call,
            [&call] {
                // A picker call is translated into the mode "1" that the constructor tests for;
                // otherwise the parameter row id takes that place.
                return std::make_unique<TWindow24>(call.MethodCode, call.RecordId, call.Picker ? QStringLiteral("1") : call.ParamRowId,
                                                   ApplicationWindow());
            },
            [&chosen](TPipeCalcWnd& window) { chosen = static_cast<TWindow24&>(window).PickerResult; });
        return chosen;
    });
}

}   // namespace pipes
