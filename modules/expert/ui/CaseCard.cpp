// The case card of the register window (tab «ГЭЭ» and the case's fields on the other tabs): its
// pickers, clear buttons, conclusion list, completeness box and the cost estimate.

#include "modules/expert/ui/MainForm.h"

#include "modules/expert/core/CaseRegister.h"
#include "modules/expert/core/DM.h"
#include "modules/expert/ui/CostEstimate.h"
#include "modules/expert/ui/ExpertWidgets.h"
#include "modules/expert/ui/PersonList.h"
#include "modules/expert/ui/SiblingLibraries.h"

#include "shared/forms/FormControls.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace expert {

QWidget* TMainForm::buildCard()
{
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("CardTab"));
    auto* form = new QFormLayout(card);
    const auto edit = [this](const char* field, TDataSource* source, bool readOnly) {
        return BoundEdit(this, source, QString::fromLatin1(field), readOnly);
    };
    const auto row = [&](const QString& caption, const char* field, bool readOnly, const char* pickField = nullptr,
                         bool clear = false, const QString& hint = QString()) {
        auto* line = new QHBoxLayout;
        line->addWidget(edit(field, CasesSource.get(), readOnly), 1);
        if (pickField) {
            auto* pick = new QPushButton(QStringLiteral("..."), card);
            pick->setObjectName(QString::fromLatin1(pickField) + QStringLiteral("Pick"));
            pick->setToolTip(hint);
            pick->setFixedWidth(28);
            const QString name = QString::fromLatin1(pickField);
            connect(pick, &QPushButton::clicked, this, ShowingErrors(this, [this, name] { PickField(name); }));
            line->addWidget(pick);
            if (clear) {
                auto* x = new QPushButton(QStringLiteral("X"), card);
                x->setObjectName(name + QStringLiteral("Clear"));
                x->setFixedWidth(28);
                connect(x, &QPushButton::clicked, this, ShowingErrors(this, [this, name] { ClearField(name); }));
                line->addWidget(x);
            }
        }
        form->addRow(caption, line);
    };
    auto* name = new TDBMemo(card);
    name->setObjectName(QStringLiteral("NAMEMemo"));
    name->SetDataSource(CasesSource.get());
    name->SetDataField(QStringLiteral("NAME"));
    name->setMaximumHeight(50);
    form->addRow(QStringLiteral("Наименование:"), name);
    row(QStringLiteral("Заказчик ГЭЭ:"), "KODP", true, "KODP", true, QStringLiteral("Выбор заказчика ГЭЭ"));
    form->addRow(QStringLiteral("Объет ГЭЭ:"), edit("SNAZ", CustomerSource.get(), true));
    auto* codes = new QHBoxLayout;
    for (const char* field : {"INN", "KPP", "OKPO"}) {
        codes->addWidget(new QLabel(QString::fromLatin1(field) == QLatin1String("INN")   ? QStringLiteral("ИНН:")
                                    : QString::fromLatin1(field) == QLatin1String("KPP") ? QStringLiteral("КПП:")
                                                                                         : QStringLiteral("ОКПО:"),
                                    card));
        codes->addWidget(edit(field, CustomerSource.get(), true));
    }
    form->addRow(QString(), codes);
    row(QStringLiteral("Проектная организация:"), "PKODPNAME", true, "PKODP", true, QStringLiteral("Выбор проектной организации"));
    row(QStringLiteral("ОКАТО:"), "OKATO", false, "OKATO", false, QStringLiteral("Выбор ОКАТО"));
    row(QStringLiteral("ОКВЭД:"), "OKVED", false, "OKVED");
    row(QStringLiteral("Вид объекта:"), "OBJECT_TYPE_NAME", true, "OBJECT_TYPE_ID", true);
    row(QStringLiteral("Тип проекта:"), "PROJECT_TYPE_NAME", true, "PROJECT_TYPE_ID", true);
    row(QStringLiteral("Стадия проектирования:"), "PROJECT_STAGE_NAME", true, "PROJECT_STAGE_ID", true);
    row(QStringLiteral("Ответственный:"), "RESPFIO", true, "RESPKOD", true);
    form->addRow(QString(), caseFields(card, {{"Приказ о проведении №", "EXP_NMB_ORDER", false}, {"от", "EXP_DATA_ORDER", false}}));
    form->addRow(QString(), caseFields(card, {{"Проведение ГЭЭ с", "EXP_BDATE", false}, {"по", "EXP_EDATE", false}}));
    form->addRow(QString(), caseFields(card, {{"Заключение №", "EXP_NMB_CONCL", false}, {"от", "EXP_DATA_CONCL", false}}));
    auto* cost = new QPushButton(QStringLiteral("Смета"), card);
    cost->setObjectName(QStringLiteral("CostButton"));
    connect(cost, &QPushButton::clicked, CostAct, &QAction::trigger);
    form->addRow(QString(), cost);
    return card;
}

QHBoxLayout* TMainForm::caseFields(QWidget* page, std::initializer_list<TCaseFieldSpec> fields)
{
    auto* line = new QHBoxLayout;
    for (const TCaseFieldSpec& spec : fields) {
        line->addWidget(new QLabel(QString::fromUtf8(spec.Caption), page));
        if (!*spec.Field)
            continue;
        line->addWidget(BoundEdit(page, CasesSource.get(), QString::fromLatin1(spec.Field), spec.ReadOnly), 1);
    }
    return line;
}

void TMainForm::PickField(const QString& field)
{
    if (caseId().isEmpty())
        return;
    const QString current = Cases->FieldByName(field)->AsString();
    QString chosen;
    if (field == QLatin1String("KODP") || field == QLatin1String("PKODP"))
        chosen = PickNatureUser();
    else if (field == QLatin1String("OKATO"))
        chosen = PickClassifier(QStringLiteral("klokato"), 0, current);
    else if (field == QLatin1String("OKVED"))
        chosen = PickClassifier(QStringLiteral("klokved"), 0, current);
    else if (field == QLatin1String("RESPKOD") || field == QLatin1String("COM_BOSS_KOD") ||
             field == QLatin1String("COM_SEKRETAR_KOD"))
        chosen = SelectPerson(current);
    else
        chosen = PickClassifier(field == QLatin1String("CONCL_WORDING_ID") ? QStringLiteral("EXPERT_WORDING")
                                                                           : QStringLiteral("EXPERT_") + field.chopped(3),
                                1, current);
    if (chosen.isEmpty())
        return;
    if (Cases->State() != dsEdit && Cases->State() != dsInsert)
        Cases->Edit();
    Cases->FieldByName(field)->SetAsString(chosen);
    if (field == QLatin1String("KODP")) {
        Cases->FieldByName(QStringLiteral("OKATO"))
            ->SetAsString(DM->GetSqlValue(QStringLiteral("select OKCM from B0002 where KOD=?"), {chosen}).trimmed());
        Cases->FieldByName(QStringLiteral("OKVED"))
            ->SetAsString(DM->GetSqlValue(QStringLiteral("select OKOH1 from B0002 where KOD=?"), {chosen}).trimmed());
        Cases->Post();
        Customer->Close();
        Customer->Open();
        caseMoved();
        return;
    }
    Cases->Post();
    Cases->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TMainForm::ClearField(const QString& field)
{
    if (caseId().isEmpty() || !AskYes(this, QStringLiteral("Очистить значение?")))
        return;
    if (Cases->State() != dsEdit && Cases->State() != dsInsert)
        Cases->Edit();
    Cases->FieldByName(field)->Clear();
    if (field == QLatin1String("CONCL_WORDING_ID")) {
        Cases->FieldByName(QStringLiteral("CONCLUSION"))->Clear();
        ConclusionBox->setCurrentIndex(-1);
    }
    Cases->Post();
    Cases->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TMainForm::SetConclusion(int index)
{
    if (caseId().isEmpty() || index < 0)
        return;
    if (Cases->State() != dsEdit && Cases->State() != dsInsert)
        Cases->Edit();
    Cases->FieldByName(QStringLiteral("CONCLUSION"))->SetAsInteger(index + 1);
    Cases->Post();
}

void TMainForm::SetCompleteness(bool complete)
{
    if (!Cases->Active() || caseId().isEmpty())
        return;
    if (Cases->State() != dsEdit && Cases->State() != dsInsert)
        Cases->Edit();
    Cases->FieldByName(QStringLiteral("COMPL_FLAG"))->SetAsInteger(complete ? 1 : 0);
    Cases->Post();
}

void TMainForm::ShowCostEstimate()
{
    const QString id = caseId();
    if (id.isEmpty())
        return;
    postCase();
    const double total = expert::ShowCostEstimate(id, 0);
    const double stored = Cases->FieldByName(QStringLiteral("TSUMM"))->AsFloat();
    if (CostDiffers(total, stored) && AskYes(this, QStringLiteral("Сохранить расчитанное значение стоимости ГЭЭ?"))) {
        Cases->Edit();
        Cases->FieldByName(QStringLiteral("TSUMM"))->SetAsFloat(total);
        Cases->Post();
    }
}

}   // namespace expert
