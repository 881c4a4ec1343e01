/*
 * Ties the text editor to a single TEXT row found by year, enterprise, text number and region.
 * TVolumeTextForm does all the work from a TVolumeTextKind; the classes derived from it supply the
 * settings and an object name, and the contents also turn off wrapping. The constructor sets the
 * query and its hooks before FormCreate, and only then may takeDefaultText read the row and fill
 * it.
 */
#include "modules/air/ui/VolumeTexts.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <QLabel>
#include <QVBoxLayout>

TVolumeTextForm::TVolumeTextForm(QObject* caller, const TVolumeTextKind& kind) : TEditTextForm(caller), Kind(kind)
{
    setWindowTitle(kind.caption);
    TitlePanel = new QLabel(kind.title, DocPanel);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    TitlePanel->setAlignment(Qt::AlignCenter);
    TitlePanel->setVisible(false);
    // Index 0 puts the title above everything else in DocPanel. The cast relies on that panel
    // having a QVBoxLayout.
    static_cast<QVBoxLayout*>(DocPanel->layout())->insertWidget(0, TitlePanel);

    kvDataSet->SetTablename(QStringLiteral("TEXT"));
    kvDataSet->AutoGen = true;
    kvDataSet->SelectSQL().SetText(
        QStringLiteral("select * from text where year_=:YEAR_ and kodp=:KODP and id=:ID and reg=:REG"));
    // The key is bound at each opening, so a reopened form follows the module's current
    // enterprise, region and year.
    kvDataSet->BeforeOpen = [this](TDataSet*) {
        kvDataSet->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(TextYear());
        kvDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
        kvDataSet->Params().ParamByName(QStringLiteral("ID")).SetAsInteger(Kind.id);
        kvDataSet->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    };
    // The handler already installed is kept and called first, since plain assignment would drop
    // it. It has to be set by this point, as it is called without a check.
    const auto storeText = kvDataSet->BeforePost;
    kvDataSet->BeforePost = [this, storeText](TDataSet* d) {
        storeText(d);
        // A filled KODP marks a row that already has its key, which stays as it is. Only a new row
        // gets the four key fields, with the same values the select looks for, so the next opening
        // finds it.
        if (!d->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
        d->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(TextYear());
        d->FieldByName(QStringLiteral("ID"))->SetAsInteger(Kind.id);
    };
    RichEdit->SetDataField(QStringLiteral("TEXT"));
    FormCreate();
    TemplateName = kind.templateName;
    // Filling in a default posts to the table, which read-only mode must not do.
    if (!ReadOnlyMode)
        takeDefaultText();
}

int TVolumeTextForm::TextYear() const
{
    // Used for both the select and the new row's key, which have to agree. With CurYear 2023 the
    // contents are kept under 2023 and the other texts under 0.
    return Kind.yearOfModule ? CurYear : 0;
}

void TVolumeTextForm::takeDefaultText()
{
    // A missing row and a NULL text both become an invalid QVariant, while an empty text stays a
    // valid one, so the rule can tell the two cases apart.
    const TField* text = kvDataSet->IsEmpty() ? nullptr : kvDataSet->FieldByName(QStringLiteral("TEXT"));
    if (!TakesDefaultText(Kind.defaultText, !text || text->IsNull() ? QVariant() : QVariant(text->AsString())))
        return;
    // An existing row is edited rather than joined by a second one with the same key. An appended
    // row gets its key from BeforePost during Post.
    if (kvDataSet->IsEmpty())
        kvDataSet->Append();
    else
        kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("TEXT"))->SetAsString(DefaultVolumeText(Kind.id));
    kvDataSet->Post();
}

void TVolumeTextForm::DockedModeChanged(bool docked)
{
    TEditTextForm::DockedModeChanged(docked);
    TitlePanel->setVisible(docked && !Kind.title.isEmpty());
}

TAnnotacForm::TAnnotacForm(QObject* caller)
    : TVolumeTextForm(caller, {QStringLiteral("Аннотация"), 1, QStringLiteral("AnnotV.dbr"), TDefaultText::Never,
                               QStringLiteral("Аннотация")})
{
    setObjectName(QStringLiteral("AnnotacForm"));
}

// The number selects both the stored row and the template, and the final true keeps the contents
// separately for each module year.
TSodForm::TSodForm(QObject* caller, int id)
    : TVolumeTextForm(caller, {QStringLiteral("Содержание"), id, ContentsTemplate(id), TDefaultText::Never,
                               QStringLiteral("Содержание"), true})
{
    setObjectName(QStringLiteral("SodForm"));
    RichEdit->setLineWrapMode(QTextEdit::NoWrap);
}

TKrHarTPForm::TKrHarTPForm(QObject* caller)
    : TVolumeTextForm(caller, {QStringLiteral("Краткая характеристика технологии производства и технологического оборудования"), 4,
                               QStringLiteral("KrHarTPV.dbr"), TDefaultText::WhenNull,
                               QStringLiteral("Краткая характеристика технологии производства и технологического оборудования")})
{
    setObjectName(QStringLiteral("KrHarTPForm"));
}

// The empty title, here and in the list of literature, keeps TitlePanel hidden even when docked.
TVvedPDVForm::TVvedPDVForm(QObject* caller)
    : TVolumeTextForm(caller, {QStringLiteral("Введение"), 14, QStringLiteral("VvedPDV.dbr"), TDefaultText::WhenNullOrEmpty, QString()})
{
    setObjectName(QStringLiteral("VvedPDVForm"));
}

TLitPDVForm::TLitPDVForm(QObject* caller)
    : TVolumeTextForm(caller, {QStringLiteral("Список литературы"), 15, QStringLiteral("LitPDV.dbr"),
                               TDefaultText::WhenNullOrEmpty, QString()})
{
    setObjectName(QStringLiteral("LitPDVForm"));
}
