#include "modules/hazard/ui/categories/MixturePressureWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "shared/data/AccidentCalc.h"
#include "modules/hazard/core/categories/ExcessPressureFormulas.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/categories/ExcessPressureWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/formula/ui/MathLabel.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// The component methods of the drop-down menu with their codes.
constexpr std::pair<const char*, int> ComponentMethods[] = {
    {"А.2 Расчет избыточного давления для горючих газов, паров легковоспламеняющихся и горючих жидкостей. Приказ МЧС РФ от "
     "25 марта 2009 г. N 182, ГОСТ Р 12.3.047-12",
     16},
    {"А.3 Расчет избыточного давления взрыва для горючих пылей. Приказ МЧС РФ от 25 марта 2009 г. N 182, ГОСТ Р 12.3.047-12", 17},
    {"А.5 Определение избыточного давления для веществ и материалов, способных сгорать при взаимодействии с водой, "
     "кислородом воздуха или друг с другом с образованием волн давления. Приказ МЧС РФ от 25 марта 2009 г. N 182, ГОСТ Р "
     "12.3.047-12",
     19},
};

// Opened with task 5075 the module reads the later standard, otherwise the order.
void OpenMixtureHelp(int tag)
{
    const bool standard = Heldra.TaskNumber == 5075;
    if (tag == 1)
        OpenHelpTopic(standard ? QStringLiteral("heldra.chm#GOST047_12.htm") : QStringLiteral("heldra.chm#182.htm"));
    else
        OpenHelpTopic(standard ? QStringLiteral("heldra.chm#GOST047_12.htm#p27") : QStringLiteral("heldra.chm#182.htm#sub_1400"));
}

QColor SignalColour(double pressure, const QColor& window)
{
    switch (ExcessPressureSignal(pressure)) {
    case TPressureSignal::Dangerous: return Qt::red;
    case TPressureSignal::Safe: return Qt::green;
    case TPressureSignal::None: break;
    }
    return window;
}

}   // namespace

TDeltaPrSumWnd::TDeltaPrSumWnd(int methodCode, const QString& accidentId, const QString& sourceId)
    : methodCode_(methodCode), accidentId_(accidentId), sourceId_(sourceId)
{
    setObjectName(QStringLiteral("DeltaPrSumWnd"));
    setWindowTitle(QStringLiteral("Определение избыточного давления для смесей, содержащих горючие газы (пары) и пыли"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Расчетное избыточное давление  для гибридных смесей, содержащих горючие газы "
                                                "(пары) и пыли, определяется по формуле:"),
                                 this));
    const auto formula = [this](const QString& text) {
        auto* label = new TMathLabel(this);
        label->setText(text);
        return label;
    };
    auto* formulaLine = new QHBoxLayout;
    formulaLine->addWidget(formula(QStringLiteral("\\Delta P \\ = \\ \\Delta P _1 \\ + \\ \\Delta P _2")));
    auto* formulaHelp = new QToolButton(this);
    formulaHelp->setObjectName(QStringLiteral("LocalHlp01Act"));
    formulaHelp->setText(QStringLiteral("?"));
    connect(formulaHelp, &QToolButton::clicked, this, [] { OpenMixtureHelp(3); });
    formulaLine->addWidget(formulaHelp);
    formulaLine->addStretch(1);
    column->addLayout(formulaLine);
    for (const auto& [symbol, legend] : {std::pair{"\\Delta P _1", "- избыточное давление, вычисленное для горючего газа (пара)"},
                                         {"\\Delta P _2", "избыточное давление, вычисленное для горючей пыли"}}) {
        auto* line = new QHBoxLayout;
        line->addWidget(formula(QString::fromUtf8(symbol)));
        line->addWidget(new QLabel(QString::fromUtf8(legend), this), 1);
        column->addLayout(line);
    }
    auto* resultLine = new QHBoxLayout;
    resultLine->addWidget(formula(QStringLiteral("\\Delta P \\ , \\ кПа")));
    dPEdit = new QLineEdit(this);
    dPEdit->setObjectName(QStringLiteral("dPEdit"));
    dPEdit->setReadOnly(true);
    resultLine->addWidget(dPEdit);
    resultLine->addStretch(1);
    column->addLayout(resultLine);

    auto* tools = new QHBoxLayout;
    const auto button = [this, tools](const char* name, const char* text, std::function<void()> action) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, ShowingErrors(this, std::move(action)));
        tools->addWidget(b);
        return b;
    };
    AddButton = button("AddAct", "Ввод", [this] { InsertMaterial(0); });
    AddButton->setToolTip(QStringLiteral("Добавить расчет"));
    AddButton->setShortcut(QKeySequence(Qt::Key_Insert));
    button("SelectAct", "Выбор", [this] { InsertMaterial(1); });
    QPushButton* deleteButton = button("DelAct", "Удалить", [this] { DelActExecute(); });
    deleteButton->setToolTip(QStringLiteral("Удалить расчет"));
    deleteButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ParametersButton = new QToolButton(this);
    ParametersButton->setObjectName(QStringLiteral("ParametersButton"));
    ParametersButton->setText(QStringLiteral("Расчет параметров"));
    ParametersButton->setPopupMode(QToolButton::InstantPopup);
    auto* methods = new QMenu(ParametersButton);
    for (const auto& [text, code] : ComponentMethods)
        methods->addAction(QString::fromUtf8(text), this, ShowingErrors(this, [this, code = code] { CalculateComponent(code); }));
    ParametersButton->setMenu(methods);
    tools->addWidget(ParametersButton);
    ShowCalcButton = button("ShowCalcAct", "Просмотр", [this] { ShowCalcActExecute(); });
    ShowCalcButton->setToolTip(QStringLiteral("Просмотр расчета"));
    CalcButton = button("CalcAct", "Расчет", [this] { CalcActExecute(); });
    button("ShowInfoAct", "Информация", [this] { ShowInfoActExecute(); });
    button("PrintAct", "Печать", {})->setEnabled(false);
    button("NMDAct", "Нормативная документация", [] { OpenMixtureHelp(1); });
    button("ShowMetAct", "Методика", [] { OpenMixtureHelp(2); });
    tools->addStretch(1);
    CloseButton = button("CloseAct", "Назад", [this] { close(); });
    CloseButton->setToolTip(QStringLiteral("Закрыть окно"));
    column->addLayout(tools);

    components_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    components_->SetTablename(QStringLiteral("HELDRA_FAILURE"));
    components_->AutoGen = true;
    components_->AddField<TStringField>(QStringLiteral("CLC_MODE"), fkCalculated)->Size = 500;
    components_->AddField<TFloatField>(QStringLiteral("DP"), fkCalculated);
    components_->OnCalcFields = [](TDataSet* row) {
        TField* kind = row->FieldByName(QStringLiteral("KIND"));
        if (kind->IsNull()) {
            row->FieldByName(QStringLiteral("CLC_MODE"))->Clear();
            row->FieldByName(QStringLiteral("DP"))->Clear();
            return;
        }
        const int code = kind->AsInteger();
        const auto method = DM->GetRows(QStringLiteral("select NAME, NMD from HELDRA_METODICS where ID=?"),
                                        {code >= 999 ? code - 999 : code + 1});
        row->FieldByName(QStringLiteral("CLC_MODE"))
            ->SetAsString(method.empty() ? QString()
                                         : method.front().value(0).toString() + QStringLiteral(". ") + method.front().value(1).toString());
        row->FieldByName(QStringLiteral("DP"))
            ->SetAsFloat(ParseNumberText(DM->GetSqlValue(QStringLiteral("select sum(G) from HELDRA_INFO where IDM=?"),
                                                         {row->FieldByName(QStringLiteral("ID"))->AsString()}), ENumberSigns::Kept));
    };
    components_->BeforePost = [this](TDataSet* row) {
        TField* id = row->FieldByName(QStringLiteral("ID"));
        if (id->AsString().isEmpty())
            id->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
        if (row->FieldByName(QStringLiteral("KIND"))->IsNull())
            row->FieldByName(QStringLiteral("KIND"))->SetAsInteger(methodCode_);
    };
    // A second row or the last but one leaves the grid's scroll bar: the widths are fitted again.
    const auto commit = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        updateActions();
        ResizeColumns();
    };
    components_->AfterPost = commit;
    components_->AfterDelete = commit;
    components_->AfterScroll = [this](TDataSet*) { updateActions(); };
    source_ = std::make_unique<TDataSource>(components_.get());

    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(source_.get());
    SetGridColumns(KVGrid, {{"", " ", "", 20},
                            {"COUNT_NMB", "№ п/п", "Номер расчета", 40},
                            {"ZV_NAME", "Вещество", "Вещество или материал", 150},
                            {"DP", "Изб. давление, кПа", "Избыточное давление, кПа", 110},
                            {"NOTE", "Описание", "Описание", 200},
                            {"CLC_MODE", "Расчет по:", "Нормативно-методическая документация", 200}});
    if (TkvColumn* substance = KVGrid->FindColumnByField(QStringLiteral("ZV_NAME"))) {
        substance->SetReadOnly(true);
        substance->ButtonStyle = cbsEllipsis;
    }
    KVGrid->OnEditButtonClick = [this](QObject*) { ShowingErrors(this, [this] { InsertMaterial(1); })(); };
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0)
            return;
        TField* pressure = components_->FindField(QStringLiteral("DP"));
        painter.fillRect(rect.adjusted(1, 1, -1, -1),
                         SignalColour(pressure && !pressure->IsNull() ? pressure->AsFloat() : 0, palette().color(QPalette::Window)));
    };
    column->addWidget(KVGrid, 1);
    auto* note = new QHBoxLayout;
    note->addWidget(new QLabel(QStringLiteral("Описание:"), this));
    auto* memo = new TKVDBMemo(this);
    memo->setObjectName(QStringLiteral("NoteMemo"));
    memo->SetDataSource(source_.get());
    memo->SetDataField(QStringLiteral("NOTE"));
    memo->setMaximumHeight(60);
    note->addWidget(memo, 1);
    auto* method = new TKVDBEdit(this);
    method->setObjectName(QStringLiteral("ClcModeEdit"));
    method->SetDataSource(source_.get());
    method->SetDataField(QStringLiteral("CLC_MODE"));
    method->setReadOnly(true);
    note->addWidget(new QLabel(QStringLiteral("Характеристики расчитаны по:"), this));
    note->addWidget(method, 1);
    column->addLayout(note);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), this));
    auto* columnTitle = new QLineEdit(this);
    columnTitle->setReadOnly(true);
    KVGrid->SetColumnLabel(columnTitle);
    // Another control in focus shows its hint there.
    connect(qApp, &QApplication::focusChanged, this, [this, columnTitle](QWidget*, QWidget* now) {
        if (now && now != KVGrid && isAncestorOf(now) && !KVGrid->isAncestorOf(now))
            columnTitle->setText(now->toolTip());
    });
    status->addWidget(columnTitle, 1);
    status->addWidget(new QLabel(QStringLiteral("  Всего записей:"), this));
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(QStringLiteral("CountLabel"));
    status->addWidget(countLabel_);
    column->addLayout(status);
}

TDeltaPrSumWnd::~TDeltaPrSumWnd()
{
    KVGrid->SetDataSource(nullptr);
    for (TKVDBMemo* memo : findChildren<TKVDBMemo*>())
        memo->SetDataSource(nullptr);
    for (TKVDBEdit* edit : findChildren<TKVDBEdit*>())
        edit->SetDataSource(nullptr);
    components_->Close();
}

void TDeltaPrSumWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    if (columns.Count() < 6)
        return;
    const int client = KVGrid->viewport()->width();
    int fixed = 0;
    for (int i = 0; i < 4; ++i)
        fixed += columns[i]->Width();
    columns[4]->SetWidth(std::max(20, (client - fixed - 11) / 2));
    columns[5]->SetWidth(std::max(20, client - fixed - columns[4]->Width() - 18));
}

void TDeltaPrSumWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void TDeltaPrSumWnd::UpdateData()
{
    components_->Close();
    // Components appended here carry the mixture's source, so a narrowed list keeps them.
    components_->SelectSQL().SetText(sourceId_.isEmpty()
                                         ? QStringLiteral("select * from HELDRA_FAILURE where IDM=:IDM order by COUNT_NMB")
                                         : QStringLiteral("select * from HELDRA_FAILURE where IDM=:IDM and ID_DECL=:ID_DECL "
                                                          "order by COUNT_NMB"));
    components_->Params().ParamByName(QStringLiteral("IDM")).SetAsString(accidentId_);
    if (!sourceId_.isEmpty())
        components_->Params().ParamByName(QStringLiteral("ID_DECL")).SetAsString(sourceId_);
    components_->Open();
    components_->FetchAll();
    showMainDP();
    updateActions();
}

void TDeltaPrSumWnd::showMainDP()
{
    dPEdit->setText(DM->GetSqlValue(QStringLiteral("select VAL01 from HELDRA_FAILURE where ID=?"), {accidentId_}));
}

void TDeltaPrSumWnd::updateActions()
{
    const bool row = components_->Active() && !components_->IsEmpty();
    ShowCalcButton->setEnabled(row && !components_->FieldByName(QStringLiteral("KIND"))->IsNull());
    if (auto* info = findChild<QPushButton*>(QStringLiteral("ShowInfoAct")))
        info->setEnabled(row && !components_->FieldByName(QStringLiteral("KOD"))->AsString().isEmpty());
    countLabel_->setText(QString::number(components_->Active() ? components_->RecordCount() : 0));
}

void TDeltaPrSumWnd::InsertMaterial(int mode)
{
    if (mode == 1 && (components_->IsEmpty() || components_->FieldByName(QStringLiteral("COUNT_NMB"))->IsNull()))
        return;
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
    QString current;
    if (!components_->IsEmpty() && !components_->FieldByName(QStringLiteral("KOD"))->AsString().isEmpty())
        current = (components_->FieldByName(QStringLiteral("ZV_SIGN"))->AsString() == QLatin1String("*") ? QStringLiteral("*")
                                                                                                         : QStringLiteral(" "))
                  + components_->FieldByName(QStringLiteral("KOD"))->AsString();
    const QString chosen = PickClassifierCode(QStringLiteral("KLSV_"), current);
    if (chosen.isEmpty())
        return;
    const bool own = chosen.startsWith(QLatin1Char('*'));
    if (mode == 0) {
        const int count = components_->RecordCount();
        components_->Append();
        components_->FieldByName(QStringLiteral("FDATE"))->SetAsVariant(QDate::currentDate());
        components_->FieldByName(QStringLiteral("FTIME"))->SetAsString(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        components_->FieldByName(QStringLiteral("IDM"))->SetAsString(accidentId_);
        components_->FieldByName(QStringLiteral("COUNT_NMB"))->SetAsInteger(count + 1);
        components_->FieldByName(QStringLiteral("SIGNA"))->SetAsString(QStringLiteral("A4"));
        if (!sourceId_.isEmpty())
            components_->FieldByName(QStringLiteral("ID_DECL"))->SetAsString(sourceId_);
    } else {
        components_->Edit();
    }
    components_->FieldByName(QStringLiteral("ZV_SIGN"))->SetAsString(own ? QStringLiteral("*") : QStringLiteral(" "));
    components_->FieldByName(QStringLiteral("KOD"))->SetAsString(own ? chosen.mid(1) : chosen);
    components_->Post();
    components_->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TDeltaPrSumWnd::CalculateComponent(int code)
{
    if (components_->IsEmpty() || components_->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
        return;
    QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных..."));
    ShowExcessPressureCalc(wait, methodCode_ >= 1001 ? code + 1000 : code, components_->FieldByName(QStringLiteral("ID"))->AsString(),
                           components_->FieldByName(QStringLiteral("ID_DECL"))->AsString());
    components_->ReQueryAndRelocate(QStringLiteral("ID"));
    CalcActExecute();
}

void TDeltaPrSumWnd::ShowCalcActExecute()
{
    if (components_->IsEmpty() || components_->FieldByName(QStringLiteral("KIND"))->IsNull())
        return;
    QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных..."));
    ShowExcessPressureCalc(wait, components_->FieldByName(QStringLiteral("KIND"))->AsInteger(),
                           components_->FieldByName(QStringLiteral("ID"))->AsString(),
                           components_->FieldByName(QStringLiteral("ID_DECL"))->AsString());
    components_->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TDeltaPrSumWnd::CalcActExecute()
{
    if (components_->IsEmpty() || accidentId_.isEmpty())
        return;
    std::vector<double> parts;
    components_->DisableControls();
    for (components_->First(); !components_->Eof(); components_->Next()) {
        TField* pressure = components_->FieldByName(QStringLiteral("DP"));
        parts.push_back(pressure->IsNull() ? 0 : pressure->AsFloat());
    }
    components_->EnableControls();
    const std::optional<double> sum = MixtureExcessPressure(parts);
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set VAL01=? where ID=?"), {sum ? QVariant(*sum) : QVariant(), accidentId_});
    DM->MainTR.CommitRetaining();
    showMainDP();
    addDescriptor();
}

void TDeltaPrSumWnd::addDescriptor()
{
    TResultLine line;
    line.Number = 1;
    line.Name = QStringLiteral("Избыточное давление:");
    line.Unit = QStringLiteral("кПа");
    line.Value = dPEdit->text().isEmpty() ? QStringLiteral("-") : dPEdit->text();
    WriteResultLines(*DM, accidentId_, {line});
}

void TDeltaPrSumWnd::DelActExecute()
{
    if (!KVGrid->hasFocus() || components_->IsEmpty())
        return;
    if (QMessageBox(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую запись?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this)
            .exec()
        != QMessageBox::Yes)
        return;
    components_->Delete();
}

void TDeltaPrSumWnd::ShowInfoActExecute()
{
    if (components_->IsEmpty() || components_->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
        return;
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
    const QString sign =
        components_->FieldByName(QStringLiteral("ZV_SIGN"))->AsString() == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" ");
    unsigned char position[ShortStringSize];
    ToShortString(sign + components_->FieldByName(QStringLiteral("KOD"))->AsString(), position);
    unsigned char answer[ShortStringSize] = {};
    Libraries.CatShowKl(answer, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
                        "KLSV_-1", 1, 1, "", position);
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
}

void TDeltaPrSumWnd::saveAll()
{
    if (saved_)
        return;
    saved_ = true;
    if (components_->Active() && (components_->State() == dsEdit || components_->State() == dsInsert))
        components_->Post();
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {methodCode_, accidentId_});
    DM->MainTR.CommitRetaining();
}

void TDeltaPrSumWnd::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] { saveAll(); })();
    TVestraForm::closeEvent(event);
}

QString ShowExcessPressureMixtureCalc(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& sourceId)
{
    if (accidentId.isEmpty()) {
        FreeWaitForm(waitForm);
        return QString();
    }
    TDeltaPrSumWnd window(methodCode, accidentId, sourceId);
    window.UpdateData();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    FreeWaitForm(waitForm);
    if (!Heldra.PrintMode) {
        window.raise();
        window.exec();
    }
    return QString();
}

}   // namespace heldra
