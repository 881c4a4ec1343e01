#include "modules/hazard/ui/categories/CategoryParts.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/categories/CategoryStore.h"
#include "shared/forms/WaitWindow.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/DBLocateGrid.h"
#include "shared/grids/HeaderPanels.h"

#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

namespace heldra {

TCategoryPage::TCategoryPage(const QStringList& items, std::function<QStringList(int)> description, const QString& labelPrefix)
    : description_(std::move(description)), labelPrefix_(labelPrefix)
{
    auto* column = new QVBoxLayout(this);
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems(items);
    connect(ComboBox, &QComboBox::activated, this, [this](int index) {
        ShowDescription(index);
        if (OnChoose)
            OnChoose(index);
    });
    column->addWidget(ComboBox);
    if (!labelPrefix_.isEmpty()) {
        CatLabel = new QLabel(this);
        CatLabel->setObjectName(QStringLiteral("CatLabel"));
        QFont bold = CatLabel->font();
        bold.setBold(true);
        CatLabel->setFont(bold);
        column->addWidget(CatLabel);
    }
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    column->addWidget(Memo);
    column->addWidget(new QLabel(QStringLiteral("Критерий отнесения:"), this));
    NoteMemo = new QPlainTextEdit(this);
    NoteMemo->setObjectName(QStringLiteral("NoteMemo"));
    NoteMemo->setReadOnly(true);
    column->addWidget(NoteMemo);
}

void TCategoryPage::Load(const QString& objectId, int parType)
{
    Select(objectId.isEmpty() ? 0 : ReadObjectInt(objectId, CategoryNum, parType));
    NoteMemo->setPlainText(ReadObjectPar(TObjectParTable::Text, objectId, NoteNum, parType));
}

void TCategoryPage::Select(int category)
{
    const int index = category >= 1 && category <= ComboBox->count() ? category - 1 : -1;
    ComboBox->setCurrentIndex(index);
    ShowDescription(index);
    if (CatLabel)
        CatLabel->setText(labelPrefix_ + ComboBox->currentText());
}

void TCategoryPage::ShowDescription(int index)
{
    Memo->setPlainText(description_(index).join(QLatin1Char('\n')));
}

std::unique_ptr<TkvIBDataSet> OpenObjectAddons(const QString& objectId)
{
    auto addons = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    addons->SetTablename(QStringLiteral("HELDRA_ADDONS"));
    addons->AutoGen = true;
    addons->PostAfterEdit = true;
    addons->BeforePost = [objectId](TDataSet* row) {
        TField* id = row->FieldByName(QStringLiteral("ID"));
        if (id->AsString().isEmpty()) {
            id->SetAsString(DM->NewId());
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(objectId);
        }
    };
    addons->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    addons->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    addons->SelectSQL().SetText(QStringLiteral("select * from HELDRA_ADDONS where IDM=:IDM"));
    addons->Params().ParamByName(QStringLiteral("IDM")).SetAsString(objectId);
    addons->Open();
    return addons;
}

QLabel* NewCaptionLabel(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("CaptionStaticText"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QToolButton* AddToolButton(QWidget* window, QBoxLayout* bar, const char* name, const char* text, std::function<void()> action)
{
    auto* button = new QToolButton(window);
    button->setObjectName(QLatin1String(name));
    button->setText(QString::fromUtf8(text));
    if (action)
        QObject::connect(button, &QToolButton::clicked, window, ShowingErrors(window, std::move(action)));
    bar->addWidget(button);
    return button;
}

void ShowCategoryError(QWidget* window, const QString& text)
{
    QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok, window).exec();
}

QString ExistingTemplate(QWidget* window, const QString& name)
{
    const QString path = ProgramPath + TemplatesFolderName + name;
    if (QFileInfo(path).isFile())
        return path;
    ShowCategoryError(window, QStringLiteral("Отсутствует шаблон ") + path);
    return QString();
}

void RunCategoryWindow(QDialog& window, QPointer<QWidget>& waitForm, const std::function<void()>& print)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    FreeWaitForm(waitForm);
    if (Heldra.PrintMode)
        print();
    else
        window.exec();
}

namespace {

class TColumnFitter final : public QObject
{
public:
    TColumnFitter(TDBLocateGrid* grid, int column, int minWidth) : QObject(grid), grid_(grid), column_(column), minWidth_(minWidth)
    {
        grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == grid_->viewport() && event->type() == QEvent::Resize)
            FitColumnToGrid(grid_, column_, minWidth_);
        return false;
    }

private:
    TDBLocateGrid* grid_;
    int column_;
    int minWidth_;
};

}   // namespace

void FitColumnOnResize(TDBLocateGrid* grid, int column, int minWidth)
{
    new TColumnFitter(grid, column, minWidth);
}

}   // namespace heldra
