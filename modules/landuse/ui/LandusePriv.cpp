#include "modules/landuse/ui/LandusePriv.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/PlanLinks.h"
#include "modules/landuse/ui/SiblingLibraries.h"
#include "modules/landuse/ui/WindowRoutines.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace landuse {

namespace {

QString EnterpriseFilter()
{
    return QStringLiteral("kodp=") + SqlTextLiteral(CurKODP);
}

QString DisposalFilter()
{
    return CurRegion + QLatin1Char(';') + CurKODP;
}

}   // namespace

TFLandusePriv::TFLandusePriv(QWidget* owner, TDataSource* items, bool readOnly)
    : TVestraForm(owner), items_(items), readOnly_(readOnly)
{
    setObjectName(QStringLiteral("FLandusePriv"));
    setWindowTitle(QStringLiteral("Перечень объектов базы данных, относящихся к данному пункту"));
    setWindowFlag(Qt::Window);
    QVBoxLayout* layout = CreateDocPanel();
    auto* bar = new QToolBar(DocPanel);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    InputMenu = new QMenu(this);
    InputMenu->setObjectName(QStringLiteral("InputMenu"));
    const auto item = [this](const QString& text, auto body) {
        connect(InputMenu->addAction(text), &QAction::triggered, this, ShowingErrors(this, body));
    };
    item(QStringLiteral("Цеха, участки, производства, оборудование"), [this] { AddEquipment(); });
    InputMenu->addAction(QStringLiteral("Источники выбросов в атмосферу"))->setEnabled(false);   // no links of that kind yet
    item(QStringLiteral("Источники водоснабжения"), [this] { AddObject(plWaterSource); });
    item(QStringLiteral("Выпуски"), [this] { AddObject(plOutlet); });
    item(QStringLiteral("Объекты временного хранения отходов"), [this] { AddObject(plTemporaryStorage); });
    item(QStringLiteral("Объекты размещения отходов"), [this] { AddObject(plDisposalObject); });
    auto* input = new QToolButton(bar);
    input->setObjectName(QStringLiteral("InputButton"));
    input->setText(QStringLiteral("Ввод"));
    input->setMenu(InputMenu);
    input->setPopupMode(QToolButton::InstantPopup);
    InputAct = bar->addWidget(input);
    DeleteAct = bar->addAction(QStringLiteral("Удалить"));
    DeleteAct->setObjectName(QStringLiteral("DeleteAct"));
    FindAct = bar->addAction(QStringLiteral("Поиск"));
    FindAct->setObjectName(QStringLiteral("FindAct"));
    BackAct = bar->addAction(QStringLiteral("Назад"));
    BackAct->setObjectName(QStringLiteral("BackAct"));
    InputAct->setVisible(!readOnly);
    DeleteAct->setVisible(!readOnly);
    layout->addWidget(bar);

    Links = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Links->SetTablename(QStringLiteral("ZEMEXPRIV"));
    Links->AutoGen = !readOnly;
    Links->CanEdit = false;
    Links->SelectSQL().SetText(QStringLiteral("select * from ZEMEXPRIV where ID1 = :ID order by ID"));
    Links->SetDataSource(items);
    Links->AddField<TStringField>(QStringLiteral("STYP"), fkCalculated)->Size = 80;
    Links->AddField<TStringField>(QStringLiteral("SNAME"), fkCalculated)->Size = 1000;
    Links->OnCalcFields = [](TDataSet* row) {
        const int kind = row->FieldByName(QStringLiteral("TYP"))->AsInteger();
        row->FieldByName(QStringLiteral("STYP"))->SetAsString(PlanLinkKindText(kind));
        row->FieldByName(QStringLiteral("SNAME"))->SetAsString(
            PlanLinkObjectName(*DM, kind, row->FieldByName(QStringLiteral("ID2"))->AsString(), CurKODP));
    };
    Links->AfterScroll = [this](TDataSet*) {
        NameMemo->setPlainText(Links->IsEmpty() ? QString() : Links->FieldByName(QStringLiteral("SNAME"))->AsString());
    };
    LinksSource.SetDataSet(Links.get());
    Grid = new TKVGrid(DocPanel);
    Grid->setObjectName(QStringLiteral("LinksGrid"));
    Grid->ReadOnly = true;
    Grid->SetDataSource(&LinksSource);
    SetGridColumns(Grid, {{"STYP", "Тип объекта", "Тип объекта", 200}, {"SNAME", "Наименование", "Наименование", 300}});
    layout->addWidget(Grid, 1);
    NameMemo = new QTextEdit(DocPanel);
    NameMemo->setObjectName(QStringLiteral("NameMemo"));
    NameMemo->setReadOnly(true);
    NameMemo->setMaximumHeight(60);
    layout->addWidget(NameMemo);
    connect(DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteLink(); }));
    connect(FindAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowObject(); }));
    connect(BackAct, &QAction::triggered, this, &QWidget::hide);
    resize(700, 400);
}

TFLandusePriv::~TFLandusePriv()
{
    Close();
}

void TFLandusePriv::Open()
{
    Links->Open();
    Links->AfterScroll(Links.get());
}

void TFLandusePriv::Close()
{
    Links->Close();
}

void TFLandusePriv::fit()
{
    FitGridColumnToWidth(*Grid, 1, 0);
}

void TFLandusePriv::addLink(const QString& id2, int kind)
{
    Links->Append();
    Links->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
    Links->FieldByName(QStringLiteral("ID1"))->SetAsVariant(items_->DataSet()->FieldByName(QStringLiteral("ID"))->AsVariant());
    Links->FieldByName(QStringLiteral("ID2"))->SetAsString(id2);
    Links->FieldByName(QStringLiteral("TYP"))->SetAsInteger(kind);
    Links->Post();
}

void TFLandusePriv::AddEquipment()
{
    TDataSet* items = items_->DataSet();
    if (!items || !items->Active() || items->IsEmpty() || !DM->Prodref.ShowKlM)
        return;
    if (DM->Prodref.SetFactory)
        DM->Prodref.SetFactory(ToWin1251(CurKODP).constData());
    QByteArray chosen(32001, '\0');
    const unsigned char noPosition[1] = {0};
    const int count = DM->Prodref.ShowKlM(ToWin1251(DM->MainDB.UserName).constData(),
                                          ToWin1251(DM->MainDB.Password).constData(),
                                          ToWin1251(DM->MainDB.DatabaseName).constData(), "SPRINVP", chosen.data(), 1, 1,
                                          "", noPosition);
    if (count > 0) {
        for (const QString& line : FromWin1251(chosen.constData()).split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                          Qt::SkipEmptyParts))
            addLink(line.trimmed(), plEquipment);
        DM->MainTR.CommitRetaining();
        fit();
    }
    if (DM->Catlib.CloseKl)
        DM->Catlib.CloseKl();
}

void TFLandusePriv::AddObject(int kind)
{
    TDataSet* items = items_->DataSet();
    if (!items || !items->Active() || items->IsEmpty())
        return;
    QString code;
    switch (kind) {
    case plWaterSource:
        code = SelectFromClassifier(QStringLiteral("water_obj_ist"), QString(), QString(), !readOnly_, !readOnly_);
        break;
    case plOutlet:
        code = SelectFromClassifier(QStringLiteral("water_obj_out"),
                                    EnterpriseFilter() + QStringLiteral(" and kiw in (70,71,72,80,82,83)"), QString(),
                                    !readOnly_, !readOnly_);
        break;
    case plTemporaryStorage:
        code = SelectFromClassifier(QStringLiteral("waste_kltempstore"), EnterpriseFilter() + QStringLiteral(" and id_pol is null"),
                                    QString(), !readOnly_, !readOnly_);
        break;
    case plDisposalObject:
        SelectFromModule(QStringLiteral("dumpsites.dll"), QStringLiteral("!POLIGONS"), DisposalFilter(), QString(),
                         !readOnly_, !readOnly_, code);
        break;
    default:
        return;
    }
    if (code.isEmpty())
        return;
    addLink(code, kind);
    DM->MainTR.CommitRetaining();
    fit();
}

void TFLandusePriv::DeleteLink()
{
    ConfirmAndDeleteRecord(*Links);
    if (Links->RecordCount() == 1)
        fit();
}

void TFLandusePriv::ShowObject()
{
    if (!Links->Active() || Links->IsEmpty())
        return;
    const QString id2 = Links->FieldByName(QStringLiteral("ID2"))->AsString();
    QString ignored = id2;
    switch (Links->FieldByName(QStringLiteral("TYP"))->AsInteger()) {
    case plEquipment:
        SelectFromModule(QStringLiteral("prodref.dll"), QStringLiteral("sprinvp"), EnterpriseFilter(), id2, true, false,
                         ignored);
        break;
    case plWaterSource:
        SelectFromModule(QStringLiteral("water.dll"), QStringLiteral("WATER_OBJ_IST"), QString(), id2, false, false, ignored);
        break;
    case plOutlet:
        SelectFromModule(QStringLiteral("water.dll"), QStringLiteral("WATER_OBJ_OUT"), QString(), id2, false, false, ignored);
        break;
    case plTemporaryStorage:
        SelectFromClassifier(QStringLiteral("waste_kltempstore"), EnterpriseFilter() + QStringLiteral(" and id_pol is null"),
                             id2, false, false);
        break;
    case plDisposalObject:
        SelectFromModule(QStringLiteral("dumpsites.dll"), QStringLiteral("!POLIGONS"), DisposalFilter(), id2, false,
                         false, ignored);
        break;
    default:
        break;
    }
}

}   // namespace landuse
