/*
 * Shows one row of b3009 beside the row of its owning pipeline, lets the user edit the first, and
 * draws the route profile next to them. Two datasets on the same transaction feed the edits:
 * TopPipeline for the owner and b3009 for the row itself. Id has to be set before LoadSection,
 * which opens both datasets and draws the profile from it. Typed values reach the table through
 * the Enter key handling in the event filter or through PostPending, and each post commits. The
 * profile is a picture of fixed size, so it is redrawn on a resize and after some Enter moves.
 */
#include "modules/pipes/ui/PipeInfoWnd.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipelineRegister.h"
#include "modules/pipes/core/PipelineTree.h"
#include "modules/pipes/core/RouteProfile.h"
#include "modules/pipes/ui/ProfileImage.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pipes {

namespace {

using TFieldRow = std::tuple<const char*, const char*, int>;   // column, caption, most characters

// The third value is passed to dataEdit as the length limit: 12 lets the user type at most twelve
// characters, and 0 leaves the edit's own limit as it is.
const TFieldRow SectionRows[] = {
    {"FSECTNMB", "Номер отрезка (участка):", 0},
    {"FBEGIN", "Начало отрезка:", 0},
    {"FEND", "Окончание отрезка:", 0},
    {"FLENGTH", "Протяженность участка, м.:", 12},
    {"FTHGROUND", "Толщина слоя грунта над верхней образующей, м:", 0},
    {"FTHCOVER", "Толщина слоя грунта эквивалентная толщине доп. механического защитного перекрытия, м:", 0},
    {"HT", "Минимальная глубина залегания участка, м.:", 12},
};

// The hints of the row's first fields.
const std::pair<const char*, const char*> SectionHints[] = {
    {"FSECTNMB", "Длина отрезка"}, {"FBEGIN", "Начало отрезка"}, {"FEND", "Окончание отрезка"}};

const TFieldRow DetailRows[] = {
    {"FRR", "Рабочий ресурс:", 0},
    {"FSE", "Срок эксплуатации, лет:", 0},
    {"FMARKSTEEL", "Марка стали:", 0},
    {"GL_FTHICKNESS", "Толщина стенки, мм:", 3},
    {"FCOVERTYPE", "Тип изолирующего покрытия:", 0},
    {"FDIAMETER", "Диаметр, мм:", 0},
    {"GL_FOPRESSURE", "Рабочее давление, МПа:", 0},
    {"GL_FDIAMETER", "Внутренний диаметр, мм:", 0},
    {"VPR", "Vпр - максимальный объем прокачки , м3/час", 0},
};

}   // namespace

// Builds the datasets before the widgets, because dataEdit needs a source to bind to. Nothing is
// opened here: the edits get their data when LoadSection runs.
TPipeInfoWnd::TPipeInfoWnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PipeInfoWnd"));
    setWindowTitle(QStringLiteral("Характеристика участка трубопровода"));
    TopPipeline = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    TopPipeline->SetTablename(QStringLiteral("b3009"));
    // SKODP is not a column of the table. It is worked out for each record from the enterprise
    // code in KODP, so the field and its handler must be in place before the dataset opens.
    TopPipeline->AddField<TStringField>(QStringLiteral("SKODP"), fkCalculated)->Size = 150;
    TopPipeline->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("SKODP"))->SetAsString(DM->GetEnterpriseShortName(d->FieldByName(QStringLiteral("KODP"))->AsString()));
    };
    b3009 = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    b3009->SetTablename(QStringLiteral("b3009"));
    b3009->AutoGen = true;
    // Each post is made permanent at once. CommitRetaining keeps the transaction context, so
    // TopPipeline and b3009, which share MainTR, can stay open after it.
    b3009->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    b3009->AfterOpen = [](TDataSet* d) { TakeNumbersAsTyped(*d); };
    // The sources are declared after the datasets in the class, so they are destroyed first and do
    // not outlive the datasets they point to.
    topSource_ = std::make_unique<TDataSource>(TopPipeline.get());
    rowSource_ = std::make_unique<TDataSource>(b3009.get());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu(QStringLiteral("Файл"));
    // Pending input is posted before the close. If the post throws, close() is not reached and the
    // card stays open with the typed values.
    QAction* closeAct = file->addAction(QStringLiteral("Назад"), this, [this] {
        PostPending();
        close();
    });
    closeAct->setObjectName(QStringLiteral("CloseAct"));
    closeAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    auto* helpAct = new QAction(QStringLiteral("Помощь"), this);
    helpAct->setShortcut(Qt::Key_F1);
    helpAct->setEnabled(false);   // the card has no help topic
    addAction(helpAct);
    column->setMenuBar(menus);

    auto* row = new QHBoxLayout;
    column->addLayout(row, 1);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    row->addWidget(Pages, 1);

    auto* general = new QWidget;
    auto* generalForm = new QFormLayout(general);
    // The flag picks the dataset. FDIRECT appears twice for this reason: with true it is the name
    // of the owning pipeline, with false the name of the row the card was opened for.
    for (const auto& [field, caption, top] : std::initializer_list<std::tuple<const char*, const char*, bool>>{
             {"FREGN", "Регистрационный номер трубопровода:", true},
             {"FREGDATE", "Дата регистрации:", true},
             {"FDATE", "Дата ввода в эксплуатацию:", true},
             {"FPIPETYPE_NAME", "Тип:", true},
             {"FDIRECT", "Наименование:", true},
             {"FDIRECT", "Участок:", false},
             {"SKODP", "Владелец:", true}}) {
        TKVDBEdit* edit = dataEdit(general, top ? topSource_.get() : rowSource_.get(), QString::fromLatin1(field));
        edit->setReadOnly(true);
        // dataEdit names an edit after its field, which would give two edits called FDIRECT on
        // this page, so the one for the row gets a name of its own.
        if (!top)
            edit->setObjectName(QStringLiteral("SectionName"));
        generalForm->addRow(QString::fromUtf8(caption), edit);
    }
    Pages->addTab(general, QStringLiteral("Общие сведения о трубопроводе"));

    auto* section = new QWidget;
    auto* sectionForm = new QFormLayout(section);
    for (const auto& [field, caption, most] : SectionRows)
        sectionForm->addRow(QString::fromUtf8(caption), dataEdit(section, rowSource_.get(), QString::fromLatin1(field), most));
    // The edits are found by the object name dataEdit gave them, and the result is used without a
    // null check. The loop over SectionRows must therefore run first, and each field in
    // SectionHints must also stand in SectionRows.
    for (const auto& [field, hint] : SectionHints)
        section->findChild<TKVDBEdit*>(QString::fromLatin1(field))->setToolTip(QString::fromUtf8(hint));
    auto* heights = new QGroupBox(QStringLiteral("Геодезические отметки"), section);
    auto* heightForm = new QFormLayout(heights);
    // The names Z1 and Z2 that these edits get from their fields are also what eventFilter
    // compares with to decide on a redraw.
    heightForm->addRow(QStringLiteral("начала участка, м:"), dataEdit(heights, rowSource_.get(), QStringLiteral("Z1")));
    heightForm->addRow(QStringLiteral("конца участка, м:"), dataEdit(heights, rowSource_.get(), QStringLiteral("Z2")));
    sectionForm->addRow(heights);
    Pages->addTab(section, QStringLiteral("Характеристика участка"));

    auto* details = new QWidget;
    auto* detailForm = new QFormLayout(details);
    for (const auto& [field, caption, most] : DetailRows)
        detailForm->addRow(QString::fromUtf8(caption), dataEdit(details, rowSource_.get(), QString::fromLatin1(field), most));
    // the hydraulic gradient's caption is a formula, as on the summaries' section pages
    auto* slope = new TMathLabel(details);
    slope->setObjectName(QStringLiteral("FGYLabel"));
    slope->setText(QStringLiteral("i_o \\ - \\ гидравлический \\ уклон:"));
    detailForm->addRow(slope, dataEdit(details, rowSource_.get(), QStringLiteral("FGY")));
    Pages->addTab(details, QStringLiteral("Сведения об участке"));

    auto* profile = new QWidget(this);
    auto* profileColumn = new QVBoxLayout(profile);
    profileColumn->setContentsMargins(0, 0, 0, 0);
    profileColumn->addWidget(new QLabel(QStringLiteral("Профиль трассы в районе выбранного участка"), profile));
    // An empty holder without a layout. DrawProfile takes its size for the drawing and puts the
    // picture in it as a child.
    ProfilePanel = new QWidget(profile);
    ProfilePanel->setObjectName(QStringLiteral("ProfilePanel"));
    profileColumn->addWidget(ProfilePanel, 1);
    row->addWidget(profile, 1);
    resize(800, 402);
}

// Defined here because the header only forward-declares the dataset and source types, and
// unique_ptr needs the complete types to delete them.
TPipeInfoWnd::~TPipeInfoWnd() = default;

// Makes an edit bound to one field and watched by eventFilter. The object name equals the field
// name, and other code here relies on that. A maxLength of zero or less sets no limit.
TKVDBEdit* TPipeInfoWnd::dataEdit(QWidget* parent, TDataSource* source, const QString& field, int maxLength)
{
    auto* edit = new TKVDBEdit(parent);
    edit->setObjectName(field);
    edit->SetDataSource(source);
    edit->SetDataField(field);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->installEventFilter(this);
    return edit;
}

// Fills the card for Id. With Id 7 owned by pipeline 3, TopPipeline reads row 3 and b3009 reads
// row 7; when no owner comes back, both read the row of Id itself. The parameter belongs to the
// SQL text, so the text is set first, then the value, then the dataset is opened.
void TPipeInfoWnd::LoadSection()
{
    const QString owner = GetOwnerPipelineId(Id);
    TopPipeline->Close();
    TopPipeline->SelectSQL().SetText(QStringLiteral("select * from b3009 where ID=:ID"));
    TopPipeline->Params().ParamByName(QStringLiteral("ID")).SetValue(owner.isEmpty() ? Id : owner);
    TopPipeline->Open();
    DrawProfile();
    b3009->Close();
    b3009->SelectSQL().SetText(QStringLiteral("select * from b3009 where ID=:ID"));
    b3009->Params().ParamByName(QStringLiteral("ID")).SetValue(Id);
    b3009->Open();
}

// Draws the siblings under the row's parent, found through IDM, with the row of Id highlighted in
// red. It works from Id and the database, not from the open datasets, so LoadSection can call it
// before b3009 is open.
void TPipeInfoWnd::DrawProfile()
{
    // ShowProfileImage adds a new child and leaves older ones in place, so the previous picture
    // has to go first. Deleting null is harmless on the first call, and the QPointer turns null by
    // itself if no new drawing follows.
    delete ProfileImage.data();
    const QString parent = Id.isEmpty() ? QString() : DM->GetSqlValue(QStringLiteral("select IDM from B3009 where ID=?"), {Id});
    // a row without a parent (or one not found) shows the axes alone
    const auto drawing = PipelineProfile(parent.isEmpty() ? QStringLiteral("-") : parent, Id, ProfilePanel->size());
    if (drawing)
        ProfileImage = ShowProfileImage(ProfilePanel, *drawing, QColor(Qt::red));
}

// Posts an edit or insert that is under way and does nothing when there is no change. Exceptions
// from Post go to the caller.
void TPipeInfoWnd::PostPending()
{
    if (b3009->State() == dsEdit || b3009->State() == dsInsert || b3009->Modified())
        b3009->Post();
}

void TPipeInfoWnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize can arrive before LoadSection has run. The check skips the drawing until there is a
    // row to show.
    if (b3009->Active())
        DrawProfile();
}

// Makes Enter store the value and move to the next control. Other keys and events go on untouched
// with false. True consumes the key, so the dialog does not also treat Enter as a press of its
// default button.
bool TPipeInfoWnd::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<TKVDBEdit*>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    try {
        // The focus is still in the edit at this point, so its text is written to the field
        // explicitly. Without this step the post could miss what was just typed.
        edit->UpdateRecord();
        if (b3009->State() == dsEdit || b3009->State() == dsInsert)
            b3009->Post();
    } catch (...) {   // a value the field refuses: said, and the edit keeps the focus
        ShowCurrentException(this);
        return true;
    }
    focusNextChild();
    // The redraw depends on where the focus lands, not on the edit it left. Enter in Z1 with Z2
    // next in the tab order posts the value first and then draws again.
    const QString next = focusWidget() ? focusWidget()->objectName() : QString();
    if (next == QLatin1String("Z1") || next == QLatin1String("Z2"))
        DrawProfile();
    return true;
}

bool ShowPipeSectionCard(const QPoint& position, const QString& id)
{
    if (id.isEmpty())
        return false;
    TPipeInfoWnd card(ApplicationWindow());
    card.Id = id;
    card.LoadSection();
    card.resize(card.size().expandedTo(card.minimumSizeHint()));
    // One negative coordinate is enough to centre, so (-1, 50) ignores the 50. For an 800 by 402
    // card on a 1920 by 1040 work area the centres are (959, 519) and (399, 200), which puts the
    // top left corner at (560, 319).
    if (position.x() < 0 || position.y() < 0) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        card.move(screen.center() - card.rect().center());
    } else {
        card.move(position);
    }
    card.Pages->setCurrentIndex(0);
    card.exec();
    return true;
}

void RegisterPipeSectionCardEntry()
{
    // The card makes no choice, so the entry answers with an empty string, also when RecordId is
    // empty and no card opens.
    RegisterWindowEntry(PipeSectionCardEntry, [](TWindowCall& call) {
        ShowPipeSectionCard(QPoint(-1, -1), call.RecordId);
        return QString();
    });
}

}   // namespace pipes
