#pragma once

#include <QImage>
#include <QVideoSink>

class QVideoFrame;

// The sink of a camera connection: turns every live frame into a 32-bit image and hands it on.
// A new one is made for every connection.
class VideoSurface : public QVideoSink
{
    Q_OBJECT
public:
    explicit VideoSurface(QObject *parent = nullptr);

signals:
    void readyRead(QImage image);

public slots:
    // Frames of no size or in a format that cannot be read are dropped.
    void present(const QVideoFrame &frame);
};
