#include "modules/waste/ui/registers/RegisterDialogs.h"

#include "modules/waste/core/sites/SiteRegister.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace waste {

namespace {

QDialogButtonBox* okCancel(QDialog* dialog, const QString& ok)
{
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* okButton = buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("OkButton"));
    okButton->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CancelButton"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}   // namespace

TKTV786SelectorWnd::TKTV786SelectorWnd(const QString& startText, int kind, QWidget* parent) : QDialog(parent)
{
    static const char* const captions[] = {"Код отхода по ФККО", "Код ГРОРО", "Код объекта НВОС", "ИНН"};
    const QString caption = QString::fromUtf8(captions[kind >= 0 && kind < 4 ? kind : 0]);
    setObjectName(QStringLiteral("KTV786SelectorWnd"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(caption, this));
    Edit = new QLineEdit(startText, this);
    Edit->setObjectName(QStringLiteral("Edit"));
    layout->addWidget(Edit);
    layout->addWidget(okCancel(this, QStringLiteral("Ok")));
}

QString AskRegisterCode(const QString& startText, int kind)
{
    TKTV786SelectorWnd dialog(startText, kind);
    return dialog.exec() == QDialog::Accepted ? dialog.Edit->text() : QString();
}

TKL_OPSelectorWnd::TKL_OPSelectorWnd(const TPlacementCriteria& criteria, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KL_OPSelectorWnd"));
    setWindowTitle(QStringLiteral("Критерии отбора"));
    static const char* const captions[] = {"I класс", "II класс", "III класс", "IV класс", "V класс",
                                           "Хранение отходов", "Захоронение отходов", "Хранение и захоронение отходов",
                                           "В перечне отходов есть запрещенные к размещению"};
    auto* layout = new QVBoxLayout(this);
    auto* classes = new QGroupBox(QStringLiteral("Класс опасности размещаемых отходов"), this);
    auto* operations = new QGroupBox(QStringLiteral("Операция по размещению"), this);
    auto* classLayout = new QVBoxLayout(classes);
    auto* operationLayout = new QVBoxLayout(operations);
    for (int i = 0; i < 9; ++i) {
        Boxes[i] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        Boxes[i]->setObjectName(QStringLiteral("Box%1").arg(i));
        Boxes[i]->setChecked(criteria[i]);
        (i < 5 ? classLayout : i < 8 ? operationLayout : layout)->addWidget(Boxes[i]);
        if (i == 4)
            layout->addWidget(classes);
        if (i == 7)
            layout->addWidget(operations);
    }
    layout->addWidget(okCancel(this, QStringLiteral("Ok")));
}

TPlacementCriteria TKL_OPSelectorWnd::Criteria() const
{
    TPlacementCriteria criteria{};
    for (int i = 0; i < 9; ++i)
        criteria[i] = Boxes[i]->isChecked();
    return criteria;
}

std::array<bool, 10> AskPlacementCriteria(const TPlacementCriteria& criteria)
{
    TKL_OPSelectorWnd dialog(criteria);
    const bool ok = dialog.exec() == QDialog::Accepted;
    std::array<bool, 10> result{};
    const TPlacementCriteria shown = dialog.Criteria();
    std::copy(shown.begin(), shown.end(), result.begin());
    result[9] = ok;
    return result;
}

TOrderSelectorWnd::TOrderSelectorWnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OrderSelectorWnd"));
    setWindowTitle(QStringLiteral("Отбор по дате и номеру приказа"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Документ о вводе, исключении или изменении:"), this));
    Orders = new QComboBox(this);
    Orders->setObjectName(QStringLiteral("Orders"));
    for (const QStringList& row : SelectRowTexts(QStringLiteral("select distinct ORDER_NMB, cast(ORDER_DATA as varchar(10)) "
                                                                "from KLGRORO where coalesce(ORDER_NMB, '')<>'' and "
                                                                "ORDER_DATA is not null order by 2"),
                                                 {})) {
        const QDate date = QDate::fromString(row.value(1), Qt::ISODate);
        Choices.append({row.value(0), date});
        Orders->addItem(QStringLiteral("№ ") + row.value(0) + QStringLiteral(" от ") + date.toString(QStringLiteral("dd.MM.yyyy")));
    }
    Orders->setCurrentIndex(Choices.isEmpty() ? -1 : 0);
    layout->addWidget(Orders);
    layout->addWidget(okCancel(this, QStringLiteral("Ок")));
}

std::optional<TRegisterOrderChoice> TOrderSelectorWnd::Chosen() const
{
    const int index = Orders->currentIndex();
    if (index < 0 || index >= Choices.size())
        return std::nullopt;
    return Choices[index];
}

std::optional<TRegisterOrderChoice> AskOrderCondition()
{
    TOrderSelectorWnd dialog;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

}   // namespace waste
