#pragma once
// Pieces the limit windows share: the small buttons beside their fields, the group "Сведения о
// ПНООЛР" of a limit, the signatures page with the buttons that load and save a region's defaults,
// and what those buttons do.

#include <functional>

#include <QString>

class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;

namespace waste {

class TInventoryWnd;

// A small tool button named Name with its text and hint.
QToolButton* NewSmallButton(QWidget* parent, const QString& name, const QString& text, const QString& hint);

// The years of the project, its registration number when asked, and the note of the limit.
QWidget* NewLimitProjectFields(QWidget* parent, TDataSource* limit, bool registration);

// The fields of the signature buttons 1 to Buttons (SignatureColumn), each with "..." (Fill) and
// "S" (Save), both disabled in a read-only module.
QWidget* NewLimitSignaturesPage(QWidget* parent, TDataSource* limit, int buttons, const std::function<void(int)>& fill,
                                const std::function<void(int)>& save);

// The region's default of the button's column into the current limit, posted.
void FillLimitSignature(TDataSet* limit, int button);
// After the question: the current limit's value of the button's column becomes the region's
// default, with its journal row.
void SaveLimitSignatureDefault(TInventoryWnd* window, TDataSet* limit, int button);

}   // namespace waste
