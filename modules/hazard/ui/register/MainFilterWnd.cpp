#include "modules/hazard/ui/register/MainFilterWnd.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/HelpTopics.h"

#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace heldra {

namespace {

void FillList(QListWidget* list, const std::vector<TFilterValue>& values)
{
    const int row = list->currentRow();
    list->clear();
    for (const TFilterValue& value : values)
        list->addItem(value.Name);
    if (list->count() > 0)
        list->setCurrentRow(qBound(0, row, list->count() - 1));
}

}   // namespace

TMainFilterWnd::TMainFilterWnd(bool project, int section, QWidget* parent)
    : TVestraForm(parent), Filter(project, section)
{
    setObjectName(QStringLiteral("MainFilterWnd"));
    setWindowTitle(QStringLiteral("Отбор"));
    resize(760, 560);
    auto* column = new QVBoxLayout(this);

    auto* criterionRow = new QHBoxLayout;
    criterionRow->addWidget(new QLabel(QStringLiteral("Отбор по:"), this));
    CriterionBox = new QComboBox(this);
    CriterionBox->setObjectName(QStringLiteral("CriterionBox"));
    CriterionBox->addItems(FilterCriterionNames);
    criterionRow->addWidget(CriterionBox, 1);
    SectionLabel = new QLabel(QStringLiteral("Раздел:"), this);
    criterionRow->addWidget(SectionLabel);
    SectionBox = new QComboBox(this);
    SectionBox->setObjectName(QStringLiteral("SectionBox"));
    criterionRow->addWidget(SectionBox, 1);
    column->addLayout(criterionRow);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Все имеющиеся в архиве"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Отобранные:"), this), 0, 2);
    AllGrid = new QListWidget(this);
    AllGrid->setObjectName(QStringLiteral("AllGrid"));
    ChosenGrid = new QListWidget(this);
    ChosenGrid->setObjectName(QStringLiteral("ChosenGrid"));
    lists->addWidget(AllGrid, 1, 0);
    lists->addWidget(ChosenGrid, 1, 2, 2, 1);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    auto addMove = [&](const QString& caption, const QString& hint, auto act) {
        auto* button = new QPushButton(caption, this);
        button->setToolTip(hint);
        button->setFixedWidth(40);
        connect(button, &QPushButton::clicked, this, [this, act] {
            act();
            showLists();
        });
        moves->addWidget(button);
        return button;
    };
    AddButton = addMove(QStringLiteral(">"), QStringLiteral("Добавить выбранный в \"Отобранные\""),
                        [this] { Filter.Choose(AllGrid->currentRow()); });
    RemoveButton = addMove(QStringLiteral("<"), QStringLiteral("Убрать выбранный из \"Отобранныех\""),
                           [this] { Filter.Unchoose(ChosenGrid->currentRow()); });
    AddAllButton = addMove(QStringLiteral(">>"), QStringLiteral("Добавить все"), [this] { Filter.ChooseAll(); });
    RemoveAllButton = addMove(QStringLiteral("<<"), QStringLiteral("Убрать все"), [this] { Filter.UnchooseAll(); });
    moves->addStretch(1);
    lists->addLayout(moves, 1, 1, 2, 1);
    NameMemo = new QPlainTextEdit(this);
    NameMemo->setObjectName(QStringLiteral("NameMemo"));
    NameMemo->setReadOnly(true);
    NameMemo->setMaximumHeight(60);
    lists->addWidget(NameMemo, 2, 0);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    column->addLayout(lists, 2);

    column->addWidget(new QLabel(QStringLiteral("Условия отбора:"), this));
    ConditionGrid = new QTableWidget(0, 2, this);
    ConditionGrid->setObjectName(QStringLiteral("ConditionGrid"));
    ConditionGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Условие")});
    ConditionGrid->verticalHeader()->hide();
    ConditionGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ConditionGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ConditionGrid->setColumnWidth(0, 24);
    ConditionGrid->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(ConditionGrid, 1);

    auto* buttons = new QHBoxLayout;
    HelpButton = new QPushButton(QStringLiteral("Помощь"), this);
    HelpButton->setShortcut(Qt::Key_F1);
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    buttons->addWidget(HelpButton);
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    column->addLayout(buttons);

    connect(HelpButton, &QPushButton::clicked, this, [] { OpenModuleHelp(QStringLiteral("heldra_um"), QStringLiteral("um03.htm")); });
    connect(OkButton, &QPushButton::clicked, this, &TMainFilterWnd::OkClick);
    connect(CancelButton, &QPushButton::clicked, this, &TMainFilterWnd::CancelClick);
    connect(CriterionBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        ShowingErrors(this, [this, index] { SetCriterion(index); })();
    });
    connect(SectionBox, &QComboBox::activated, this, [this](int index) {
        ShowingErrors(this, [this, index] {
            Filter.SetSectionIndex(index);
            showLists();
        })();
    });
    connect(AllGrid, &QListWidget::currentRowChanged, this, [this](int row) {
        NameMemo->setPlainText(row >= 0 && row < int(Filter.AllValues.size()) ? Filter.AllValues[row].Name : QString());
    });
    connect(ConditionGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        Filter.ToggleSel(row);
        showLists();
    });
    prepareSections();
    showLists();
}

void TMainFilterWnd::prepareSections()
{
    const bool methods = Filter.Criterion() == TFilterCriterion::Method;
    SectionLabel->setVisible(methods);
    SectionBox->setVisible(methods);
    if (!methods)
        return;
    SectionBox->clear();
    SectionBox->addItems(Filter.SectionNames());
    SectionBox->setCurrentIndex(Filter.SectionIndex());
    SectionBox->setEnabled(Filter.SectionEnabled());
}

void TMainFilterWnd::SetCriterion(int index)
{
    if (CriterionBox->currentIndex() != index)
        CriterionBox->setCurrentIndex(index);
    Filter.SetCriterion(static_cast<TFilterCriterion>(index));
    prepareSections();
    showLists();
}

void TMainFilterWnd::showLists()
{
    FillList(AllGrid, Filter.AllValues);
    FillList(ChosenGrid, Filter.ChosenValues);
    ConditionGrid->setRowCount(int(Filter.Conditions.size()));
    for (int row = 0; row < int(Filter.Conditions.size()); ++row) {
        const TFilterConditionRow& condition = Filter.Conditions[row];
        auto* mark = new QTableWidgetItem;
        mark->setCheckState(condition.Sel ? Qt::Checked : Qt::Unchecked);
        mark->setFlags(Qt::ItemIsEnabled);
        ConditionGrid->setItem(row, 0, mark);
        auto* name = new QTableWidgetItem(condition.Name);
        name->setToolTip(condition.FilterStr());
        ConditionGrid->setItem(row, 1, name);
    }
}

void TMainFilterWnd::OkClick()
{
    Result = 1;
    Filter.Apply(Heldra.KindFilter);
    accept();
}

void TMainFilterWnd::CancelClick()
{
    Result = 0;
    Heldra.KindFilter.Clear();
    reject();
}

int ShowRegisterFilter(bool project, int section, QWidget* parent)
{
    TMainFilterWnd window(project, section, parent);
    window.exec();
    return window.Result;
}

}   // namespace heldra
