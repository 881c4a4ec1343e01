#pragma once
// The status bar of the older modules' list windows: "Наименование графы:" and, as the window
// idles, the long name of the current column of the grid with the focus, the selected node's text
// of a tree, or the hint of any other control.

class QLabel;
class QWidget;

// The bar of Window; Panel receives the text. With Count, "  Всего записей:" and the label its
// owner fills with the number of rows.
QWidget* NewColumnStatusBar(QWidget* window, QLabel*& panel, QLabel** count = nullptr);
