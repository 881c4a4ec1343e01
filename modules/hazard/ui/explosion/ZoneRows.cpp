#include "modules/hazard/ui/explosion/ZoneRows.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace heldra {

void SetPanelColour(QPushButton* panel, const QColor& colour)
{
    panel->setProperty("zoneColour", colour);
    panel->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

QColor PanelColour(const QPushButton* panel)
{
    return panel->property("zoneColour").value<QColor>();
}

QList<TZoneRow> AddZoneRows(QWidget* parent, QGridLayout* grid, const QStringList& captions, const QList<QColor>& colours,
                            int rowsPerColumn, int first, const std::function<void()>& checked,
                            const std::function<void(int zone)>& recoloured)
{
    QList<TZoneRow> rows;
    for (int i = 0; i < captions.size(); ++i) {
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        TZoneRow row;
        row.Check = new QCheckBox(captions[i], parent);
        row.Check->setObjectName(QStringLiteral("Check") + number);
        // A narrow window cuts the captions rather than grow past the screen.
        row.Check->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row.Check->setMinimumWidth(160);
        QObject::connect(row.Check, &QCheckBox::clicked, parent, [checked] { checked(); });
        row.Text = new QLabel(QStringLiteral("-"), parent);
        row.Text->setObjectName(QStringLiteral("ZoneText") + number);
        row.Panel = new QPushButton(parent);
        row.Panel->setObjectName(QStringLiteral("ZP") + number);
        row.Panel->setFixedSize(18, 14);
        SetPanelColour(row.Panel, colours.value(i));
        QPushButton* panel = row.Panel;
        QObject::connect(panel, &QPushButton::clicked, parent, [parent, panel, i, recoloured] {
            const QColor chosen = QColorDialog::getColor(PanelColour(panel), parent);
            if (chosen.isValid())
                SetPanelColour(panel, chosen);
            recoloured(i);
        });
        const int at = first + i % rowsPerColumn, column = (i / rowsPerColumn) * 4;
        grid->addWidget(row.Check, at, column);
        grid->addWidget(row.Text, at, column + 1);
        grid->addWidget(new QLabel(QStringLiteral("м"), parent), at, column + 2);
        grid->addWidget(row.Panel, at, column + 3);
        rows << row;
    }
    return rows;
}

double CheckedRadiusSum(const QList<TZoneRow>& rows, const QList<double>& radii)
{
    double sum = 0;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].Check->isChecked())
            sum += radii.value(i);
    return sum;
}

}   // namespace heldra
