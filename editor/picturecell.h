// One picture cell of the editor: a palette entry or the preview of the tile being painted.
// It shows a picture handle shared with the picture store, at its own size or stretched to
// the cell, and reports left-button clicks.
#pragma once

#include <QPixmap>
#include <QWidget>

class picturecell : public QWidget {
    Q_OBJECT

public:
    enum class fit { ownsize, stretched };

    picturecell(fit shown, const QRect& place, QWidget* parent);

    // A null picture shows none: an empty square.
    void setpicture(const QPixmap& shown);
    const QPixmap& picture() const { return pic; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    fit shown;
    QPixmap pic;
    bool pressed = false;
};
