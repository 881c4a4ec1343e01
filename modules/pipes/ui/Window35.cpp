/*
 * Finds the largest accident opening, compares its area with the pipe's cross-section to name the
 * kind of accident, and derives the largest possible spill from that. CalcActExecute stores the
 * area of each valid opening, then SetMaxHole marks the largest in the database and writes the
 * type, volume and mass to the parameter row. Only when that succeeds are the descriptors written,
 * from the lines DescriptorLines builds out of the same parameters. The parameter columns serve as
 * storage here: FLAGS holds the type, HISP the volume and D the mass.
 */
#include "modules/pipes/ui/Window35.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/ui/SpillPrint.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace pipes {

// Builds the body and hooks the datasets, so that the buttons follow the data. Deletes of openings
// and posts of the parameter row are committed at once; CommitRetaining keeps the transaction
// context, so the open datasets stay usable.
TWindow35::TWindow35(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent)
    : THoleCalcWnd(QStringLiteral("Window35"),
                   QStringLiteral("Определение вида аварии и расчет максимального объема разлива"), methodCode, recordId,
                   paramRowId, EHoleFormula::AccidentWindow, parent)
{
    setMinimumSize(640, 460);
    buildBody();
    const auto update = [this](TDataSet*) { updateActions(); };
    kvIBDataSet3002HOLE->AfterOpen = update;
    kvIBDataSet3002HOLE->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        updateActions();
    };
    HELDRA_INFO->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        updateActions();
    };
}

void TWindow35::buildBody()
{
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 0, 4, 0);
    auto* band = new QHBoxLayout;
    // Makes one titled group of bound edits and adds it to the upper band.
    const auto box = [&](const QString& title, std::initializer_list<std::tuple<TDataSource*, const char*, const char*>> fields) {
        auto* group = new QGroupBox(title, body);
        auto* grid = new QGridLayout(group);
        int line = 0;
        for (const auto& [source, name, caption] : fields) {
            auto* label = new QLabel(QString::fromUtf8(caption), group);
            // The density in the parameter row is the single input among these edits, the others
            // are read-only. The name goes through QByteArray to compare the text and not the
            // pointers.
            TKVDBEdit* edit = DataEdit(group, source, QString::fromLatin1(name), source != DataSourceTI.get()
                                                                                      || QByteArray(name) != "P");
            label->setBuddy(edit);
            grid->addWidget(label, line, 0);
            grid->addWidget(edit, line, 1);
            ++line;
        }
        band->addWidget(group, 1);
    };
    box(QStringLiteral("Параметры трубопровода и перекачиваемой среды"),
        {{DataSource.get(), "GL_FDIAMETER", "D - диаметр, мм:"},
         {DataSource.get(), "VPR", "Vпр - максимальный объем\nпрокачки, м3/час"},
         {DataSourceTI.get(), "P", "p - плотность жидкости, т/м3:"}});
    box(QStringLiteral("Максимальные масса и объем разлитой жидкости"),
        {{DataSourceTI.get(), "HISP", "Vм - объем разлитой жидкости, м3"},
         {DataSourceTI.get(), "D", "Мм - масса разлитой жидкости, т"},
         {DataSourceTI.get(), "FLAGS", "Наименование аварии:"}});
    column->addLayout(band);
    // Found by object name, the column followed by "Edit", so the groups above must exist already.
    // Renaming the column there would make this lookup return null.
    DensityEdit = findChild<TKVDBEdit*>(QStringLiteral("PEdit"));
    DensityEdit->setEnabled(!ReadOnly);

    auto* lower = new QHBoxLayout;
    SetGridColumns(HoleGrid, {{"NAME", "Форма разрыва", "Форма разрыва", 150},
                              {"S", "Sо, м2", "Площадь отверстия, м2", 90},
                              {"ISMAX", "Smax", "Наибольшее отверстие", 50}});
    HoleGrid->ReadOnly = true;
    // Draws the mark of the largest opening in bold on blue; the cells of other columns and
    // unmarked rows keep the grid's look.
    HoleGrid->OnGetCellParams = [](QObject*, TField* field, QFont& font, QColor& colour, QColor&, bool) {
        if (field && field->FieldName.compare(QLatin1String("ISMAX"), Qt::CaseInsensitive) == 0
            && field->AsString().toUpper() == QLatin1String("X")) {
            font.setBold(true);
            colour = QColor(0, 102, 204);
        }
    };
    lower->addWidget(HoleGrid, 1);
    lower->addWidget(HoleImage);
    lower->addWidget(BuildDimensionPanel(body));
    column->addLayout(lower);
    column->addWidget(ImagePanel, 1);
    SetBody(body);
}

QString TWindow35::SectionColumns() const
{
    // SetMaxHole takes VPR and GL_FDIAMETER from this row, and two of the edits are bound to them,
    // so these two must stay in the list.
    return QStringLiteral("VPR,GL_FDIAMETER,FLENGTH,GL_FOPRESSURE,ID,FDIRECT");
}

void TWindow35::OpenDetails()
{
    THoleCalcWnd::OpenDetails();
    updateActions();
}

void TWindow35::updateActions()
{
    // Active is tested before IsEmpty, because this also runs while the datasets are being opened.
    DelAct->setEnabled(!ReadOnly && kvIBDataSet3002HOLE->Active() && !kvIBDataSet3002HOLE->IsEmpty());
    // The button needs a parameter row with IDT filled in.
    TPAct->setEnabled(!FieldText(HELDRA_INFO, QStringLiteral("IDT")).isEmpty());
}

// From a width of 790 the opening's picture and the image panel are shown. The image is redrawn
// only when its panel was hidden before, not on each resize.
void TWindow35::resizeEvent(QResizeEvent* event)
{
    THoleCalcWnd::resizeEvent(event);
    const bool wide = event->size().width() >= 790;
    HoleImage->setVisible(wide);
    const bool shown = ImagePanel->isVisible();
    ImagePanel->setVisible(wide);
    if (wide && !shown)
        DrowImage();
}

// The parameter row goes last, after the section, the openings and the failure row it is used
// with.
void TWindow35::PostPending()
{
    for (TDataSet* data : {static_cast<TDataSet*>(kvIBDataSet3009.get()), static_cast<TDataSet*>(kvIBDataSet3002HOLE.get()),
                           static_cast<TDataSet*>(HELDRA_FAILURE), static_cast<TDataSet*>(HELDRA_INFO)})
        PostIfPending(data);
}

QList<TResultLine> TWindow35::DescriptorLines() const
{
    const QString type = FieldText(HELDRA_INFO, QStringLiteral("FLAGS"));
    // A dash stands for an accident type that has not been determined yet. Volume and mass are
    // written with six decimals.
    return {{1, QStringLiteral("Наименование аварии:"), QString(), 255, type.isEmpty() ? QStringLiteral("-") : type},
            {2, QStringLiteral("Vм - объем разлитой жидкости"), QStringLiteral("м3"), 255,
             FixedResultText(Param(QStringLiteral("HISP")), 6)},
            {3, QStringLiteral("Мм - масса разлитой жидкости"), QStringLiteral("т."), 255,
             FixedResultText(Param(QStringLiteral("D")), 6)}};
}

// Recomputes the areas, then lets SetMaxHole choose among them. The areas must be posted first,
// because the choice is made by a query on the table.
void TWindow35::CalcActExecute()
{
    SaveAll();
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    for (holes->First(); !holes->Eof(); holes->Next()) {
        TSpillHole hole = CurrentHole();
        // An oval needs its second dimension; without it the user is told and the row is left as
        // it is.
        if (hole.Kind == OvalShape && hole.B == 0) {
            QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."), OvalGapMissingText, QMessageBox::Ok, this)
                .exec();
            continue;
        }
        hole.S = HoleArea(hole.Kind, hole.A, hole.B, hole.C);
        holes->Edit();
        holes->FieldByName(QStringLiteral("S"))->SetAsFloat(hole.S);
        // Drops the mark of an earlier run, since another opening may be the largest now.
        holes->FieldByName(QStringLiteral("ISMAX"))->Clear();
        holes->Post();
    }
    // On failure no descriptor is written, so the record does not receive a result that was not
    // computed.
    if (!SetMaxHole())
        return;
    AddDescriptor();
    HELDRA_FAILURE->Refresh();
}

bool TWindow35::SetMaxHole()
{
    const QString rowId = FieldText(HELDRA_INFO, QStringLiteral("ID"));
    // If no opening has an area, max(s) is null, the comparison matches no row and the result is
    // empty, which leads to the warning below.
    const QString largest = DM->GetSqlValue(
        QStringLiteral("select ID from b3002hole where ID3002=:pID and S=(select max(s) from b3002hole where ID3002=:pID)"),
        {rowId});
    if (largest.isEmpty() || largest == QLatin1String("0")) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                    QStringLiteral("Расчет невозможен,\r\nнеобходимо указать вид и размеры аварийных отверстий."),
                    QMessageBox::Ok, this)
            .exec();
        // The earlier type, volume and mass would no longer rest on any opening, so they are
        // cleared and posted.
        SetParam(QStringLiteral("HISP"), QVariant());
        SetParam(QStringLiteral("D"), QVariant());
        SetParam(QStringLiteral("FLAGS"), QVariant());
        PostParams();
        return false;
    }
    DM->ExecSql(QStringLiteral("update b3002hole set isMax=:pBL where ID=:pID"), {QStringLiteral("X"), largest});
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    // The mark was written by a direct update, past the open dataset, so the dataset is read again
    // to show it.
    holes->ReQuery();
    // The area is read from the current row, so the cursor must stand on the largest opening
    // first.
    if (!holes->Locate(QStringLiteral("ID"), largest, {}))
        return false;
    const double holeArea = FieldValue(holes, QStringLiteral("S"));
    const double pipeArea = PipeSectionArea(FieldValue(kvIBDataSet3009.get(), QStringLiteral("GL_FDIAMETER")));
    // A missing diameter gives a zero section, and the opening's share of it could not be formed.
    if (pipeArea == 0) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                    QStringLiteral("Расчет невозможен.\r\nНеобходимо указать диаметр участка трубопровода"), QMessageBox::Ok,
                    this)
            .exec();
        return false;
    }
    const QString type = AccidentTypeOf(holeArea, pipeArea);
    const double volume = MaxSpillVolume(type, FieldValue(kvIBDataSet3009.get(), QStringLiteral("VPR")));
    SetParam(QStringLiteral("FLAGS"), type);
    SetParam(QStringLiteral("HISP"), volume);
    // Cubic metres times tonnes per cubic metre give tonnes: 100 m3 at 0.85 is 85 t.
    SetParam(QStringLiteral("D"), volume * Param(QStringLiteral("P")));
    PostParams();
    return true;
}

void TWindow35::PrintActExecute()
{
    PrintAccidentTypeCalculation(*this);
}

void RegisterWindow35Entry()
{
    RegisterPipeCalcEntry<TWindow35>(QStringLiteral("ShowWindow35"));
}

}   // namespace pipes
