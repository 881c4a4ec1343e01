#pragma once
// "Характеристика ветрового режима по направлениям" (section 310): the mean speed and frequency of
// the eight wind directions of the year, computed from the monitoring journal over the window's
// period, drawn as a wind rose beside the grid, printed as the table or as the rose.

#include "modules/climate/ui/ClimateTableWnd.h"

#include <QImage>

class QLabel;

namespace climate {

class TWindSpeedWnd : public TClimateTableWnd
{
    Q_OBJECT

public:
    explicit TWindSpeedWnd(QWidget* owner, const QString& variant = QString());

    QLabel* RoseImage = nullptr;
    QImage Rose{200, 200, QImage::Format_RGB32};
    QAction* PrintTableAct = nullptr;
    QAction* PrintRoseAct = nullptr;

    void FillWind();
    void DrawRose();
    void PrintRose();

protected:
    void AfterRead() override;
    void DeleteRow() override;
    QString CaptionLine() const override;
};

void RegisterWindSpeedWindow();

}   // namespace climate
