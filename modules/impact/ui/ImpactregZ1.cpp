#include "modules/impact/ui/ImpactregZ1.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

struct TBoxRow
{
    int Number;
    const char* Caption;
    int Group;   // the group box a sub-group box belongs to, 0 for a group of its own
    bool Checked;
};

// Top to bottom, as the dialog shows them.
constexpr TBoxRow BoxRows[] = {
    {1, "Сведения о заявителе", 0, false},
    {3, "Сведения об объекте", 0, false},
    {6, "Общие сведения", 3, false},
    {7, "Заключение ГЭЭ", 3, false},
    {8, "Мероприятия по снижению негативного воздействия", 3, false},
    {9, "Наименование и объем производимой продукции", 3, false},
    {10, "Применяемые на объектах технологии", 3, false},
    {11, "Технические средства по обезвреживанию", 3, false},
    {12, "Технические средства измерения и учета", 3, false},
    {2, "Сведения об источниках выбросов", 0, true},
    {13, "Разрешения на выброс", 2, false},
    {14, "Инвентаризация источников выбросов", 2, true},
    {4, "Сведения о выпусках", 0, false},
    {15, "Разрешения на сброс", 4, false},
    {16, "Перечень выпусков и объемы сбросов", 4, false},
    {5, "Сведения об объектах размещения", 0, false},
    {17, "Лимиты на размещение", 5, false},
    {18, "Объекты размещения, количество и состав отходов", 5, false},
};

int GroupOf(int number)
{
    for (const TBoxRow& row : BoxRows)
        if (row.Number == number)
            return row.Group;
    return 0;
}

}   // namespace

TFImpactregZ1::TFImpactregZ1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FImpactregZ1"));
    setWindowTitle(QStringLiteral("Список восстанавливаемых данных"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    for (const TBoxRow& row : BoxRows) {
        auto* box = new QCheckBox(QString::fromUtf8(row.Caption), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(row.Number));
        box->setChecked(row.Checked);
        boxes_[row.Number - 1] = box;
        if (row.Group == 0) {
            layout->addWidget(box);
            continue;
        }
        auto* indented = new QHBoxLayout;
        indented->addSpacing(20);
        indented->addWidget(box);
        layout->addLayout(indented);
    }
    // Ticking a group ticks its second sub-group too; clearing it leaves the sub-groups.
    for (const auto& [group, second] : {std::pair{2, 14}, {4, 16}, {5, 18}})
        connect(Box(group), &QCheckBox::clicked, this, [this, second = second](bool checked) {
            if (checked)
                Box(second)->setChecked(true);
        });
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Выделить все"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TFImpactregZ1::SelectAll);
    DeleteButton = new QPushButton(QStringLiteral("Выполнить с удалением"), this);
    KeepButton = new QPushButton(QStringLiteral("Выполнить без удаления"), this);
    CancelButton = new QPushButton(QStringLiteral("Отменить"), this);
    connect(DeleteButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(KeepButton, &QPushButton::clicked, this, [this] { done(KeepRows); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    for (QPushButton* button : {DeleteButton, KeepButton, CancelButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

void TFImpactregZ1::SelectAll()
{
    for (QCheckBox* box : boxes_)
        box->setChecked(true);
}

bool TFImpactregZ1::Loads(int box) const
{
    const int group = GroupOf(box);
    return Box(box)->isChecked() && (group == 0 || Box(group)->isChecked());
}

}   // namespace impactreg
