/*
 * Builds the lower part of a loader window in the caller's layout and makes the callback that
 * shows a long run's progress there. The struct keeps plain pointers to widgets that belong to the
 * owner, so it may itself be a short-lived local.
 */
#include "modules/journal/ui/LoaderFooter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tattler {

void ShowLoaderWarning(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание..."), text, QMessageBox::Ok, parent);
    box.exec();
}

QPushButton* AddNamedButton(QWidget* owner, QHBoxLayout* row, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, owner);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

TLoaderFooter::TLoaderFooter(QWidget* owner, QVBoxLayout* column) : Owner(owner)
{
    StateLabel = new QLabel(owner);
    StateLabel->setObjectName(QStringLiteral("StateLabel"));
    column->addWidget(StateLabel);
    ProgressBar = new QProgressBar(owner);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    column->addWidget(ProgressBar);
    Buttons = new QHBoxLayout;
    Buttons->addStretch();
    column->addLayout(Buttons);
}

QPushButton* TLoaderFooter::AddButton(const char* name, const QString& text) const
{
    return AddNamedButton(Owner, Buttons, name, text);
}

TLoaderProgress TLoaderFooter::Progress() const
{
    // Captures the two widget pointers and not this, so the callback may outlive the footer but
    // not the widgets.
    return [state = StateLabel, bar = ProgressBar](const QString& text, int position, int maximum) {
        QApplication::processEvents();
        // The range goes first, as QProgressBar ignores a value outside it; a maximum of 0 keeps
        // the former range.
        if (maximum > 0)
            bar->setRange(0, maximum);
        bar->setValue(position);
        state->setText(text);
        state->repaint();
    };
}

}   // namespace tattler
