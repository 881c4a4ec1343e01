#include "modules/fees/ui/declaration/ProductDeclWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

TProductDeclWnd::TProductDeclWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("ProductDeclWnd"));
    setWindowTitle(QStringLiteral("Декларация о количестве товаров"));
    Title = CreateDataSet();
    Title->Name = QStringLiteral("ProductDecl_Title");
    Title->SetDatabase(&DM->MainDB);
    Title->SetTransaction(&DM->MainTR);
    Title->SetTablename(QStringLiteral("PRODUCTDECL_TITLE"));
    Title->AutoGen = true;
    Title->BeforePost = [](TDataSet* set) {
        if (set->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            set->FieldByName(QStringLiteral("KODP"))->SetAsString(FS.Kodp);
    };
    Title->AfterPost = Title->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        showOkatoName();
    };
    TitleSource = new TDataSource(Title);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    QAction* closeAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    bar->addAction(closeAct);
    connect(closeAct, &QAction::triggered, this, &QWidget::close);

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(pages, 1);
    auto* titlePage = new QWidget(pages);
    pages->addTab(titlePage, QStringLiteral("Титул отчета"));
    pages->addTab(new QWidget(pages), QStringLiteral("Товары"));
    pages->addTab(new QWidget(pages), QStringLiteral("Упаковка"));
    auto* form = new QFormLayout(titlePage);
    form->addRow(QStringLiteral("Год отчета:"), BoundEdit(titlePage, TitleSource, QStringLiteral("YEAR_"), true, 60));
    const auto territory = [&](const QString& label, const QString& field, int tag, QWidget* beside) {
        auto* row = new QHBoxLayout;
        row->addWidget(BoundEdit(titlePage, TitleSource, field, true, 110));
        auto* button = new QToolButton(titlePage);
        button->setObjectName(QStringLiteral("SelButton%1").arg(tag));
        button->setText(QStringLiteral("..."));
        row->addWidget(button);
        if (beside)
            row->addWidget(beside, 1);
        else
            row->addStretch(1);
        form->addRow(label, row);
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, tag] { SelActExecute(tag); }));
    };
    OkatoName = new QLineEdit(titlePage);
    OkatoName->setObjectName(QStringLiteral("OkatoName"));
    OkatoName->setReadOnly(true);
    territory(QStringLiteral("ОКАТО отчета:"), QStringLiteral("OKATO"), 0, OkatoName);
    territory(QStringLiteral("ОКТМО отчета:"), QStringLiteral("OKTMO"), 1, nullptr);
    form->addRow(QStringLiteral("Электронный ид. отчета:"), BoundEdit(titlePage, TitleSource, QStringLiteral("ELID"), false));
    form->addRow(QStringLiteral("Рег. № отчета:"), BoundEdit(titlePage, TitleSource, QStringLiteral("REGNMB"), false, 150));
    form->addRow(QStringLiteral("Дата регистрации:"), BoundEdit(titlePage, TitleSource, QStringLiteral("REGDATE"), false, 90));
    ClosedBox = new QCheckBox(QStringLiteral("Отчет закрыт"), titlePage);
    ClosedBox->setObjectName(QStringLiteral("ClosedBox"));
    form->addRow(ClosedBox);
    connect(ClosedBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] {
                if (Title->State() != dsEdit && Title->State() != dsInsert)
                    Title->Edit();
                Title->FieldByName(QStringLiteral("CLOSED"))->SetAsInteger(ClosedBox->isChecked() ? 1 : 0);
                Title->Post();
            }));
}

TProductDeclWnd::~TProductDeclWnd()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete TitleSource;
}

void TProductDeclWnd::UpdateDate()
{
    const int year = StrToIntDef(FS.Year, 0);
    Title->Close();
    Title->SelectSQL().SetText(QStringLiteral("select * from PRODUCTDECL_TITLE where KODP = :pKODP and YEAR_ = :pYEAR"));
    Title->Params()[0].SetValue(FS.Kodp);
    Title->Params()[1].SetValue(year);
    DM->MainTR.EnsureStarted();
    Title->Open();
    if (Title->IsEmpty()) {
        Title->Insert();
        Title->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
        Title->FieldByName(QStringLiteral("CLOSED"))->SetAsInteger(0);
        Title->Post();
    }
    SetCheckBox();
    showOkatoName();
}

void TProductDeclWnd::SetCheckBox()
{
    ClosedBox->setChecked(Title->FieldByName(QStringLiteral("CLOSED"))->AsInteger() == 1);
}

void TProductDeclWnd::SelActExecute(int tag)
{
    const QString current = Title->FieldByName(tag == 0 ? QStringLiteral("OKATO") : QStringLiteral("OKTMO"))->AsString();
    const QString code = PickFromClassifier(QStringLiteral("klokato"), current, {}, 0, 1);
    SetTerritory(tag, code);
}

void TProductDeclWnd::SetTerritory(int tag, const QString& code)
{
    if (Title->State() != dsEdit && Title->State() != dsInsert)
        Title->Edit();
    if (!code.isEmpty()) {
        const QString oktmo = DM->QueryFirstValue(QStringLiteral("select OKTMO from KLOKATO where KOD = :pKOD"), {code});
        TField* oktmoField = Title->FieldByName(QStringLiteral("OKTMO"));
        if (tag == 1) {
            oktmoField->SetAsString(oktmo);
        } else {
            Title->FieldByName(QStringLiteral("OKATO"))->SetAsString(code);
            if (oktmoField->AsString().isEmpty())
                oktmoField->SetAsString(oktmo);
        }
    }
    Title->Post();
}

void TProductDeclWnd::showOkatoName()
{
    const QString okato = Title->Active() ? Title->FieldByName(QStringLiteral("OKATO"))->AsString() : QString();
    OkatoName->setText(okato.isEmpty() ? QString()
                                       : DM->QueryFirstValue(QStringLiteral("select NAME from KLOKATO where KOD = :pKOD"),
                                                             {okato}));
}

void TProductDeclWnd::SaveAll()
{
    if (Title->Active() && (Title->State() == dsEdit || Title->State() == dsInsert))
        Title->Post();
}

void TProductDeclWnd::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] { SaveAll(); })();
    TVestraForm::closeEvent(event);
}

int ShowProductDeclWindow()
{
    TProductDeclWnd window(nullptr);
    window.UpdateDate();
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    return 1;
}

void RegisterProductDeclWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowProductDeclWindow"),
                     [](const QVariantList&) { return QVariant(ShowProductDeclWindow()); });
}

}   // namespace feecalc
