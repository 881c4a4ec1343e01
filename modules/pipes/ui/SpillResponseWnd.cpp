#include "modules/pipes/ui/SpillResponseWnd.h"

#include "modules/pipes/core/PrintTextParts.h"
#include "modules/pipes/ui/JavaReportPrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFileInfo>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>

namespace pipes {

TSpillResponseWnd::TSpillResponseWnd(const QString& name, const QString& caption, int methodCode, const QString& recordId,
                                     const QString& paramRowId, const QString& nmdCaption, QWidget* parent)
    : TPipeCalcWnd(name, caption, methodCode, recordId, paramRowId, parent)
{
    // these methods draw no route profile
    ImagePanel->hide();
    NMDAct = new QAction(nmdCaption, this);
    NMDAct->setObjectName(QStringLiteral("NMDAct"));
    connect(NMDAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowHelp(HelpFile(), NmdPage()); }));
    ToolBar1->insertAction(CloseAct, NMDAct);
    connect(CalcAct, &QAction::triggered, this, ShowingErrors(this, [this] { CalckActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

void TSpillResponseWnd::Opened()
{
    for (QAction* act : {AddAct, DelAct}) {
        act->setEnabled(false);
        act->setVisible(false);
    }
}

QString TSpillResponseWnd::Text(const QString& column) const
{
    if (!HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
        return QString();
    const TField* field = HELDRA_INFO->FindField(column);
    return field ? field->DisplayText() : QString();
}

QToolButton* TSpillResponseWnd::HelpButton(QWidget* parent, const QString& name, const QString& page)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("?"));
    button->setToolTip(QStringLiteral("Методика"));
    connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, page] { ShowHelp(HelpFile(), page); }));
    return button;
}

void TSpillResponseWnd::SetNewRowValues(const QList<QPair<QString, double>>& values)
{
    const auto frameDefaults = Accident.RowDefaults;
    Accident.RowDefaults = [frameDefaults, values](TDataSet* row) {
        frameDefaults(row);
        for (const auto& [column, value] : values)
            row->FieldByName(column)->SetAsFloat(value);
    };
}

QLabel* TSpillResponseWnd::AddText(QBoxLayout* layout, QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

TMathLabel* TSpillResponseWnd::Formula(QWidget* parent, const QString& caption)
{
    auto* label = new TMathLabel(parent);
    label->setText(caption);
    return label;
}

TKVDBEdit* TSpillResponseWnd::AddParamLine(QGridLayout* grid, const QString& caption, const QString& column, bool readOnly)
{
    const int line = grid->rowCount();
    auto* label = new QLabel(caption, grid->parentWidget());
    TKVDBEdit* edit = DataEdit(grid->parentWidget(), DataSourceTI.get(), column, readOnly);
    label->setBuddy(edit);
    grid->addWidget(label, line, 0);
    grid->addWidget(edit, line, 1);
    return edit;
}

void TSpillResponseWnd::Warn(const QString& text)
{
    QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), text, QMessageBox::Ok, this).exec();
}

void TSpillResponseWnd::EditParams(const std::function<void()>& change)
{
    if (HELDRA_INFO->State() != dsEdit && HELDRA_INFO->State() != dsInsert)
        HELDRA_INFO->Edit();
    change();
    PostParams();
}

void TSpillResponseWnd::SetOptional(const QString& column, const std::optional<double>& value)
{
    SetParam(column, value ? QVariant(*value) : QVariant());
}

QString TSpillResponseWnd::TemplatePath(const QString& file) const
{
    return ProgramPath + TemplatesFolderName + file;
}

QString TSpillResponseWnd::ReportParams(const QStringList& variables) const
{
    return PipesReportParams(QStringList{QStringLiteral("PID=") + RecordId} + variables);
}

void TSpillResponseWnd::PrintActExecute()
{
    PrintReport(TemplateFile(), NumberedLines(PrintLines()));
}

void TSpillResponseWnd::PrintReport(const QString& file, const QStringList& variables, const std::function<void()>& prepare,
                                    const std::function<void()>& cleanup)
{
    const QString path = TemplatePath(file);
    if (!QFileInfo(path).isFile()) {
        QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."), QStringLiteral("Отсутствует файл шаблона ") + path,
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    try {
        if (prepare)
            prepare();
        PrintJavaReport(path, QStringList{QStringLiteral("PID=") + RecordId} + variables, false);
    } catch (...) {
        QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), ExceptionMessage(std::current_exception()), QMessageBox::Ok, this)
            .exec();
    }
    if (cleanup)
        cleanup();
}

}   // namespace pipes
