#pragma once
// Writing Form 4-OS as the XML file for the statistics authority into a folder the user picks.

#include <QString>
#include <functional>

class QWidget;

namespace formfour {

// The folder picker, rooted at the given folder; empty when the user cancels. A test may replace it.
inline std::function<QString(QWidget* parent, const QString& start)> ChooseXmlFolder;

// Asks for the folder (starting at [property] ImportPath of the per-user file, "c:\" without one),
// writes the file there, replacing one of that name, and reports it in the box "Результат". A
// cancelled choice writes and shows nothing; an error while writing reaches the caller.
void WriteFormXmlFile(const QString& kodp, int year, int variant, QWidget* parent);

}   // namespace formfour
