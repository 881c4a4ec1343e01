/*
 * Edits an enterprise's background concentrations in a grid, beside the fields of its
 * meteorological record. Each grid row gets its permissible concentration from a klzav lookup by
 * pollutant code, and the same lookup lets a typed concentration fill in its share, or a typed
 * share its concentration. The constructor attaches queries, handlers and columns before
 * FormCreate, and opens the meteorological data set last. On destruction, pending edits in both
 * data sets are posted before the controls are detached.
 */
#include "modules/air/ui/F304FonForm.h"

#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DispersionRules.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/NumberText.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

TF304FonForm::TF304FonForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("F304FonForm"));
    setWindowTitle(QStringLiteral("Метеорологические характеристики и фоновые концентрации"));
    Panel2->setVisible(false);
    kvDataSet->SetTablename(QStringLiteral("B0304FON"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from b0304fon where kodp=:KODP order by kdzv"));
    auto* pdk = kvDataSet->AddField<TFloatField>(QStringLiteral("PDK"), fkCalculated);
    pdk->DisplayFormat = QStringLiteral("0.#####");
    // PDK is not stored in b0304fon: each calculation of a row runs the klzav query again for that
    // row's KDZV.
    kvDataSet->OnCalcFields = [this](TDataSet* d) { d->FieldByName(QStringLiteral("PDK"))->SetAsFloat(RowPdk()); };
    // KONC and DOLIPDK come from the "select *", while PDK is added by hand above, so their
    // formats and text handlers are attached once the data set is open.
    kvDataSet->AfterOpen = [this](TDataSet*) {
        kvDataSet->FieldByName(QStringLiteral("KONC"))->DisplayFormat = QStringLiteral("0.00000");
        kvDataSet->FieldByName(QStringLiteral("DOLIPDK"))->DisplayFormat = QStringLiteral("0.000");
        for (const char* name : {"KONC", "DOLIPDK"})
            kvDataSet->FieldByName(QLatin1String(name))->OnSetText = [this](TField* field, const QString& text) {
                setConcentration(field, text);
            };
    };
    KlzavDS = CreateDataSet();
    KlzavDS->SelectSQL().SetText(QStringLiteral("select kdzv, pdmp, pdcc, obuv from klzav where kdzv=:KDZV"));
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"), QString(), true)->SetWidth(260);
    AddGridColumn(DBGrid, QStringLiteral("PDK"), QStringLiteral("ПДК, мг/м3"), QString(), true)->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("KONC"), QStringLiteral("Конц., мг/м3"))->SetWidth(90);
    AddGridColumn(DBGrid, QStringLiteral("DOLIPDK"), QStringLiteral("Конц., д.ПДК"))->SetWidth(90);

    MetrDS = CreateDataSet();
    MetrDS->Name = QStringLiteral("MetrDS");
    MetrDS->SetTablename(QStringLiteral("METRHAR"));
    MetrDS->AutoGen = true;
    MetrDS->CanDelete = false;
    MetrDS->SelectSQL().SetText(QStringLiteral("select * from metrhar where kodp=:KODP"));
    MetrDS->BeforeOpen = [this](TDataSet* d) { BeforeOpen(d); };
    // A record without an enterprise code gets the form's current one just before it is written; a
    // code already present is left alone.
    MetrDS->BeforePost = [this](TDataSet* d) {
        if (TField* kodp = d->FieldByName(QStringLiteral("KODP")); kodp->AsString().isEmpty())
            kodp->SetAsString(GetKODP());
    };
    MetrDS->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    MetrDS->AfterDelete = [this](TDataSet* d) { AfterDelete(d); };
    metrSource_ = new TDataSource(MetrDS);

    auto* panel = new QGroupBox(QStringLiteral("Метеорологичекие характеристики"), DocPanel);
    panel->setObjectName(QStringLiteral("MetrPanel"));
    auto* grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(QStringLiteral("Величина"), panel), 0, 1);
    // The order here is the order of the rows on the panel. The caption of VETS also carries the
    // heading of the wind rose, so the seven directions after it need only their short names.
    const std::pair<const char*, const char*> values[] = {
        {"KFSTR", "Коэффициент, зависящий от стратификации атмосферы, А"},
        {"KFREL", "Коэффициент рельефа местности в городе"},
        {"TEMAX", "Средняя максимальная температура наружного воздуха наиболее жаркого месяца года, Т, °С"},
        {"TEMIN", "Средняя температура наружного воздуха наиболее холодного месяца (для котельных, работающих по "
                  "отопительному графику), Т, °С"},
        {"VETS", "Среднегодовая роза ветров, %      С"}, {"VETSV", "СВ"}, {"VETV", "В"}, {"VETUV", "ЮВ"}, {"VETU", "Ю"},
        {"VETUZ", "ЮЗ"}, {"VETZ", "З"}, {"VETSZ", "СЗ"},
        {"SKV", "Скорость ветра, наблюдаемая на данной местности, повторяемость превышения которой находится в пределах "
                "5%, U*, м/с"},
    };
    // Row 0 holds the column heading, so the 13 fields take rows 1 to 13, the caption in column 0
    // and the edit in column 1.
    int row = 1;
    for (const auto& [field, caption] : values) {
        auto* label = new QLabel(QString::fromUtf8(caption), panel);
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
        TDBEdit* edit = BoundEdit(panel, metrSource_, QLatin1String(field), ReadOnlyMode, 80);
        MetrEdits[QLatin1String(field)] = edit;
        grid->addWidget(edit, row++, 1);
    }
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    // The position must be read before the grid moves into the splitter: the move takes it out of
    // the layout, indexOf would then give -1, and the splitter would be added at the end instead
    // of in the grid's place.
    const int gridIndex = layout->indexOf(DBGrid);
    splitter->addWidget(DBGrid);
    splitter->addWidget(panel);
    layout->insertWidget(gridIndex, splitter, 1);

    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"));
    PrintMetrAct = AddFormAction(this, "PrintMetrAct", QStringLiteral("Печать"));
    ToolBar2->addAction(VubAct);
    ToolBar2->addAction(PrintMetrAct);
    VubAct->setEnabled(!ReadOnlyMode);
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    // A pending edit of the characteristics is posted first, so that the print does not run while
    // typed values are still unsaved. If the post throws, nothing is printed.
    connect(PrintMetrAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (MetrDS->State() == dsEdit || MetrDS->State() == dsInsert)
                    MetrDS->Post();
                PrintTemplate(QStringLiteral("meteohar.dbr"), nullptr, QString());
            }));
    FormCreate();
    MetrDS->Open();
}

TF304FonForm::~TF304FonForm()
{
    // A pending edit is kept when it can be; a failure is of no use to anyone now.
    for (TDataSet* data : {static_cast<TDataSet*>(kvDataSet), static_cast<TDataSet*>(MetrDS)})
        try {
            // The try block is inside the loop, so a failed post of the concentrations does not
            // keep the characteristics from being posted, and no exception leaves the destructor.
            if (data->State() == dsEdit || data->State() == dsInsert)
                data->Post();
        } catch (...) {
        }
    // The edits are child widgets and outlive this destructor body, so they must let go of
    // metrSource_ before it is deleted.
    DetachDataControls(this);
    delete metrSource_;
}

// Reopens the klzav lookup with the current row's KDZV and leaves the choice among PDMP, PDCC and
// OBUV to PermissibleConcentration. A code not found in klzav gives 0.
double TF304FonForm::RowPdk()
{
    KlzavDS->Close();
    KlzavDS->Params().ParamByName(QStringLiteral("KDZV")).SetValue(kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsVariant());
    KlzavDS->Open();
    if (KlzavDS->IsEmpty())
        return 0;
    return PermissibleConcentration(KlzavDS->FieldByName(QStringLiteral("PDMP"))->AsVariant(),
                                    KlzavDS->FieldByName(QStringLiteral("PDCC"))->AsVariant(),
                                    KlzavDS->FieldByName(QStringLiteral("OBUV"))->AsVariant());
}

// Takes the text typed into KONC or DOLIPDK, stores it and derives the other field from it. Blank
// text clears only the edited field; the other keeps its value.
void TF304FonForm::setConcentration(TField* field, const QString& text)
{
    const QString normal = RemoveMaskBlanks(field, text).trimmed();
    if (normal.isEmpty()) {
        field->Clear();
        return;
    }
    const double value = ReadNumberText(normal, PointOrCommaNumberOptions(0));
    field->SetAsFloat(value);
    const double pdk = RowPdk();
    const bool share = field->FieldName.compare(QLatin1String("DOLIPDK"), Qt::CaseInsensitive) == 0;
    // The edited field decides the direction. With a permissible concentration of 0.5, typing 0.1
    // into KONC gives a share of 0.2, and typing 0.2 into DOLIPDK gives 0.1 mg/m3. When no figure
    // can be derived, the other field stays as it was.
    const std::optional<double> other = share ? ConcentrationOfShare(value, pdk) : ShareOfPermissible(value, pdk);
    if (other)
        kvDataSet->FieldByName(share ? QStringLiteral("KONC") : QStringLiteral("DOLIPDK"))->SetAsFloat(*other);
}

// Works only from the pollutant's code or name column. An empty code from the classifier means
// nothing was picked, and the row is not touched.
void TF304FonForm::VubActExecute()
{
    if (ReadOnlyMode || !DBGrid->SelectedColumn())
        return;
    const QString column = DBGrid->SelectedColumn()->FieldName();
    if (column != QLatin1String("KDZV") && column != QLatin1String("NZV"))
        return;
    QString code;
    SelectFromClassifier(QStringLiteral("Klzav"), QString(), 0, code, 0, QString());
    if (code.isEmpty())
        return;
    // A row already being edited or inserted stays in that state, so figures typed before the pick
    // are posted together with the new code.
    if (kvDataSet->State() != dsInsert && kvDataSet->State() != dsEdit)
        kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsString(code);
    kvDataSet->Post();
}
