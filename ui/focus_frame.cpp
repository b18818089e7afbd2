// SPDX-License-Identifier: MIT
#include "ui/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace dervolis::ui {

// Application-wide focus changes choose the framed field, and event filters on the listed fields
// tell when the chosen one moves, resizes, shows or hides. Both paths end in cover(), which lays
// this widget over the field again or hides it. Painting fills four edge strips and leaves the
// middle to the field.
FieldFocusFrame::FieldFocusFrame(QList<QWidget*> fields, QWidget* window)
    : QWidget(window), fields_(std::move(fields))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    for (QWidget* field : fields_)
        field->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FieldFocusFrame::follow);
    // The signal tells only of later changes, so a focus already held is picked up here.
    follow(nullptr, QApplication::focusWidget());
}

void FieldFocusFrame::follow(QWidget*, QWidget* now)
{
    field_ = fields_.contains(now) ? now : nullptr;
    cover();
}

// Lies over the framed field, above it and its siblings.
void FieldFocusFrame::cover()
{
    if (field_ == nullptr || !field_->isVisible()) {
        hide();
        return;
    }
    // Fits because the field and the frame share one parent, whose coordinates geometry() uses.
    setGeometry(field_->geometry());
    raise();
    show();
    update();
}

bool FieldFocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            cover();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FieldFocusFrame::paintEvent(QPaintEvent*)
{
    const int w = kFocusFrameWidth;
    const QRect r = rect();
    QPainter painter(this);
    painter.fillRect(r.x(), r.y(), r.width(), w, kFocusFrameColor);
    // bottom() is y + height - 1: at height 30 and w 2 the strip starts at 28 and fills rows 28
    // and 29.
    painter.fillRect(r.x(), r.bottom() - w + 1, r.width(), w, kFocusFrameColor);
    painter.fillRect(r.x(), r.y(), w, r.height(), kFocusFrameColor);
    painter.fillRect(r.right() - w + 1, r.y(), w, r.height(), kFocusFrameColor);
}

} // namespace dervolis::ui
