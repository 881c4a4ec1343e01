// A test stand-in of the dispersion program's exchange libraries: the export writes the two
// packets it gets into the folder (exported-sources.xml, exported-emissions.xml) and answers 1, or 0
// for a folder with a file "refuse"; the import hands back import-sources.xml and
// import-emissions.xml of the folder, or 0 when they are missing.

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string sourcesText;
std::string emissionsText;

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

void WriteFile(const std::string& path, const char* text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string InFolder(const char* folder, const char* name)
{
    std::string path(folder);
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    return path + name;
}

}   // namespace

extern "C" __attribute__((visibility("default"))) int ExportToEcolog(const char* folder, const char* sources,
                                                                     const char* emissions)
{
    std::string ignored;
    if (ReadFile(InFolder(folder, "refuse"), ignored))
        return 0;
    WriteFile(InFolder(folder, "exported-sources.xml"), sources);
    WriteFile(InFolder(folder, "exported-emissions.xml"), emissions);
    return 1;
}

extern "C" __attribute__((visibility("default"))) int ImportFromEcolog(const char* folder, char** sources, char** emissions)
{
    if (!ReadFile(InFolder(folder, "import-sources.xml"), sourcesText)
        || !ReadFile(InFolder(folder, "import-emissions.xml"), emissionsText))
        return 0;
    *sources = sourcesText.data();
    *emissions = emissionsText.data();
    return 1;
}
