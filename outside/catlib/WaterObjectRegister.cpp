/*
 * Builds one list of rows out of two tables: the water objects come from ReadClassifier with a
 * class condition added, and a second query, run once for each object, supplies the devices. Each
 * device row repeats its object's columns, so a chosen device also answers the object's fields.
 * Code composes the row keys, and WaterObjectCode brings a caller's position to the same form so
 * that the two can be compared.
 */
#include "outside/catlib/WaterObjectRegister.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"

#include <algorithm>

namespace {

const QString IntakeRegister = QStringLiteral("WATER_OBJ_IST");
const QString DischargeRegister = QStringLiteral("WATER_OBJ_OUT");
const QString ObjectsAloneMode = QStringLiteral("3100");
// The rows below append their values in exactly this order. The device's NUM is called NUMIZM here
// because NUM is already the water object's own number.
const QStringList DeviceColumns{QStringLiteral("IDSKV"), QStringLiteral("NUMIZM"), QStringLiteral("EQUIPVIEW"),
                                QStringLiteral("EQUIPTYPE"), QStringLiteral("NUMBEROF")};

QString Code(const QString& id, const QString& well, const QString& device)
{
    return id + QLatin1Char(';') + well + QLatin1Char(';') + device;
}

}   // namespace

bool IsWaterObjectRegister(const QString& name)
{
    const QString upper = name.trimmed().toUpper();
    return upper == IntakeRegister || upper == DischargeRegister;
}

void ReadWaterObjectRegister(TIBDatabase& database, const QString& name, const TClassifierConditions& conditions,
                             const QString& mode, const QString& filter, TClassifierRows& reg)
{
    TClassifierConditions objectConditions = conditions;
    const bool intake = name.trimmed().toUpper() == IntakeRegister;
    // Any name other than the intake register is read as discharge, so the name has to pass
    // IsWaterObjectRegister first.
    objectConditions << qMakePair(QStringLiteral("KLASS"), intake ? QStringLiteral("0") : QStringLiteral("1"));
    TClassifierRows objects;
    ReadClassifier(database, QStringLiteral("WATER_OBJ"), objectConditions, filter, objects);

    // Replaced only after the objects have been read, so an exception from ReadClassifier leaves
    // the caller's rows as they were.
    reg = TClassifierRows();
    reg.TableName = QStringLiteral("WATER_OBJ");
    reg.Columns = QStringList{QStringLiteral("CODE")} + objects.Columns + DeviceColumns;
    reg.KeyColumn = 0;
    // These positions index every object row, so ID, KODP and NUM have to be among the columns
    // ReadClassifier returns.
    const int idColumn = static_cast<int>(objects.Columns.indexOf(QStringLiteral("ID")));
    const int kodpColumn = static_cast<int>(objects.Columns.indexOf(QStringLiteral("KODP")));
    const int numColumn = static_cast<int>(objects.Columns.indexOf(QStringLiteral("NUM")));
    // Compared as integers, so 10 follows 9; objects with equal numbers keep the order in which
    // they were read.
    std::stable_sort(objects.Rows.begin(), objects.Rows.end(), [numColumn](const QStringList& a, const QStringList& b) {
        return a[numColumn].toInt() < b[numColumn].toInt();
    });

    TIBSQL devices(&database);
    devices.SetSQL(QStringLiteral(
        "select IDSKV, NUM, EQUIPVIEW, EQUIPTYPE, NUMBEROF from WATER_OBJ_EQUIP where KODP = :KODP and ID = :ID "
        "and KLASS in (2, 4) order by KLASS, IDSKV, NUM"));
    const bool withDevices = mode.trimmed() != ObjectsAloneMode;
    for (const QStringList& object : objects.Rows) {
        const QString id = object[idColumn];
        // The object's own row gets an empty text for each device column, which keeps all rows as
        // wide as Columns.
        reg.Rows.push_back(QStringList{Code(id, QString(), QString())} + object + QStringList(DeviceColumns.size()));
        if (!withDevices)
            continue;
        devices.ParamByName(QStringLiteral("KODP")).SetAsString(object[kodpColumn]);
        devices.ParamByName(QStringLiteral("ID")).SetAsInteger(id.toInt());
        for (devices.ExecQuery(); !devices.Eof(); devices.Next()) {
            const int well = devices.Fields(0).AsInteger();
            // A negative well stands for none: device 7 of object 31 with IDSKV -1 gets the code
            // "31;;7", with well 2 it would be "31;2;7".
            const QString wellText = well < 0 ? QString() : QString::number(well);
            const QString device = devices.Fields(1).AsString();
            reg.Rows.push_back(QStringList{Code(id, wellText, device)} + object +
                               QStringList{wellText, device, devices.Fields(2).AsString(), devices.Fields(3).AsString(),
                                           devices.Fields(4).AsString()});
        }
        // The statement is closed before the next object binds its values and runs it again.
        devices.Close();
    }
}

QString WaterObjectCode(const QString& position)
{
    // Missing parts are filled with empty ones and parts past the third are cut. "31;-1;7" becomes
    // "31;;7", the form in which the rows write a device without a well.
    QStringList items = position.trimmed().split(QLatin1Char(';'));
    while (items.size() < 3)
        items << QString();
    if (items[1] == QLatin1String("-1"))
        items[1].clear();
    return items.mid(0, 3).join(QLatin1Char(';'));
}
