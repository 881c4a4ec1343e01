/*
 * Shows the calculation methods that an enterprise's release sources and their pollutants refer to
 * in the work year, with the text of the current method in an editor. The text can be replaced
 * from a file, which is posted to the database at once, written to a file, or printed. The editor,
 * the name fields and the grid are bound to one dataset and follow its current row. A timer keeps
 * the file actions in step with that row.
 */
#include "modules/air/ui/MetodrastForm.h"

#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/EditText.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

TMetodrastForm::TMetodrastForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("MetodrastForm"));
    setWindowTitle(QStringLiteral("Методики расчета"));
    kvDataSet->SetTablename(QStringLiteral("NORMDOK"));
    // The rows are found through references from other tables, so the window offers no way to add
    // or remove a method; only the text of an existing one is edited.
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    kvDataSet->PostAfterEdit = true;
    // The methods the release sources point to, and those the pollutants of the sources do.
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select n.id, n.kod, n.name, n.text, x.namekod from normdok n join (\n"
        "select b.kod id, b.kodr kod, max(b.namekod) namekod from b0101 b where b.kodp=:KODP and b.year_=:YEAR_ and b.niz>0 "
        "and b.kod>1 and b.kodr is not null group by b.kod, b.kodr\n"
        "union\n"
        "select e.infzv, e.kodr, max(s.name) from b0304 e left join spr01 s on s.id=12 and s.val=e.infzv where e.kodp=:KODP "
        "and e.year_=:YEAR_ and e.infzv>1 and e.kodr is not null group by e.infzv, e.kodr) x on n.id=x.id and n.kod=x.kod\n"
        "order by 1, 2"));
    // The list is a join, so the update is written out: it finds the normdok row by id and kod
    // together and stores the text alone. A change to another column would not reach the database.
    kvDataSet->ModifySQL().SetText(QStringLiteral("update normdok set text=:TEXT where id=:ID and kod=:KOD"));
    AddGridColumn(DBGrid, QStringLiteral("ID"), QStringLiteral("Код"), QStringLiteral("Код методики"), true)->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("KOD"), QStringLiteral("Номер"), QStringLiteral("Номер методики"), true)->SetWidth(60);
    DBGrid->ReadOnly = true;
    auto* panel = new QWidget(DocPanel);
    auto* form = new QFormLayout(panel);
    form->addRow(QStringLiteral("Наименование"), BoundEdit(panel, DataSource, QStringLiteral("NAMEKOD")));
    auto* name = new TDBMemo(panel);
    name->SetDataSource(DataSource);
    name->SetDataField(QStringLiteral("NAME"));
    name->setReadOnly(true);
    name->setMaximumHeight(60);
    form->addRow(QString(), name);
    TextEdit = new TDBRichEdit(DocPanel);
    TextEdit->setObjectName(QStringLiteral("TextEdit"));
    TextEdit->SetDataSource(DataSource);
    TextEdit->SetDataField(QStringLiteral("TEXT"));
    TextEdit->setReadOnly(ReadOnlyMode);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    // Each position is taken from the widget placed before it, which gives the order grid, name
    // panel, text. The stretch of 2 lets the text take up spare height.
    layout->insertWidget(layout->indexOf(DBGrid) + 1, panel);
    layout->insertWidget(layout->indexOf(panel) + 1, TextEdit, 2);
    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);

    OpenAct = AddFormAction(this, "OpenAct", QStringLiteral("Открыть"), QStringLiteral("Открыть файл"));
    SaveAct = AddFormAction(this, "SaveAct", QStringLiteral("Сохранить"), QStringLiteral("Сохранить в файл"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"));
    for (QAction* action : {OpenAct, SaveAct, PrintAct})
        ToolBar2->addAction(action);
    connect(OpenAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                                  QStringLiteral("Текст (*.TXT *.txt);;Все файлы (*)"));
                if (!file.isEmpty())
                    LoadText(file);
            }));
    connect(SaveAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                QString file = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("Текст (*.txt)"));
                if (file.isEmpty())
                    return;
                if (!file.contains(QLatin1Char('.')))
                    file += QStringLiteral(".txt");
                // Opening for writing empties an existing file. A failure is thrown as an
                // Exception, which the ShowingErrors wrapper around this handler takes care of.
                QFile out(file);
                if (!out.open(QIODevice::WriteOnly))
                    throw Exception(QStringLiteral("Не удается создать файл ") + file);
                // Only the plain text is written, without formatting, as UTF-8, which is also how
                // LoadText reads a file.
                out.write(TextEdit->toPlainText().toUtf8());
            }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                QPrinter printer;
                printer.setDocName(QStringLiteral("Методика расчета"));
                QPrintDialog dialog(&printer, this);
                if (dialog.exec() != QDialog::Accepted)
                    return;
                // A separate document is built for the printer, so the heading never gets into the
                // editor or the stored text. Unlike saving, printing goes through HTML and keeps
                // the formatting.
                QTextDocument document;
                document.setHtml(QStringLiteral("<h3>Методика расчета</h3>") + TextEdit->toHtml());
                document.print(&printer);
            }));
    FormCreate();
    // The actions are refreshed by polling five times a second, not by dataset events, so
    // UpdateTextActions has to stay cheap. The direct call below sets them before the first tick.
    // The form owns the timer.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TMetodrastForm::UpdateTextActions);
    idle->start(200);
    UpdateTextActions();
}

TMetodrastForm::~TMetodrastForm()
{
    // The bound controls are child widgets and outlive this body, so they are cut off from the
    // data here, before the base destructors start to take the form apart.
    DetachDataControls(this);
}

void TMetodrastForm::UpdateTextActions()
{
    // The Active test comes first because the emptiness check and the field read below make sense
    // only on an open dataset; row then guards both actions.
    const bool row = kvDataSet->Active() && !kvDataSet->IsEmpty();
    OpenAct->setEnabled(row && TextEdit->Field());
    SaveAct->setEnabled(!ReadOnlyMode && row && !kvDataSet->FieldByName(QStringLiteral("TEXT"))->AsString().isEmpty());
}

void TMetodrastForm::LoadText(const QString& fileName)
{
    QFile file(fileName);
    // The file is opened before Edit, so a file that cannot be read leaves the row unchanged and
    // not in edit state.
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Не удается открыть файл ") + fileName);
    kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("TEXT"))->SetAsString(QString::fromUtf8(file.readAll()));
    // Posting at once stores the text through the update statement given in the constructor; it
    // replaces the previous text as a whole.
    kvDataSet->Post();
}
