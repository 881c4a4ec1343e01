/*
 * A modal dialog that edits colours in an in-memory table and not in the module's list directly.
 * FillTable loads the chosen division's kinds with their colours, the colour buttons rewrite
 * FColor in the current row, the grid paints each row from that field, and Apply writes the rows
 * back. Choosing another division refills the table, so colours not yet applied are lost.
 * ColorList may answer null: the rows then start from an empty list and Apply stores nothing.
 */
#include "shared/forms/ColorSetupWnd.h"

#include "shared/data/kvMemoryData.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/ui/DBGridColumns.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TColorSetupWnd::TColorSetupWnd(const QList<TColorDivision>& divisions, int division)
    : TVestraForm(nullptr), Divisions(divisions)
{
    setObjectName(QStringLiteral("SetColorWnd"));
    setWindowTitle(QStringLiteral("Настройка способа визуального разделения данных"));
    WorkTable = new TkvMemoryData;
    WorkTable->AddField<TStringField>(QStringLiteral("CODE"))->Size = 10;
    WorkTable->AddField<TStringField>(QStringLiteral("NAME"))->Size = 100;
    WorkTable->AddField<TStringField>(QStringLiteral("FColor"))->Size = 50;
    WorkTable->Open();
    DataSource = new TDataSource(WorkTable);

    auto* column = new QVBoxLayout(this);
    DivisionBox = new QComboBox(this);
    DivisionBox->setObjectName(QStringLiteral("DivisionBox"));
    for (const TColorDivision& each : Divisions)
        DivisionBox->addItem(each.Name);
    // The index is set before the signal is connected, because FillTable would otherwise run while
    // the dialog is half built; the constructor calls it once at its end. With three divisions, a
    // division of 5 or -1 selects index 0.
    DivisionBox->setCurrentIndex(division < 0 || division >= DivisionBox->count() ? 0 : division);
    connect(DivisionBox, &QComboBox::currentIndexChanged, this, [this] { FillTable(); });
    column->addWidget(DivisionBox);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {{"CODE", "Код", "", 40}, {"NAME", "Наименование", "", 200}});
    Grid->SetDataSource(DataSource);
    // A highlighted row keeps the grid's own colours, and an empty table has no row to take FColor
    // from. Font and background are replaced separately, so a kind with only one valid colour
    // keeps the grid's default for the other.
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor& background, bool highlight) {
        if (highlight || WorkTable->IsEmpty())
            return;
        const QString value = WorkTable->FieldByName(QStringLiteral("FColor"))->AsString();
        if (FontColorOf(value).isValid())
            font = FontColorOf(value);
        if (BackgroundColorOf(value).isValid())
            background = BackgroundColorOf(value);
    };
    column->addWidget(Grid, 1);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& caption, const char* name, const QString& hint, auto slot) {
        auto* created = new QPushButton(caption, this);
        created->setObjectName(QString::fromLatin1(name));
        created->setToolTip(hint);
        connect(created, &QPushButton::clicked, this, slot);
        buttons->addWidget(created);
        return created;
    };
    button(QStringLiteral("Шрифт"), "FontButton", QStringLiteral("Выбрать цвет шрифта"), [this] {
        // Cancelling the colour dialog gives an invalid colour, which leaves the row as it was.
        const QColor colour = QColorDialog::getColor(Qt::black, this);
        if (colour.isValid())
            SetFontColor(colour);
    });
    button(QStringLiteral("Фон"), "BackButton", QStringLiteral("Выбрать цвет фона"), [this] {
        const QColor colour = QColorDialog::getColor(Qt::white, this);
        if (colour.isValid())
            SetBackgroundColor(colour);
    });
    buttons->addStretch(1);
    button(QStringLiteral("Ок"), "OkButton", QStringLiteral("Применить"), [this] { Apply(); });
    button(QStringLiteral("Отмена"), "CancelButton", QStringLiteral("Не применять"), [this] {
        Answered = true;
        close();
    });
    column->addLayout(buttons);
    FillTable();
}

TColorSetupWnd::~TColorSetupWnd()
{
    // The grid is a child widget and is destroyed after this body, so it must let go of the source
    // before the source is deleted. The source in turn goes before the table it refers to.
    Grid->SetDataSource(nullptr);
    delete DataSource;
    delete WorkTable;
}

void TColorSetupWnd::FillTable()
{
    // Emptied before the index is checked, so with no division chosen the grid shows nothing
    // instead of old rows.
    WorkTable->EmptyTable();
    const int division = DivisionBox->currentIndex();
    if (division < 0 || division >= Divisions.size())
        return;
    const QStringList list = ColorList() ? *ColorList() : QStringList();
    for (const TColorCategory& kind : Divisions[division].Categories) {
        WorkTable->Append();
        WorkTable->FieldByName(QStringLiteral("CODE"))->SetAsString(kind.Code);
        WorkTable->FieldByName(QStringLiteral("NAME"))->SetAsString(kind.Name);
        WorkTable->FieldByName(QStringLiteral("FColor"))->SetAsString(ColorValue(list, kind.Code));
        WorkTable->Post();
    }
    // After the sort the cursor returns to the first row, which is the one the colour buttons
    // change until the user moves.
    WorkTable->SortOnFields(QStringLiteral("CODE"));
    WorkTable->First();
    // Clearing comes last, when the rows already hold the colours read from the list.
    if (ClearsList && ColorList())
        ColorList()->clear();
}

void TColorSetupWnd::SetFontColor(const QColor& colour)
{
    TField* value = WorkTable->FieldByName(QStringLiteral("FColor"));
    WorkTable->Edit();
    // One field holds both colours, so the present text is passed in along with the new colour.
    value->SetAsString(WithFontColor(value->AsString(), colour));
    WorkTable->Post();
}

void TColorSetupWnd::SetBackgroundColor(const QColor& colour)
{
    TField* value = WorkTable->FieldByName(QStringLiteral("FColor"));
    WorkTable->Edit();
    value->SetAsString(WithBackgroundColor(value->AsString(), colour));
    WorkTable->Post();
}

void TColorSetupWnd::Apply()
{
    // The whole list is replaced by the rows on show, one line per kind: code "01" with FColor
    // "a|b|" becomes "01=a|b|".
    if (QStringList* list = ColorList()) {
        list->clear();
        for (WorkTable->First(); !WorkTable->Eof(); WorkTable->Next())
            list->append(WorkTable->FieldByName(QStringLiteral("CODE"))->AsString() + QLatin1Char('=') +
                         WorkTable->FieldByName(QStringLiteral("FColor"))->AsString());
    }
    Answered = true;
    close();
}

int ShowColorSetup(const QList<TColorDivision>& divisions, int division)
{
    TColorSetupWnd window(divisions, division);
    window.ShowModal();
    // The window is a local object, so its box can still be read after closing. The second
    // division, index 1, answers 2; with no divisions the index is -1 and the answer 0.
    return window.DivisionBox->currentIndex() + 1;
}
