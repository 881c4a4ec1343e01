// Arbitrary bytes as a template file given to the report designer: loaded into the designer's window
// as its command line loads a template, then converted as "-c" converts one. The first byte chooses
// the container: the rest as it stands, or wrapped as the one entry of a zip archive or of a package
// archive. The error messages the designer shows are closed at once; the home folder is a temporary
// one. Any input must end in a template or an error shown, never in a crash or a hang.

#include "report/designer/DesRepForm.h"
#include "report/designer/DesignerStart.h"
#include "report/form/ReportContainer.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzInput.h"

#include <QApplication>
#include <QDialog>

namespace {

// Closes every dialog as soon as it shows, so that a message ends its modal loop at once.
class TDialogCloser : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(object))
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }
};

}   // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", InputFolder().path().toLocal8Bit());
    new QApplication(*argc, *argv);
    qApp->installEventFilter(new TDialogCloser);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = InputBytes(data + 1, size - 1);
    const QString path = InputFolder().filePath(QStringLiteral("template.dbr"));
    switch (data[0] % 3) {
    case 0:
        WriteInputFile(QStringLiteral("template.dbr"), rest);
        break;
    case 1:
        WriteReportZip(path, rest, QStringLiteral("RepGrid"));
        break;
    default:
        WriteInputFile(QStringLiteral("template.dbr"), PackReportArchive(rest));
        break;
    }
    try {
        TDesRepForm form;
        (void)form.LoadTemplate(path);
    } catch (const Exception&) {
    }
    (void)ConvertTemplateFile(path);
    return 0;
}
