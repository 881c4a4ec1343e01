/*
 * Builds the file names, folders and SQL for site map pictures and converts mark positions between
 * stored and shown size. The statement functions only return text with named parameters; running
 * it is left to the caller. ownerCondition supplies the where clause of both the select and the
 * delete on WASTE_MAPS, so the two address the same rows. TMapZoom holds the picture's own size
 * and a signed step count, and works out sizes and positions from them on each call.
 */
#include "modules/waste/core/movement/SiteMapPicture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace waste {

bool MapPictureNamed(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String("0") && name != QLatin1String(" ");
}

// In the Enterprise kind, KODP "12", region "34" and "plan.jpg" give "map1_12_34.jpg"; a chosen
// file without an extension gives a name without a dot.
QString MapPictureName(TMapKind kind, const QString& owner, const QString& kodp, const QString& region,
                       const QString& chosenFile)
{
    const QString who = kind == TMapKind::Enterprise ? kodp + QLatin1Char('_') + region : owner;
    // Only letters, digits and "_" reach the file name.
    QString safe = who;
    safe.replace(QRegularExpression(QStringLiteral("[^0-9A-Za-z_]")), QStringLiteral("_"));
    const QString suffix = QFileInfo(chosenFile).suffix();
    return QStringLiteral("map%1_%2").arg(int(kind)).arg(safe) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QString MapPictureFolder(const QString& iniFolder, const QString& moduleFolder)
{
    // The module folder must already end with a separator, since "Failure/" is joined to it
    // directly.
    if (iniFolder.trimmed().isEmpty())
        return moduleFolder + QStringLiteral("Failure/");
    QString folder = iniFolder.trimmed();
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

namespace {

TNamedSql ownerCondition(TMapKind kind, const QString& owner, const QString& kodp, const QString& region)
{
    TNamedSql sql;
    if (kind == TMapKind::Enterprise) {
        // The null test keeps out rows that belong to a project or site. REG is matched by prefix,
        // so a short region takes in the longer ones that begin with it.
        sql.Sql = QStringLiteral("ID_LIMIT is null and KODP=:pKODP and REG starting :pREG");
        sql.Params = {{QStringLiteral("pKODP"), kodp}, {QStringLiteral("pREG"), region}};
    } else {
        sql.Sql = QStringLiteral("ID_LIMIT=:pOWNER");
        sql.Params = {{QStringLiteral("pOWNER"), owner}};
    }
    return sql;
}

}   // namespace

TNamedSql MapPictureSelect(TMapKind kind, const QString& owner, const QString& kodp, const QString& region)
{
    TNamedSql sql = ownerCondition(kind, owner, kodp, region);
    sql.Sql = QStringLiteral("select first 1 FNAME from WASTE_MAPS where ") + sql.Sql;
    return sql;
}

TNamedSql MapPictureDelete(TMapKind kind, const QString& owner, const QString& kodp, const QString& region)
{
    TNamedSql sql = ownerCondition(kind, owner, kodp, region);
    sql.Sql = QStringLiteral("delete from WASTE_MAPS where ") + sql.Sql;
    return sql;
}

TNamedSql MapRowsSelect(TMapKind kind, const QString& owner, const QString& kodp, const QString& region)
{
    TNamedSql sql;
    switch (kind) {
    case TMapKind::Project:
        // NKOVX comes from a subquery, so a site whose KOVX has no KLOBRO row is still listed,
        // with a null name.
        sql.Sql = QStringLiteral("select distinct K.ID, K.KOVX, (select O.NAME from KLOBRO O where O.KOD=K.KOVX) as NKOVX, "
                                 "K.NAME, K.TOP_, K.LEFT_ from WASTE_KLTEMPSTORE K where exists (select 1 from "
                                 "WASTE_TEMPSTORE T where T.KL_ID=K.ID and T.ID_LIMIT=:pOWNER)");
        sql.Params = {{QStringLiteral("pOWNER"), owner}};
        break;
    case TMapKind::Enterprise:
        sql.Sql = QStringLiteral("select distinct K.ID, K.KOVX, (select O.NAME from KLOBRO O where O.KOD=K.KOVX) as NKOVX, "
                                 "K.NAME, K.TOP_, K.LEFT_ from WASTE_KLTEMPSTORE K where exists (select 1 from "
                                 "WASTE_TEMPSTORE T where T.KL_ID=K.ID and T.ID_LIMIT is null and T.KODP=:pKODP and "
                                 "T.REG starting :pREG)");
        sql.Params = {{QStringLiteral("pKODP"), kodp}, {QStringLiteral("pREG"), region}};
        break;
    case TMapKind::Site:
        // The owner is a storage site here: its WASTE_TEMPSTORE rows give the IDM values that pick
        // the points.
        sql.Sql = QStringLiteral("select P.* from WASTE_POINTS P where P.IDM in (select T.IDM from WASTE_TEMPSTORE T "
                                 "where T.KL_ID=:pOWNER) order by P.NMB");
        sql.Params = {{QStringLiteral("pOWNER"), owner}};
        break;
    }
    return sql;
}

void TMapZoom::ZoomOut()
{
    // For a 200 x 100 picture a step is 20 x 10, so nine steps down leave 20 x 10 and a tenth is
    // refused because nothing would remain.
    if (Displayed().width() - own_.width() / 10 > 0 && Displayed().height() - own_.height() / 10 > 0)
        --steps_;
}

QSize TMapZoom::Displayed() const
{
    // Integer division drops the remainder: 205 x 98 grows by 20 x 9 to 225 x 107, so the axes
    // scale slightly differently and each needs its own factor.
    return {own_.width() + steps_ * (own_.width() / 10), own_.height() + steps_ * (own_.height() / 10)};
}

double TMapZoom::factorX() const
{
    // A zero or unset size gives factor 1, so ToStored does not divide by zero.
    return own_.width() > 0 ? double(Displayed().width()) / own_.width() : 1.0;
}

double TMapZoom::factorY() const
{
    return own_.height() > 0 ? double(Displayed().height()) / own_.height() : 1.0;
}

QPoint TMapZoom::ToDisplayed(const QPoint& stored) const
{
    return {int(std::lround(stored.x() * factorX())), int(std::lround(stored.y() * factorY()))};
}

QPoint TMapZoom::ToStored(const QPoint& displayed) const
{
    // Rounding loses detail in a shrunken picture: at 20 of 200 pixels wide, a stored x of 57
    // shows at 6 and converts back to 60.
    return {int(std::lround(displayed.x() / factorX())), int(std::lround(displayed.y() / factorY()))};
}

}   // namespace waste
