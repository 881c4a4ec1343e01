// The desktop's handler cannot be followed: the hand-over lasts until «Готово» of the box.
#include "platform/office/ui/HandOverBox.h"

#include "platform/office/DocumentHandOver.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's handler of files: it "saves" the document it is given.
class TSavingHandler : public QObject
{
    Q_OBJECT

public:
    QString Opened;

public slots:
    void open(const QUrl& url)
    {
        Opened = url.toLocalFile();
        QFile file(Opened);
        file.open(QIODevice::Append);
        file.write("+");
    }
};

}   // namespace

TEST(HandOverBox, DoneEndsAnUnfollowedHandOver)
{
    TSavingHandler handler;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &handler, "open");
    QWidget owner;
    TDocumentHandOver handOver;
    handOver.EditorCommand.clear();
    QByteArray stored;
    handOver.StoreBack = [&](const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        stored = file.readAll();
    };
    handOver.Open(handOver.Write(QStringLiteral("акт.docx"), "text"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(handler.Opened, handOver.FileName());
    EXPECT_FALSE(handOver.Followed());
    ShowHandOverBox(&owner, handOver);
    auto* box = owner.findChild<QWidget*>(QStringLiteral("HandOverBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(handOver.WordInUse);

    box->findChild<QPushButton*>(QStringLiteral("DoneButton"))->click();
    EXPECT_FALSE(handOver.WordInUse);
    EXPECT_EQ(stored, QByteArray("text+"));
    QApplication::processEvents();
    EXPECT_EQ(owner.findChild<QWidget*>(QStringLiteral("HandOverBox")), nullptr);
}

#include "HandOverBoxTest.moc"
