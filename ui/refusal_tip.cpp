// SPDX-License-Identifier: MIT
#include "ui/refusal_tip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace dervolis::ui {
namespace {

// Long enough to read a sentence; the tip also goes at the next click.
constexpr int kShownFor = 6000; // milliseconds

// A mouse release hides every tooltip. When a drag started in this program ends,
// Qt hands the window a mouse release after the drop; a click's release follows
// its press. A note for a refused drop, or one that a press brought about, waits
// for that release and comes just after it; a drag from another program brings
// no release, and the note comes after `longestWait` milliseconds all the same.
class NoteAfterRelease : public QObject {
public:
    NoteAfterRelease(QWidget* field, QString text, int longestWait)
        : QObject(QCoreApplication::instance()), field_(field), text_(std::move(text))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(longestWait, this, &NoteAfterRelease::show);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, this, &NoteAfterRelease::show); // once the release is through
        return false;
    }

private:
    void show()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (!shown_ && field_) showRefusalTip(field_, text_);
        shown_ = true;
        deleteLater();
    }

    QPointer<QWidget> field_;
    QString text_;
    bool shown_ = false;
};

} // namespace

void showRefusalTip(QWidget* field, const QString& text)
{
    if (field == nullptr || text.isEmpty()) return;
    // The caret's place as the field tells input methods; a field without one
    // gives an empty rectangle, and the tip then stands at the field's left edge.
    QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (!field->rect().contains(caret.center())) caret = QRect(0, 0, 1, field->height());
    QToolTip::showText(field->mapToGlobal(caret.bottomLeft()), text, field, {}, kShownFor);
}

void showRefusalTipAfterDrop(QWidget* field, const QString& text)
{
    if (field == nullptr || text.isEmpty()) return;
    new NoteAfterRelease(field, text, 150);
}

void showRefusalTipAfterClick(QWidget* field, const QString& text)
{
    if (field == nullptr || text.isEmpty()) return;
    new NoteAfterRelease(field, text, kShownFor); // a button held that long shows it anyway
}

} // namespace dervolis::ui
