/*
 * Runs two modal dialogs: one edits the measurement times stored in CLIMATE_TIMESTEP for the
 * current KODP, the other takes a time range. SelectPrintTimes opens the dataset, seeds it when
 * empty and shows the form; the dataset's callbacks then fill in keys and commit rows as they are
 * posted or deleted, so leaving by either button does not undo them. SelectTimeInterval puts the
 * range into two masked fields and copies them back once the dialog closes. In both, the buttons
 * write Result, which the calling function returns.
 */
#include "modules/climate/ui/TimeDialogs.h"

#include "modules/climate/core/DM.h"
#include "modules/climate/core/MeteoReport.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace climate {

namespace {

QPushButton* Button(QWidget* owner, QBoxLayout* row, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, owner);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

}   // namespace

TSelectPrintTimeForm::TSelectPrintTimeForm(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("SelectPrintTimeForm"));
    const QString caption = QStringLiteral("Сроки измерений для печати отчета \"Метеопараметры\"");
    setWindowTitle(caption);
    Times = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Times->SetTablename(QStringLiteral("CLIMATE_TIMESTEP"));
    Times->AutoGen = true;
    Times->PostAfterEdit = true;
    // A row that already has an ID is an edited one and keeps its key. A new row gets both ID and
    // KODP here; without KODP the filter in SelectPrintTimes would not find it again.
    Times->BeforePost = [](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
    };
    // Each post is committed at once while the transaction stays open for further work. The column
    // is refitted when the count is two after a post, and below when a delete leaves one row.
    Times->AfterPost = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 2)
            FitColumn();
    };
    Times->AfterDelete = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 1)
            FitColumn();
    };
    Source = std::make_unique<TDataSource>(Times.get());

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(caption, this));
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("KVGrid"));
    Grid->SetDataSource(Source.get());
    SetGridColumns(Grid, {{"VAL01", "Срок", "Срок измерения", 100}});
    column->addWidget(Grid, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* insert = Button(this, buttons, QStringLiteral("Ввод"), "InsertButton");
    insert->setShortcut(Qt::Key_Insert);
    QPushButton* remove = Button(this, buttons, QStringLiteral("Удалить"), "DeleteButton");
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QPushButton* ok = Button(this, buttons, QStringLiteral("Ok"), "OkButton");
    ok->setDefault(true);
    QPushButton* cancel = Button(this, buttons, QStringLiteral("Отмена"), "CancelButton");
    column->addLayout(buttons);
    connect(insert, &QPushButton::clicked, this, ShowingErrors(this, [this] {
        Times->Insert();
        Grid->setFocus();
    }));
    connect(remove, &QPushButton::clicked, this, ShowingErrors(this, [this] {
        if (Times->IsEmpty())
            return;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую строку?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (box.exec() == QMessageBox::Yes)
            Times->Delete();
    }));
    // Both closing buttons use this handler and differ only in Result, 0 or 1: either way a row
    // still being edited or inserted is posted. If Post throws, accept() is not reached and the
    // dialog stays open.
    const auto finish = [this](int result) {
        return ShowingErrors(this, [this, result] {
            Result = result;
            if (Times->State() == dsEdit || Times->State() == dsInsert)
                Times->Post();
            accept();
        });
    };
    connect(ok, &QPushButton::clicked, this, finish(0));
    connect(cancel, &QPushButton::clicked, this, finish(1));
    resize(320, 360);
}

TSelectPrintTimeForm::~TSelectPrintTimeForm()
{
    // The grid is a child widget, destroyed by the base class after the members Source and Times
    // are gone, so it has to let go of Source first.
    Grid->SetDataSource(nullptr);
}

void TSelectPrintTimeForm::FitColumn()
{
    // Leaves 14 pixels of the viewport free but does not go below 40: a viewport of 300 gives 286,
    // one of 50 gives 40 rather than 36.
    Grid->Columns()[0]->SetWidth(qMax(40, Grid->viewport()->width() - 14));
}

void TSelectPrintTimeForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    FitColumn();
}

int SelectPrintTimes(QWidget* owner)
{
    TSelectPrintTimeForm dialog(owner);
    dialog.Times->SelectSQL().SetText(QStringLiteral("select * from CLIMATE_TIMESTEP where KODP = :pKODP order by VAL01"));
    dialog.Times->Params().ParamByName(QStringLiteral("pKODP")).SetValue(CurKODP);
    dialog.Times->Open();
    // Seeding goes through the same callbacks as the user's own rows, so each standard time gets
    // an ID and KODP and is committed before the dialog is shown.
    if (dialog.Times->IsEmpty())
        for (const QString& time : StandardMeasurementTimes()) {
            dialog.Times->Append();
            dialog.Times->FieldByName(QStringLiteral("VAL01"))->SetAsString(time);
            dialog.Times->Post();
        }
    dialog.FitColumn();
    dialog.exec();
    return dialog.Result;
}

TTimeIntervalDlgWnd::TTimeIntervalDlgWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("TimeIntervalDlgWnd"));
    setWindowTitle(QStringLiteral("Интервал"));
    auto* column = new QVBoxLayout(this);
    CaptionPanel = new QLabel(QStringLiteral("Выбран интервал"), this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    CaptionPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    column->addWidget(CaptionPanel);
    auto* fields = new QHBoxLayout;
    const auto field = [&](const QString& caption, const char* name) {
        fields->addWidget(new QLabel(caption, this));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        // The first digit is required and the other five are optional, with '_' shown for a blank.
        edit->setInputMask(QStringLiteral("90:00:00;_"));
        edit->installEventFilter(this);
        // The lambda reads both members when the signal fires, because ToEdit is still null while
        // the first field is being built.
        connect(edit, &QLineEdit::editingFinished, this, [this] { SetTimeCaption(FromEdit->text(), ToEdit->text()); });
        fields->addWidget(edit);
        return edit;
    };
    FromEdit = field(QStringLiteral("С"), "FromEdit");
    ToEdit = field(QStringLiteral("по"), "ToEdit");
    column->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    QPushButton* ok = Button(this, buttons, QStringLiteral("ОК"), "OkButton");
    ok->setDefault(true);
    QPushButton* cancel = Button(this, buttons, QStringLiteral("Отмена"), "CancelButton");
    QPushButton* help = Button(this, buttons, QStringLiteral("Помощь"), "HelpButton");
    help->setShortcut(Qt::Key_F1);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        Result = 0;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        Result = 1;
        reject();
    });
    // Help leaves the dialog open, so a later ОК or Отмена replaces this 2 with its own result.
    connect(help, &QPushButton::clicked, this, [this] {
        Result = 2;
        OpenHelpFile(ProgramPath + QStringLiteral("help/climate.chm"), QStringLiteral("interval.htm"));
    });
}

void TTimeIntervalDlgWnd::SetTimeCaption(const QString& from, const QString& to)
{
    CaptionPanel->setText(QStringLiteral("Выбран интервал с ") + from + QStringLiteral(" по ") + to);
}

bool TTimeIntervalDlgWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == FromEdit || watched == ToEdit)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter refreshes the caption and is swallowed here, so it does not go on to press the
        // default button and close the dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SetTimeCaption(FromEdit->text(), ToEdit->text());
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

int SelectTimeInterval(QWidget* owner, QString& from, QString& to)
{
    TTimeIntervalDlgWnd dialog(owner);
    dialog.FromEdit->setText(from);
    dialog.ToEdit->setText(to);
    dialog.SetTimeCaption(from, to);
    dialog.exec();
    // displayText() keeps the mask's blanks, which text() would drop: an empty field comes back as
    // __:__:__ and not as an empty string.
    from = dialog.FromEdit->displayText();
    to = dialog.ToEdit->displayText();
    return dialog.Result;
}

}   // namespace climate
