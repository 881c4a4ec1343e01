#include "shared/data/ContentsLevels.h"

void KeepLevelsConsistent(QList<TContentsLine>& lines, int index)
{
    if (index < 0 || index >= lines.size())
        return;
    const int level = lines[index].Level;
    if (!lines[index].Checked) {
        for (int i = index + 1; i < lines.size() && lines[i].Level > level; ++i)
            lines[i].Checked = false;
        return;
    }
    // Upward to the second line: the first line is never ticked by the rule.
    int reference = level;
    for (int i = index - 1; i >= 1; --i) {
        if (lines[i].Level < reference) {
            lines[i].Checked = true;
            reference = lines[i].Level;
        } else if (reference == 0) {
            break;
        }
    }
}
