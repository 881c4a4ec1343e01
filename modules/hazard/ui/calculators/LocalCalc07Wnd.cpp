#include "modules/hazard/ui/calculators/LocalCalc07Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace heldra {

namespace {

constexpr int SourceTag = 777777;

}   // namespace

TLocalCalc07Wnd::TLocalCalc07Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc07Wnd"),
                     QStringLiteral("Масса паров жидкости m, поступивших в помещение при наличии нескольких источников испарения"))
{
    auto* text = new QLabel(QStringLiteral(
                                "Массу паров жидкости т, поступивших в помещение при наличии нескольких источников испарения "
                                "(поверхность разлитой жидкости, поверхность со свеженанесенным составом, с которой происходит "
                                "испарение легколетучих веществ, открытые емкости и т.п.), рассчитывают по формуле:"),
                            this);
    text->setWordWrap(true);
    FormulaBox()->addWidget(text);
    AddFormula(QStringLiteral("Formula"), QStringLiteral("m \\ = \\ m _1 \\ + \\ m _2 \\ + \\ ... \\ + \\ m _n"));
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->setMinimumSize(560, 180);
    InputGrid()->addWidget(KVGrid, 0, 0, 1, 4);
    MassEdit = AddConstant(QStringLiteral("m - масса паров жидкости"), QString(), QStringLiteral("кг"));
    MassEdit->setObjectName(QStringLiteral("MassEdit"));
    QFont bold = MassEdit->font();
    bold.setBold(true);
    MassEdit->setFont(bold);
    AddLineButton(QStringLiteral("Local01Hlp"), QStringLiteral("?"), [this] {
        OpenHelp(Heldra.TaskNumber == 5013 || Heldra.TaskNumber == 8013 ? QStringLiteral("GOST047_12.htm#sub_1025")
                                                                        : QStringLiteral("182.htm#sub_1025"));
    });

    QPushButton* add = AddButton(QStringLiteral("AddAct"), QStringLiteral("Ввод"), [this] { AddActExecute(); });
    add->setToolTip(QStringLiteral("Добавить источник испарения"));
    add->setShortcut(QKeySequence(Qt::Key_Insert));
    QPushButton* del = AddButton(QStringLiteral("DelAct"), QStringLiteral("Удалить"), [this] { DelActExecute(); });
    del->setToolTip(QStringLiteral("Удалить источник испарения"));
    del->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QPushButton* intensity = AddButton(QStringLiteral("WAct"), QStringLiteral("Расчет W"), {});
    WPopupMenu = new QMenu(this);
    WPopupMenu->setObjectName(QStringLiteral("WPopupMenu"));
    connect(WPopupMenu->addAction(QStringLiteral("Интенсивность испарения для ненагретых жидкостей")), &QAction::triggered, this,
            ShowingErrors(this, [this] { WClick(1); }));
    connect(WPopupMenu->addAction(QStringLiteral("Интенсивность испарения жидкости со свободной поверхности ")), &QAction::triggered,
            this, ShowingErrors(this, [this] { WClick(2); }));
    connect(intensity, &QPushButton::clicked, this,
            [this, intensity] { WPopupMenu->popup(intensity->mapToGlobal(QPoint(0, intensity->height()))); });
    CalcButton->setToolTip(QStringLiteral("Расчет массы"));
    NMDButton->hide();
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { TotallCalckActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(QStringLiteral("heldra_steemmass.jdbr"),
                                 {QStringLiteral("TTYPE=%1").arg(MethodCode), QStringLiteral("PIDM=") + OwnerId,
                                  QStringLiteral("Результат=") + MassEdit->text()});
            }));

    sources_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    sourceLink_ = std::make_unique<TDataSource>(sources_.get());
    sources_->SetTablename(QStringLiteral("HELDRA_ADDONS"));
    sources_->AutoGen = true;
    sources_->OnNewRecord = [this](TDataSet* data) {
        data->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        data->FieldByName(QStringLiteral("IDM"))->SetAsString(OwnerId);
        data->FieldByName(QStringLiteral("VAR8"))->SetAsInteger(SourceTag);
    };
    sources_->AfterPost = [this](TDataSet* data) {
        DM->MainTR.CommitRetaining();
        if (data->RecordCount() == 2)
            resizeColumns();
    };
    sources_->AfterDelete = [this](TDataSet* data) {
        DM->MainTR.CommitRetaining();
        if (data->RecordCount() == 1)
            resizeColumns();
    };
    const struct { const char* Field; const char* Title; const char* FullName; int Width; } columns[] = {
        {"NAME", "Источник испарения", "Источник испарения", 160},
        {"VAR1", "Fи, м2", "Площадь испарения, м2", 80},
        {"VAR2", "Т, с", "Время испарения, с", 80},
        {"VAR4", "W, кг/(с·м2)", "Интенсивность испарения, кг/(с·м2)", 100},
        {"VAR3", "M, кг", "Масса испарившейся жидкости, кг", 80}};
    for (const auto& column : columns) {
        auto* added = static_cast<TkvColumn*>(KVGrid->Columns().Add(QString::fromLatin1(column.Field)));
        added->SetTitle(QString::fromUtf8(column.Title));
        added->FullName = QString::fromUtf8(column.FullName);
        added->SetWidth(column.Width);
    }
    TkvColumn* mass = KVGrid->Column(4);
    mass->SetReadOnly(true);
    mass->SetColor(QColor(Qt::lightGray));
}

TLocalCalc07Wnd::~TLocalCalc07Wnd()
{
    KVGrid->SetDataSource(nullptr);
    sources_->Close();
}

void TLocalCalc07Wnd::OpenData(const QString& id, int methodCode)
{
    OwnerId = id;
    MethodCode = methodCode;
    const QString found = DM->GetSqlValue(QStringLiteral("select ID from HELDRA_FAILURE where ID=?"), {id}).trimmed();
    IdIsAccident = !found.isEmpty() && found != QLatin1String("0");
    sources_->CloseAndClearSql();
    sources_->SelectSQL().SetText(QStringLiteral("select * from HELDRA_ADDONS where VAR8=777777 and IDM=:IDM"));
    sources_->Params().ParamByName(QStringLiteral("IDM")).SetAsString(id);
    sources_->Open();
    KVGrid->SetDataSource(sourceLink_.get());
    resizeColumns();
}

void TLocalCalc07Wnd::AddActExecute()
{
    sources_->Append();
    KVGrid->setFocus();
}

void TLocalCalc07Wnd::DelActExecute()
{
    if (!KVGrid->hasFocus() || sources_->IsEmpty())
        return;
    if (sources_->State() == dsInsert) {
        sources_->Cancel();
        return;
    }
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."),
                         QStringLiteral("Удалить источник испарения ") + sources_->FieldByName(QStringLiteral("NAME"))->AsString() +
                             QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (question.exec() == QMessageBox::Yes)
        sources_->Delete();
}

void TLocalCalc07Wnd::WClick(int tag)
{
    if (sources_->IsEmpty() && sources_->State() != dsInsert)
        return;
    const QString accident = IdIsAccident
                                 ? OwnerId
                                 : DM->GetSqlValue(QStringLiteral("select IDM from HELDRA_INFO where ID=?"), {OwnerId});
    const double intensity = tag == 1 ? ShowUnheatedLiquidEvaporationCalc(QString(), accident, 0)
                                      : ShowFreeSurfaceEvaporationCalc(QString(), accident, 1049);
    if (intensity < 0)
        return;
    sources_->Edit();
    sources_->FieldByName(QStringLiteral("VAR4"))->SetAsFloat(intensity);
    sources_->Post();
}

void TLocalCalc07Wnd::TotallCalckActExecute()
{
    if (sources_->State() == dsEdit || sources_->State() == dsInsert)
        sources_->Post();
    Total = 0;
    for (sources_->First(); !sources_->Eof(); sources_->Next()) {
        const auto value = [this](const char* column) { return sources_->FieldByName(QString::fromLatin1(column))->AsFloat(); };
        const double mass = SourceVapourMass(value("VAR1"), value("VAR4"), value("VAR2"));
        sources_->Edit();
        sources_->FieldByName(QStringLiteral("VAR3"))->SetAsFloat(mass);
        sources_->Post();
        Total += mass;
    }
    MassEdit->setText(FloatToStr(Total));
}

void TLocalCalc07Wnd::OkExecute()
{
    if (sources_->State() == dsEdit || sources_->State() == dsInsert)
        sources_->Post();
    Result = Total;
    if (IdIsAccident)
        WriteDescriptor(OwnerId, {QStringLiteral("Масса паров жидкости m, поступивших в помещение при наличии нескольких источников испарения:"),
                                  QStringLiteral("кг"), Total, 2, MethodCode});
    TCalculatorWnd::OkExecute();
}

void TLocalCalc07Wnd::CancelExecute()
{
    if (sources_->State() == dsEdit || sources_->State() == dsInsert)
        sources_->Cancel();
    Total = -1;
    TCalculatorWnd::CancelExecute();
}

void TLocalCalc07Wnd::resizeColumns()
{
    int others = 0;
    for (int i = 1; i < KVGrid->Columns().Count(); ++i)
        others += KVGrid->Column(i)->Width();
    KVGrid->Column(0)->SetWidth(std::max(80, KVGrid->viewport()->width() - others - 16));
}

void TLocalCalc07Wnd::resizeEvent(QResizeEvent* event)
{
    TCalculatorWnd::resizeEvent(event);
    resizeColumns();
}

}   // namespace heldra
