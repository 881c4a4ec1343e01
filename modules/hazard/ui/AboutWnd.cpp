/*
 * Shows a modal window with the module's title, its version and the maker's details.
 * ShowAboutWindow reads the details from the settings file and hands them to the dialog, which
 * does no reading of them itself and takes just the version from the module's library. Missing
 * details or a missing version leave their labels blank and don't keep the window from opening.
 */
#include "modules/hazard/ui/AboutWnd.h"

#include "modules/hazard/core/HeldraSettings.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/about.h"

#include "platform/files/IniFile.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// Address and text are escaped, so characters such as & or < from the settings can't break the
// markup. Both go into one arg call, which fills the places in a single pass, so a % sequence
// within an address is left as it is.
QLabel* LinkLabel(const QString& address, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // A link shows as a link (blue, underlined) under the mouse and opens in the system's handler.
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color: palette(window-text); text-decoration: none\">%2</a>")
                       .arg(address.toHtmlEscaped(), text.toHtmlEscaped()));
    // Without this a click would just emit linkActivated, which nothing here handles.
    label->setOpenExternalLinks(true);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}   // namespace

// A failure ends the reading but not the window: fields read before it keep their values and the
// rest stay empty.
TMakerInfo ReadMakerInfo()
{
    TMakerInfo maker;
    try {
        const TIniFile ini(HeldraIniFileName());
        maker.Line = ini.ReadString(QStringLiteral("ABOUT"), QStringLiteral("MAKER"), QString());
        maker.Address = ini.ReadString(QStringLiteral("ABOUT"), QStringLiteral("ADDRESS"), QString());
        maker.Site = ini.ReadString(QStringLiteral("ABOUT"), QStringLiteral("SITE"), QString());
        maker.Mail = ini.ReadString(QStringLiteral("ABOUT"), QStringLiteral("MAIL"), QString());
    } catch (...) {
        // shown without the maker's details
    }
    return maker;
}

TAboutWnd::TAboutWnd(int mode, const TMakerInfo& maker, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutWnd"));
    setWindowTitle(QStringLiteral("О программе..."));
    auto* layout = new QVBoxLayout(this);
    // Mode 1 selects the title for hazard categories; every other value gets the one for the
    // accident forecast.
    TitleLabel = new QLabel(mode == 1 ? QStringLiteral("Определение категорий помещений, зданий и наружных установок по "
                                                       "взрывопожарной и пожарной опасности")
                                      : QStringLiteral("Прогнозирование последствий при авариях (разрушениях) на "
                                                       "химически опасных объектах и транспотре"),
                            this);
    TitleLabel->setWordWrap(true);
    QFont font = TitleLabel->font();
    font.setBold(true);
    TitleLabel->setFont(font);
    MakerLabel = new QLabel(maker.Line, this);
    VersionLabel = new QLabel(this);
    const QString version = FileVersionInfo(ProgramPath + QStringLiteral("heldra.so")).FileVersion;
    if (!version.isEmpty())
        VersionLabel->setText(QStringLiteral("Версия: ") + version);
    SiteLabel = LinkLabel(maker.Site, maker.Site, this);
    MailLabel = LinkLabel(QStringLiteral("mailto:") + maker.Mail, maker.Mail, this);
    AddressLabel = new QLabel(maker.Address, this);
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    // The order of this list is the order of the rows from top to bottom.
    for (QWidget* widget : std::initializer_list<QWidget*>{TitleLabel, MakerLabel, VersionLabel, SiteLabel, MailLabel,
                                                           AddressLabel, OkButton})
        layout->addWidget(widget);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowAboutWindow(int mode)
{
    TAboutWnd window(mode, ReadMakerInfo());
    window.exec();
}

}   // namespace heldra
