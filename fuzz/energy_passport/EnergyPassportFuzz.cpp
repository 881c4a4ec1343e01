// Binds arbitrary bytes as an energy passport document and reads what the loader reads: the
// organisation, the title's date and the first object's parameters. Any input must end in the
// binding's own errors, never in a crash or a hang.

#include "modules/energy/core/passport/EnergyPassport.h"

#include <cstddef>
#include <cstdint>

using namespace powerdoc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TXMLNode root = LoadEnergyPassportBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                                                      QStringLiteral("fuzz"));
        (void)root.Text(QStringLiteral("Status"));
        const TXMLNodeList departments = root.List(QStringLiteral("DepartmentData"));
        if (departments.Count() > 0) {
            const TXMLNode department = departments.Item(0);
            const TXMLNode company = department.Child(QStringLiteral("CompanyInformation"));
            (void)company.Text(QStringLiteral("FullName"));
            (void)company.Child(QStringLiteral("RealAddress")).Child(QStringLiteral("City")).Text(QStringLiteral("Code"));
            const TXMLNode objects = department.Child(QStringLiteral("DepartmentObjects"));
            if (objects.Count() > 0) {
                const TXMLNode parameters = objects.Item(0).Child(QStringLiteral("Parameters"));
                for (int i = 0; i < parameters.Count(); ++i)
                    (void)parameters.Item(i).Content();
            }
        }
        (void)root.Child(QStringLiteral("EnergyPassportTitle")).Date(QStringLiteral("DocumentDate"));
    } catch (const Exception&) {
    }
    return 0;
}
