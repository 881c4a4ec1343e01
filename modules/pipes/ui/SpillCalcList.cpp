#include "modules/pipes/ui/SpillCalcList.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>

#include <algorithm>

namespace pipes {

namespace {

// The results of a method row: volume and mass.
struct TSpillResult
{
    int Method;
    const char* Volume;
    const char* Mass;
};
const TSpillResult SpillResults[] = {{61, "HISP", "D"}, {62, "QE1", "QE2"}, {63, "TVO", "TMO"}};

// The method windows of this library by the register's task number, with their method numbers.
struct TSpillWindow
{
    int Task;
    const char* Entry;
    int Method;
};
const TSpillWindow SpillWindows[] = {{1001, "ShowWindow35", 60}, {1003, "ShowWindow31", 61}, {1005, "ShowWindow42", 62}};

}   // namespace

int SpillMethodOfKind(const QVariant& pkind)
{
    if (pkind.isNull() || !pkind.isValid())
        return -1;
    const int method = pkind.toInt() + 1;
    return method >= 1000 ? method - 1000 : method;
}

void AddSpillCalcFields(TkvIBDataSet* list)
{
    list->AddField<TFloatField>(QStringLiteral("TotallVol"), fkCalculated);
    list->AddField<TFloatField>(QStringLiteral("TotallMass"), fkCalculated);
    list->AddField<TStringField>(QStringLiteral("CNTName"), fkCalculated)->Size = 250;
    list->OnCalcFields = [](TDataSet* d) {
        TField* kind = d->FieldByName(QStringLiteral("PKIND"));
        const int method = kind->IsNull() ? -1 : SpillMethodOfKind(kind->AsInteger());
        TField* volume = d->FieldByName(QStringLiteral("TotallVol"));
        TField* mass = d->FieldByName(QStringLiteral("TotallMass"));
        volume->Clear();
        mass->Clear();
        for (const TSpillResult& result : SpillResults)
            if (result.Method == method) {
                volume->SetAsVariant(d->FieldByName(QString::fromLatin1(result.Volume))->AsVariant());
                mass->SetAsVariant(d->FieldByName(QString::fromLatin1(result.Mass))->AsVariant());
            }
        d->FieldByName(QStringLiteral("CNTName"))
            ->SetAsString(DM->GetSqlValue(QStringLiteral("select GS(NAME)||' ('||GS(NMD)||')' from HELDRA_METODICS where ID=?"), {method}));
    };
}

void SetSpillCalcColumns(TKVGrid* grid)
{
    SetGridColumns(grid, {{"", "", "", 20},
                          {"NMB", "№ расчета", "Номер расчета", 70},
                          {"ZV_NAME", "Вещество", "Разлившееся вещество", 100},
                          {"TotallVol", "Объем разлива, м3", "Объем разлива", 120},
                          {"TotallMass", "Масса разлива, т", "Масса разлитой жидкости, т", 120}});
    for (int column : {0, 2, 3})
        grid->Columns()[column]->SetReadOnly(true);
}

void FitSpillCalcColumns(TKVGrid* grid)
{
    int others = 0;
    for (int column : {0, 1, 3, 4})
        others += grid->Columns()[column]->Width();
    grid->Columns()[2]->SetWidth(std::max(40, grid->viewport()->width() - others - 18));
}

QPixmap SpillMarkPicture()
{
    return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(14, 14);
}

QWidget* NewSpillLegend(QWidget* parent)
{
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("Legend"));
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Легенда:"), legend));
    auto* mark = new QLabel(legend);
    mark->setObjectName(QStringLiteral("LegendMark"));
    mark->setPixmap(SpillMarkPicture());
    row->addWidget(mark);
    row->addWidget(new QLabel(QStringLiteral("- использовать данные результаты расчета для расчета ущерба"), legend), 1);
    return legend;
}

void FillSpillMethodsMenu(QMenu* menu, const std::function<void(int methodId)>& chosen)
{
    menu->clear();
    TkvIBDataSet work(&DM->MainDB, &DM->MainTR);
    work.SelectSQL().SetText(QStringLiteral("select ID, NAME, NMD from HELDRA_METODICS where ID in (61, 62, 63) order by ID"));
    work.Open();
    for (; !work.Eof(); work.Next()) {
        const int id = work.FieldByName(QStringLiteral("ID"))->AsInteger();
        QAction* item = menu->addAction(work.FieldByName(QStringLiteral("NAME"))->AsString() + QStringLiteral(". ")
                                        + work.FieldByName(QStringLiteral("NMD"))->AsString());
        item->setData(id);
        QObject::connect(item, &QAction::triggered, menu, [chosen, id] {
            if (id != 0)
                chosen(id);
        });
    }
    work.Close();
}

void RunSpillMethod(int methodId, const QString& recordId, const QString& rowId)
{
    TkvIBDataSet work(&DM->MainDB, &DM->MainTR);
    work.SelectSQL().SetText(QStringLiteral("select TASK, LIB from HELDRA_METODICS where ID=:ID"));
    work.Params().ParamByName(QStringLiteral("ID")).SetAsInteger(methodId);
    work.Open();
    const int task = work.IsEmpty() ? 0 : work.FieldByName(QStringLiteral("TASK"))->AsInteger();
    const QString library = work.IsEmpty() ? QString() : work.FieldByName(QStringLiteral("LIB"))->AsString();
    work.Close();

    TWindowCall call;
    call.WaitForm = BuildWaitWindow(QStringLiteral("Подождите, идет подготовка расчета..."));
    call.WaitForm->show();
    call.WaitForm->repaint();
    if (library.toUpper() == QLatin1String("PIPES.DLL"))
        for (const TSpillWindow& window : SpillWindows)
            if (window.Task == task) {
                call.RecordId = recordId;
                call.MethodCode = window.Method;
                call.ParamRowId = rowId;
                OpenWindowEntry(QString::fromLatin1(window.Entry), call);
                return;
            }
    FreeWaitForm(call.WaitForm);
}

}   // namespace pipes
