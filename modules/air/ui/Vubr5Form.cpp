/*
 * Shows five years of pollutant totals for one emission source, without editing. IstDS lists the
 * sources and, through istSource_, acts as master of kvDataSet, whose BeforeOpen hands the current
 * source number to the B03045YEAR procedure. The kind box only points the five year columns at
 * other fields of the rows already fetched.
 */
#include "modules/air/ui/Vubr5Form.h"

#include "modules/air/core/SourceCardRules.h"
#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The order must match the entries of KindBox, whose index is used here. A prefix and a year
// position from 1 to 5 make a field name, such as MOS2.
const char* const KindPrefixes[] = {"MOG", "MOS", "KONC"};

}   // namespace

// The span includes both ends: with CurYear 2024 it runs from 2020 to 2024. It is fixed when the
// form is created.
TVubr5Form::TVubr5Form(QObject* caller) : TKvForm(caller), firstYear_(CurYear - 4), lastYear_(CurYear)
{
    setObjectName(QStringLiteral("Vubr5Form"));
    setWindowTitle(QStringLiteral("Выбросы ЗВ по годам"));
    IstDS = CreateDataSet();
    // A source recorded in several of the years is listed once, and the region is matched as a
    // prefix.
    IstDS->SelectSQL().SetText(QStringLiteral(
        "select distinct niz from b0302 where year_ between :Y1 and :Y2 and kodp=:KODP and reg starting :REG order by niz"));
    IstDS->Params().ParamByName(QStringLiteral("Y1")).SetAsInteger(firstYear_);
    IstDS->Params().ParamByName(QStringLiteral("Y2")).SetAsInteger(lastYear_);
    IstDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
    IstDS->Params().ParamByName(QStringLiteral("REG")).SetAsString(GetReg());
    istSource_ = new TDataSource(IstDS);

    // Rows of one pollutant are added up per year. The name is not a grouping field, so max picks
    // one where names differ. All fifteen sums are fetched together, which lets ChooseKind work
    // without a new query.
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select kdzv, max(nzv) nzv, sum(mog1) mog1, sum(mog2) mog2, sum(mog3) mog3, sum(mog4) mog4, sum(mog5) mog5, "
        "sum(mos1) mos1, sum(mos2) mos2, sum(mos3) mos3, sum(mos4) mos4, sum(mos5) mos5, sum(konc1) konc1, "
        "sum(konc2) konc2, sum(konc3) konc3, sum(konc4) konc4, sum(konc5) konc5 from B03045YEAR(:YEAR_, :KODP, :NIZ) "
        "group by kdzv order by kdzv"));
    kvDataSet->CanEdit = false;
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    kvDataSet->SetDataSource(istSource_);
    // The lambda takes the handler's place, so it calls the form's own BeforeOpen first. Without a
    // current source, NIZ is bound to 0 rather than left unset.
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(lastYear_);
        kvDataSet->Params().ParamByName(QStringLiteral("NIZ")).SetValue(IstDS->Active() && !IstDS->IsEmpty()
                                                                             ? IstDS->FieldByName(QStringLiteral("NIZ"))->AsVariant()
                                                                             : QVariant(0));
    };
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"))->SetWidth(260);
    const QStringList titles = FiveYearTitles(lastYear_);
    for (int i = 1; i <= 5; ++i)
        AddGridColumn(DBGrid, QStringLiteral("MOG%1").arg(i), titles.value(i - 1))->SetWidth(90);

    IstGrid = new TKVGrid(DocPanel);
    IstGrid->setObjectName(QStringLiteral("IstGrid"));
    IstGrid->ReadOnly = true;
    IstGrid->SetDataSource(istSource_);
    AddGridColumn(IstGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."))->SetWidth(70);
    IstGrid->setMaximumWidth(110);

    KindBox = new QComboBox(DocPanel);
    KindBox->setObjectName(QStringLiteral("KindBox"));
    KindBox->addItems({QStringLiteral("Выбросы, т/год"), QStringLiteral("Выбросы, г/с"), QStringLiteral("Концентрация, мг/м3")});
    // The activated signal comes only from the user's choice, so setting the index in code would
    // not switch the columns.
    connect(KindBox, qOverload<int>(&QComboBox::activated), this, [this](int kind) { ChooseKind(kind); });

    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    // The position is taken while DBGrid is still in the layout, because adding it to the splitter
    // removes it from there. KindBox then takes that place and the splitter follows.
    const int gridIndex = layout->indexOf(DBGrid);
    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    splitter->addWidget(IstGrid);
    splitter->addWidget(DBGrid);
    splitter->setStretchFactor(1, 1);
    layout->insertWidget(gridIndex, KindBox);
    layout->insertWidget(gridIndex + 1, splitter, 1);
    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    CloseAct->setText(QStringLiteral("Назад"));

    // The sources are opened before FormCreate, since BeforeOpen reads the current NIZ from them.
    ShowingErrors(this, [this] { IstDS->Open(); })();
    FormCreate();
    // The maximized state is cleared first so that the size below can take effect.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(900, 560);
}

// The controls and the detail dataset both refer to istSource_, so they are detached before it is
// deleted.
TVubr5Form::~TVubr5Form()
{
    DetachDataControls(this);
    kvDataSet->SetDataSource(nullptr);
    delete istSource_;
}

void TVubr5Form::ChooseKind(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    // Columns 0 and 1 hold the pollutant's code and name, so year i sits in column i + 1: kind 2
    // with i = 3 puts KONC3 into column 4.
    for (int i = 1; i <= 5; ++i)
        DBGrid->Column(i + 1)->SetFieldName(QStringLiteral("%1%2").arg(QLatin1String(KindPrefixes[kind])).arg(i));
}

void ShowEmissionsOverFiveYears(QWidget* owner)
{
    TVubr5Form(owner).exec();
}
