#pragma once
// The status bar of the document-flow windows: "Наименование графы:" and, as the window idles, the
// long name of the current column of the grid with the focus, the selected node's text of a tree,
// or the hint of any other control.

class QLabel;
class QWidget;

namespace paperflow {

// The bar of Window; Panel receives the text. With Count, "  Всего записей:" and the label its
// owner fills with the number of rows.
QWidget* NewColumnStatusBar(QWidget* window, QLabel*& panel, QLabel** count = nullptr);

}   // namespace paperflow
