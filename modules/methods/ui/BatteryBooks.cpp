#include "modules/methods/ui/BatteryBooks.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace methodbook {

TBATSPR1F::TBATSPR1F(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Удельные показатели выделения ЗВ при аккумуляторных работах"), 220)
{
    setObjectName(QStringLiteral("BATSPR1F"));
    Kinds = NewDataSet(QStringLiteral("select * from METBAT_TP order by ID"));
    Processes = NewDataSet(QStringLiteral("select * from METBAT_TO where ID=:ID order by IDTO"));
    Emissions = NewDataSet(QStringLiteral("select * from METBAT_ZV1 where ID=:ID and IDTO=:IDTO order by KDZV"));
    Kinds->AfterScroll = [this](TDataSet*) {
        OpenWith(Processes, {{QStringLiteral("ID"), Kinds->FieldByName(QStringLiteral("ID"))->AsVariant()}});
    };
    Processes->AfterScroll = [this](TDataSet*) {
        OpenWith(Emissions, {{QStringLiteral("ID"), Processes->FieldByName(QStringLiteral("ID"))->AsVariant()},
                             {QStringLiteral("IDTO"), Processes->FieldByName(QStringLiteral("IDTO"))->AsVariant()}});
    };
    auto* body = new QSplitter(Qt::Vertical, this);
    DataSource = NewSource(Processes);
    KindGrid = NewGrid(body, "KindGrid", NewSource(Kinds), {{QStringLiteral("NAME"), QStringLiteral("Вид работы ")}});
    ProcessGrid = NewGrid(body, "ProcessGrid", DataSource,
                          {{QStringLiteral("NAME"), QStringLiteral("Технологический процесс ")},
                           {QStringLiteral("NAME2"), QStringLiteral("Применяемые материалы ")},
                           {QStringLiteral("NAME3"), QStringLiteral("Темпера- тура, °С")}});
    ProcessGrid->Column(2)->SetWidth(58);
    auto* emissions = new QWidget(body);
    auto* layout = new QVBoxLayout(emissions);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Удельные показатели выделения загрязняющих веществ"), emissions));
    EmissionGrid = NewGrid(emissions, "EmissionGrid", NewSource(Emissions),
                           {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")},
                            {QStringLiteral("NAMEZV"), QStringLiteral("Наименование ЗВ")},
                            {QStringLiteral("UDEL"), QStringLiteral("Удельный показатель выделения ЗВ")}});
    EmissionGrid->Column(0)->FullName = QStringLiteral("Код ЗВ по классификатору ");
    layout->addWidget(EmissionGrid, 1);
    Content->addWidget(body, 1);
    // "Ввод" is in the menu only, and the read-only lists refuse it.
    OnAdd = [] {};
    ToolBar2->removeAction(AddAct2);
    OpenWith(Kinds, {});
    resize(860, 600);
}

void ShowBatteryEmissionFactors()
{
    TBATSPR1F book(nullptr);
    book.exec();
}

}   // namespace methodbook
