#include "modules/air/ui/SvedYearNForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/StatementFigures.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/StatementPrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct TFigure
{
    const char* caption;
    const char* column;
    const char* unit;
};

const TFigure Figures[] = {
    {"1. Общее количество источников выбросов, всего", "COUNTIST", "ед."},
    {"в том числе: - организованных", "COUNTORG", "ед."},
    {"- неорганизованных", "COUNTNORG", "ед."},
    {"из них: - оснащенных ГОУ (ПГУ)", "COUNTISTGOU", "ед."},
    {"2. Количество источников с установленными нормативами, всего:", "COUNTISTNORM", "ед."},
    {"- ПДВ", "COUNTISTPDV", "ед."},
    {"- ВСВ", "COUNTISTVSV", "ед."},
    {"3. Фактически выброшено в атмосферу загрязняющих веществ, всего:", "MOG", "т/год"},
    {"из них: - газообразных и жидких", "MOGGAZ", "т/год"},
    {"- твердых", "MOGTV", "т/год"},
    {"4. Разрешенный выброс загрязняющих веществ, всего", "RAZRVBR", "т/год"},
    {"5. Уловлено загрязняющих веществ, всего", "KLU", "т/год"},
    {"из них: - утилизировано", "KLT", "т/год"},
    {"6. Общее количество выбрасываемых загрязняющих веществ:", "COUNTKDZV", "ед."},
    {"7. Передвижные источники загрязнения, всего", "COUNTPER", "ед."},
    {"в том числе: - легковые", "COUNTPERL", "ед."},
    {"- грузовые", "COUNTPERG", "ед."},
    {"- автобусы", "COUNTPERA", "ед."},
    {"- прочие виды транспорта", "COUNTPERP", "ед."},
    {"8. Плата за загрязнение атмосферного воздуха, всего", "SUMALL", "тыс. руб"},
    {"в том числе: - за стационарные источники", "SUMST", "тыс. руб"},
    {"- за передвижные источники", "SUMPER", "тыс. руб"},
};

QString SummarySelect()
{
    QStringList sums;
    for (const TFigure& figure : Figures)
        sums << QStringLiteral("sum(%1) %1").arg(QString::fromLatin1(figure.column).toLower());
    return QStringLiteral("select ") + sums.join(QStringLiteral(", ")) +
           QStringLiteral(" from getsvdatayear(:YEAR_,:KODP,:REG)");
}

}   // namespace

TSvedYearNForm::TSvedYearNForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("SvedYearNForm"));
    setWindowTitle(QStringLiteral("Общие сведения о природопользователе как загрязнителе атмосферного воздуха"));
    DBGrid->hide();
    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    auto* years = new QHBoxLayout;
    years->addWidget(new QLabel(QStringLiteral("Наименование показателей"), DocPanel), 1);
    Year1Box = new QComboBox(DocPanel);
    Year1Box->setObjectName(QStringLiteral("Year1Box"));
    Year2Box = new QComboBox(DocPanel);
    Year2Box->setObjectName(QStringLiteral("Year2Box"));
    for (QComboBox* box : {Year1Box, Year2Box}) {
        box->addItems(SummaryYearItems());
        years->addWidget(box);
    }
    selectYear(Year1Box, QString::number(CurYear - 1));
    selectYear(Year2Box, QString::number(CurYear));
    layout->insertLayout(layout->indexOf(DBGrid), years);
    Table = new QTableWidget(static_cast<int>(std::size(Figures)), 4, DocPanel);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setHorizontalHeaderLabels({QStringLiteral("Наименование показателей"), QStringLiteral("Ед. изм."), QString(), QString()});
    Table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Table->verticalHeader()->hide();
    for (int row = 0; row < static_cast<int>(std::size(Figures)); ++row) {
        Table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(Figures[row].caption)));
        Table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(Figures[row].unit)));
    }
    layout->insertWidget(layout->indexOf(DBGrid), Table, 1);

    Year1DS = kvDataSet;
    Year1DS->SelectSQL().SetText(SummarySelect());
    Year2DS = CreateDataSet();
    Year2DS->Name = QStringLiteral("Year2DS");
    Year2DS->SelectSQL().SetText(SummarySelect());
    for (int list : {1, 2}) {
        TkvIBDataSet* data = list == 1 ? Year1DS : Year2DS;
        data->CanEdit = false;
        data->CanInsert = false;
        data->CanDelete = false;
        data->BeforeOpen = [this, data, list](TDataSet* d) {
            BeforeOpen(d);
            data->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(DataYear(list));
        };
        data->AfterOpen = [this](TDataSet*) { showFigures(); };
    }
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::Key_F12));
    ToolBar2->addAction(PrintAct);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    connect(Year1Box, &QComboBox::activated, this, [this] { ChooseYear(1); });
    connect(Year2Box, &QComboBox::activated, this, [this] { ChooseYear(2); });
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\svyear"), QString()); });

    FormCreate();
    YearLabel->setText(GetModuleCaption() + QStringLiteral("  ") + CurRegionName);
    Year2DS->Open();
}

void TSvedYearNForm::selectYear(QComboBox* box, const QString& year)
{
    box->setCurrentIndex(box->findText(year));
}

int TSvedYearNForm::DataYear(int list) const
{
    const QComboBox* box = list == 1 ? Year1Box : Year2Box;
    return SummaryDataYear(box->currentIndex() >= 0 ? box->currentText() : QString(), list == 1 ? CurYear - 1 : CurYear);
}

void TSvedYearNForm::openYear(int list)
{
    TkvIBDataSet* data = list == 1 ? Year1DS : Year2DS;
    data->Close();
    data->Open();
}

void TSvedYearNForm::ChooseYear(int list)
{
    if ((list == 1 ? Year1DS : Year2DS)->Active())
        openYear(list);
}

void TSvedYearNForm::OpenEnterprise(const QString& code)
{
    SetCurrentKODP(code);
    openYear(1);
    openYear(2);
    const QStringList years = DM->GetMSQL(QStringLiteral("select distinct year_ from b0302 where kodp=:KODP order by 1"),
                                          {QStringLiteral("\n"), QString()}, {code})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int list : {1, 2}) {
        QComboBox* box = list == 1 ? Year1Box : Year2Box;
        const QString shown = box->currentIndex() >= 0 ? box->currentText() : QString::number(DataYear(list));
        box->clear();
        for (const QString& year : years)
            box->addItem(year.trimmed());
        selectYear(box, shown);
    }
}

void TSvedYearNForm::showFigures()
{
    for (int list : {1, 2}) {
        TkvIBDataSet* data = list == 1 ? Year1DS : Year2DS;
        if (!data || !data->Active())
            continue;
        for (int row = 0; row < static_cast<int>(std::size(Figures)); ++row) {
            TField* field = data->FieldByName(QLatin1String(Figures[row].column));
            Table->setItem(row, 1 + list, new QTableWidgetItem(field->IsNull() ? QString() : field->Text()));
        }
    }
}

void TSvedYearNForm::PrintActExecute()
{
    PrintStatement(QStringLiteral("SvedYear.dbr"), {{Year1DS, 0}, {Year2DS, 0}},
                   {QStringLiteral("YEAR1=") + Year1Box->currentText(), QStringLiteral("YEAR2=") + Year2Box->currentText()},
                   QStringLiteral("Подождите, идет обработка данных..."));
}

void TSvedYearNForm::DockedModeChanged(bool docked)
{
    TKvForm::DockedModeChanged(docked);
    YearLabel->setVisible(!docked);
    CloseAct->setVisible(!docked);
}

void ShowPolluterInformationWindow()
{
    auto* summary = new TSvedYearNForm(nullptr);
    summary->ToolBar1->hide();
    summary->YearLabel->hide();
    RunWindowDockedInNavigator(summary, nullptr, [summary](TRFormObj& navigator) {
        if (!navigator.Factory.isEmpty())
            summary->OpenEnterprise(navigator.Factory);
    });
}
