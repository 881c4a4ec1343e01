#include "platform/ui/ControlTag.h"

#include <QObject>
#include <QVariant>

namespace {
const char* const TagProperty = "Tag";
}

int ControlTag(const QObject* object)
{
    return object->property(TagProperty).toInt();
}

void SetControlTag(QObject* object, int tag)
{
    object->setProperty(TagProperty, tag);
}
