/*
 * Connects its own videoFrameChanged signal to present, which converts each frame and emits
 * readyRead for every image that is not null.
 */
#include "videosurface.h"

#include <QVideoFrame>

#include "cameraimage.h"

VideoSurface::VideoSurface(QObject *parent) : QVideoSink(parent)
{
    connect(this, &QVideoSink::videoFrameChanged, this, &VideoSurface::present);
}

void VideoSurface::present(const QVideoFrame &frame)
{
    const QImage image = CameraImage::fromVideoFrame(frame);
    if (!image.isNull())
        emit readyRead(image);
}
