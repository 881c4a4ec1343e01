#pragma once
// Pieces the limit windows share: the small buttons beside their fields, the group "Сведения о
// ПНООЛР" of a limit, the signatures page with the buttons that load and save a region's defaults,
// and what those buttons do.

#include "shared/grids/GridColumnSpecs.h"

#include <functional>
#include <initializer_list>

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QGridLayout;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TDBEdit;
class TkvIBDataSet;
class TKVGrid;

namespace waste {

class TInventoryWnd;
struct TLimitUnitView;

// A small tool button named Name with its text and hint.
QToolButton* NewSmallButton(QWidget* parent, const QString& name, const QString& text, const QString& hint);

// A row of a waste panel: the label in column 0, the field over columns 1 and 2 or, with After,
// the field in 1 and After in 2. Answers the label.
QLabel* AddPanelRow(QGridLayout* form, int row, const QString& text, QWidget* field, QWidget* after = nullptr);

// The unit rows of a waste panel: "Единица измерения:" NKEI of the wastes with the button of the unit
// action at Row, and the card's density field (WP, "т/м3") at Row + 1.
struct TUnitRows
{
    QLabel* UnitLabel;
    QLabel* DensityLabel;
    TDBEdit* DensityEdit;
    QLabel* DensityUnitLabel;
};
TUnitRows AddUnitRows(QGridLayout* form, int row, TDataSource* wastes, TDataSource* card, QAction* unitAct);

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

// The events page: a bar of the kinds' actions over the grid (named by Name, watched by the window)
// of the events' source with the columns.
QWidget* NewLimitEventsPage(QWidget* window, const QList<QAction*>& kinds, TDataSource* source, const char* name,
                            std::initializer_list<TGridColumnSpec> columns, TKVGrid*& grid);

// The events of the kind (PRIZN) re-read after a pending edit is posted; the kind's action alone is
// checked.
void OpenLimitEvents(TkvIBDataSet* events, const QList<QAction*>& kinds, int kind);

// The draft standards projects of the enterprise as the menu's items, their ids in Ids; choosing an
// item runs Chosen with its index. Without a project the user is told and the answer is false.
bool FillLimitProjectMenu(QWidget* window, QMenu* menu, QStringList& ids, const std::function<void(int)>& chosen);
// After the question naming the item's caption: the current limit is filled from the project, takes
// it as its ID_LIMIT and is re-read, with its journal row. False when the user did not agree.
bool FillLimitFromProjectAsked(TInventoryWnd* window, TkvIBDataSet* limit, const QString& caption, const QString& projectId);

// The current waste row of the limit numbered Limn takes the waste chosen in the directory (opened
// with the key text, DirectoryKey of the module's enterprise when empty) and is re-read, with its
// journal row. False when nothing was chosen.
bool ReplaceLimitWaste(TkvIBDataSet* wastes, const QString& limn, const QString& key = QString());
// The unit of the current waste row (tonnes, cubic metres or pieces) from the classifier; the rows
// are re-read. False when nothing was chosen.
bool ChooseLimitWasteUnit(TkvIBDataSet* wastes);
// The conversion document (KNMD) of the current waste row from catlib's documents, posted.
void ChooseLimitConversionDocument(TkvIBDataSet* wastes);
// The density field, its label and unit text as the unit view asks.
void ApplyDensityView(const TLimitUnitView& view, QLabel* label, TDBEdit* edit, QLabel* unit);

}   // namespace waste
