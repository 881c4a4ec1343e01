/*
 * Shows the reference book of battery works emission factors as three linked lists: kinds of work,
 * the processes of the current kind, and the emissions of the current process. Each scroll reopens
 * the list below with the keys of the row now current, so opening the kinds alone fills the whole
 * window. The handlers must therefore be in place before that first opening.
 */
#include "modules/methods/ui/BatteryBooks.h"

#include "modules/methods/ui/OlderGrid.h"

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
    // Moving to another kind reopens the processes, and their own scroll then reopens the
    // emissions, so this handler does not touch the third list.
    Kinds->AfterScroll = [this](TDataSet*) {
        OpenWith(Processes, {{QStringLiteral("ID"), Kinds->FieldByName(QStringLiteral("ID"))->AsVariant()}});
    };
    // A process is identified by the pair of keys, since IDTO is looked up within a kind: process
    // 1 of kind 2 selects emissions with ID=2 and IDTO=1.
    Processes->AfterScroll = [this](TDataSet*) {
        OpenWith(Emissions, {{QStringLiteral("ID"), Processes->FieldByName(QStringLiteral("ID"))->AsVariant()},
                             {QStringLiteral("IDTO"), Processes->FieldByName(QStringLiteral("IDTO"))->AsVariant()}});
    };
    auto* body = new QSplitter(Qt::Vertical, this);
    // The source is kept in a local because the form, the process grid and the counting lambda
    // below all use the same one.
    TDataSource* processes = NewSource(Processes);
    DataSource = processes;
    KindGrid = NewGrid(body, "KindGrid", NewSource(Kinds), {{QStringLiteral("NAME"), QStringLiteral("Вид работы ")}});
    KindGrid->Column(0)->FullName = QStringLiteral("Вид работы ");
    ProcessGrid = NewGrid(body, "ProcessGrid", processes,
                          {{QStringLiteral("NAME"), QString()}, {QStringLiteral("NAME2"), QString()}, {QStringLiteral("NAME3"), QString()}});
    // The processes have no title row: three header panels stand over their columns.
    ProcessGrid->SetOptions(ProcessGrid->Options() & ~TGridOptions(dgTitles));
    const QString processCaptions[] = {QStringLiteral("Технологический процесс "), QStringLiteral("Применяемые материалы"),
                                       QStringLiteral("Температура, °С")};
    // The grid was built with empty captions, so the full names are set here for each of the three
    // columns.
    for (int c = 0; c < 3; ++c)
        ProcessGrid->Column(c)->FullName = processCaptions[c];
    ProcessGrid->Column(2)->SetWidth(58);
    body->addWidget(ColumnHeaderPanels(body, ProcessGrid,
                                       {{QStringLiteral("Технологический процесс "), 1},
                                        {QStringLiteral("Применяемые материалы "), 1},
                                        {QStringLiteral("Темпера- тура, °С"), 1}}));
    auto* emissions = new QWidget(body);
    auto* layout = new QVBoxLayout(emissions);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Удельные показатели выделения загрязняющих веществ"), emissions));
    EmissionGrid = NewGrid(emissions, "EmissionGrid", NewSource(Emissions),
                           {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")},
                            {QStringLiteral("NAMEZV"), QStringLiteral("Наименование ЗВ")},
                            {QStringLiteral("UDEL"), QStringLiteral("Удельный показатель выделения ЗВ")}});
    EmissionGrid->Column(0)->FullName = QStringLiteral("Код ЗВ по классификатору ");
    EmissionGrid->Column(1)->FullName = QStringLiteral("Наименование ЗВ");
    EmissionGrid->Column(2)->FullName = QStringLiteral("Удельный показатель выделения ЗВ ");
    // The status bar counts the emission rows while their grid has the focus, else the processes.
    TDataSource* emissionRows = EmissionGrid->DataSource();
    // Focus on the kinds grid, or on no widget at all, also counts the processes.
    CountedList = [this, processes, emissionRows](QWidget* focused) {
        return focused == EmissionGrid ? emissionRows : processes;
    };
    layout->addWidget(EmissionGrid, 1);
    Content->addWidget(body, 1);
    // "Ввод" is in the menu only, and the read-only lists refuse it.
    OnAdd = [] {};
    ToolBar2->removeAction(AddAct2);
    // Comes after the handlers, grids and sources are set up, because landing on the first kind
    // starts the chain that opens the other two lists.
    OpenWith(Kinds, {});
    resize(860, 600);
}

// The book is modal and lives on the stack: exec returns when it is closed, and the window is
// destroyed right after.
void ShowBatteryEmissionFactors()
{
    TBATSPR1F book(nullptr);
    book.exec();
}

}   // namespace methodbook
