// SPDX-License-Identifier: MIT
// The window's own surface. Over QWidget it adds what the window relies on: a
// canvas to measure and draw text with, a background colour, signals for paint,
// resize and a click on the surface itself (outside the fields), the desktop
// centre as the place where it first shows, and bottom anchors: an anchored child
// keeps its distance to the bottom edge when the height changes.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <vector>

class QPainter;

namespace dervolis::ui {

/// Text measurement and output in one font and brush colour; output only while painting.
class Canvas {
public:
    explicit Canvas(QWidget* device);

    const QFont& font() const { return font_; }
    void setFontSize(int points) { font_.setPointSize(points); }
    void setBold(bool bold) { font_.setBold(bold); }

    QColor brushColor() const { return brush_; }
    void setBrushColor(const QColor& color) { brush_ = color; }

    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;
    /// Draws `text` with its cell's top-left corner at (x, y), over the brush colour.
    void textOut(int x, int y, const QString& text);

private:
    friend class Form;

    QWidget* device_;
    QPainter* painter_ = nullptr;
    QFont font_;
    QColor brush_ = Qt::white;
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }

    QColor color() const;
    void setColor(const QColor& color);

    /// Resizes the client area; anchored children follow at once.
    void setClientSize(int width, int height);
    void anchorToBottom(QWidget* child);

signals:
    void painted(); ///< paint now through canvas()
    void resized();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followAnchors();

    Canvas canvas_;
    std::vector<QWidget*> bottomAnchored_;
    int anchoredHeight_; ///< the height that the anchored children were last placed for
    bool placed_ = false;
};

} // namespace dervolis::ui
