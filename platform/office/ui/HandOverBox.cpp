#include "platform/office/ui/HandOverBox.h"

#include "platform/office/DocumentHandOver.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void ShowHandOverBox(QWidget* owner, TDocumentHandOver& handOver)
{
    if (handOver.Followed() || !handOver.WordInUse)
        return;
    auto* box = new QDialog(owner, Qt::Tool);
    box->setObjectName(QStringLiteral("HandOverBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Документ в редакторе"));
    auto* column = new QVBoxLayout(box);
    column->addWidget(new QLabel(QStringLiteral("Документ открыт в редакторе.\nСохраните его там, затем нажмите «Готово»."), box));
    auto* done = new QPushButton(QStringLiteral("Готово"), box);
    done->setObjectName(QStringLiteral("DoneButton"));
    column->addWidget(done);
    QObject::connect(done, &QPushButton::clicked, &handOver, &TDocumentHandOver::End);
    QObject::connect(&handOver, &TDocumentHandOver::HandOverEnded, box, &QWidget::close);
    box->show();
}
