/*
 * Shows the cell functions in a borderless dialog at the mouse and returns the code of the chosen
 * one. SelectCellFunction places the form and runs it; a click or Enter on a row leads to Pick,
 * which stores the code and accepts the dialog. The code is read only after acceptance. A separate
 * helper asks a question with three answers.
 */
#include "report/template/ui/SelFuncForm.h"

#include "report/template/CellFunctions.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TSelFuncForm::TSelFuncForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SelFuncForm"));
    setWindowTitle(QStringLiteral("Выбор функции"));

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    CancelButton = new QToolButton(toolBar);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setText(QStringLiteral("Отмена"));
    toolBar->addWidget(CancelButton);
    connect(CancelButton, &QToolButton::clicked, this, &QDialog::reject);

    FuncList = new QListWidget(this);
    FuncList->setObjectName(QStringLiteral("FuncList"));
    // Rows carry just the name. Pick finds the code again from that text, so the names offered
    // here must differ from one another.
    for (int code : PickerFuncCodes())
        FuncList->addItem(GetFuncName(code));
    FuncList->setCurrentRow(0);
    connect(FuncList, &QListWidget::itemClicked, this, &TSelFuncForm::Pick);
    connect(FuncList, &QListWidget::itemActivated, this, &TSelFuncForm::Pick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(FuncList);
    resize(200, 300);
}

QPoint TSelFuncForm::PickerPosition(QPoint cursor, QSize window, QRect screen)
{
    QPoint position = cursor;
    // QRect::bottom() is the last row inside the screen, hence the + 1. On a screen 1080 high, a
    // window of 300 at y 1070 passes 1060 and moves to 760.
    if (cursor.y() + window.height() > screen.bottom() + 1 - 20)
        position.setY(screen.bottom() + 1 - window.height() - 20);
    if (cursor.x() + window.width() > screen.right() + 1)
        position.setX(screen.right() + 1 - window.width());
    return position;
}

void TSelFuncForm::Pick(QListWidgetItem* item)
{
    if (!item)
        return;
    SelectedCode = FindFuncCode(item->text());
    accept();
}

bool SelectCellFunction(int& code)
{
    TSelFuncForm form(QApplication::activeWindow());
    const QPoint cursor = QCursor::pos();
    // No screen may contain the cursor position, and then the primary one is used.
    if (const QScreen* screen = QGuiApplication::screenAt(cursor) ? QGuiApplication::screenAt(cursor)
                                                                 : QGuiApplication::primaryScreen())
        form.move(TSelFuncForm::PickerPosition(cursor, form.size(), screen->geometry()));
    // On cancel the caller's code stays untouched.
    if (form.exec() != QDialog::Accepted)
        return false;
    code = form.SelectedCode;
    return true;
}

QMessageBox::StandardButton AskYesNoCancel(const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Внимание"), text,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}
