#include "modules/hazard/ui/ImageSeveDlg.h"

#include "modules/hazard/ui/mapwindow/MapImage.h"

#include "platform/chart/DBChart.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

QString WithImageExtension(const QString& fileName, int type)
{
    static const char* const extensions[] = {".jpg", ".bmp", ".wmf", ".emf"};
    const QString extension = QString::fromLatin1(extensions[type >= 0 && type < 4 ? type : 0]);
    const QFileInfo info(fileName);
    if (info.suffix().isEmpty())
        return fileName + extension;
    return fileName.left(fileName.size() - info.suffix().size() - 1) + extension;
}

TImageSeveDlg::TImageSeveDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageSeveDlg"));
    setWindowTitle(QStringLiteral("Сохранить"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Сохранить в файл:"), this));
    auto* fileRow = new QHBoxLayout;
    FileEdit = new QLineEdit(this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    fileRow->addWidget(FileEdit);
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);

    auto* typeBox = new QGroupBox(QStringLiteral("Тип графического файла"), this);
    typeBox->setObjectName(QStringLiteral("RadioGroup1"));
    auto* typeLayout = new QHBoxLayout(typeBox);
    RadioGroup1 = new QButtonGroup(this);
    int id = 0;
    for (const char* type : {"JPG", "BMP", "WMF", "EMF"}) {
        auto* button = new QRadioButton(QString::fromLatin1(type), typeBox);
        RadioGroup1->addButton(button, id++);
        typeLayout->addWidget(button);
    }
    RadioGroup1->button(0)->setChecked(true);
    typeBox->setEnabled(false);
    layout->addWidget(typeBox);

    auto* buttons = new QHBoxLayout;
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    SaveButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    connect(SaveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { applyType(); });
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getSaveFileName(this, windowTitle(), FileEdit->text(),
                                                            QStringLiteral("JPEG (*.jpg)"));
        if (!chosen.isEmpty())
            SetFileName(chosen);
    });
}

QString TImageSeveDlg::FileName() const
{
    return FileEdit->text();
}

void TImageSeveDlg::SetFileName(const QString& fileName)
{
    FileEdit->setText(fileName);
    applyType();
}

void TImageSeveDlg::applyType()
{
    if (!FileEdit->text().isEmpty())
        FileEdit->setText(WithImageExtension(FileEdit->text(), RadioGroup1->checkedId()));
}

void TImageSeveDlg::done(int result)
{
    applyType();
    QDialog::done(result);
}

void SaveChartPicture(QWidget* parent, const TDBChart& chart, const QString& suggestedName, int type)
{
    TImageSeveDlg dialog(parent);
    if (auto* types = dialog.findChild<QGroupBox*>(QStringLiteral("RadioGroup1")))
        types->setEnabled(true);
    if (QAbstractButton* preset = dialog.RadioGroup1->button(type))
        preset->setChecked(true);
    dialog.SetFileName(suggestedName);
    if (dialog.exec() == QDialog::Accepted)
        SaveMapPicture(chart.ToImage(chart.size().expandedTo(QSize(600, 400))), dialog.FileName());
}

}   // namespace heldra
