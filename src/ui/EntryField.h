#pragma once
// The program's entry fields select their whole text when they get the focus and
// confirm with Enter; the windows' event filters share these two rules.
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace kv::ui {

// Selects the field's text once the focus change has settled (a click would
// otherwise undo the selection).
inline void selectAllLater(QLineEdit* field)
{
    QTimer::singleShot(0, field, [field] { field->selectAll(); });
}

// True for Return or Enter pressed.
inline bool isEnterKey(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace kv::ui
