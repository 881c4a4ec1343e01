#pragma once
// What the passport's single-record pages share: a heading panel, data-aware edits under their
// labels, and the status bar and exit button that show by whether the page is docked.

#include <QString>

class QFormLayout;
class QWidget;
class TDBEdit;
class TDataSource;

namespace naturecard {

// A data-aware edit of the field, in a row of the layout under the label; MaxLength 0: no limit.
TDBEdit* AddRecordEdit(QFormLayout* layout, const QString& label, const QString& field, TDataSource* source,
                       int maxLength = 0);
// The centred, bold heading of a page.
QWidget* PageHeading(const QString& text, QWidget* parent);

}   // namespace naturecard
