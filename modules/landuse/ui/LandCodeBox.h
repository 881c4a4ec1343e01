#pragma once
// A list of a land-use window bound to a field that stores the chosen item's code (or its text):
// it shows the current record's item and, when the user chooses one, stores it, posts and tells.

#include "platform/ui/FieldDataLink.h"

#include <QComboBox>
#include <QList>
#include <QPair>
#include <functional>

namespace landuse {

class TLandCodeBox : public QComboBox
{
    Q_OBJECT

public:
    // Items as (code, text); StoresText keeps the text in the field instead of the code.
    TLandCodeBox(QWidget* parent, const QString& fieldName, const QList<QPair<int, QString>>& items,
                 bool storesText = false);

    // Items coded by their place in the list, from 0.
    static QList<QPair<int, QString>> Numbered(const QStringList& texts);

    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    // The code of the current record (-1 for none or an empty field).
    int Code() const;
    // Other items, the field's value shown among them.
    void SetItems(const QList<QPair<int, QString>>& items);
    // Stores the item of the code as the user's choice would.
    void Choose(int code);

    std::function<void()> OnChosen;   // after the user's choice was stored
    std::function<void()> OnShown;    // after the list shows another record's value

private:
    void showField();
    QList<QPair<int, QString>> items_;
    bool storesText_;
    TFieldDataLink link_;
};

}   // namespace landuse
