#include "modules/dispersion/ui/SelectVarForm.h"

#include "modules/dispersion/core/EcologTables.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dispersion {

TSelectVarForm::TSelectVarForm(const QString& folder, QWidget* parent) : QDialog(parent)
{
    TDbfTable variants;
    variants.Open(RequireTableFile(folder, QStringLiteral("VER")), true);
    setObjectName(QStringLiteral("SelectVarForm"));
    setWindowTitle(QStringLiteral("Выбор варианта"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Вариант данных"), this));
    VarBox = new QComboBox(this);
    VarBox->setObjectName(QStringLiteral("VarBox"));
    for (variants.First(); !variants.Eof(); variants.Next())
        VarBox->addItem(variants.AsString(QStringLiteral("NAME")), static_cast<int>(variants.AsInteger(QStringLiteral("VID"))));
    layout->addWidget(VarBox);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int TSelectVarForm::Variant() const
{
    return VarBox->count() == 0 ? 0 : VarBox->currentData().toInt();
}

}   // namespace dispersion
