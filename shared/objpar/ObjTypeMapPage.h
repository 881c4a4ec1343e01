#pragma once
// The page of how objects of the selected type are drawn on the object map scheme: the kind of
// map element, colours, line widths and label fonts in the normal and the selected state, the
// label offset, the polygon fill, the icon, the middle-line width, head object types and four
// flags, all saved into the type's SPROBJTYP row by "Сохранить".

#include <QColor>
#include <QImage>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QSpinBox;
class TObjParForm;

class TObjTypeMapPage : public QWidget
{
    Q_OBJECT

public:
    explicit TObjTypeMapPage(TObjParForm* form);

    // Shows the form's current type.
    void Load();
    void Save();
    // A picture of at most 32 by 32 pixels becomes the icon, or the loaded fill pattern (the
    // "Загружаемая" fill is then chosen); a larger one is refused with a message. False when the
    // picture was not taken.
    bool LoadIcon(const QString& file);
    bool LoadPattern(const QString& file);
    void SetColor(bool selected, const QColor& color);
    void SetLabelFont(bool selected, const QFont& font);
    // Appends a head object type by its name among the main task's types.
    void AddHeadObject(const QString& typeName);

    QComboBox* ComboBox1;
    QLabel* Image9;
    QSpinBox* MainLine;
    QSpinBox* SelLine;
    QLabel* MainFontSample;
    QLabel* SelFontSample;
    QSpinBox* NPosX;
    QSpinBox* NPosY;
    QGroupBox* FillGroup;
    QButtonGroup* FillButtons;   // ids are the stored fill mode plus 1
    QLabel* PatternSample;
    QGroupBox* MiddleLineGroup;
    QSpinBox* RectWidth;
    QLabel* RectPreview;
    QListWidget* HeadObjects;    // item data: the type's ID
    QCheckBox* LinkParent;
    QCheckBox* LinkEqual;
    QCheckBox* Activ;
    QCheckBox* CanEdit;

private:
    void applyKind();
    void chooseFill(int id);
    void drawPreview();
    void drawPatternSamples();
    bool takePicture(const QString& file, QImage& picture);

    TObjParForm* form_;
    bool loading_ = false;
    QColor mainColor_, selColor_;
    QComboBox* headTypes_;   // the main task's types offered as head objects
    QLabel* mainColorSample_;
    QLabel* selColorSample_;
    QImage pattern_;
    QString newIconFile_, newPatternFile_;
    bool newPattern_ = false;
};
