#include "modules/landuse/ui/LanduseLs.h"

#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/PlotMapPage.h"
#include "modules/landuse/ui/WindowRoutines.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/OpenerTable.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>

namespace landuse {

namespace {

const TLandPlotsForm::TKind ForestKind{"FLanduseLs", "ZEMUCHLS", "ZEMUCHLSTEK", 6, "Участки лесосеки",
                                        "№ участка (квартала)", "Какие участки показывать?"};

// A group of captioned edits of the yearly row.
QGroupBox* Group(QWidget* parent, const char* title, std::initializer_list<std::pair<const char*, const char*>> edits,
                 TDataSource* source, bool readOnly)
{
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [caption, field] : edits)
        AddEdit(form, QString::fromUtf8(caption), field, source, readOnly);
    return box;
}

}   // namespace

TFLanduseLs::TFLanduseLs(QWidget* owner, bool readOnly, ILanduseProject* project)
    : TLandPlotsForm(owner, ForestKind, readOnly, project)
{
    setWindowTitle(QStringLiteral("Сведения об использовании лесных ресурсов"));
    YearPage = new QWidget(PageControl1);
    YearPage->setObjectName(QStringLiteral("YearPage"));
    auto* grid = new QGridLayout(YearPage);
    TDataSource* source = &Data->YearlySource;
    grid->addWidget(Group(YearPage, "Площадь лесов, га",
                          {{"Общая", "PLOSH"}, {"в том числе покрытая лесом", "PLLES"}, {"зеленые зоны", "PLZEL"}}, source, readOnly),
                    0, 0);
    grid->addWidget(Group(YearPage, "Действующая расчетная лесосека",
                          {{"Всего, тыс.м3", "VLES"}, {"Всего, га", "SLES"}, {"в том числе по хвойному хозяйству, тыс.м3", "VXVOY"},
                           {"в том числе по хвойному хозяйству, га", "SXVOY"}},
                          source, readOnly),
                    0, 1);
    grid->addWidget(Group(YearPage, "Сплошные рубки леса",
                          {{"Всего, тыс.м3", "VRUB"}, {"Всего, га", "SRUB"}, {"в том числе по хвойному хозяйству, тыс.м3", "VXRUB"},
                           {"в том числе по хвойному хозяйству, га", "SXRUB"}},
                          source, readOnly),
                    1, 0);
    grid->addWidget(Group(YearPage, "Лесовосстановление, га", {{"Всего", "SVOXT"}, {"в том числе посев, посадки", "SPOS"}},
                          source, readOnly),
                    1, 1);
    grid->addWidget(Group(YearPage, "Биологический метод защиты лесов", {{"га", "SZASH"}, {"млн.руб.", "CZASH"}}, source, readOnly),
                    2, 0);
    grid->addWidget(Group(YearPage, "Авиационная охрана лесов", {{"га", "SAERO"}, {"млн.руб.", "CAERO"}}, source, readOnly), 2, 1);
    grid->setRowStretch(3, 1);
    PageControl1->addTab(YearPage, QStringLiteral("Сведения об участках"));
    PageControl1->addTab(MapPage, QStringLiteral("План лесосеки         "));
    QAction* print = PrintMenu->addAction(QStringLiteral("Таблица 6.3.2"));
    print->setObjectName(QStringLiteral("ToolButton9"));
    for (QAction* action : {print, PrintAct})
        connect(action, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton9Click(); }));
}

void TFLanduseLs::ToolButton9Click()
{
    PrintReportTemplate(QStringLiteral("Таблица 6.3.2.dbr"), SupplyReportDataSet, [] { SetReportVariables(); },
                        QStringLiteral("Сообщение"), -1, QStringLiteral("Отсутствует файл шаблона: "));
}

void ShowForestWindow(const QString& kodp, const QString& reg, const QString& captionText, ILanduseProject* project)
{
    TFLanduseLs window(nullptr, LS.ReadOnly, project);
    ShowPlotsWindowModal(window, kodp, reg, captionText, LS.ModuleFolder + QStringLiteral("/help/zem_help.chm"));
}

void RegisterForestOpeners(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowLanduseForest"), [](const QVariantList&) -> QVariant {
        TFLanduseLs window(nullptr, LS.ReadOnly);
        RunPlotsWindowDocked(window);
        return {};
    });
    openers.Register(QStringLiteral("PrintForest"), [](const QVariantList&) -> QVariant {
        TFLanduseLs window(nullptr, LS.ReadOnly);
        window.ToolButton9Click();
        return {};
    });
}

}   // namespace landuse
