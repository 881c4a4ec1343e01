/*
 * Shows a program's or file's version details in a dialog. The constructor lays out labels with
 * default texts, and each showing runs FormShow, which replaces only those for which a value was
 * found. The running program describes itself through the application object's properties; another
 * file supplies its version alone. The dialog deletes itself on closing, so it has to be created
 * with new and not used afterwards.
 */
#include "shared/forms/about.h"

#include "platform/files/FileVersion.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TVersionInfo ProgramVersionInfo()
{
    TVersionInfo info;
    info.ProductName = QCoreApplication::applicationName();
    info.FileVersion = QCoreApplication::applicationVersion();
    info.CompanyName = QCoreApplication::organizationName();
    // The names above come from static functions, but the dynamic properties need an application
    // object. A property nobody set converts to an empty string.
    if (const QCoreApplication* application = QCoreApplication::instance()) {
        info.Comments = application->property("comments").toString();
        info.LegalCopyright = application->property("legalCopyright").toString();
    }
    return info;
}

TVersionInfo FileVersionInfo(const QString& fileName)
{
    const QFileInfo file(fileName);
    // Canonical paths resolve links and relative parts, so the running program is recognised
    // however its path is written. A file that does not exist has an empty canonical path and goes
    // on to the version reader.
    if (file.canonicalFilePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return ProgramVersionInfo();
    TVersionInfo info;
    info.FileVersion = ReadFileVersion(fileName);
    return info;
}

TfAbout::TfAbout(QWidget* owner, const QString& fileName) : QDialog(owner), fileName_(fileName)
{
    setObjectName(QStringLiteral("fAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);   // FormClose frees the window

    const auto label = [this](const char* name, const QString& text) {
        auto* result = new QLabel(text, this);
        result->setObjectName(QString::fromLatin1(name));
        return result;
    };
    Image1 = label("Image1", QString());
    Image1->setScaledContents(true);
    Image1->setFixedSize(64, 64);
    Image1->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    ProductLabel = label("ProductLabel", QStringLiteral("Vestra"));
    ProductLabel->setAlignment(Qt::AlignCenter);
    ProductLabel->setWordWrap(true);
    QFont productFont = ProductLabel->font();
    productFont.setBold(true);
    ProductLabel->setFont(productFont);
    ComentsLabel = label("ComentsLabel", QString());
    ComentsLabel->setWordWrap(true);
    VersionLabel = label("VersionLabel", QStringLiteral("Версия"));
    CompanyLabel = label("CompanyLabel", QString());
    CopyRightLabel = label("CopyRightLabel", QString());
    Label1 = label("Label1", QString());
    Label2 = label("Label2", QString());

    InfoButton = new QPushButton(QStringLiteral("Дополнительно..."), this);
    InfoButton->setObjectName(QStringLiteral("InfoButton"));
    InfoButton->setFlat(true);
    InfoButton->setCursor(Qt::PointingHandCursor);
    InfoButton->setStyleSheet(QStringLiteral("color: palette(link); text-decoration: underline;"));
    // The callback is looked up at the click, so it can be assigned after construction.
    connect(InfoButton, &QPushButton::clicked, this, [this] {
        if (OnInfoClick)
            OnInfoClick();
    });
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);   // Button1Click

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* texts = new QVBoxLayout;
    for (QLabel* text : {ProductLabel, ComentsLabel, VersionLabel, CompanyLabel, CopyRightLabel, Label1, Label2})
        texts->addWidget(text);
    texts->addWidget(InfoButton, 0, Qt::AlignLeft);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(Image1, 0, Qt::AlignTop);
    panelLayout->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(Button1, 0, Qt::AlignCenter);
}

void TfAbout::showEvent(QShowEvent* event)
{
    // The texts are filled in before the event is passed on, so the defaults are not painted
    // first.
    FormShow();
    QDialog::showEvent(event);
}

void TfAbout::FormShow()
{
    const TVersionInfo info = fileName_.isEmpty() ? ProgramVersionInfo() : FileVersionInfo(fileName_);
    const auto show = [](QLabel* label, const QString& value, const QString& prefix = QString()) {
        if (!value.isEmpty())
            label->setText(prefix + value);
    };
    show(ProductLabel, info.ProductName);
    show(ComentsLabel, info.Comments);
    show(VersionLabel, info.FileVersion, QStringLiteral("Версия "));
    show(CompanyLabel, info.CompanyName);
    show(CopyRightLabel, info.LegalCopyright);
    // Decided at each showing, so OnInfoClick has to be assigned before the dialog is shown for
    // the button to appear.
    InfoButton->setVisible(bool(OnInfoClick));
}
