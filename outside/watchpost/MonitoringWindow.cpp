/*
 * Supplies both halves of a monitoring task: the caption chosen by task number, and a dialog whose
 * grid is filled from MONTPOKREZ. The exported Show asks for the caption first, then builds the
 * dialog, calls ReadResults and runs it modally, so the rows are a snapshot taken before the
 * window appears.
 */
#include "outside/watchpost/MonitoringWindow.h"

#include "platform/db/IBSQL.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

QString MonitoringCaption(int task, const QString& plant)
{
    switch (task) {
    case 21: return QStringLiteral("Программа производственного экологического контроля");
    case 5319: return QStringLiteral("Мониторинг");
    case 5327: return QStringLiteral("Мониторинг очистного сооружения № ") + plant.trimmed();
    // Show takes an empty caption as a task without a window and, unless it is 53051, returns
    // before opening the database.
    default: return {};
    }
}

TMonitoringWindow::TMonitoringWindow(const QString& caption, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("MonitoringWindow"));
    setWindowTitle(caption);
    resize(640, 400);
    ResultGrid = new QTableWidget(0, 7, this);
    ResultGrid->setObjectName(QStringLiteral("ResultGrid"));
    ResultGrid->setHorizontalHeaderLabels({QStringLiteral("Среда"), QStringLiteral("Период"), QStringLiteral("Точка"),
                                           QStringLiteral("Вещество"), QStringLiteral("Макс. конц., мг/м3"),
                                           QStringLiteral("Ср. конц., мг/м3"), QStringLiteral("Выброс, г/с")});
    ResultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultGrid->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ResultGrid, 1);
    layout->addWidget(buttons);
}

void TMonitoringWindow::ReadResults(TIBDatabase& database, const QString& kodp, int year)
{
    // No transaction is named here; the caller has set the database's default one and started it.
    TIBSQL sql(&database);
    // Cells are filled by position, so the selected columns must keep the order and number of the
    // header labels.
    sql.SetSQL(QStringLiteral("select SREDA, NPER, NT, KODZW, MKZW, SKZW, POKM from MONTPOKREZ "
                              "where KODP = :KODP and YEAR_ = :YEAR_ order by SREDA, NPER, NT, KODZW"));
    sql.ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
    sql.ParamByName(QStringLiteral("YEAR_")).SetAsInteger(year);
    // Dropping the old rows makes a repeated call replace the results instead of appending to
    // them.
    ResultGrid->setRowCount(0);
    for (sql.ExecQuery(); !sql.Eof(); sql.Next()) {
        const int row = ResultGrid->rowCount();
        ResultGrid->insertRow(row);
        // The grid takes ownership of each item.
        for (int column = 0; column < ResultGrid->columnCount(); ++column)
            ResultGrid->setItem(row, column, new QTableWidgetItem(sql.Fields(column).AsString()));
    }
}
