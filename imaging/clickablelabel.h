#pragma once

#include <QLabel>

// A label that reports a press of any mouse button; the press goes no further.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void Mouse_Clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
