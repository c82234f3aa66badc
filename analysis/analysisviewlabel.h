#pragma once

#include <QLabel>

// The view of the analysis page: shows the photograph with its chart and turns pointer, button,
// wheel and enter/leave events into argument-less signals, keeping the last pointer position and
// wheel direction for the page to read.
class AnalysisViewLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AnalysisViewLabel(QWidget *parent = nullptr);

    // Last pointer position in view coordinates, rounded to whole pixels.
    int pointerX = 0;
    int pointerY = 0;
    // +1 or -1 after a wheel turn; 0 before the first one.
    int wheelDirection = 0;
    // The picture shown covers its rectangle completely, so nothing is painted beneath it.
    bool pictureOpaque = true;

signals:
    void Mouse_Pos();
    void Mouse_LeftPressed();
    void Mouse_RightPressed();
    void Mouse_LeftReleased();
    void Mouse_RightReleased();
    void Mouse_Wheel();
    void Mouse_Enter();
    void Mouse_Left();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
