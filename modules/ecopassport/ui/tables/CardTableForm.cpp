#include "modules/ecopassport/ui/tables/CardTableForm.h"

#include "modules/ecopassport/core/tables/CardTables.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TCardTableForm::TCardTableForm(QObject* caller) : TKvForm(caller)
{
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    const int gridIndex = layout->indexOf(DBGrid);
    auto* splitter = new QSplitter(DocPanel);
    splitter->setObjectName(QStringLiteral("CardSplitter"));
    layout->removeWidget(DBGrid);
    splitter->addWidget(DBGrid);
    CardBox = new QScrollArea(splitter);
    CardBox->setObjectName(QStringLiteral("CardBox"));
    CardBox->setWidgetResizable(true);
    Card = new QWidget(CardBox);
    Card->setObjectName(QStringLiteral("Card"));
    CardLayout = new QGridLayout(Card);
    CardLayout->setAlignment(Qt::AlignTop);
    CardBox->setWidget(Card);
    splitter->addWidget(CardBox);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 600});
    layout->insertWidget(gridIndex, splitter, 1);

    PrintAct = new QAction(QStringLiteral("Печать"), this);
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    PrintAct->setShortcutContext(Qt::WindowShortcut);
    addAction(PrintAct);
    // The base's item for repeating a record is not offered: the service menu prints instead.
    CopyAct->setVisible(false);
    FileItem->addAction(PrintAct);
    ToolBar1->addAction(AddAct);

    B0002 = CreateDataSet();
    B0002->Name = QStringLiteral("B0002");
    B0002->SelectSQL().SetText(QStringLiteral("select * from  B0002\nWHERE KOD=:KOD"));
    B0002->CanInsert = B0002->CanEdit = B0002->CanDelete = false;
}

QLabel* TCardTableForm::AddYearLabel(int row, int column)
{
    QLabel* label = AddCardLabel(QStringLiteral(" "), row, column);
    YearLabels << label;
    label->setObjectName(QStringLiteral("YearLabel%1").arg(YearLabels.size()));
    return label;
}

void TCardTableForm::ReadEnterprise()
{
    B0002->Close();
    B0002->Params().ParamByName(QStringLiteral("KOD")).SetAsString(GetKODP());
    B0002->Open();
    const bool found = !B0002->IsEmpty();
    DevelopmentYear = found ? B0002->FieldByName(QStringLiteral("GRAZR"))->AsVariant() : QVariant();
    ShortName = found ? B0002->FieldByName(QStringLiteral("SNAZ"))->AsString() : QString();
    B0002->Close();
    const QStringList labels = CardYearLabels(DevelopmentYear);
    for (int i = 0; i < YearLabels.size() && i < labels.size(); ++i)
        YearLabels[i]->setText(labels[i]);
}

QLabel* TCardTableForm::AddCardLabel(const QString& text, int row, int column, int columnSpan)
{
    auto* label = new QLabel(text, Card);
    label->setWordWrap(true);
    CardLayout->addWidget(label, row, column, 1, columnSpan);
    return label;
}

TDBEdit* TCardTableForm::AddCardEdit(const QString& field, const QString& hint, int row, int column, int columnSpan)
{
    auto* edit = new TDBEdit(Card);
    edit->setObjectName(field);
    edit->SetDataSource(DataSource);
    edit->SetDataField(field);
    edit->setToolTip(hint);
    CardLayout->addWidget(edit, row, column, 1, columnSpan);
    AddCardControl(edit);
    return edit;
}

void TCardTableForm::AddCardControl(QWidget* control)
{
    cardControls_ << control;
    control->installEventFilter(this);
}

bool TCardTableForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int index = static_cast<int>(cardControls_.indexOf(static_cast<QWidget*>(watched)));
        const bool back = key == Qt::Key_Up;
        if (index >= 0 && (back || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            const int count = static_cast<int>(cardControls_.size());
            for (int step = 1; step < count; ++step) {
                QWidget* next = cardControls_[(index + (back ? count - step : step)) % count];
                if (next->isVisible() && next->isEnabled()) {
                    next->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
            return true;
        }
    }
    return TKvForm::eventFilter(watched, event);
}

void TCardTableForm::PrintRecords(const QString& templateName, const std::function<void()>& addVariables)
{
    if (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert)
        kvDataSet->Post();
    const auto back = qScopeGuard([this] {
        if (kvDataSet->Active())
            kvDataSet->First();
    });
    PrintReportTemplate(templateName, [this, &addVariables] {
        ClearReportDataSets();
        AddReportDataSet(kvDataSet, 0, false);
        if (addVariables)
            addVariables();
    });
}

void TCardTableForm::EditAndPost(const std::function<void()>& change)
{
    if (!kvDataSet->Active() || ReadOnlyMode)
        return;
    if (kvDataSet->IsEmpty())
        kvDataSet->Append();
    else if (kvDataSet->State() == dsBrowse)
        kvDataSet->Edit();
    change();
    kvDataSet->Post();
}

// What was typed is posted; a record the database refuses is dropped without a word.
void TCardTableForm::closeEvent(QCloseEvent* event)
{
    if (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert) {
        const auto postError = kvDataSet->OnPostError;
        kvDataSet->OnPostError = nullptr;
        try {
            kvDataSet->Post();
        } catch (...) {
            kvDataSet->Cancel();
        }
        kvDataSet->OnPostError = postError;
    }
    TKvForm::closeEvent(event);
}

}   // namespace naturecard
