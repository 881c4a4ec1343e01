#pragma once
// "Организационно-технологическая структура объекта": the branch of a node of the object structure
// drawn as a chart down to the level chosen, and printed as page pictures.

#include "modules/production/core/StructureChart.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QScrollArea;

namespace prodref {

class TFProdrefStR : public QDialog
{
    Q_OBJECT

public:
    // Tree and PathText (the structure window's path memo) stay the caller's while the window lives.
    TFProdrefStR(const TStructureTree& tree, int startNode, const QString& pathText, QWidget* owner = nullptr);

    int StartNode;
    int LevelLimit = 7;
    int FirstLevel = 0;       // the full list's position of the combo box's first entry
    QComboBox* ComboBox1;     // "Уровень вложенности объекта:"
    QLabel* ObjectLabel;      // the start node
    QLabel* Image;
    QLabel* Coordinates;      // "X=…; Y=…" under the mouse
    QAction* PrintAct;
    TStructureChart Chart;
    QImage Picture;

    void ComboBox1Change();   // redraws
    void ToolButton1Click();  // "Печать"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TStructureTree& tree_;
    QString pathText_;
};

// "Структура объекта" of the item: nothing for equipment; else the chart window, modal.
void ShowStructureChart(const TStructureTree& tree, int item, const QString& pathText, QWidget* owner);

}   // namespace prodref
