/*
 * Shows, read-only, the calculation methods used for one emission source and, below them, the
 * emissions of the selected method. The source is the current row of a data set passed in by the
 * caller, which also feeds the header fields. The upper grid's data set is the master of the lower
 * one, so moving between methods changes the pollutants shown.
 */
#include "modules/air/ui/GroupRastForm.h"

#include "modules/air/ui/AirColumns.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TGroupRastForm::TGroupRastForm(QObject* caller, TDataSet* emissionSource, int period) : TKvForm(caller)
{
    setObjectName(QStringLiteral("GroupRastForm"));
    setWindowTitle(QStringLiteral("Сводная по методам расчета"));
    // Only this data source belongs to the form. The data set under it remains the caller's and
    // must outlive the window.
    emissionSource_ = new TDataSource(emissionSource);
    kvDataSet->Name = QStringLiteral("ZadezDS");
    kvDataSet->CanEdit = kvDataSet->CanInsert = kvDataSet->CanDelete = false;
    // Release sources that share the same codes and method name collapse into one row through
    // "distinct".
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select distinct kod, kodr, niz, namemetod from b0101 where year_=:YEAR_ and kodp=:KODP and reg=:REG and "
        "niz=:NIZ order  by kod, kodr"));
    // REG and NIZ are read from the caller's current row at each opening, after the form's own
    // BeforeOpen has run.
    kvDataSet->BeforeOpen = [this, emissionSource](TDataSet* d) {
        BeforeOpen(d);
        for (const char* name : {"REG", "NIZ"})
            kvDataSet->Params().ParamByName(QLatin1String(name)).SetValue(
                emissionSource->FieldByName(QLatin1String(name))->AsVariant());
    };
    DBGrid->setObjectName(QStringLiteral("ZadezGrid"));
    DBGrid->ReadOnly = true;
    AddGridColumn(DBGrid, QStringLiteral("NAMEMETOD"), QStringLiteral("Методика расчета"))->SetWidth(500);

    ZVDataSet = CreateDataSet();
    ZVDataSet->SelectSQL().SetText(
        QStringLiteral("select kdzv,mos,mog,konc, nzv from S03011M(:KODP,:YEAR_,:NIZ,:KOD,:KODR,:KV)"));
    // With the methods as master, the parameters NIZ, KOD and KODR, named like its fields, can
    // take their values from the selected row.
    ZVDataSet->SetDataSource(DataSource);
    // KV is not a field of the master query, so it is supplied here: the period given to the
    // constructor, fixed for the life of the window.
    ZVDataSet->BeforeOpen = [this, period](TDataSet* d) {
        BeforeOpen(d);
        ZVDataSet->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(period);
    };
    zvSource_ = new TDataSource(ZVDataSet);
    ZVGrid = new TKVGrid(DocPanel);
    ZVGrid->setObjectName(QStringLiteral("ZVGrid"));
    ZVGrid->SetOptions(TGridOptions(dgTitles) | dgIndicator);
    ZVGrid->ReadOnly = true;
    ZVGrid->SetDataSource(zvSource_);
    AddGridColumn(ZVGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(60);
    AddGridColumn(ZVGrid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"))->SetWidth(240);
    AddGridColumn(ZVGrid, QStringLiteral("KONC"), QStringLiteral("Конц., мг/м3"))->SetWidth(90);
    AddGridColumn(ZVGrid, QStringLiteral("MOS"), QStringLiteral("Выброс, г/с"))->SetWidth(90);
    AddGridColumn(ZVGrid, QStringLiteral("MOG"), QStringLiteral("Выброс, т/год"))->SetWidth(90);

    auto* header = new QWidget(DocPanel);
    auto* grid = new QGridLayout(header);
    int column = 0;
    // An empty caption adds no label and takes no column. The header thus runs: label 0, NIZ 1,
    // NKIZ 2, label 3, NREG 4.
    for (const auto& [caption, field] : {std::pair{"Источник выброса", "NIZ"}, std::pair{"", "NKIZ"},
                                         std::pair{"Субъект РФ", "NREG"}}) {
        if (*caption)
            grid->addWidget(new QLabel(QString::fromUtf8(caption), header), 0, column++);
        grid->addWidget(BoundEdit(header, emissionSource_, QLatin1String(field)), 0, column++);
    }
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    // Inserting the header pushes the methods grid down by one, so its index is looked up again
    // below. With the grid at 1, the header takes 1, the grid moves to 2 and the pollutants go to
    // 3.
    layout->insertWidget(layout->indexOf(DBGrid), header);
    layout->insertWidget(layout->indexOf(DBGrid) + 1, ZVGrid, 1);
    AddAct->setVisible(false);
    CopyAct->setVisible(false);
    DelAct->setVisible(false);
    FormCreate();
    ZVDataSet->Open();
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

TGroupRastForm::~TGroupRastForm()
{
    // The controls are detached and the link to the master is cut before the data sources are
    // deleted, so nothing is left pointing at them.
    DetachDataControls(this);
    ZVDataSet->SetDataSource(nullptr);
    delete zvSource_;
    delete emissionSource_;
}
