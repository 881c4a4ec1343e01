#include "modules/ecopassport/ui/tables/SourcePollutantsWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/AirTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TSourcePollutantsForm::TSourcePollutantsForm(const char* name, const QString& caption, const QString& gostTemplate,
                                             QWidget* parent)
    : TPassportListForm(parent), gostTemplate_(gostTemplate)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE642"));
    pollutants_ = MakeDetailList(QStringLiteral("TABLE645"), DataSource,
                                 QStringLiteral("select * from TABLE645 where ID644=:ID order by KDZV"), QStringLiteral("ID644"));
    TABLE645 = pollutants_.get();
    PollutantSource = new TDataSource(TABLE645);

    BindRowActions(this, [this] { AddActExecute(); }, [this] { DelActExecuteOnFocus(); });
    PrintGostAct = AddFormAction(this, "PrintGostAct", QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"), QString(),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(PrintGostAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintGost(); }));
    SetFileMenu(this, {AddAct, DelAct, CloseAct});
    ToolBar1->addAction(AddAct);
    ToolBar1->addAction(DelAct);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Источник выброса"), left));
    SourceGrid = ListGrid("SourceGrid", DataSource, left,
                          {{"NIZ", "Номер", "Номер источника выброса", 60},
                           {"NKIZ", "Наименование", "Наименование источника выброса", 200}});
    ShowHandOverColumns(SourceGrid, {1});
    leftLayout->addWidget(SourceGrid, 1);
    auto* sourceFields = new QWidget(left);
    SourceFields = new QGridLayout(sourceFields);
    leftLayout->addWidget(sourceFields);
    auto* right = new QWidget(halves);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(ListCaption(QStringLiteral("Загрязняющие вещества"), right));
    PollutantGrid = ListGrid("PollutantGrid", PollutantSource, right,
                             {{"KDZV", "Код", "Код загрязняющего вещества, по которому происходит очистка", 60},
                              {"NZV", "Наименование", "Наименование загрязняющего вещества, по которому происходит очистка", 200}},
                             true);
    rightLayout->addWidget(PollutantGrid, 1);
    auto* pollutantFields = new QWidget(right);
    PollutantFields = new QGridLayout(pollutantFields);
    rightLayout->addWidget(pollutantFields);
    halves->setStretchFactor(1, 1);
    FitNameColumnOnResize(SourceGrid, 1);
    FitNameColumnOnResize(PollutantGrid, 1);
    AddContent(halves, 1);

    SourceGrid->OnDblClick = [this](QObject*) {
        if (SourceGrid->SelectedIndex() == 1)
            ShowingErrors(this, [this] { PickSourceName(); })();
    };
    PollutantGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { PickPollutant(); })(); };

    OpenPassportList(kvDataSet, AirSourcesSelect(QStringLiteral("NIZ")), false);
    TABLE645->Open();
    EnableWithSavedRow({DelAct}, kvDataSet);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TSourcePollutantsForm::~TSourcePollutantsForm()
{
    DetachDataControls(this);
    TABLE645->SetDataSource(nullptr);
    delete PollutantSource;
}

std::vector<TListLevel> TSourcePollutantsForm::lists() const
{
    return {{SourceGrid, kvDataSet, nullptr, "NKIZ"}, {PollutantGrid, TABLE645, kvDataSet, "NZV"}};
}

void TSourcePollutantsForm::AddActExecute()
{
    InsertIntoFocusedList(lists());
}

void TSourcePollutantsForm::DelActExecuteOnFocus()
{
    DeleteFromFocusedList(this, lists(), kvDataSet);
}

void TSourcePollutantsForm::PickSourceName()
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("NKIZ"), QStringLiteral("kliv"), 1);
}

void TSourcePollutantsForm::PickPollutant()
{
    PostPending(kvDataSet);
    if (!ReadOnlyMode && RowSaved(kvDataSet) && StoreClassifierCode(TABLE645, QStringLiteral("KDZV"), QStringLiteral("klzav")))
        PollutantPicked();
}

void TSourcePollutantsForm::PostPendingRows()
{
    PostPending(kvDataSet);
    PostPending(TABLE645, true);
}

void TSourcePollutantsForm::PrintGost()
{
    PostPendingRows();
    PrintReportTemplate(gostTemplate_);
}

TwT645::TwT645(QWidget* parent)
    : TSourcePollutantsForm("wT645", QStringLiteral("Мощность выбросов, таблица 6.4.5"), QStringLiteral("PASP_T645.dbr"), parent)
{
    PrintModifiedAct = AddFormAction(this, "PrintModifiedAct", QStringLiteral("измененная форма"));
    connect(PrintModifiedAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        PostPendingRows();
        PrintReportTemplate(QStringLiteral("PASP_T645M.dbr"));
    }));
    QMenu* print = AddMenuButton(this, ToolBar1, QStringLiteral("Печать"));
    print->addAction(PrintGostAct);
    print->addAction(PrintModifiedAct);
    ToolBar1->addAction(CloseAct);

    AddFieldRow(SourceFields, 0, 0, QStringLiteral("Тип выброса:"), DataSource, QStringLiteral("NTIZ"), true);
    AddFieldRow(SourceFields, 1, 0, QStringLiteral("Объем газовоздушной\r\nсмесм, м3/с:"), DataSource, QStringLiteral("OB"));
    const std::pair<const char*, const char*> fields[] = {
        {"Степень очистки (КПД) ГОУ, %:", "KPDF"},          {"Коэффициент оседания:", "F"},
        {"Максимальный выброс, проект, г/с:", "MOS"},        {"Максимальный выброс, факт, г/с:", "MOSF"},
        {"Мощность выброса, т/год, всего, проект:", "MOG"}, {"Мощность выброса, т/год, всего, факт:", "MOGF"},
        {"Залповый выброс, т/год:", "MOGZ"}};
    int row = 0;
    for (const auto& [label, field] : fields)
        AddFieldRow(PollutantFields, row++, 0, QString::fromUtf8(label), PollutantSource, QString::fromLatin1(field));
}

void TwT645::PollutantPicked()
{
    const QString sum = DM->GetSqlValue(CleaningEfficiencySql(), {kvDataSet->FieldByName(QStringLiteral("ID"))->AsInteger(),
                                                                 TABLE645->FieldByName(QStringLiteral("KDZV"))->AsString()});
    CommitRetaining(kvDataSet);
    const QVariant efficiency = TakenEfficiency(sum.toDouble());
    if (!efficiency.isNull())
        StoreRowValue(TABLE645, QStringLiteral("KPDF"), efficiency);
}

TwT646::TwT646(QWidget* parent)
    : TSourcePollutantsForm("wT646", QStringLiteral("Нормативы выбросов ЗВ, таблица 6.4.6"), QStringLiteral("PASP_T646.dbr"), parent)
{
    PrintGostAct->setText(QStringLiteral("Печать"));
    ToolBar1->addAction(PrintGostAct);
    ToolBar1->addAction(CloseAct);
    auto* norms = new QGroupBox(QStringLiteral("Установленные нормативы"), PollutantFields->parentWidget());
    auto* normLayout = new QGridLayout(norms);
    const std::pair<const char*, const char*> normPairs[3][2] = {
        {{"ПДВ, г/с:", "RSS1"}, {"т/год:", "RSG1"}},
        {{"ВСВ, г/с:", "RSS2"}, {"т/год:", "RSG2"}},
        {{"по разрешению (лимит), г/с:", "RSS"}, {"т/год:", "RSG"}}};
    for (int row = 0; row < 3; ++row)
        for (int pair = 0; pair < 2; ++pair)
            AddFieldRow(normLayout, row, pair * 2, QString::fromUtf8(normPairs[row][pair].first), PollutantSource,
                        QString::fromLatin1(normPairs[row][pair].second));
    PollutantFields->addWidget(norms, 0, 0, 1, 4);
    AddFieldRow(PollutantFields, 1, 0, QStringLiteral("Мощность выброса, т/год:"), PollutantSource, QStringLiteral("MOGF"));
    AddFieldRow(PollutantFields, 2, 0, QStringLiteral("Поступило на очистку, т/год:"), PollutantSource, QStringLiteral("KLO"));
    auto* captured = new QGroupBox(QStringLiteral("Уловлено и обезврежено, т/год"), PollutantFields->parentWidget());
    auto* capturedLayout = new QGridLayout(captured);
    AddFieldRow(capturedLayout, 0, 0, QStringLiteral("фактически:"), PollutantSource, QStringLiteral("KLU"));
    AddFieldRow(capturedLayout, 0, 2, QStringLiteral("из них утилизировано:"), PollutantSource, QStringLiteral("KLUT"));
    PollutantFields->addWidget(captured, 3, 0, 1, 4);
}

}   // namespace naturecard
