#pragma once
// The zone rows of the explosion windows' legend: per zone a check box whether it is drawn, its
// radius as text, the unit and a colour panel that opens the colour dialog.

#include <QColor>
#include <QList>
#include <QStringList>
#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace heldra {

struct TZoneRow
{
    QCheckBox* Check = nullptr;
    QLabel* Text = nullptr;
    QPushButton* Panel = nullptr;
};

// Adds one row per caption to Grid, RowsPerColumn rows in each column group from the grid's row
// First; Checked runs on a click of a check box, Recoloured (with the zone's index) after a panel
// took a colour of the dialog.
QList<TZoneRow> AddZoneRows(QWidget* parent, QGridLayout* grid, const QStringList& captions, const QList<QColor>& colours,
                            int rowsPerColumn, int first, const std::function<void()>& checked,
                            const std::function<void(int zone)>& recoloured);
void SetPanelColour(QPushButton* panel, const QColor& colour);
QColor PanelColour(const QPushButton* panel);
// The sum of the radii of the ticked zones.
double CheckedRadiusSum(const QList<TZoneRow>& rows, const QList<double>& radii);

}   // namespace heldra
