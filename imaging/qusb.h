#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QThread;
class QTimer;
struct libusb_context;

// Watches the USB bus and reports every device that arrives or leaves. Uses libusb's hot-plug
// notifications where the platform has them, otherwise compares snapshots of the bus taken
// every 250 ms. The poll timer runs in a thread of its own; every notification, and every
// signal, is delivered on the thread that owns the monitor (the GUI thread).
class QUsb : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int logLevel READ logLevel WRITE setLogLevel)

public:
    // Identifies a USB device. Bus and port both 255 in a searched Id mean "any bus and port".
    struct Id
    {
        Id() = default;
        Id(quint16 productId, quint16 vendorId, quint8 busNumber = 255, quint8 portNumber = 255,
           quint8 usbClass = 0, quint8 usbSubclass = 0)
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
        bool operator!=(const Id &other) const { return !(*this == other); }
        operator QString() const;
    };

    // A configuration, interface and alternate setting of a device.
    struct Config
    {
        Config() = default;
        Config(quint8 configNumber, quint8 interfaceNumber, quint8 alternateSetting)
            : config(configNumber), interface(interfaceNumber), alternate(alternateSetting)
        {
        }
        quint8 config = 1;
        quint8 interface = 0;
        quint8 alternate = 0;

        bool operator==(const Config &other) const;
        operator QString() const;
    };

    using IdList = QList<Id>;
    using ConfigList = QList<Config>;

    explicit QUsb(QObject *parent = nullptr);
    ~QUsb() override;

    // A fresh snapshot of the bus: every device libusb lists, then every HID device (a device
    // seen both ways is listed twice). Class and subclass are 0 in a snapshot.
    static IdList devices();

    // Index of the first entry of `list` that matches `id`, -1 when none.
    static int findDevice(const Id &id, const IdList &list);
    // True when `entry` matches the searched `id`: same vendor and product, and the same bus and
    // port unless the searched Id has both at 255. Class and subclass are not compared.
    static bool matches(const Id &entry, const Id &id);
    // Whether the last snapshot holds a device matching `id`.
    bool isPresent(const Id &id) const;

    int logLevel() const { return level; }
    void setLogLevel(int newLevel);

    // True when libusb reports the bus itself (hot-plug); false when snapshots are compared.
    bool hotplugCapable() const { return hotplug; }
    // The snapshot the next comparison starts from.
    IdList systemList() const { return system; }
    // The devices added with addDevice and not removed since.
    IdList watchList() const { return watched; }
    // The 250 ms poll timer; it lives in the monitor's own thread.
    const QTimer *pollingTimer() const { return pollTimer; }

    // What the hot-plug callback does with one notification (libusb's event number); returns
    // what the callback returns to libusb (0 keeps it registered).
    int handleHotplugEvent(const Id &id, int event);

signals:
    void deviceInserted(QUsb::Id id);
    void deviceRemoved(QUsb::Id id);

public slots:
    void checkDevices();
    void monitorDevices(const QUsb::IdList &list);
    void addDevice(const QUsb::Id &id);
    void removeDevice(const QUsb::Id &id);

private:
    int level = 3;
    IdList watched;
    IdList system;
    libusb_context *context = nullptr;
    bool hotplug = false;
    int hotplugHandle = 0;
    bool hotplugRegistered = false;
    QTimer *pollTimer = nullptr;
    QThread *pollThread = nullptr;
};

Q_DECLARE_METATYPE(QUsb::Id)
Q_DECLARE_METATYPE(QUsb::Config)
Q_DECLARE_METATYPE(QUsb::IdList)
Q_DECLARE_METATYPE(QUsb::ConfigList)
