#include "modules/fees/ui/analysis/SelectPayers.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/NamedWidget.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace feecalc {

namespace {

constexpr int OkTag = 0, CancelTag = 1, HelpTag = 2;

TPayerSelectionKind KindOf(int index)
{
    return static_cast<TPayerSelectionKind>(index);
}

// The rows of the select's two columns as values: name, code.
QList<TPayerSelectionValue> ReadValues(const QString& select, const QString& nameField, const QString& codeField)
{
    QList<TPayerSelectionValue> values;
    TkvIBDataSet& set = *DM->OperateDS;
    set.Close();
    set.SelectSQL().SetText(select);
    DM->MainTR.EnsureStarted();
    set.Open();
    for (; !set.Eof(); set.Next())
        values.append({set.FieldByName(nameField)->AsString(), set.FieldByName(codeField)->AsString().trimmed()});
    set.Close();
    return values;
}

}   // namespace

TSelectPayersWnd::TSelectPayersWnd(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SelectPayersWnd"));
    setWindowTitle(QStringLiteral("Отбор"));
    auto* layout = new QVBoxLayout(this);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(new QLabel(QStringLiteral("Отбор по:"), this));
    ComboBox = Named(new QComboBox(this), "ComboBox");
    ComboBox->addItems({QStringLiteral("Категории плательщиков"), QStringLiteral("ОКВЭД"), QStringLiteral("КБК")});
    kindRow->addWidget(ComboBox, 1);
    layout->addLayout(kindRow);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Все имеющиеся в архиве:"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Отобранные:"), this), 0, 2);
    KVGrid1 = Named(new QListWidget(this), "KVGrid1");
    KVGrid2 = Named(new QListWidget(this), "KVGrid2");
    lists->addWidget(KVGrid1, 1, 0);
    auto* moves = new QVBoxLayout;
    const QStringList captions = {QStringLiteral(">"), QStringLiteral("<"), QStringLiteral(">>"), QStringLiteral("<<")};
    for (int tag = 0; tag < 4; ++tag) {
        MoveButtons[tag] = new QPushButton(captions[tag], this);
        MoveButtons[tag]->setObjectName(QStringLiteral("MoveButton%1").arg(tag));
        moves->addWidget(MoveButtons[tag]);
        connect(MoveButtons[tag], &QPushButton::clicked, this, ShowingErrors(this, [this, tag] { ButtonsClick(tag); }));
    }
    AddButton = Named(new QPushButton(QStringLiteral("Ввод"), this), "AddButton");
    DelButton = Named(new QPushButton(QStringLiteral("Удалить"), this), "DelButton");
    moves->addWidget(AddButton);
    moves->addWidget(DelButton);
    moves->addStretch(1);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(KVGrid2, 1, 2);
    layout->addLayout(lists, 1);

    layout->addWidget(new QLabel(QStringLiteral("Условия отбора:"), this));
    KVGrid3 = Named(new QTableWidget(0, 2, this), "KVGrid3");
    KVGrid3->setHorizontalHeaderLabels({QString(), QStringLiteral("Условие")});
    KVGrid3->horizontalHeader()->setStretchLastSection(true);
    KVGrid3->setColumnWidth(0, 24);
    KVGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KVGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(KVGrid3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = Named(new QPushButton(QStringLiteral("Ok"), this), "OkButton");
    CancelButton = Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");
    HelpButton = Named(new QPushButton(QStringLiteral("Помощь"), this), "HelpButton");
    for (QPushButton* button : {OkButton, CancelButton, HelpButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(ComboBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] { ComboBoxChange(ComboBox->currentIndex()); }));
    connect(AddButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DelActExecute(); }));
    connect(KVGrid3, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { KVGrid3DblClick(row); });
    connect(OkButton, &QPushButton::clicked, this, [this] { ActExecute(OkTag); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { ActExecute(CancelTag); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { ActExecute(HelpTag); });
    resize(640, 480);
}

void TSelectPayersWnd::FillForSelection(int kind)
{
    kind_ = kind;
    Available.clear();
    Chosen.clear();
    const bool listed = KindOf(kind) != TPayerSelectionKind::Okved;
    KVGrid1->setVisible(listed);
    for (QPushButton* move : MoveButtons)
        move->setVisible(listed);
    AddButton->setVisible(!listed);
    DelButton->setVisible(!listed);
    if (KindOf(kind) == TPayerSelectionKind::Categories) {
        Available = ReadValues(QStringLiteral("select * from PAYMENT_KIND order by ID"), QStringLiteral("NAME"),
                               QStringLiteral("ID"));
        Available.append({QStringLiteral("Без статуса"), QStringLiteral("0")});
    } else if (KindOf(kind) == TPayerSelectionKind::Kbk) {
        Available = ReadValues(QStringLiteral("select distinct(KBK) KBK from PAYMENT_ARRIVAL where GS(KBK) <> ''"),
                               QStringLiteral("KBK"), QStringLiteral("KBK"));
    }
    showValues();
}

void TSelectPayersWnd::UpdateSelected()
{
    Conditions.Update(KindOf(kind_), Chosen);
    showConditions();
}

void TSelectPayersWnd::ButtonsClick(int tag)
{
    const auto move = [](QList<TPayerSelectionValue>& from, QList<TPayerSelectionValue>& to, int row) {
        if (row >= 0 && row < from.size())
            to.append(from.takeAt(row));
    };
    switch (tag) {
    case 0: move(Available, Chosen, KVGrid1->currentRow()); break;
    case 1: move(Chosen, Available, KVGrid2->currentRow()); break;
    case 2: Chosen.append(Available); Available.clear(); break;
    case 3: Available.append(Chosen); Chosen.clear(); break;
    default: return;
    }
    showValues();
    UpdateSelected();
}

void TSelectPayersWnd::AddActExecute()
{
    const QString picked = PickFromClassifier(QStringLiteral("klokved"));
    CloseClassifier();
    const QString code = QString(picked).remove(QRegularExpression(QStringLiteral("[^0-9.]")));
    if (code.isEmpty())
        return;
    Chosen.append({code, code});
    showValues();
    UpdateSelected();
}

void TSelectPayersWnd::DelActExecute()
{
    const int row = KVGrid2->currentRow();
    if (row < 0 || row >= Chosen.size())
        return;
    if (!AskYes(this, QStringLiteral("Исключить из отбора ") + Chosen[row].Name + QLatin1Char('?')))
        return;
    Chosen.removeAt(row);
    showValues();
    UpdateSelected();
}

void TSelectPayersWnd::KVGrid3DblClick(int row)
{
    Conditions.Toggle(row);
    showConditions();
}

void TSelectPayersWnd::ComboBoxChange(int kind)
{
    FillForSelection(kind);
}

void TSelectPayersWnd::ActExecute(int tag)
{
    if (tag == HelpTag) {
        ShowPaymentHelp(QStringLiteral("p17.htm"));
        return;
    }
    Result = tag;
    if (tag == OkTag)
        accept();
    else
        reject();
}

void TSelectPayersWnd::showValues()
{
    const auto fill = [](QListWidget* list, const QList<TPayerSelectionValue>& values) {
        list->clear();
        for (const TPayerSelectionValue& value : values)
            list->addItem(value.Name);
        if (!values.isEmpty())
            list->setCurrentRow(0);
    };
    fill(KVGrid1, Available);
    fill(KVGrid2, Chosen);
}

void TSelectPayersWnd::showConditions()
{
    const QList<TPayerCondition>& rows = Conditions.Rows();
    KVGrid3->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        KVGrid3->setItem(row, 0, new QTableWidgetItem(rows[row].On ? QStringLiteral("☑") : QStringLiteral("☐")));
        auto* text = new QTableWidgetItem(rows[row].Name());
        text->setToolTip(rows[row].Filter());
        KVGrid3->setItem(row, 1, text);
    }
}

int ShowSelectPayersWindow(QList<TPayerCondition>& conditions)
{
    TSelectPayersWnd window;
    window.FillForSelection(0);
    window.exec();
    if (window.Result == 0 && !window.Conditions.Rows().isEmpty())
        conditions = window.Conditions.SwitchedOn();
    return window.Result;
}

}   // namespace feecalc
