#include "qusb.h"

bool QUsb::Id::operator==(const Id &other) const
{
    return pid == other.pid && vid == other.vid && bus == other.bus && port == other.port
           && deviceClass == other.deviceClass && deviceSubclass == other.deviceSubclass;
}

QUsb::Id::operator QString() const
{
    return QStringLiteral("Id(Vid: %1, Pid: %2, Bus: %3, Port: %4, Class: %5, Subclass: %6)")
        .arg(vid, 4, 16, QLatin1Char('0'))
        .arg(pid, 4, 16, QLatin1Char('0'))
        .arg(bus)
        .arg(port)
        .arg(deviceClass)
        .arg(deviceSubclass);
}

QUsb::QUsb(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QUsb::Id>("QUsb::Id");
}

QUsb::~QUsb() = default;

bool QUsb::matches(const Id &entry, const Id &searched)
{
    if (entry.pid != searched.pid || entry.vid != searched.vid)
        return false;
    if (searched.bus == 255 && searched.port == 255)
        return true;
    return entry.bus == searched.bus && entry.port == searched.port;
}
