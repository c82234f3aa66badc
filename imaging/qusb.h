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
        Id(quint16 productId, quint16 vendorId, quint8 busNumber = 255, quint8 portNumber = 255, quint8 usbClass = 0,
           quint8 usbSubclass = 0)
            : pid(productId), vid(vendorId), bus(busNumber), port(portNumber), deviceClass(usbClass),
              deviceSubclass(usbSubclass)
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
