#include "modules/hazard/ui/GridRows.h"

#include "platform/data/DataSet.h"

#include <QWidget>

namespace heldra {

QString CurrentFieldText(TDataSet* list, const QString& field)
{
    if (!list->Active() || list->IsEmpty())
        return QString();
    return list->FieldByName(field)->AsString();
}

int OpenRecordCount(const TDataSet* list)
{
    return list->Active() ? list->RecordCount() : 0;
}

bool SecondGridFocused(const QWidget* window, const QWidget* first, const QWidget* second, bool fallback)
{
    if (second->hasFocus() || window->focusWidget() == second)
        return true;
    if (first->hasFocus() || window->focusWidget() == first)
        return false;
    return fallback;
}

}   // namespace heldra
