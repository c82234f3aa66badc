#pragma once

#include <QPainterPath>
#include <QPointF>

class QPainter;

// The eye motifs shared by the logos, the welcome picture and the iris placeholders: a hazel iris
// with fibres, nerve wreath and pupil, the almond outline of an open eye, and the faint rings and
// clock ticks that hint at an iridology chart.
class IrisDrawing
{
public:
    // A coloured iris of radius `radius`. `seed` varies the fibres; the same seed gives the same picture.
    static void paintIris(QPainter &painter, QPointF centre, qreal radius, quint32 seed);

    // Closed almond outline of an eye between two corners `width` apart, opening `upper` above and
    // `lower` below the centre line.
    static QPainterPath eyeOpening(QPointF centre, qreal width, qreal upper, qreal lower);

    // Concentric zone rings inside the iris and a dial of clock ticks around it.
    static void paintChartHint(QPainter &painter, QPointF centre, qreal radius, qreal opacity);
};
