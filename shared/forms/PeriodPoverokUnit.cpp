#include "shared/forms/PeriodPoverokUnit.h"

#include "shared/data/ObjParList.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

namespace {

constexpr int UnitCount = 5;
constexpr int EveryKind = 10;   // types from here on: one calibration every N units

using TUnitNames = std::array<const char*, UnitCount>;
constexpr TUnitNames OneUnit{"день", "неделю", "месяц", "квартал", "год"};
constexpr TUnitNames FewUnits{"дня", "недели", "месяца", "квартала", "года"};
constexpr TUnitNames ManyUnits{"дней", "недель", "месяцев", "кварталов", "лет"};

// The form of the unit names after a count; the count itself decides, not its last digits.
const TUnitNames& UnitsAfter(int count)
{
    if (count == 1)
        return OneUnit;
    if (count >= 2 && count <= 4)
        return FewUnits;
    return ManyUnits;
}

bool IsUnit(int unit)
{
    return unit >= 0 && unit < UnitCount;
}

int CountOf(const QLineEdit* edit)
{
    return edit->text().toInt();
}

}   // namespace

QString FormatCalibrationPeriod(int count, int type)
{
    if (count == 0)
        return {};
    const QString number = QString::number(count);
    if (type >= EveryKind) {
        const int unit = type - EveryKind;
        QString text = QStringLiteral("через ") + number;
        if (IsUnit(unit))
            text += QLatin1Char(' ') + QString::fromUtf8(UnitsAfter(count)[unit]);
        return text;
    }
    QString text = number + (count >= 2 && count <= 4 ? QStringLiteral(" раза в ") : QStringLiteral(" раз в "));
    if (IsUnit(type))
        text += QString::fromUtf8(OneUnit[type]);
    return text;
}

TDateTime NextCalibrationDate(int count, int type, TDateTime from)
{
    switch (type) {
    case 10: return from + count;
    case 11: return from + 7.0 * count;
    case 12: return IncMonth(from, count);
    case 13: return IncMonth(from, 3 * count);
    case 14: return IncMonth(from, 12 * count);
    default: break;
    }
    if (!IsUnit(type) || count == 0)
        return from;
    static constexpr std::array<int, UnitCount> monthsOfUnit{0, 0, 1, 3, 12};
    const TDateTime periodEnd = type == 0 ? from + 1 : type == 1 ? from + 7 : IncMonth(from, monthsOfUnit[type]);
    return from + (periodEnd - from) / count;
}

TPoverkaPeriod::TPoverkaPeriod(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PoverkaPeriod"));
    setWindowTitle(QStringLiteral("Период поверки"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    auto countEdit = [this, &named](const char* name) {
        auto* edit = named(new QLineEdit(this), name);
        edit->setValidator(new QIntValidator(0, 999999, edit));
        return edit;
    };

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    Label1 = named(new QLabel(QStringLiteral("Число поверок"), TabSheet1), "Label1");
    N1Edit = countEdit("N1Edit");
    Label2 = named(new QLabel(QStringLiteral("За период"), TabSheet1), "Label2");
    ComboBox1 = named(new QComboBox(TabSheet1), "ComboBox1");
    ComboBox1->addItems({QStringLiteral("День"), QStringLiteral("Неделя"), QStringLiteral("Месяц"),
                         QStringLiteral("Квартал"), QStringLiteral("Год")});
    auto* perPeriod = new QGridLayout(TabSheet1);
    perPeriod->addWidget(Label1, 0, 0);
    perPeriod->addWidget(N1Edit, 0, 1);
    perPeriod->addWidget(Label2, 1, 0);
    perPeriod->addWidget(ComboBox1, 1, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("За период"));

    TabSheet2 = named(new QWidget, "TabSheet2");
    Label3 = named(new QLabel(QStringLiteral("через"), TabSheet2), "Label3");
    N2Edit = countEdit("N2Edit");
    ComboBox2 = named(new QComboBox(TabSheet2), "ComboBox2");
    auto* everyPeriod = new QHBoxLayout(TabSheet2);
    everyPeriod->addWidget(Label3);
    everyPeriod->addWidget(N2Edit);
    everyPeriod->addWidget(ComboBox2);
    PageControl1->addTab(TabSheet2, QStringLiteral("Через период"));
    DeclineUnits(lastCount_);

    OkButton = named(new QPushButton(QStringLiteral("OK"), this), "OkButton");
    OkButton->setDefault(true);
    CancelButton = named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(N2Edit, &QLineEdit::editingFinished, this, [this] { DeclineUnits(CountOf(N2Edit)); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
}

void TPoverkaPeriod::SetMinUnit(int minUnit)
{
    minUnit_ = minUnit;
    ComboBox1->clear();
    for (int unit = minUnit; unit < UnitCount; ++unit)
        ComboBox1->addItem(QString::fromUtf8(OneUnit[unit]));
    ComboBox2->clear();
    DeclineUnits(lastCount_);
}

void TPoverkaPeriod::DeclineUnits(int count)
{
    lastCount_ = count;
    const int selected = ComboBox2->currentIndex();
    const TUnitNames& names = UnitsAfter(count);
    ComboBox2->clear();
    for (int unit = minUnit_; unit < UnitCount; ++unit)
        ComboBox2->addItem(QString::fromUtf8(names[unit]));
    ComboBox2->setCurrentIndex(selected);
}

void TPoverkaPeriod::SetPeriod(int count, int type)
{
    N1Edit->setText(QString::number(count));
    N2Edit->setText(QString::number(count));
    const bool every = type >= EveryKind;
    PageControl1->setCurrentIndex(every ? 1 : 0);
    (every ? ComboBox2 : ComboBox1)->setCurrentIndex((every ? type - EveryKind : type) - minUnit_);
}

int TPoverkaPeriod::Count() const
{
    return CountOf(PageControl1->currentIndex() == 1 ? N2Edit : N1Edit);
}

int TPoverkaPeriod::Type() const
{
    if (PageControl1->currentIndex() == 1)
        return ComboBox2->currentIndex() + minUnit_ + EveryKind;
    return ComboBox1->currentIndex() + minUnit_;
}

bool EditCalibrationPeriod(int& count, int& type, int minUnit)
{
    TPoverkaPeriod dialog(QApplication::activeWindow());
    dialog.SetMinUnit(minUnit);
    dialog.SetPeriod(count, type);
    if (dialog.exec() != QDialog::Accepted)
        return false;   // a cancelled dialog leaves the caller's period as it was
    count = dialog.Count();
    type = dialog.Type();
    return true;
}

void EditCalibrationObjectPeriod(const QString& data)
{
    const QStringList items = data.split(QLatin1Char('|'));
    const QString objectId = items.value(0);
    const int variant = items.value(1).toInt();
    const int column = items.value(2).toInt();

    TOBj_ParList parameters(objectId, variant);
    int count = parameters.GetInt(10, column);
    int type = parameters.GetInt(11, column);
    if (!EditCalibrationPeriod(count, type, 1))
        return;
    parameters.SetText(3, column, FormatCalibrationPeriod(count, type));
    parameters.SetInt(10, column, count);
    parameters.SetInt(11, column, type);
}
