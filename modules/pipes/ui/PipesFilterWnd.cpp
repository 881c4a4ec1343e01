/*
 * Lets the user narrow the register by pipe type, owner and subject, each shown as a read-only
 * text with a button that opens a classifier. The choices go straight into Pipes.CurrentFilter,
 * which holds codes; ShowFilterTexts turns the codes into names for display and has to be called
 * before the dialog is shown. Result carries the tag of the closing button back to the caller.
 */
#include "modules/pipes/ui/PipesFilterWnd.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/ui/PickerCalls.h"

#include "platform/host/WindowHandle.h"
#include "platform/text/Convert.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace pipes {

TPipesFilterWnd::TPipesFilterWnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PipesFilterWnd"));
    setWindowTitle(QStringLiteral("Отбор"));
    auto* grid = new QGridLayout(this);
    // Builds one line of the grid. The index is the grid row and also the tag handed to
    // SelActExecute, so the order of the three calls below must match the tags there.
    const auto row = [&](int index, const QString& caption, const QString& name) {
        grid->addWidget(new QLabel(caption, this), index, 0);
        auto* text = new QLineEdit(this);
        text->setObjectName(name);
        text->setReadOnly(true);
        // A read-only edit keeps the white base of an editable one, so the base takes the button
        // colour to show that the text cannot be typed over.
        QPalette grey = text->palette();
        grey.setColor(QPalette::Base, grey.color(QPalette::Button));
        text->setPalette(grey);
        grid->addWidget(text, index, 1);
        auto* pick = new QToolButton(this);
        // The number is counted from one and padded to two digits: index 0 gives Sel01Button and
        // index 2 gives Sel03Button.
        pick->setObjectName(QStringLiteral("Sel%1Button").arg(index + 1, 2, 10, QLatin1Char('0')));
        pick->setText(QStringLiteral("..."));
        pick->setToolTip(QStringLiteral("Выбор из классификатора"));
        connect(pick, &QToolButton::clicked, this, [this, index] { SelActExecute(index); });
        grid->addWidget(pick, index, 2);
        return text;
    };
    TypeText = row(0, QStringLiteral("Тип трубопровода:"), QStringLiteral("TypeText"));
    OwnerText = row(1, QStringLiteral("Владелец:"), QStringLiteral("OwnerText"));
    SubjectText = row(2, QStringLiteral("Субъект РФ:"), QStringLiteral("SubjectText"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const auto& [caption, tag] : {std::pair{QStringLiteral("Ok"), 0}, std::pair{QStringLiteral("Отмена"), 1}}) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(tag == 0 ? QStringLiteral("OkButton") : QStringLiteral("CancelButton"));
        // The tag is copied into the lambda under its own name, because a structured binding
        // cannot be captured directly before C++20. Result is set before close(), which ends
        // exec().
        connect(button, &QPushButton::clicked, this, [this, tag = tag] {
            Result = tag;
            close();
        });
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 3, 0, 1, 3);
    resize(392, 129);
}

// Looks up the name for each code in the filter. A pipe type of 0 or an empty code means no
// restriction, so the text is left empty and no query runs.
void TPipesFilterWnd::ShowFilterTexts()
{
    const TFilterStr& filter = Pipes.CurrentFilter;
    TypeText->setText(filter.PipeType != 0
                          ? DM->GetSqlValue(QStringLiteral("select NAME from KLTT where KTT=?"), {filter.PipeType})
                          : QString());
    OwnerText->setText(!filter.Owner.isEmpty()
                           ? DM->GetSqlValue(QStringLiteral("select SNAZ from B0002 where KOD=?"), {filter.Owner})
                           : QString());
    SubjectText->setText(!filter.Subject.isEmpty()
                             ? DM->GetSqlValue(QStringLiteral("select NAME from KLREG where KOD=?"), {filter.Subject})
                             : QString());
}

// Opens the classifier for the tag with the current code passed along. An empty answer leaves the
// filter as it was, so cancelling a picker does not clear an earlier choice. The texts are
// refreshed in either case.
void TPipesFilterWnd::SelActExecute(int tag)
{
    TFilterStr& filter = Pipes.CurrentFilter;
    if (tag == 0) {
        const QString chosen = PickClassifier(QStringLiteral("KLTT"), 0, 1, QString(), QString::number(filter.PipeType));
        // The pipe type is kept as a number, and an answer that is not numeric becomes 0, which
        // stands for no type filter.
        if (!chosen.isEmpty())
            filter.PipeType = StrToIntDef(chosen, 0);
    } else if (tag == 1) {
        const QString chosen = PickWithShowKl(Libraries.BasicShowKl, QString(), 1, 1, filter.Owner, QString());
        if (!chosen.isEmpty())
            filter.Owner = chosen;
    } else if (tag == 2) {
        const QString chosen = PickClassifier(QStringLiteral("KLCITY"), 0, 1, QString(), filter.Subject);
        if (!chosen.isEmpty())
            filter.Subject = chosen;
    }
    ShowFilterTexts();
}

// The answer comes from Result and not from exec(), since both buttons end the dialog through
// close() and exec() could not tell them apart.
int ShowPipesFilter()
{
    TPipesFilterWnd dialog(ApplicationWindow());
    dialog.ShowFilterTexts();
    dialog.exec();
    return dialog.Result;
}

}   // namespace pipes
