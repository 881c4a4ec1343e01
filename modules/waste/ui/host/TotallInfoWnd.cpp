#include "modules/waste/ui/host/TotallInfoWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"

#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

namespace {

TTotallInfoWnd* InfoWnd = nullptr;
const QString FeeLabel = QStringLiteral("Плата за негативное воздействие на окружающую среду, руб.:");
const QStringList QuarterLabels{QStringLiteral("в т. ч. по кварталам, I кв.:"), QStringLiteral("II:"),
                                QStringLiteral("III:"), QStringLiteral("IV:")};

double ColumnValue(TkvIBDataSet* set, const QString& name)
{
    return set->FieldByName(name)->AsFloat();
}

}   // namespace

TTotallInfoWnd::TTotallInfoWnd() : TVestraForm(nullptr)
{
    InfoWnd = this;
    setObjectName(QStringLiteral("TotallInfoWnd"));
    setWindowTitle(QStringLiteral("Сводная таблица о наличии данных"));
    auto* column = CreateDocPanel();
    const auto action = [this](const QString& caption, const char* name, auto slot) {
        return AddWindowAction(this, caption, name, QKeySequence(), slot);
    };
    OpenTreeAct = action(QStringLiteral("Дерево"), "OpenTreeAct", [this] { ShowHostTree(OpenTreeAct); });
    AddInfoAct = action(QStringLiteral("Общ. свед."), "AddInfoAct", [this] {
        unsigned char result[ShortStringSize] = {};
        Siblings.BasicShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                             ToWin1251(WS.DbPath).constData(), "", 1, 1,
                             ToWin1251(QStringLiteral("kod=") + SqlTextLiteral(shownEnterprise())).constData());
    });
    AddInfoAct->setToolTip(QStringLiteral("Общие сведения о природопользователе"));
    Print01Act = action(QStringLiteral("Сведения о наличии данных по выбранному природопользователю"), "Print01Act",
                        [this] { PrintSelected(); });
    Print01Act->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Print02Act = action(QStringLiteral("Сведения о наличии данных по всем природопользователям"), "Print02Act",
                        [] { ShowEngineReport(QStringLiteral("totall_infoall.dbr")); });
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", [this] { close(); });
    // the user manual of the application, at its start
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", [] {
        ShowHelp(WS.AppType == 1 ? QStringLiteral("ud_waste_limit.chm") : QStringLiteral("topwaste.chm"), QString());
    });

    FileToolBar = new QToolBar(this);
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    fileMenu->addAction(AddInfoAct);
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    FileToolBar->addAction(CloseAct);
    column->addWidget(FileToolBar);
    ToolBar = new QToolBar(this);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(OpenTreeAct);
    ToolBar->addAction(AddInfoAct);
    auto* printButton = new QToolButton(ToolBar);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    printButton->setText(QStringLiteral("Печать"));
    printButton->setPopupMode(QToolButton::InstantPopup);
    auto* printMenu = new QMenu(printButton);
    printMenu->addAction(Print01Act);
    printMenu->addAction(Print02Act);
    printButton->setMenu(printMenu);
    ToolBar->addWidget(printButton);
    column->addWidget(ToolBar);

    InfoPanel = new QWidget(this);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    auto* info = new QHBoxLayout(InfoPanel);
    const auto value = [this](const QString& name, QWidget* parent) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        Values.insert(name, edit);
        return edit;
    };
    for (const auto& [name, label] : {std::pair{"SNAZ", "Наименование:"}, {"INN", "ИНН:"}, {"OKPO", "ОКПО:"}}) {
        info->addWidget(new QLabel(QString::fromUtf8(label), InfoPanel));
        info->addWidget(value(QString::fromLatin1(name), InfoPanel), QLatin1String(name) == QLatin1String("SNAZ") ? 1 : 0);
    }
    info->addWidget(new QLabel(QStringLiteral("данные за:"), InfoPanel));
    YearEdit = new QLineEdit(InfoPanel);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setInputMask(QStringLiteral("9999"));
    YearEdit->setMaximumWidth(60);
    connect(YearEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] { YearChanged(); }));
    connect(YearEdit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    info->addWidget(YearEdit);
    info->addWidget(new QLabel(QStringLiteral("г."), InfoPanel));
    column->addWidget(InfoPanel);

    const auto block = [&](const QString& title, const QList<std::pair<QString, QString>>& rows) {
        auto* group = new QGroupBox(title, this);
        auto* form = new QFormLayout(group);
        for (const auto& [name, label] : rows)
            form->addRow(label, value(name, group));
        column->addWidget(group);
    };
    const auto quarters = [&](std::initializer_list<const char*> names) {
        QList<std::pair<QString, QString>> rows;
        int i = 0;
        for (const char* name : names)
            rows.append({QString::fromLatin1(name), QuarterLabels[i++]});
        return rows;
    };
    block(QStringLiteral("Блок \"Водопользованте\""),
          QList<std::pair<QString, QString>>{
              {QStringLiteral("COL10"), QStringLiteral("Кол-во источников, выпусков, очистных сооружений, шт:")},
              {QStringLiteral("COL11"), QStringLiteral("Масса сброса ЗВ по форме 2-тп(водхоз), т:")},
              {QStringLiteral("COL26"), FeeLabel}}
              + quarters({"COL22", "COL23", "COL24", "COL25"}));
    block(QStringLiteral("Блок \"Атмосферный воздух\""),
          QList<std::pair<QString, QString>>{
              {QStringLiteral("COL04"), QStringLiteral("Кол-во источников выбросов по проекту, шт:")},
              {QStringLiteral("COL05"), QStringLiteral(", в отчетном году:")},
              {QStringLiteral("COL06"), QStringLiteral("Выбросы ЗВ по форме 2-тп(воздух), т:")},
              {QStringLiteral("SCOL16"), FeeLabel}}
              + quarters({"SCOL12", "SCOL13", "SCOL14", "SCOL15"}));
    block(QStringLiteral("Блок \"Отходы производства и потребления\""),
          QList<std::pair<QString, QString>>{
              {QStringLiteral("COL07"), QStringLiteral("Кол-во наименований отходов (ПНООЛР), шт:")},
              {QStringLiteral("COL08"), QStringLiteral("Суммарное кол-во образующихся отходов по ПНООЛР, т:")},
              {QStringLiteral("COL09"), QStringLiteral("по форме 2-тп (отходы), т:")},
              {QStringLiteral("COL31"), FeeLabel}}
              + quarters({"COL27", "COL28", "COL29", "COL30"}));
    column->addStretch(1);

    B0002 = CreateWasteDataSet(this);
    B0002->Name = QStringLiteral("B0002");
    B0002Source = new TDataSource(B0002);
    work_table = CreateWasteDataSet(this);
    work_table->Name = QStringLiteral("work_table");

    OpenTreeAct->setVisible(true);
    if (DockWnd) {
        for (QAction* moved : {AddInfoAct})
            DockWnd->ToolBar->addAction(moved);
        DockWnd->ToolBar->addWidget(printButton);
        B0002->SetDataSource(DockWnd->DataSource);
        FileToolBar->hide();
        ToolBar->hide();
        InfoPanel->hide();
    } else {
        OpenTreeAct->setVisible(false);
    }
    Print02Act->setEnabled(DM->CountChildFactories(WS.Kodp) > 0);
    YearEdit->setText(QString::number(WS.Year));
    LoadData();
}

TTotallInfoWnd::~TTotallInfoWnd()
{
    B0002->SetDataSource(nullptr);
    delete B0002Source;
    if (InfoWnd == this)
        InfoWnd = nullptr;
}

QString TTotallInfoWnd::shownEnterprise() const
{
    return B0002->Active() && !B0002->IsEmpty() ? B0002->FieldByName(QStringLiteral("KOD"))->AsString() : WS.Kodp;
}

void TTotallInfoWnd::LoadData()
{
    B0002->Close();
    if (DockWnd) {
        B0002->SelectSQL().SetText(QStringLiteral("select KOD, SNAZ, INN, OKPO from B0002 where KOD = :KODP"));
    } else {
        B0002->SelectSQL().SetText(QStringLiteral("select KOD, SNAZ, INN, OKPO from B0002 where KOD = :pKOD"));
        B0002->Params().ParamByName(QStringLiteral("pKOD")).SetAsString(WS.Kodp);
    }
    B0002->Open();
    HostRowChanged();
}

void TTotallInfoWnd::HostRowChanged()
{
    work_table->Close();
    work_table->SelectSQL().SetText(QStringLiteral("select * from GET_TOTALL_INFO(:pKOD, :pREG, :pYEAR)"));
    work_table->Params().ParamByName(QStringLiteral("pKOD")).SetAsString(shownEnterprise());
    work_table->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
    work_table->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
    work_table->Open();
    showValues();
}

void TTotallInfoWnd::showValues()
{
    for (const char* field : {"SNAZ", "INN", "OKPO"})
        Values[QString::fromLatin1(field)]->setText(
            B0002->IsEmpty() ? QString() : B0002->FieldByName(QString::fromLatin1(field))->AsString());
    if (work_table->IsEmpty()) {
        for (QLineEdit* edit : Values)
            if (edit->objectName().contains(QLatin1String("COL")))
                edit->clear();
        return;
    }
    for (auto it = Values.begin(); it != Values.end(); ++it) {
        const QString& name = it.key();
        if (name.startsWith(QLatin1String("COL")) && name != QLatin1String("COL10"))
            it.value()->setText(FormatFloatTrimmed(ColumnValue(work_table, name)));
    }
    Values[QStringLiteral("COL10")]->setText(QStringList{work_table->FieldByName(QStringLiteral("COL10_1"))->AsString(),
                                                         work_table->FieldByName(QStringLiteral("COL10_2"))->AsString(),
                                                         work_table->FieldByName(QStringLiteral("COL10_3"))->AsString()}
                                                 .join(QLatin1Char(',')));
    for (int i = 12; i <= 16; ++i)
        Values[QStringLiteral("SCOL%1").arg(i)]->setText(
            FormatFloatTrimmed(ColumnValue(work_table, QStringLiteral("COL%1").arg(i)) + ColumnValue(work_table, QStringLiteral("COL%1").arg(i + 5))));
}

void TTotallInfoWnd::YearChanged()
{
    WS.Year = StrToInt(YearEdit->text().trimmed());
    ShowMessageWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    LoadData();
    FreeMessageWindow();
}

void TTotallInfoWnd::PrintSelected()
{
    const QString previous = WS.Kodp;
    WS.Kodp = shownEnterprise();
    try {
        ShowEngineReport(QStringLiteral("totall_info.dbr"));
    } catch (...) {
        WS.Kodp = previous;
        throw;
    }
    WS.Kodp = previous;
}

void RegisterTotallInfoWindows()
{
    RegisterOpener(QStringLiteral("ShowTotallInfoWnd"), [](const QVariantList&) {
        TTotallInfoWnd window;
        window.setWindowState(Qt::WindowMaximized);
        FreeMessageWindow();
        window.SetToTop();
        window.ShowModal();
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TTotallInfoWnd"), [](const QVariantList&) -> TVestraForm* {
        return new TTotallInfoWnd;
    });
}

}   // namespace waste
