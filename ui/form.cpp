// SPDX-License-Identifier: MIT
#include "ui/form.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace dervolis::ui {

// Measures and draws text for a window surface that tells its listeners about paints, resizes and
// clicks. A paint event lends the canvas its painter while painted() is emitted, so textOut()
// draws only then, while measuring works at any time. Height changes reach the anchored children
// through followAnchors().
Canvas::Canvas(QWidget* device) : device_(device), font_(device->font()) {}

int Canvas::textWidth(const QString& text) const
{
    return QFontMetrics(font_, device_).horizontalAdvance(text);
}

int Canvas::textHeight(const QString&) const
{
    return QFontMetrics(font_, device_).height();
}

void Canvas::textOut(int x, int y, const QString& text)
{
    if (!painter_) return;
    const QFontMetrics metrics(font_, device_);
    painter_->fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), brush_);
    painter_->setFont(font_);
    // drawText() takes the baseline, so the ascent is added to the cell's top.
    painter_->drawText(x, y + metrics.ascent(), text);
}

Form::Form(QWidget* parent) : QWidget(parent), canvas_(this), anchoredHeight_(height())
{
    setAutoFillBackground(true);
}

QColor Form::color() const
{
    return palette().color(QPalette::Window);
}

void Form::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Form::setClientSize(int width, int height)
{
    resize(width, height);
    // A hidden widget gets its resize event only later; that event then finds no difference left
    // and moves nothing twice.
    followAnchors();
}

void Form::anchorToBottom(QWidget* child)
{
    bottomAnchored_.push_back(child);
    anchoredHeight_ = height();
}

void Form::followAnchors()
{
    // From 394 to 400 dy is 6, and each anchored child grows by 6 with its top unchanged.
    const int dy = height() - anchoredHeight_;
    anchoredHeight_ = height();
    if (dy == 0) return;
    for (QWidget* child : bottomAnchored_)
        child->resize(child->width(), child->height() + dy);
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    canvas_.painter_ = &painter;
    emit painted();
    // The painter dies with this call, so the canvas must not keep its address.
    canvas_.painter_ = nullptr;
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followAnchors();
    // Emitted after the anchors, so handlers see the children's new heights.
    emit resized();
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A press on the surface that is released outside it is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show centres the window; later ones leave it where it is.
    if (placed_ || !isWindow()) return;
    placed_ = true;
    if (const QScreen* desktop = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace dervolis::ui
