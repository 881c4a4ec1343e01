#pragma once
// "Выбор субъекта РФ": one of the regions in which an enterprise has data (getregions), for moving
// its 2-TP (air) to another region.

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

class TGetRegForm final : public QDialog
{
    Q_OBJECT

public:
    // The enterprise's regions, Current preselected when among them.
    TGetRegForm(QWidget* parent, const QString& kodp, const QString& current);

    QComboBox* RegCombo;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // The chosen region's code; empty when none.
    QString Region() const;
};

// The enterprise's regions (getregions) into the combo box: names shown, codes as item data.
void FillEnterpriseRegions(QComboBox* combo, const QString& kodp);

// Runs the dialog; the chosen region, empty when the user cancelled.
QString PickF2tpRegion(QWidget* parent, const QString& kodp, const QString& current);
