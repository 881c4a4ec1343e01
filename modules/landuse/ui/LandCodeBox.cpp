#include "modules/landuse/ui/LandCodeBox.h"

#include "modules/landuse/core/LanduseDM.h"

#include "platform/data/Field.h"

#include <QSignalBlocker>

namespace landuse {

QList<QPair<int, QString>> TLandCodeBox::Numbered(const QStringList& texts)
{
    QList<QPair<int, QString>> items;
    for (int i = 0; i < texts.size(); ++i)
        items << qMakePair(i, texts[i]);
    return items;
}

TLandCodeBox::TLandCodeBox(QWidget* parent, const QString& fieldName, const QList<QPair<int, QString>>& items,
                           bool storesText)
    : QComboBox(parent), items_(items), storesText_(storesText)
{
    setObjectName(fieldName + QStringLiteral("Box"));
    for (const auto& item : items)
        addItem(item.second, item.first);
    link_.SetFieldName(fieldName);
    link_.OnDataChange = [this] { showField(); };
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            Choose(itemData(index).toInt());
    });
}

void TLandCodeBox::SetItems(const QList<QPair<int, QString>>& items)
{
    const QSignalBlocker blocker(this);
    items_ = items;
    clear();
    for (const auto& item : items)
        addItem(item.second, item.first);
    setCurrentIndex(findData(Code()));
}

int TLandCodeBox::Code() const
{
    TField* field = link_.Field();
    if (!field || field->IsNull() || !field->DataSet()->Active() || field->DataSet()->IsEmpty())
        return -1;
    if (!storesText_)
        return field->AsInteger();
    for (const auto& item : items_)
        if (item.second == field->AsString())
            return item.first;
    return -1;
}

void TLandCodeBox::Choose(int code)
{
    TField* field = link_.Field();
    if (!field || !link_.Edit())
        return;
    for (const auto& item : items_)
        if (item.first == code) {
            if (storesText_)
                field->SetAsString(item.second);
            else
                field->SetAsInteger(code);
        }
    DM->PostAndCommit(*field->DataSet(), true);
    showField();
    if (OnChosen)
        OnChosen();
}

void TLandCodeBox::showField()
{
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(findData(Code()));
    }
    if (OnShown)
        OnShown();
}

}   // namespace landuse
