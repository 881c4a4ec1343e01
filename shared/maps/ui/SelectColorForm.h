#pragma once
// "Настройка цвета": the colour, line width and label font of one scheme object in its normal and
// its selected state, and the offset of its label; written as the object's own drawing settings.

#include "shared/forms/VestraForm.h"

#include <QColor>
#include <QFont>

class QLabel;
class QSpinBox;
class QPushButton;
class QFrame;
class tMapLayer;

class TSelColorForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSelColorForm(QObject* caller = nullptr);

    // One group of controls: the main state (0) or the selected one (1).
    struct TGroup
    {
        QFrame* ColorSample;
        QPushButton* ColorButton;
        QFrame* LineSample;
        QSpinBox* LineWidth;
        QLabel* FontSample;
        QPushButton* FontButton;
        bool Changed = false;
    };
    TGroup Groups[2];
    QSpinBox* NPosX;
    QSpinBox* NPosY;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    void SetLayer(tMapLayer* layer);
    // What the colour and font dialogs hand back: a colour marks its group only when it differs.
    void ColorChosen(int group, const QColor& color);
    void FontChosen(int group, const QFont& font);
    // Writes the marked groups (the "ОК" button).
    void Save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TGroup makeGroup(int index, const QString& title, class QVBoxLayout* column);
    void showLineWidth(int group);
    void writeGroup(int index);

    tMapLayer* layer_ = nullptr;
    QColor colors_[2];
    QFont fonts_[2];
};
