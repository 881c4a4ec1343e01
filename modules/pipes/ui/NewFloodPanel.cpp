/*
 * Converts spilled oil and emulsion between volume and mass, fills the amounts from a marked
 * calculation and prints the working, all on one database row that belongs to the host. That row
 * is the real state: a conversion reads it into a TSpillQuantities, lets a helper change the copy
 * and writes the amounts back in one post, while the bound edits show the same columns.
 * CreateFloodPanel has to run first, because it supplies the data source the other methods read
 * through. A single panel is kept and moved from host to host, so each call binds it afresh.
 */
#include "modules/pipes/ui/NewFloodPanel.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/core/SpillQuantities.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/data/DataSource.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

// A QPointer becomes null by itself when the widget is deleted, for instance along with its
// parent, so CreateFloodPanel then builds a new panel instead of touching a dead one.
QPointer<TNewFloodPanel> Panel;

// Null reads as 0, so callers cannot tell an empty column from a stored zero.
double Number(TDataSet* row, const char* column)
{
    TField* field = row->FieldByName(QString::fromLatin1(column));
    return field->IsNull() ? 0 : field->AsFloat();
}

// Six digits follow the decimal separator, so 8.5 prints as 8.500000. ReportLines uses this for
// the amounts in its formulas, while densities keep their own display text.
QString Fixed(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 12, 6);
}

}   // namespace

// The edits get only their column names here and stay without data until CreateFloodPanel gives
// them a source. The buttons hold no logic of their own: they trigger the actions, so the state of
// an action governs its button as well.
TNewFloodPanel::TNewFloodPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NewFloodPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    column->addWidget(MainPanel);
    auto* grid = new QGridLayout(MainPanel);
    // An edit takes two grid cells, the caption at col and the field at col + 1, which is why the
    // right-hand block starts at column 2. The edits have to be direct children of MainPanel,
    // since CreateFloodPanel finds them that way to bind them.
    const auto edit = [this, grid](const char* name, const char* field, int row, int col, const QString& caption) {
        auto* e = new TKVDBEdit(MainPanel);
        e->setObjectName(QString::fromLatin1(name));
        e->SetDataField(QString::fromLatin1(field));
        auto* label = new QLabel(caption, MainPanel);
        label->setBuddy(e);
        grid->addWidget(label, row, col);
        grid->addWidget(e, row, col + 1);
        return e;
    };
    Edit1 = edit("Edit1", "FAFC", 0, 0, QStringLiteral("Vн - объем разлитой нефти, м3"));
    Edit2 = edit("Edit2", "FAFW", 1, 0, QStringLiteral("Мн - масса разлитой нефти, т"));
    Edit3 = edit("Edit3", "EAFC", 0, 2, QStringLiteral("Vэ - объем разлитой эмульсии, м3"));
    Edit4 = edit("Edit4", "EAFW", 1, 2, QStringLiteral("Мэ - масса разлитой эмульсии, т"));
    grid->addWidget(new QLabel(QStringLiteral("Плотность"), MainPanel), 2, 0);
    ComboBox = new QComboBox(MainPanel);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems({QStringLiteral("нефти"), QStringLiteral("эмульсии")});
    grid->addWidget(ComboBox, 2, 1);
    // This edit serves two density columns in turn. It starts on the oil's, and ComboBoxChange
    // switches it, so one density is visible at a time although both are read for the
    // calculations.
    Edit5 = edit("Edit5", "FP", 3, 0, QStringLiteral("т/м3:"));
    Edit6 = edit("Edit6", "FG", 3, 2, QStringLiteral("Обводненность, %:"));
    connect(ComboBox, &QComboBox::currentIndexChanged, this, [this] { ComboBoxChange(); });

    CalcAct = new QAction(QStringLiteral("Расчет"), this);
    CalcAct->setObjectName(QStringLiteral("CalcAct"));
    CalcAct->setToolTip(QStringLiteral("Расчет"));
    FillAct = new QAction(QStringLiteral("Заполнить"), this);
    FillAct->setObjectName(QStringLiteral("FillAct"));
    MethodPopup = new QMenu(this);
    MethodPopup->setObjectName(QStringLiteral("MethodPopup"));
    const auto item = [this](QMenu* menu, const QString& text, std::function<void()> slot) {
        return menu->addAction(text, this, ShowingErrors(this, std::move(slot)));
    };
    item(MethodPopup, QStringLiteral("Нефть через обводненность"), [this] { GClick(0); });
    item(MethodPopup, QStringLiteral("Эмульсию через обводненность"), [this] { GClick(1); });
    QMenu* mass = MethodPopup->addMenu(QStringLiteral("Массу через объем"));
    item(mass, QStringLiteral("Выполнить"), [this] { MassItemClick(true); });
    item(mass, QStringLiteral("Просмотр"), [this] { N2Click(true); });
    QMenu* volume = MethodPopup->addMenu(QStringLiteral("Объем через массу"));
    item(volume, QStringLiteral("Выполнить"), [this] { MassItemClick(false); });
    item(volume, QStringLiteral("Просмотр"), [this] { N2Click(false); });
    item(MethodPopup, QStringLiteral("Методика"), [] { ShowHelp(QStringLiteral("met1996.chm"), QStringLiteral("mass.htm")); });

    Button1 = new QPushButton(QStringLiteral("Расчет"), MainPanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(CalcAct->toolTip());
    Button2 = new QPushButton(QStringLiteral("Заполнить"), MainPanel);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, CalcAct, &QAction::trigger);
    connect(Button2, &QPushButton::clicked, FillAct, &QAction::trigger);
    // A QPushButton does not follow an action's state by itself, so the enabled flag is copied on
    // each change. CreateFloodPanel relies on this when it enables or disables just the actions.
    connect(CalcAct, &QAction::changed, this, [this] { Button1->setEnabled(CalcAct->isEnabled()); });
    connect(FillAct, &QAction::changed, this, [this] { Button2->setEnabled(FillAct->isEnabled()); });
    // Triggering the calculation only opens the menu of methods. The point (0, height) in the
    // button's coordinates is its lower left corner, so the menu drops right below it.
    connect(CalcAct, &QAction::triggered, this, [this] { MethodPopup->popup(Button1->mapToGlobal(QPoint(0, Button1->height()))); });
    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillActExecute(); }));
    grid->addWidget(Button1, 4, 1);
    grid->addWidget(Button2, 4, 3);
    grid->setRowStretch(5, 1);
}

// Index 1 shows FEP and any other index, including -1 for no selection, shows FP. Only the
// displayed column changes; the combo box has no influence on which densities a conversion uses.
void TNewFloodPanel::ComboBoxChange()
{
    Edit5->SetDataField(ComboBox->currentIndex() == 1 ? QStringLiteral("FEP") : QStringLiteral("FP"));
}

// Takes a snapshot, so a conversion works on a copy and the row stays untouched until store.
// Source must be set: MassItemClick, GClick and N2Click check it before they get here.
TSpillQuantities TNewFloodPanel::quantities() const
{
    TDataSet* row = Source->DataSet();
    TSpillQuantities q;
    q.OilVolume = Number(row, "FAFC");
    q.OilMass = Number(row, "FAFW");
    q.EmulsionVolume = Number(row, "EAFC");
    q.EmulsionMass = Number(row, "EAFW");
    q.OilDensity = Number(row, "FP");
    q.EmulsionDensity = Number(row, "FEP");
    q.WaterCut = Number(row, "FG");
    return q;
}

// A row the host already has in edit or insert state is left in it, and the new values join the
// changes that are still pending.
void TNewFloodPanel::editRow()
{
    TDataSet* row = Source->DataSet();
    if (row->State() != dsEdit && row->State() != dsInsert)
        row->Edit();
}

// Writes all four amounts, whichever of them the conversion changed, but not the densities or the
// water cut. Since quantities turns null into 0, an amount that was empty and was not computed is
// stored as 0. The post also saves whatever else was pending in the row.
void TNewFloodPanel::store(const TSpillQuantities& q)
{
    TDataSet* row = Source->DataSet();
    editRow();
    row->FieldByName(QStringLiteral("FAFC"))->SetAsFloat(q.OilVolume);
    row->FieldByName(QStringLiteral("FAFW"))->SetAsFloat(q.OilMass);
    row->FieldByName(QStringLiteral("EAFC"))->SetAsFloat(q.EmulsionVolume);
    row->FieldByName(QStringLiteral("EAFW"))->SetAsFloat(q.EmulsionMass);
    row->Post();
}

// An empty text means that nothing is missing. Otherwise the text itself is shown to the user, and
// false stops MassItemClick before it writes anything.
bool TNewFloodPanel::CheckParams()
{
    const QString missing = MissingDensitiesText(quantities());
    if (missing.isEmpty())
        return true;
    QMessageBox(QMessageBox::Critical, QStringLiteral("Недостаточно параметров для расчета"), missing, QMessageBox::Ok, this).exec();
    return false;
}

void TNewFloodPanel::MassItemClick(bool masses)
{
    // The null test has to come first, because CheckParams already reads the row through Source.
    if (!Source || !CheckParams())
        return;
    TSpillQuantities q = quantities();
    if (masses)
        MassesFromVolumes(q);
    else
        VolumesFromMasses(q);
    store(q);
}

// The water cut is the water's share: oil = emulsion × (100 − FG)/100 and back.
void TNewFloodPanel::GClick(int tag)
{
    if (!Source)
        return;
    const QString question = tag == 0 ? QStringLiteral("Расчитать количество разлитой нефти в эмулсии через обводненность?")
                                      : QStringLiteral("Расчитать количество разлитой эмульсии с учетом нефти через обводненность?");
    // The user is asked first because store overwrites the amounts in the row. No, Cancel and
    // closing the box all leave it unchanged.
    if (QMessageBox(QMessageBox::Question, QStringLiteral("Вопрос..."), question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this)
            .exec()
        != QMessageBox::Yes)
        return;
    TSpillQuantities q = quantities();
    // False from the helper is reported as a missing water cut, and returning before store keeps
    // the row as it was.
    if (!(tag == 0 ? OilFromEmulsion(q) : EmulsionFromOil(q))) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Не указан % обводненности"), QMessageBox::Ok, this)
            .exec();
        return;
    }
    store(q);
}

void TNewFloodPanel::FillActExecute()
{
    if (Mode == 1)
        SelectFromarch();
}

// Finds the accident's marked calculation and copies its figures into the current row. The row is
// put into edit state only after a marked record is found, so the early returns change nothing.
void TNewFloodPanel::SelectFromarch()
{
    if (!Source || !Source->DataSet())
        return;
    TDataSet* row = Source->DataSet();
    const QString accident = row->FieldByName(QStringLiteral("ID_FOISPIPE"))->AsString();
    if (accident.isEmpty())
        return;
    // Without an order by, the database decides which row comes first, so a definite choice
    // depends on there being one marked calculation per accident. Rows with PKIND 63 do not take
    // part.
    const QString marked = DM->GetSqlValue(
        QStringLiteral("select first 1 ID from HELDRA_INFO where IDM=? and PKIND<>63 and CHECKED_ITEM=1"), {accident});
    if (marked.trimmed().isEmpty() || marked == QLatin1String("0")) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Внимание..."),
                    QStringLiteral("В разделе \"Расчет объема разлива\" нет отмеченных расчетов"), QMessageBox::Ok, this)
            .exec();
        return;
    }
    TkvIBDataSet work(&DM->MainDB, &DM->MainTR);
    work.SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    work.Params().ParamByName(QStringLiteral("ID")).SetAsString(marked);
    work.Open();
    editRow();
    // The record's kind decides which of its columns hold the figures. For a kind without a
    // mapping the three fields keep their values, and the row is still posted.
    if (const auto columns = SpillSourceColumns(work.FieldByName(QStringLiteral("PKIND"))->AsInteger())) {
        row->FieldByName(QStringLiteral("EAFC"))->SetAsVariant(work.FieldByName(columns->Volume)->AsVariant());
        row->FieldByName(QStringLiteral("EAFW"))->SetAsVariant(work.FieldByName(columns->Mass)->AsVariant());
        row->FieldByName(QStringLiteral("FP"))->SetAsVariant(work.FieldByName(columns->Density)->AsVariant());
    }
    row->Post();
    work.Close();
}

// Each entry is a variable name, an equals sign and its text. Many texts contain equals signs too,
// so only the first one separates the name. The results are the stored amounts, not recomputed
// ones: volume 10, density 0.85 and mass 8.5 give 10.000000*0.85=8.500000, so the conversion
// should be run before printing.
QStringList TNewFloodPanel::ReportLines(bool masses) const
{
    TDataSet* row = Source->DataSet();
    const auto text = [row](const char* column) { return row->FieldByName(QString::fromLatin1(column))->DisplayText(); };
    const TSpillQuantities q = quantities();
    if (masses)
        return {QStringLiteral("Заголовок=Масса разлитой нефти и эмульсии"),
                QStringLiteral("Стр2=Масса разлитой жидкости вычисляется по формуле:"), QStringLiteral("Стр3=М=V*р, где"),
                QStringLiteral("Стр4=М - масса жидкости, т;"), QStringLiteral("Стр5=V - объем жидкости, м3;"),
                QStringLiteral("Стр6=p - плотность нефти, т/м3"), QStringLiteral("Стр8=Масса разлитой нефти"),
                QStringLiteral("Стр10=Значения: плотность р=") + text("FP") + QStringLiteral(" т/м3"),
                QStringLiteral("Стр11=Объем V=") + text("FAFC") + QStringLiteral(" м3"), QStringLiteral("Стр13=Результат"),
                QStringLiteral("Стр14=М=") + Fixed(q.OilVolume) + QLatin1Char('*') + text("FP") + QLatin1Char('=') + Fixed(q.OilMass)
                    + QStringLiteral(" т"),
                QStringLiteral("Стр16=Масса разлитой эмульсии"),
                QStringLiteral("Стр18=Значения: плотность р=") + text("FEP") + QStringLiteral(" т/м3"),
                QStringLiteral("Стр19=Объем V=") + text("EAFC") + QStringLiteral(" м3"), QStringLiteral("Стр21=Результат"),
                QStringLiteral("Стр22=М=") + Fixed(q.EmulsionVolume) + QLatin1Char('*') + text("FEP") + QLatin1Char('=')
                    + Fixed(q.EmulsionMass) + QStringLiteral(" т")};
    // The volume print keeps the same variable names as the mass print, so both fit one template;
    // only the texts and the direction of the formula differ.
    return {QStringLiteral("Заголовок=Объем разлитой нефти и эмульсии"),
            QStringLiteral("Стр2=Объем разлитой жидкости вычисляется по формуле:"), QStringLiteral("Стр3=V=M/р, где"),
            QStringLiteral("Стр4=V - объем жидкости, м3;"), QStringLiteral("Стр5=М - масса жидкости, т;"),
            QStringLiteral("Стр6=p - плотность жидкости, т/м3"), QStringLiteral("Стр8=Объем разлитой нефти"),
            QStringLiteral("Стр10=Значения: плотность р=") + text("FP") + QStringLiteral(" т/м3"),
            QStringLiteral("Стр11=Масса M=") + text("FAFW") + QStringLiteral(" т"), QStringLiteral("Стр13=Результат"),
            QStringLiteral("Стр14=V=") + Fixed(q.OilMass) + QLatin1Char('/') + text("FP") + QLatin1Char('=') + Fixed(q.OilVolume)
                + QStringLiteral(" м3"),
            QStringLiteral("Стр16=Объем разлитой эмульсии"),
            QStringLiteral("Стр18=Значения: плотность р=") + text("FEP") + QStringLiteral(" т/м3"),
            QStringLiteral("Стр19=Масса M=") + text("EAFW") + QStringLiteral(" т"), QStringLiteral("Стр21=Результат"),
            QStringLiteral("Стр22=V=") + Fixed(q.EmulsionMass) + QLatin1Char('/') + text("FEP") + QLatin1Char('=') + Fixed(q.EmulsionVolume)
                + QStringLiteral(" м3")};
}

void TNewFloodPanel::N2Click(bool masses)
{
    if (!Source)
        return;
    const QStringList lines = ReportLines(masses);
    // The callback refers to the local list, so it can be used only until this method returns.
    PrintReportTemplate(QStringLiteral("CalcBlank.dbr"), nullptr, [&lines] { AddReportVariables(lines); });
}

// Can be called again for another host or row source: the existing panel is then rebound and moved
// rather than built anew. The caller keeps ownership of source, which must outlive its use by the
// panel.
TNewFloodPanel* CreateFloodPanel(QWidget* hostPanel, TDataSource* source, int mode)
{
    if (!Panel)
        Panel = new TNewFloodPanel(hostPanel);
    for (TKVDBEdit* edit : Panel->MainPanel->findChildren<TKVDBEdit*>(Qt::FindDirectChildrenOnly))
        edit->SetDataSource(source);
    Panel->Source = source;
    Panel->Mode = mode;
    const bool allowed = Pipes.TaskVariant != 2;
    Panel->FillAct->setEnabled(allowed);
    Panel->CalcAct->setEnabled(allowed);
    // Changing the parent of a widget hides it, hence the show call further down. A host without a
    // layout gets one, so that the panel fills it.
    Panel->setParent(hostPanel);
    if (hostPanel) {
        if (!hostPanel->layout())
            new QVBoxLayout(hostPanel);
        hostPanel->layout()->addWidget(Panel);
    }
    Panel->show();
    Panel->ComboBox->setCurrentIndex(0);
    // Called explicitly because setCurrentIndex sends no signal when the index is already 0; this
    // way the edit is on the oil density in either case.
    Panel->ComboBoxChange();
    return Panel;
}

TNewFloodPanel* FloodPanel()
{
    return Panel;
}

// Only forgets the pointer and deletes nothing, so the widget must be freed by its host. The next
// CreateFloodPanel call then makes a new one.
void ReleaseFloodPanel()
{
    Panel = nullptr;
}

}   // namespace pipes
