#include "PipesFixture.h"

#include "modules/pipes/ui/PipeInfoWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

using namespace pipes;

using SectionCard = PipesFixture;

namespace {

bool HasColour(const QPixmap& picture, QColor colour)
{
    const QImage image = picture.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

}   // namespace

TEST_F(SectionCard, SegmentAmongItsSiblings)
{
    TPipeInfoWnd card;
    card.Id = QStringLiteral("P1SEC1G2");
    card.resize(800, 402);
    card.show();
    QApplication::processEvents();
    card.LoadSection();
    EXPECT_EQ(card.findChild<QLineEdit*>(QStringLiteral("FREGN"))->text(), QStringLiteral("ТП-1"));
    EXPECT_EQ(card.findChild<QLineEdit*>(QStringLiteral("SectionName"))->text(), QStringLiteral("отрезок 2"));
    EXPECT_EQ(card.findChild<QLineEdit*>(QStringLiteral("SKODP"))->text(), QStringLiteral("АО \"Демохимзавод\""));
    auto* image = qobject_cast<QLabel*>(card.ProfileImage.data());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(HasColour(image->pixmap(), Qt::red));
}

TEST_F(SectionCard, OpensCentredOrNotAtAll)
{
    EXPECT_FALSE(ShowPipeSectionCard(QPoint(-1, -1), QString()));
    QPoint centre;
    WhenModal([&](QWidget* card) {
        centre = card->geometry().center();
        card->close();
    });
    EXPECT_TRUE(ShowPipeSectionCard(QPoint(-1, -1), QStringLiteral("P1SEC2")));
    const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((centre - screen).manhattanLength(), 40);
}
