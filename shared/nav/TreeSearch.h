#pragma once
// Searching a tree by node text: a new search asks for the text, continuing selects the next node
// in order whose text contains it (case ignored) and says so when none is left.

#include <QString>

class QTreeWidget;

class TTreeSearch
{
public:
    // Asks "Что ищем?" (offering the last text) and searches from the first node on.
    void Start(QTreeWidget* tree);
    // From the node after the last hit; does nothing until a search was started.
    void Continue(QTreeWidget* tree);
    // Forgets the text, so that continuing does nothing.
    void Reset();
    const QString& Text() const { return text_; }

private:
    QString text_;
    QString lastAsked_;
    int position_ = -1;   // the last hit in node order; the node count past the end
};
