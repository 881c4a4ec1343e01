#include "shared/forms/Gradusnik.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFGradusnik::TFGradusnik(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FGradusnik"));
    setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(Label1);
    ProgressBar = new QProgressBar(this);
    layout->addWidget(ProgressBar);
    CancelButton = new QPushButton(QStringLiteral("Прервать"), this);
    layout->addWidget(CancelButton, 0, Qt::AlignHCenter);
    connect(CancelButton, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

void TFGradusnik::Step(const QString& text)
{
    ProgressBar->setValue(ProgressBar->value() + 1);
    Label1->setText(text);
    QApplication::processEvents();
}
