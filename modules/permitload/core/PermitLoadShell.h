#pragma once
// The loader library's face to the host without windows: the task string, the ini settings kept
// across a task, the task list and the years with data.

#include <QString>

namespace permitload {

// Items 1 and 2 of a task string (a leading "P" of project mode dropped); a task or product
// variant that is no integer raises.
struct TLoaderTask
{
    int Task = 0;
    int Variant = 0;
};
TLoaderTask ParseLoaderTask(const QString& text);

// The product variant of the last task string.
extern int Variant;

// [FAILURE] IMG_FOLDER of vestra.ini (tarvik.ini for variant 2) in the module folder before the
// task, written back after it with LIBARRAY 0 when that is 0 or missing; failures are ignored.
void ReadLoaderSettings();
void WriteLoaderSettings();

// "1000", "1001", "1002" and "1003" separated by CR LF.
QString LoaderTaskNumbers();
// The distinct years of HELDRA_FAILURE whose region starts with the code, each followed by CR LF;
// the current year when there is none. Needs the data module.
QString LoaderTaskYears(const QString& region);

}   // namespace permitload
