#pragma once
// What the register windows share: the opener of web addresses (replaceable, so that tests read the
// address), the pickers of the sibling libraries with a start value, the region box of the
// registers and the enterprise panel of the negative-impact objects and permits.

#include "modules/waste/core/registers/RegisterWeb.h"

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QAction>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class QBoxLayout;
class QComboBox;
class QMenu;
class QWidget;

namespace waste {

// The wait window's text while a register is read.
inline const QString SearchingText = QStringLiteral("Подождите, идет поиск данных...");

// Opens an address; the default hands it to the desktop's browser.
using TUrlOpener = std::function<void(const QString& url)>;
// Replaces the opener (an empty one restores the default).
void SetUrlOpener(TUrlOpener opener);
// Opens the path on the site's host; an unset host tells the user and opens nothing.
void OpenRegisterSite(QWidget* parent, TRegisterSite site, const QString& path);

// catlib's and dumpsites' pickers with a start value; empty when nothing was chosen or the library
// is missing. catlib's CloseKl follows.
QString PickCatalogue(const QString& name, int flag1, int flag2, const QString& filter, const QString& start);
QString PickDumpsites(const QString& name, int flag1, int flag2, const QString& filter, const QString& start);
// catlib's picker of normative documents (ShowIST) for the table, flags 1 and 1: the chosen code,
// empty for none or without the library.
QString PickSourceDocument(const QString& name, const QString& start);

// The label "Субъект РФ:" and the region box, added to the row.
QComboBox* AddRegionBox(QBoxLayout* row, QWidget* parent);
// Fills the box with the names of the select (name, key) and "РФ" keyed "00"; returns the keys.
QStringList FillRegionBox(QComboBox* box, const QString& select);
// The index of the key among the keys, -1 without it.
int RegionIndex(const QStringList& keys, const QString& key);

// The filter items of the negative-impact objects and the permits: the code or the tax number
// asked in the code dialog (REGN or INN of the alias starting with it), and the reset.
void AddCodeFilterItems(QMenu* menu, QWidget* window, const QString& alias, std::function<void(const TNamedSql&)> apply);

// A register window as a picker: the arguments of ShowKl (locate text, condition, edit flag, select
// flag, mode, maximised); returns the chosen value, empty when it closed without "Выбор".
template <class Window>
QString RunRegisterPicker(Window* window, const QVariantList& args)
{
    window->Mode = args.value(4).toInt();
    window->SelectAct->setVisible(true);
    window->LocateText = args.value(0).toString().trimmed();
    window->SetCondition(args.value(1).toString());
    window->LoadObjects();
    if (args.value(5).toInt() == 1)
        window->setWindowState(Qt::WindowMaximized);
    window->ShowModal();
    const QString result = window->Result;
    delete window;
    return result;
}

// Counts a register window as open while it lives: the module keeps its data module while any
// register window is open (they open one another).
class TOpenRegisterWindow
{
public:
    TOpenRegisterWindow();
    ~TOpenRegisterWindow();
    TOpenRegisterWindow(const TOpenRegisterWindow&) = delete;
    TOpenRegisterWindow& operator=(const TOpenRegisterWindow&) = delete;
};

// The fee module's task for the enterprise: 5690 the declaration, 5002 the payments.
void ShowFeeTask(const QString& kodp, int task);

}   // namespace waste
