#pragma once
// A window's map picture: the land-use viewer (TZemGraf) bound to the controls the window gives
// (the host panel, the picture label inside it and the two scroll bars). The view tells the viewer
// the panel's sizes and shows what the viewer holds; the scroll bars scroll it.

#include "modules/landuse/core/ZemGraf.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QScrollBar;
class QWidget;

namespace landuse {

class TZemGrafView : public QObject
{
    Q_OBJECT

public:
    TZemGrafView(QWidget* panel, QLabel* image, QScrollBar* horzBar, QScrollBar* vertBar);

    TZemGraf Graf;

    // Asks for a picture ("Открытие", JPG, BMP or all files, in the picture folder) and imports it.
    void ImportPicture();
    // Imports the chosen file by the filter's index; a type other than BMP and JPG says so.
    void ImportFile(const QString& path, int filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takePanelSize();
    void show();

    QPointer<QWidget> panel_;
    QPointer<QLabel> image_;
    QPointer<QScrollBar> horzBar_, vertBar_;
};

}   // namespace landuse
