// The register's header pickers, its filter window, the colour labels with their legend and the
// method list manager.

#include "modules/hazard/ui/register/MainWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/explosion/MatSelectorWnd.h"
#include "modules/hazard/ui/register/ColourLabel.h"
#include "modules/hazard/ui/register/MainFilterWnd.h"
#include "modules/hazard/ui/register/MetLegendWnd.h"
#include "modules/hazard/ui/register/MetManageWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QToolBar>

namespace heldra {

void TMainWnd::buildPickerActions(QToolBar* tools, QMenu* fileMenu, QMenu* filterMenu)
{
    SelectAct = new QAction(QStringLiteral("Выбор"), this);
    SelectAct->setObjectName(QStringLiteral("SelectAct"));
    OnTriggered(SelectAct, this, [this] { SelectValue(); });
    AddInfo4Act = new QAction(QStringLiteral("Доп. инф."), this);
    AddInfo4Act->setObjectName(QStringLiteral("AddInfo4Act"));
    AddInfo4Act->setToolTip(QStringLiteral("Дополнительная информация"));
    OnTriggered(AddInfo4Act, this, [this] { AddInfo4(); });
    ShowLegendAct = new QAction(QStringLiteral("Легенда"), this);
    ShowLegendAct->setObjectName(QStringLiteral("ShowLegendAct"));
    OnTriggered(ShowLegendAct, this, [this] { ShowLegend(); });
    tools->addAction(SelectAct);
    tools->addAction(AddInfo4Act);
    tools->addAction(ShowLegendAct);

    CreateMetListAct = new QAction(QStringLiteral("Настройка списка методик"), this);
    CreateMetListAct->setVisible(Heldra.LibraryArray);
    CreateMetListAct->setEnabled(Heldra.LibraryArray);
    OnTriggered(CreateMetListAct, this, [this] {
        ShowMethodListManager(this);
        UpdateData(QStringLiteral("FDATE"));
    });
    // "Выбор" closes the record group, the method list has a group of its own before "Период"
    const QList<QAction*> fileItems = fileMenu->actions();
    fileMenu->insertAction(fileItems.value(fileItems.indexOf(DelAct) + 1), SelectAct);
    fileMenu->insertAction(PeriodAct, CreateMetListAct);
    fileMenu->insertSeparator(PeriodAct);

    FilterAct = new QAction(QStringLiteral("Отбор"), this);
    FilterAct->setObjectName(QStringLiteral("FilterAct"));
    OnTriggered(FilterAct, this, [this] { OpenFilter(); });
    filterMenu->insertAction(filterMenu->actions().value(0), FilterAct);

    SubstanceMenu = new QMenu(this);
    SubstanceMenu->setObjectName(QStringLiteral("SubstanceMenu"));
    SubstanceMenu->addAction(QStringLiteral("Классификатор горючих веществ по степени чувствительности"), this,
                             ShowingErrors(this, [this] { GetSubst(0); }));
    SubstanceMenu->addAction(QStringLiteral("Справочник веществ"), this, ShowingErrors(this, [this] { GetSubst(1); }));
    PlaceMenu = new QMenu(this);
    PlaceMenu->setObjectName(QStringLiteral("PlaceMenu"));
    PlaceMenu->addAction(QStringLiteral("Участок трубопровода"), this, ShowingErrors(this, [this] { PipelineSectionClick(); }));
    PlaceMenu->addAction(QStringLiteral("Прочие места аварий"), this, ShowingErrors(this, [this] { OtherPlacesClick(); }));

    connect(qApp, &QApplication::focusChanged, this, [this] { UpdatePickActions(); });
}

bool TMainWnd::GridFocused() const
{
    return Grid->hasFocus() || focusWidget() == Grid;
}

int TMainWnd::CurrentColumn() const
{
    return Grid->SelectedIndex();
}

THeaderRow TMainWnd::CurrentHeader() const
{
    THeaderRow row;
    if (!list_->Active() || list_->IsEmpty())
        return row;
    auto field = [this](const char* name) { return list_->FieldByName(QString::fromLatin1(name)); };
    row.Id = field("ID")->AsString();
    row.IdDecl = field("ID_DECL")->AsString();
    row.Kod = field("KOD")->AsString();
    row.ZvSign = field("ZV_SIGN")->AsString();
    row.AddId = field("ADD_ID")->AsString();
    row.IdDeclNull = field("ID_DECL")->IsNull();
    row.KodNull = field("KOD")->IsNull();
    row.AddIdNull = field("ADD_ID")->IsNull();
    return row;
}

void TMainWnd::UpdatePickActions()
{
    if (!SelectAct || !Grid)
        return;
    SelectAct->setEnabled(HeaderSelectEnabled(!DeclarationFilter.isEmpty(), GridFocused(), CurrentColumn()));
    AddInfo4Act->setEnabled(HeaderAddInfoEnabled(CurrentColumn(), CurrentHeader()));
}

void TMainWnd::changeRow(const std::function<void(const QString& id)>& change)
{
    const QString id = CurrentId();
    if (id.isEmpty())
        return;
    if (rowEnterprise().isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                        QStringLiteral("Выберите предприятие, а не папку"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    change(id);
    relocate(id);
}

void TMainWnd::SelectValue()
{
    UpdatePickActions();
    if (!SelectAct->isEnabled())
        return;
    const THeaderRow row = CurrentHeader();
    const auto popUnderSelect = [this](QMenu* menu) {
        const auto* tools = findChild<QToolBar*>(QStringLiteral("ToolBar"));
        const QWidget* button = tools ? tools->widgetForAction(SelectAct) : nullptr;
        menu->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
    };
    switch (CurrentColumn()) {
    case ColumnSignA:
    case ColumnSignS: {
        if (!DeclarationFilter.isEmpty() && DeclarationFilter == row.IdDecl)
            return;
        if (Libraries.VuraSetParam)
            Libraries.VuraSetParam("FAILURE_ID", "");
        const QString chosen = PickedItem(
            PickWithShowKl(Libraries.VuraShowKl, QStringLiteral("LARNDAT"), 0, 1, CurKODP, row.IdDecl));
        if (!chosen.isEmpty())
            changeRow([&](const QString& id) { StoreDeclaration(id, chosen); });
        break;
    }
    case ColumnSubstance:
        if (SubstanceMenuApplies(Filter, false))
            popUnderSelect(SubstanceMenu);
        else
            GetSubst(1);
        break;
    case ColumnPlace:
        popUnderSelect(PlaceMenu);
        break;
    default:
        break;
    }
}

void TMainWnd::SubstanceEllipsis()
{
    UpdatePickActions();
    if (!SelectAct->isEnabled())
        return;
    if (SubstanceMenuApplies(Filter, true))
        SubstanceMenu->popup(QCursor::pos());
    else
        GetSubst(1);
}

void TMainWnd::GetSubst(int mode)
{
    SetClassifierFactory(CurKODP);
    const THeaderRow row = CurrentHeader();
    QString answer;
    if (mode == 0)
        answer = SelectCombustibleSubstance(this);
    else
        answer = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLSV_"), 1, 1, QString(),
                                SubstancePickerPosition(row.ZvSign, row.Kod));
    CloseClassifier();
    if (answer.isEmpty())
        return;
    const TSubstanceRef substance = SubstanceOfPickerText(answer);
    changeRow([&](const QString& id) { StoreSubstance(id, substance); });
}

void TMainWnd::PipelineSectionClick()
{
    QMessageBox question(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                         QStringLiteral("При выборе участка трубопровода будет автоматически установлено вещество, "
                                        "перекачиваемое через выбранный участок. Выбрать участок трубопровода?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (question.exec() != QMessageBox::Yes || !Libraries.RiskShowKl)
        return;
    const QString chosen = PickedItem(PickWithShowKl(Libraries.RiskShowKl, QStringLiteral("RISKTR"), 1, 1,
                                                     CurKODP + QLatin1Char(';') + CurRegion + QLatin1Char(';')
                                                         + QString::number(CurYear) + QLatin1Char(';'),
                                                     QString()));
    if (!chosen.isEmpty())
        changeRow([&](const QString& id) { StorePipelineSection(id, chosen); });
}

void TMainWnd::OtherPlacesClick()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Информация..."),
                    QStringLiteral("Пррочие места аварий вводятся вручную в поле \"Место аварии\""), QMessageBox::Ok, this);
    box.exec();
}

void TMainWnd::AddInfo4()
{
    UpdatePickActions();
    if (!AddInfo4Act->isEnabled())
        return;
    const THeaderRow row = CurrentHeader();
    switch (CurrentColumn()) {
    case ColumnSignA:
    case ColumnSignS:
        PickWithShowKl(Libraries.VuraShowKl, QStringLiteral("LARNDAT"), Project ? 1 : 0, 1, CurKODP, row.IdDecl);
        break;
    case ColumnSubstance:
        PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLSV_-1"), 1, 1, QString(),
                       SubstanceCardPosition(row.ZvSign, row.Kod, CurKODP));
        break;
    case ColumnPlace:
        if (!row.AddId.isEmpty())
            ShowModuleWithParams(QStringLiteral("pipes.dll"), row.AddId, 2000, QStringLiteral("0"), CurKODP);
        break;
    default:
        break;
    }
}

void TMainWnd::OpenFilter()
{
    if (ShowRegisterFilter(Project, Section, this) > 0) {
        WithoutCalcAct->setChecked(false);
        Filter = Heldra.KindFilter;
        if (!Filter.IsEmpty() || AllObjectsAct->isChecked())
            UpdateData(QStringLiteral("FDATE"));
    }
}

void TMainWnd::ShowLegend()
{
    const THeaderRow row = CurrentHeader();
    QVariant locate;
    if (ColourMode == 1) {
        if (const std::optional<int> kind = CurrentKind())
            locate = MethodIdOfKind(*kind);
    } else {
        locate = fieldText(ColourMode == 2 ? "ZV_NAME" : "CLC_MODE");
    }
    auto* legend = new TMetLegendWnd(locate, this);
    legend->exec();
    delete legend;
    ColourMode = ReadColourMode();
    relocate(row.Id);
}

void TMainWnd::drawColourLabel(QPainter& painter, const QRect& rect, int dataCol)
{
    if (dataCol != 0 || !list_->Active() || list_->IsEmpty())
        return;
    const std::optional<int> label =
        ColourLabels.LabelOf(CurrentKind(), fieldText("ZV_NAME"), fieldText("CLC_MODE"));
    if (label)
        painter.fillRect(rect.adjusted(1, 1, -1, -1), ColourOfLabel(*label));
}

}   // namespace heldra
