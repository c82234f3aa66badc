#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Watches the USB bus and reports every device that arrives or leaves.
class QUsb : public QObject
{
    Q_OBJECT
public:
    // Identifies a USB device; bus and port 255 together mean "any" when searching a list.
    struct Id
    {
        Id() = default;
        Id(quint16 pid, quint16 vid, quint8 bus = 255, quint8 port = 255, quint8 deviceClass = 0,
           quint8 deviceSubclass = 0)
            : pid(pid), vid(vid), bus(bus), port(port), deviceClass(deviceClass), deviceSubclass(deviceSubclass)
        {
        }
        quint16 pid = 0;
        quint16 vid = 0;
        quint8 bus = 255;
        quint8 port = 255;
        quint8 deviceClass = 0;
        quint8 deviceSubclass = 0;

        bool operator==(const Id &other) const;
        operator QString() const;
    };
    using IdList = QList<Id>;

    explicit QUsb(QObject *parent = nullptr);
    ~QUsb() override;

    // True when `searched` matches `entry`: same ids, and same bus and port unless both are 255.
    static bool matches(const Id &entry, const Id &searched);

signals:
    void deviceInserted(QUsb::Id id);
    void deviceRemoved(QUsb::Id id);
};

Q_DECLARE_METATYPE(QUsb::Id)
