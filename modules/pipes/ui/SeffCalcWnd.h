#pragma once
// The window "Расчет Sэфф": the effective area of one accident opening for another module, chosen
// through ShowKl's kind "1029".

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QToolButton;
class TMathLabel;

namespace pipes {

class TSeffCalcWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TSeffCalcWnd(QWidget* parent = nullptr);

    // The picture, name, dimension fields and formula of the shape Kind.
    void SetHole();
    // S of the three dimensions into the area field; an oval without its gap d is refused.
    void Calc();

    int Kind = 0;
    double Area = 0;   // the last computed
    QString Result;    // "Ok" the area with nine decimals, "Отмена" "0", closing otherwise empty
    QLabel* Picture = nullptr;
    QLineEdit* ShapeName = nullptr;
    QLabel *LabelA = nullptr, *LabelB = nullptr, *LabelC = nullptr;
    QLineEdit *EditA = nullptr, *EditB = nullptr, *EditC = nullptr, *AreaEdit = nullptr;
    TMathLabel* Formula = nullptr;
    QToolButton* SelectHoleButton = nullptr;
};

// Opens the window modally: at "left;top;" when Position holds ";", else centred. Answers its result.
QString ShowSeffCalcWindow(QPointer<QWidget>& waitForm, const QString& position);

void RegisterSeffCalcEntry();

}   // namespace pipes
