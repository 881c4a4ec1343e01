#pragma once
// The reference-book menus of the methods: one drop-down menu of reference books per method number
// ("Справочники") and the menu of classifiers shared by every method ("Классификаторы"). Each item
// opens its book modally and frees it.

#include "modules/methods/ui/ReferenceMenus.h"

#include <QObject>
#include <map>

class QAction;
class QMenu;

namespace methodbook {

class TKlSprDM final : public QObject, public TReferenceMenus
{
public:
    TKlSprDM();
    ~TKlSprDM() override;

    QMenu* KlMenu;    // its top-level items are the submenus
    QMenu* KlsItem;   // "Классификаторы"

    // The submenu of the method; none for a number without reference books.
    QMenu* GetReferenceMenu(int methodNumber) override;
    QMenu* GetClassifierMenu() override { return KlsItem; }
    // The menu item of that object name, none without one.
    QAction* Item(const QString& name) const;

private:
    QMenu* submenu(const char* name, const QString& caption, std::initializer_list<int> methods);

    std::map<int, QMenu*> byMethod_;
};

// Makes these the library's reference-book menus (KlSprDM) while its data module is open.
void InstallReferenceBooks();

}   // namespace methodbook
