// Opens the module grid over a 100,000-row table of a fresh database, pages down a few screens and
// goes to the last row; prints the time of each step and how many rows the data set has fetched,
// which shows that the grid reads only as far as it has been moved.
//   build-run/bench/bench_kvgrid   (on the offscreen platform unless QT_QPA_PLATFORM chooses one)

#include "bench/OffscreenPlatform.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/db/testing/TempDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cstdio>

namespace {

constexpr int Rows = 100000;

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
}

}   // namespace

int main(int argc, char** argv)
{
    ChooseOffscreenPlatformUnlessSet();
    QApplication app(argc, argv);
    TempDatabase db;
    db.Exec(QStringLiteral("create table BIG (ID integer not null primary key, KODP varchar(18), "
                           "NAME varchar(60), AMOUNT numeric(15, 4), DAY_ date)"));
    db.Transaction().Commit();
    db.Exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                           "insert into BIG values (:i, '10' || mod(:i, 97), 'Объект ' || :i, :i * 1.25, "
                           "dateadd(mod(:i, 365) day to date '2024-01-01')); i = i + 1; end end")
                .arg(Rows));
    db.Transaction().Commit();

    TkvIBDataSet table(&db.Database(), &db.Transaction());
    table.SelectSQL().SetText(QStringLiteral("select * from BIG order by ID"));
    TDataSource source(&table);
    QWidget window;
    window.resize(900, 600);
    auto* grid = new TKVGrid(&window);
    grid->setGeometry(0, 0, 900, 600);
    grid->SetDataSource(&source);

    QElapsedTimer timer;
    timer.start();
    table.Open();
    window.show();
    QApplication::processEvents();
    grid->viewport()->repaint();
    std::printf("open and first paint: %8.1f ms, rows fetched %d of %d\n", milliseconds(timer),
                table.RecordCount(), Rows);

    timer.restart();
    grid->setFocus();
    for (int page = 0; page < 10; ++page)
        press(grid, Qt::Key_PageDown);
    grid->viewport()->repaint();
    std::printf("ten pages down:       %8.1f ms, rows fetched %d\n", milliseconds(timer), table.RecordCount());

    timer.restart();
    press(grid, Qt::Key_End, Qt::ControlModifier);
    grid->viewport()->repaint();
    std::printf("to the last row:      %8.1f ms, rows fetched %d, current row %d\n", milliseconds(timer),
                table.RecordCount(), table.FieldByName(QStringLiteral("ID"))->AsInteger());
    return 0;
}
