#pragma once
// The reference-book menus of the methods: one drop-down menu of reference books per method number
// ("Справочники") and the menu of classifiers shared by every method ("Классификаторы"). Each item
// opens its book modally and frees it.

#include <QObject>
#include <map>

class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

namespace methodbook {

class TKlSprDM : public QObject
{
public:
    TKlSprDM();
    ~TKlSprDM() override;

    QMenu* KlMenu;    // its top-level items are the submenus
    QMenu* KlsItem;   // "Классификаторы"

    // The submenu of the method; none for a number without reference books.
    QMenu* GetReferenceMenu(int methodNumber) const;
    QMenu* GetClassifierMenu() const { return KlsItem; }
    // The menu item of that object name, none without one.
    QAction* Item(const QString& name) const;

private:
    QMenu* submenu(const char* name, const QString& caption, std::initializer_list<int> methods);

    std::map<int, QMenu*> byMethod_;
};

// A drop-down button of the tool bar with the menu, shown only when the menu has items.
QToolButton* AddReferenceMenuButton(QToolBar* bar, const char* name, const QString& caption, QMenu* menu);

// The menus of the open connection: made when the data module opens, freed when it goes.
extern TKlSprDM* KlSprDM;
void CreateKlSprDM();
void FreeKlSprDM();

}   // namespace methodbook
