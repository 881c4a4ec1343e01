#pragma once
// Pages of a method window's inputs that follow the row, never the user: a tab widget without its
// tab bar, each page a grid of labels and controls.

#include <QString>

class QGridLayout;
class QTabWidget;
class QWidget;

namespace methodbook {

QTabWidget* NewInputPages(QWidget* parent);
QGridLayout* AddInputPage(QTabWidget* pages, const QString& title);

}   // namespace methodbook
