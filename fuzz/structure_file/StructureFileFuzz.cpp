// Arbitrary bytes read as a structure file, its sections looked up by name and the file written back.
// Any input must end in a file (an unknown tag gives one without sections) or EStructureFileError,
// never in a crash, a hang or memory out of proportion to the input. corpus/ holds the files of the
// reader's tests and a section of many rows of no columns.

#include "deploy/schemasync/StructureFile.h"

#include "fuzz/FuzzInput.h"

using namespace schemasync;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TStructureFile file = ReadStructureFile(InputBytes(data, size));
        (void)file.Section(QStringLiteral("UPD_EXCEPTIONS"));
        (void)WriteStructureFile(file);
    } catch (const EStructureFileError&) {
    }
    return 0;
}
