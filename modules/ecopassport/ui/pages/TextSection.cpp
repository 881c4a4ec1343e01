/*
 * Adapts the shared text editor to two sections of the passport, chosen by Mode. The constructor
 * replaces some of the editor's actions, then sets the table, query and data set handlers, and
 * only then calls FormCreate. Generated or converted text goes through storeText, which fills the
 * editor and posts the row; the post commits and reads the row again. Printing posts first as
 * well, then adjusts the global region for the length of the report.
 */
#include "modules/ecopassport/ui/pages/TextSection.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/ui/SectionWindows.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <QToolBar>

namespace naturecard {

TEditTextWnd::TEditTextWnd(int mode, QObject* caller) : TEditTextForm(caller), Mode(mode)
{
    setObjectName(QStringLiteral("EditTextWnd"));
    setMinimumSize(400, 300);
    setWindowTitle(Heading());
    CreateSodAct = new QAction(QStringLiteral("Сформировать"), this);
    CreateSodAct->setObjectName(QStringLiteral("CreateSodAct"));
    CreateSodAct->setToolTip(QStringLiteral("Сформировать содержание"));
    CreateSodAct->setVisible(Mode == 0);
    CreateSodAct->setEnabled(Mode == 0);
    // The new action goes before the second one on the bar. With fewer than two actions value(1)
    // is null, and insertAction then appends.
    ToolBar1->insertAction(ToolBar1->actions().value(1), CreateSodAct);
    OpenAct->setToolTip(QStringLiteral("Вставить из файла"));
    connect(CreateSodAct, &QAction::triggered, this, ShowingErrors(this, [this] { CreateSodActExecute(); }));
    // The mark converts the text itself here, instead of the code page of files opened.
    disconnect(DOSAct, nullptr, this, nullptr);
    connect(DOSAct, &QAction::triggered, this, [this] { DOSTextActExecute(); });
    // The inherited connection has to go first, or one click would run both save handlers.
    disconnect(SaveAct, nullptr, this, nullptr);
    connect(SaveAct, &QAction::triggered, this, [this] {
        const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить как..."), ProposedFileName(),
                                                          QStringLiteral("*.txt"));
        if (!name.isEmpty())
            SaveTextFile(name.contains(QLatin1Char('.')) ? name : name + QStringLiteral(".txt"));
    });

    // Mode 0 selects the contents; any other value falls to the general provisions.
    if (Mode == 0) {
        kvDataSet->SetTablename(QStringLiteral("TEXT"));
        kvDataSet->SelectSQL().SetText(QStringLiteral("select * from text where year_=0 and kodp=:pKODP and id=6 and reg=:pREG"));
        RichEdit->SetDataField(QStringLiteral("TEXT"));
    } else {
        kvDataSet->SetTablename(QStringLiteral("PASP_POL"));
        kvDataSet->SelectSQL().SetText(QStringLiteral("select * from PASP_POL WHERE KODP=:pKODP"));
        RichEdit->SetDataField(QStringLiteral("TPOLOG"));
    }
    kvDataSet->AutoGen = true;
    kvDataSet->BufferChunks = 1000;
    kvDataSet->BeforeOpen = [this](TDataSet*) {
        kvDataSet->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(CurKODP);
        // Only the query of mode 0 has pREG, so the parameter is looked up with FindParam and may
        // be null.
        if (TParam* reg = kvDataSet->Params().FindParam(QStringLiteral("pREG")))
            reg->SetAsString(textRegion());
    };
    // The handler already installed is kept and called first; assigning a new one without it would
    // drop its work from each post.
    const auto storeEditorText = kvDataSet->BeforePost;
    kvDataSet->BeforePost = [this, storeEditorText](TDataSet* dataSet) {
        storeEditorText(dataSet);
        if (!dataSet->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            return;
        // A new row gets the same key values the query selects by, in mode 0 also ID 6 and YEAR_
        // 0. With other values the ReQuery after the post would not find it.
        dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        if (Mode == 0) {
            dataSet->FieldByName(QStringLiteral("REG"))->SetAsString(textRegion());
            dataSet->FieldByName(QStringLiteral("ID"))->SetAsInteger(6);
            dataSet->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(0);
        }
    };
    kvDataSet->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        kvDataSet->ReQuery();
    };
    kvDataSet->AfterDelete = kvDataSet->AfterPost;
    FormCreate();
    kvDataSet->FetchAll();
    // In read-only mode a missing row stays missing; otherwise an empty one is stored so that
    // there is a record to edit.
    if (kvDataSet->IsEmpty() && !ReadOnlyMode) {
        kvDataSet->Append();
        kvDataSet->Post();
    }
}

QString TEditTextWnd::Heading() const
{
    return Mode == 0 ? QStringLiteral("Содержание") : QStringLiteral("Общие положения");
}

// Serves both the query and the key of a new row, so region "0" and no region lead to the same
// row.
QString TEditTextWnd::textRegion()
{
    return CurRegion == QLatin1String("0") ? QString() : CurRegion;
}

// The editor and the field are given the same text before the post. Edit is called only if the
// data set is not already in edit or insert state.
void TEditTextWnd::storeText(const QString& text)
{
    RichEdit->setPlainText(text);
    if (kvDataSet->State() != dsEdit && kvDataSet->State() != dsInsert)
        kvDataSet->Edit();
    RichEdit->Field()->SetAsString(text);
    kvDataSet->Post();
}

void TEditTextWnd::CreateSodActExecute()
{
    // The rows are read for REG '0' whatever the current region is. The result replaces the
    // editor's text, and with no rows the stored text becomes empty.
    const QList<QVariantList> rows = DM->GetRows(QStringLiteral("select NAME from PASP_SODYEAR where KODP = ? and REG = '0' "
                                                                "and YEAR_ = 0 and EN = 1 order by ID"),
                                                 {CurKODP});
    QStringList lines;
    for (const QVariantList& row : rows) {
        QString name = row.value(0).toString();
        // Only leading tabs count: a name with two of them starts with 8 blanks, while a tab
        // further on is kept.
        int tabs = 0;
        while (tabs < name.size() && name.at(tabs) == QLatin1Char('\t'))
            ++tabs;
        lines << QString(4 * tabs, QLatin1Char(' ')) + name.mid(tabs);
    }
    storeText(lines.join(QLatin1Char('\n')));
}

void TEditTextWnd::DOSTextActExecute()
{
    DOSText = !DOSText;
    DOSAct->setChecked(DOSText);
    const QString text = RichEdit->toPlainText();
    try {
        // The conversion works on bytes, so the text passes through Windows-1251 both ways. With
        // 866 as the DOS code page, a DOS "А" (byte 0x80) shows as "Ђ"; it turns back into 0x80,
        // is mapped to 0xC0 and reads as "А".
        storeText(DOSText ? FromWin1251(OemToAnsi(ToWin1251(text))) : FromWin1251(AnsiToOem(ToWin1251(text))));
    } catch (...) {
        // the text stays as it was
    }
}

QString TEditTextWnd::ProposedFileName() const
{
    return ProgramPath + Heading();
}

void TEditTextWnd::SaveTextFile(const QString& fileName) const
{
    // Without QIODevice::Text, Qt does not translate line ends on writing.
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(ToWin1251(RichEdit->toPlainText()));
}

void TEditTextWnd::PrintText()
{
    // The row is put into edit state even if nothing seems changed, so that the post and its
    // BeforePost handler run before each printing.
    if (kvDataSet->State() != dsEdit && kvDataSet->State() != dsInsert)
        kvDataSet->Edit();
    kvDataSet->Post();
    const QString region = CurRegion;
    // The guard holds its own copy of the region and restores the global even when printing
    // throws.
    const auto restore = qScopeGuard([region] { CurRegion = region; });
    if (CurRegion == QLatin1String("0"))
        CurRegion.clear();
    PrintReportTemplate(Mode == 0 ? QStringLiteral("PASP_SOD.dbr") : QStringLiteral("PASP_POL.DBR"));
}

void ShowTextSection(int mode)
{
    auto* window = new TEditTextWnd(mode);
    FreeMessageWindow();
    ShowWindowModally(window);
}

}   // namespace naturecard
