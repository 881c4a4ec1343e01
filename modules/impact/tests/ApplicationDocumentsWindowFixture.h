#pragma once
// The demo ammonia shop completed with what the authority requires of its application documents,
// and the one file a document left in a folder.

#include "ApplicationWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ApplicationDocuments : public DemoApplication
{
protected:
    void SetUp() override
    {
        DemoApplication::SetUp();
        const std::pair<QString, QVariantList> statements[] = {
            {QStringLiteral("update b0002 set kodrpn='050', territory='Площадка цеха аммиака', inn='5000000001', "
                            "regr='1025000000001', datereginn='2002-08-14', dateve='1998-06-01', ok29='20.15' where kod=:k"),
             {Shop}},
            {QStringLiteral("update b0002 set datereginn='2002-08-14', dateinn='2019-03-07', ok29='20.15', "
                            "okveds='20.14, 20.13' where kod='0000001'"),
             {}},
            {QStringLiteral("update or insert into addresses (nucode, id, address, postcode, region, city, street, house, "
                            "okato, oktmo) values (:k, 2, '142400, Московская область, г. Ногинск, ул. Заводская, д. 5', "
                            "'142400', 'Московская область', 'г. Ногинск', 'ул. Заводская', '5', '46439000000', '46759000')"),
             {Shop}},
            {QStringLiteral("update or insert into sprdolj (id, kodp, kodd, fio, ndolj) values ('905598', '0000001', 1, "
                            "'Иванов Иван Иванович', 'Генеральный директор')"),
             {}},
            {QStringLiteral("update pek set p5='01.01.1998', p7='31.12.2030' where id='905521'"), {}},
            {QStringLiteral("update b0302 set techproc='Сжигание сбросных газов' where kodp=:k and niz=2"), {Shop}},
        };
        for (const auto& [statement, params] : statements)
            DM->ExecQuerySQL(statement, params);
        DM->MainTR.CommitRetaining();
    }

    // The one file the export left in the folder, with its name.
    static QByteArray onlyFile(const QTemporaryDir& folder, QString& name)
    {
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1) << qPrintable(files.join(QLatin1Char(' ')));
        if (files.isEmpty())
            return {};
        name = files.first();
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};
