/*
 * Builds the rows and headings of the single-record pages, tying each edit to a field through the
 * caller's data source.
 */
#include "modules/ecopassport/ui/pages/RecordEdits.h"

#include "platform/ui/DBEdit.h"

#include <QFormLayout>
#include <QLabel>

namespace naturecard {

TDBEdit* AddRecordEdit(QFormLayout* layout, const QString& label, const QString& field, TDataSource* source,
                       int maxLength)
{
    // The parent is the widget the layout is installed on, so install the layout before adding
    // rows; otherwise parentWidget gives null and the edit starts without a parent.
    auto* edit = new TDBEdit(layout->parentWidget());
    edit->setObjectName(field);
    edit->SetDataSource(source);
    edit->SetDataField(field);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    layout->addRow(label, edit);
    return edit;
}

QWidget* PageHeading(const QString& text, QWidget* parent)
{
    auto* heading = new QLabel(text, parent);
    heading->setObjectName(QStringLiteral("HeadingPanel"));
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    heading->setFont(font);
    heading->setFrameShape(QFrame::Panel);
    heading->setMinimumHeight(32);
    return heading;
}

}   // namespace naturecard
