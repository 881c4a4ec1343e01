/*
 * Lets the user pick one of an enterprise's regions and returns its code. PickF2tpRegion runs the
 * dialog modally; the dialog fills its list through FillEnterpriseRegions, which other windows can
 * use for their own combo boxes. The names are what the user sees, while the codes travel as item
 * data.
 */
#include "modules/air/ui/GetRegForm.h"

#include "modules/air/core/DM.h"

#include "platform/db/IBSQL.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TGetRegForm::TGetRegForm(QWidget* parent, const QString& kodp, const QString& current) : QDialog(parent)
{
    setObjectName(QStringLiteral("GetRegForm"));
    setWindowTitle(QStringLiteral("Выбор субъекта РФ"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Субъект РФ"), this));
    RegCombo = new QComboBox(this);
    RegCombo->setObjectName(QStringLiteral("RegCombo"));
    layout->addWidget(RegCombo);
    auto* buttons = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    FillEnterpriseRegions(RegCombo, kodp);
    // Filling the list selects its first item, so the index is set again here: findData gives -1
    // for a region not in the list, which leaves nothing selected and OK disabled until the user
    // chooses.
    RegCombo->setCurrentIndex(RegCombo->findData(current));
    OKButton->setEnabled(RegCombo->currentIndex() >= 0);
    connect(RegCombo, &QComboBox::currentIndexChanged, this,
            [this] { OKButton->setEnabled(RegCombo->currentIndex() >= 0); });
}

// Appends to whatever the combo box already holds; it does not clear it first.
void FillEnterpriseRegions(QComboBox* combo, const QString& kodp)
{
    TIBSQL regions(&DM->MainDB, &DM->MainTR);
    regions.SetSQL(QStringLiteral("select reg, name from getregions(:KODP)"));
    regions.ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
    regions.ExecQuery();
    for (; !regions.Eof(); regions.Next())
        combo->addItem(regions.Fields(1).AsString(), regions.Fields(0).AsString());
    regions.Close();
}

QString TGetRegForm::Region() const
{
    return RegCombo->currentData().toString();
}

// OK is enabled only with a region selected, so an empty result stands for a cancelled dialog.
QString PickF2tpRegion(QWidget* parent, const QString& kodp, const QString& current)
{
    TGetRegForm form(parent, kodp, current);
    return form.exec() == QDialog::Accepted ? form.Region() : QString();
}
