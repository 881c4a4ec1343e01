#pragma once
// The test setting of the map calculation windows: the hazard database, a map folder of its own and
// site plans of the test enterprise with plain pictures at 0.1 km per cm.

#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

class MapWindowFixture : public HazardFixture
{
protected:
    void SetUp() override
    {
        heldra::CreateDM();
        heldra::Heldra.MapFolder = maps.path() + QLatin1Char('/');
        heldra::Heldra.PrintMode = false;
    }
    void TearDown() override { heldra::Heldra.MapFolder.clear(); }
    static QString value(const QString& sql, const QVariantList& params = {}) { return heldra::DM->GetSqlValue(sql, params); }
    // A site plan of the accident's enterprise with its picture.
    QString plan(const QString& cipher, QSize size)
    {
        const QString path = maps.filePath(cipher + QStringLiteral(".png"));
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(235, 240, 225));
        image.save(path, "PNG");
        Database->Exec(QStringLiteral("insert into LARNS (ID, KODP, SHIFR, PICTFILE, SCALE, PICTDEG) values "
                                      "('%1', '0000001', '%1', '%2', 0.1, 0)").arg(cipher, path));
        return path;
    }

    QTemporaryDir maps;
};
