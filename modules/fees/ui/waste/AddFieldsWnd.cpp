/*
 * A small modal window shows up to four fields of the caller's current record. The kind selects a
 * row of the Kinds table for title, labels and field names, and the edits are bound straight to
 * the caller's data source. Whichever way the window closes, done posts a pending edit first, so
 * there is no way out that discards the input. Other modules reach it by name through the opener
 * table, with all arguments passed by position.
 */
#include "modules/fees/ui/waste/AddFieldsWnd.h"

#include "shared/forms/OpenerTable.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QPalette>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// Labels and Fields belong together by index. Entries left out of an initialiser are null
// pointers, which give an empty label and an unbound edit.
struct TKindLayout
{
    const char* Caption;
    // label and field of the four edits; '/' breaks a label's line
    const char* Labels[4];
    const char* Fields[4];
};

// The slash is replaced by a line break and not shown, so this label reads "муниц." at the end of
// one line and "и иных" at the start of the next. Captions are not treated this way.
const char* const OnOthers = "на общегородских, муниц./и иных объектах:";
const char* const OnOwn = "на собственных/объектах:";

// The kind is the index into this table. A new row also needs the upper bound of the clamp in the
// constructor, and the visibility lists there if it has more than two fields.
const TKindLayout Kinds[13] = {
    {"Использование, переработка", {"Использовано (утилизировано)/в отчетном периоде:", "Обезврежено/в отчетном периоде:"},
     {"ISPOTX", "SOTX"}},
    {"Передано c перех. права собств. (ст. 4 № 89-ФЗ):",
     {"для использования/(утилизации):", "для обезвреживания:", "для хранения:", "для захоронения:"},
     {"DRPREDISP", "DRPREDOB", "DRPREDHR", "DRPREDZAH"}},
    {"Лимит захоронения:", {OnOthers, OnOwn}, {"LIMIT", "LIMIT_CP"}},
    {"Лимит хранения:", {OnOthers, OnOwn, "на промплощадках:"}, {"LIMITN_MP", "LIMITN_CP", "LIMITN"}},
    {"Наличие на начало периода:", {OnOthers, OnOwn, "на промплощадках:"}, {"WBEGIN_MP", "WBEGIN_CP", "WBEGIN"}},
    {"Остаток лимита захоронения:", {OnOthers, OnOwn}, {"PLIMIT", "PLIMIT_CP"}},
    {"Остаток лимита хранения:", {OnOthers, OnOwn, "на промплощадках:"}, {"PLIMITN_MP", "PLIMITN_CP", "PLIMITN"}},
    {"Наличие на начало периода:",
     {OnOthers, OnOwn, "на промплощадках:", "Вр. хран. для использования /в течении 3 лет:"},
     {"PBEGIN_MP", "PBEGIN_CP", "PBEGIN", "PBEGIN_24"}},
    {"Наличие на конец периода:", {"находится на хранении:", "Вр. хран. для использования /в течении 3 лет:"},
     {"ACCUMUL_SUM", "ACCUMUL_24"}},
    {"Плата за выбросы ЗВ в пределах нормативов:", {"стационарные объекты:", "передвижные объекты:"}, {"AN4", "AN5"}},
    {"Плата за выбросы ЗВ сверхлимит:", {"стационарные объекты:", "передвижные объекты:"}, {"AS4", "AS5"}},
    {"% льгот по платежам в бюджеты:", {"федеральный:", "субъектовый:", "местный", ""}, {"LGF", "LGS", "LGM"}},
    {"Мероприятия...:", {"Воздух (стационарные):", "Воздух (передвижные):", "Водные объекты", "Отходы"},
     {"VAL050_1", "VAL050_2", "VAL050_3", "VAL050_4"}},
};

bool OneOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}   // namespace

TAddFieldsWnd::TAddFieldsWnd(QWidget* owner, int kind, TDataSource* source) : TVestraForm(owner), source_(source)
{
    setObjectName(QStringLiteral("AddFieldsWnd"));
    // Asking for a customised frame with only a title leaves out the close button, so the window
    // is normally left through "Ok" or Esc.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A kind outside the table takes the nearest row, so -1 reads row 0 and 20 reads row 12.
    const TKindLayout& layoutOfKind = Kinds[std::clamp(kind, 0, 12)];
    setWindowTitle(QString::fromUtf8(layoutOfKind.Caption));
    auto* layout = new QVBoxLayout(this);
    OperatorNote = new QLabel(
        QStringLiteral("Передано оператору/региональному оператору по обращению с твердыми коммунальными отходами:"), this);
    OperatorNote->setVisible(kind == 1);
    layout->addWidget(OperatorNote);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const char* label = layoutOfKind.Labels[i];
        Labels[i] = new QLabel(QString::fromUtf8(label ? label : "").replace(QLatin1Char('/'), QLatin1Char('\n')), this);
        Edits[i] = new TDBEdit(this);
        Edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // Edits without a field name stay unbound; the visibility rules below hide them for the
        // kinds in the table.
        if (const char* field = layoutOfKind.Fields[i]) {
            Edits[i]->SetDataSource(source);
            Edits[i]->SetDataField(QLatin1String(field));
        }
        grid->addWidget(Labels[i], i, 0);
        grid->addWidget(Edits[i], i, 1);
    }
    // the exemptions name their waste in the fourth label
    if (kind == 11 && source && source->DataSet() && source->DataSet()->Active()) {
        TDataSet* row = source->DataSet();
        const auto text = [row](const char* field) {
            TField* found = row->FindField(QLatin1String(field));
            return found ? found->AsString() : QString();
        };
        Labels[3]->setText(QStringLiteral("для отхода ") + text("KTV786") + QLatin1Char('\n') + text("NKTV"));
    }
    // These lists must match the table: the kinds named here have at least three fields, the
    // others have two. Kind 11 is the special case, with a fourth label that carries the waste's
    // name and no edit beside it.
    const bool third = OneOf(kind, {1, 3, 4, 6, 7, 11, 12});
    Labels[2]->setVisible(third);
    Edits[2]->setVisible(third);
    Labels[3]->setVisible(OneOf(kind, {1, 7, 11, 12}));
    Edits[3]->setVisible(OneOf(kind, {1, 7, 12}));
    // Kind 4 is for viewing only, with all three of its edits locked. In kind 8 just the first
    // field is locked and the second can be changed.
    Edits[0]->setReadOnly(kind == 4 || kind == 8);
    Edits[1]->setReadOnly(kind == 4);
    Edits[2]->setReadOnly(kind == 4);
    // Has to follow the read-only settings, since it gives locked edits the form's button colour
    // as background and the rest the normal one.
    for (TDBEdit* edit : Edits) {
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, palette().color(edit->isReadOnly() ? QPalette::Button : QPalette::Base));
        edit->setPalette(colours);
    }
    layout->addLayout(grid);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// QDialog routes both accept and reject through done, which makes this the single place where Ok
// and Esc alike write the record.
void TAddFieldsWnd::done(int result)
{
    TDataSet* row = source_ ? source_->DataSet() : nullptr;
    // A record that is merely being browsed has nothing to post, and the window then closes
    // directly.
    if (row && row->Active() && (row->State() == dsEdit || row->State() == dsInsert)) {
        try {
            row->Post();
        } catch (...) {
            ShowCurrentException(this);
            // Leaving before the base class is called keeps the window open after a failed post,
            // so the user can correct the values and try again.
            return;
        }
    }
    TVestraForm::done(result);
}

// The arguments are, in order, kind, x, y, owner and data source. The pointers travel as void*, so
// the caller must have converted exactly a QWidget* and a TDataSource*. A missing argument reads
// as 0 or a null pointer, and the answer is 1 however the window was closed.
void RegisterAddFieldsWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowAddFieldsWindow"), [](const QVariantList& args) {
        auto* owner = static_cast<QWidget*>(args.value(3).value<void*>());
        TAddFieldsWnd window(owner, args.value(0).toInt(), static_cast<TDataSource*>(args.value(4).value<void*>()));
        window.move(args.value(1).toInt(), args.value(2).toInt());
        window.exec();
        return QVariant(1);
    });
}

}   // namespace feecalc
