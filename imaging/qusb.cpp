/*
 * Watches USB devices through libusb and hidapi and turns changes into deviceInserted and
 * deviceRemoved signals. A timer in a helper thread ticks every 250 ms into checkDevices on this
 * object's thread. With libusb hotplug support, each tick lets libusb dispatch pending events to
 * hotplugCallback. Without it, each tick takes a fresh snapshot from devices(), and monitorDevices
 * compares that snapshot with the last one kept in system. findDevice and matches decide when two
 * entries are the same device, both for the snapshot comparison and for the watched list.
 */
#include "qusb.h"

#include <QThread>
#include <QTimer>
#include <QtGlobal>

#include <hidapi.h>
#include <libusb.h>

namespace {

// libusb calls this from inside libusb_handle_events_timeout_completed, which runs on the thread
// of checkDevices. Unlike devices(), it fills in class and subclass from the descriptor. user is
// the QUsb passed at registration.
int hotplugCallback(libusb_context *, libusb_device *device, libusb_hotplug_event event, void *user)
{
    libusb_device_descriptor descriptor{};
    libusb_get_device_descriptor(device, &descriptor);
    const QUsb::Id id(descriptor.idProduct, descriptor.idVendor, libusb_get_bus_number(device),
                      libusb_get_port_number(device), descriptor.bDeviceClass, descriptor.bDeviceSubClass);
    // The result goes back to libusb, where a return of 1 would deregister the callback.
    // handleHotplugEvent returns only 0 or -1.
    return static_cast<QUsb *>(user)->handleHotplugEvent(id, event);
}

} // namespace

bool QUsb::Id::operator==(const Id &other) const
{
    // All six fields are compared exactly, with no wildcard. matches() is the comparison that
    // treats bus and port 255 as any.
    return pid == other.pid && vid == other.vid && bus == other.bus && port == other.port
           && deviceClass == other.deviceClass && deviceSubclass == other.deviceSubclass;
}

QUsb::Id::operator QString() const
{
    // Vendor and product ids are printed as four hex digits padded with zeros, so vid 0x46d prints
    // as 046d.
    return QStringLiteral("Id(Vid: %1, Pid: %2, Bus: %3, Port: %4, Class: %5, Subclass: %6)")
        .arg(vid, 4, 16, QLatin1Char('0'))
        .arg(pid, 4, 16, QLatin1Char('0'))
        .arg(bus)
        .arg(port)
        .arg(deviceClass)
        .arg(deviceSubclass);
}

bool QUsb::Config::operator==(const Config &other) const
{
    return config == other.config && interface == other.interface && alternate == other.alternate;
}

QUsb::Config::operator QString() const
{
    return QStringLiteral("Config(Config: %1, Interface: %2, Alternate: %3)").arg(config).arg(interface).arg(alternate);
}

QUsb::QUsb(QObject *parent) : QObject(parent)
{
    // The timer only ticks in its own thread; its ticks are queued to this object's thread, so
    // libusb and hidapi are only ever called from there.
    pollThread = new QThread;
    pollTimer = new QTimer;
    pollTimer->setSingleShot(false);
    pollTimer->setInterval(250);
    pollTimer->moveToThread(pollThread);
    // The timer starts only when the thread starts, and it starts inside that thread, where it
    // lives.
    connect(pollThread, &QThread::started, pollTimer, qOverload<>(&QTimer::start));
    connect(pollThread, &QThread::finished, pollTimer, &QTimer::stop);
    pollThread->start();

    // Level 3 falls in setLogLevel's warning band, which matches the option set on the context
    // below.
    level = 3;
    qRegisterMetaType<QUsb::Id>("QUsb::Id");
    qRegisterMetaType<QUsb::Config>("QUsb::Config");
    qRegisterMetaType<QUsb::IdList>("QUsb::IdList");
    qRegisterMetaType<QUsb::ConfigList>("QUsb::ConfigList");

    const int result = libusb_init(&context);
    if (result < 0) {
        // libusb_init can leave a context behind even when it fails, so it is released before
        // being nulled. With no context, checkDevices returns at once and the timer is never
        // connected.
        if (context)
            libusb_exit(context);
        context = nullptr;
        qCritical("LibUsb Init Error %d", result);
        return;
    }
    libusb_set_option(context, LIBUSB_OPTION_LOG_LEVEL, LIBUSB_LOG_LEVEL_WARNING);
    // The first snapshot is the baseline, so the first poll reports no arrivals for devices
    // already plugged in. isPresent also answers from this snapshot.
    system = devices();

    hotplug = libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) != 0;
    if (hotplug) {
        // The callback is registered without the enumerate flag, so devices already present raise
        // no arrival event.
        const int registered = libusb_hotplug_register_callback(
            context, static_cast<libusb_hotplug_event>(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
            static_cast<libusb_hotplug_flag>(0), LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
            LIBUSB_HOTPLUG_MATCH_ANY, &hotplugCallback, this, &hotplugHandle);
        // On failure the whole context is dropped and the constructor returns before connecting
        // the timer, so neither hotplug nor polling runs.
        if (registered != LIBUSB_SUCCESS) {
            libusb_exit(context);
            context = nullptr;
            hotplug = false;
            qWarning("Error creating hotplug callback");
            return;
        }
        hotplugRegistered = true;
    }

    connect(pollTimer, &QTimer::timeout, this, &QUsb::checkDevices);
}

QUsb::~QUsb()
{
    if (context) {
        // The callback handle belongs to the context, so it is deregistered before libusb_exit.
        if (hotplugRegistered)
            libusb_hotplug_deregister_callback(context, hotplugHandle);
        libusb_exit(context);
        context = nullptr;
    }
    // The thread's finish stops the timer inside the thread; after wait() nothing of it runs.
    pollThread->quit();
    pollThread->wait();
    delete pollTimer;
    delete pollThread;
}

void QUsb::setLogLevel(int newLevel)
{
    level = newLevel;
    if (!context)
        return;
    // For example, 4 and above give debug, 2 and 3 give warning, and anything below 2 gives error.
    // The number itself is kept in level even when there is no context.
    const int libusbLevel = newLevel >= 4 ? LIBUSB_LOG_LEVEL_DEBUG
                            : newLevel >= 2 ? LIBUSB_LOG_LEVEL_WARNING
                                            : LIBUSB_LOG_LEVEL_ERROR;
    libusb_set_option(context, LIBUSB_OPTION_LOG_LEVEL, libusbLevel);
}

void QUsb::checkDevices()
{
    if (!context)
        return;
    if (hotplug) {
        // A zero timeout makes libusb dispatch only events already pending, so a tick does not
        // wait for new ones.
        timeval zero{0, 0};
        libusb_handle_events_timeout_completed(context, &zero, nullptr);
        return;
    }
    monitorDevices(devices());
}

int QUsb::handleHotplugEvent(const Id &id, int event)
{
    if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED) {
        emit deviceInserted(id);
        return 0;
    }
    if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT) {
        emit deviceRemoved(id);
        return 0;
    }
    // Any other event is answered with -1, and from level 2 up it is also logged as a warning.
    if (level >= 2)
        qWarning("Unhandled hotplug event %d", event);
    return -1;
}

QUsb::IdList QUsb::devices()
{
    IdList list;
    libusb_context *snapshotContext = nullptr;
    // Each snapshot opens and closes its own libusb context, separate from the one held for
    // hotplug.
    if (libusb_init(&snapshotContext) < 0) {
        if (snapshotContext)
            libusb_exit(snapshotContext);
        snapshotContext = nullptr;
    }
    if (snapshotContext) {
        libusb_set_option(snapshotContext, LIBUSB_OPTION_LOG_LEVEL, LIBUSB_LOG_LEVEL_NONE);
        libusb_device **deviceList = nullptr;
        const ssize_t count = libusb_get_device_list(snapshotContext, &deviceList);
        if (count < 0) {
            qCritical("libusb_get_device_list Error");
            libusb_exit(snapshotContext);
            return list;
        }
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device_descriptor descriptor{};
            if (libusb_get_device_descriptor(deviceList[i], &descriptor) != LIBUSB_SUCCESS)
                continue;
            // Class and subclass are 0 here, so these entries differ under operator== from hotplug
            // Ids of the same device. matches() ignores those two fields.
            list.append(Id(descriptor.idProduct, descriptor.idVendor, libusb_get_bus_number(deviceList[i]),
                           libusb_get_port_number(deviceList[i]), 0, 0));
        }
        // Passing 1 also drops the list's references to the devices; only numbers copied out of
        // them are kept.
        libusb_free_device_list(deviceList, 1);
        libusb_exit(snapshotContext);
    }

    hid_device_info *hidDevices = hid_enumerate(0, 0);
    for (hid_device_info *info = hidDevices; info; info = info->next)
        list.append(Id(info->product_id, info->vendor_id, 0, 0, 0, 0));
    hid_free_enumeration(hidDevices);
    return list;
}

bool QUsb::matches(const Id &entry, const Id &id)
{
    if (entry.pid != id.pid || entry.vid != id.vid)
        return false;
    // The wildcard needs both fields to be 255. A search with bus 255 and port 3 is compared
    // exactly and misses an entry on bus 1, port 3.
    if (id.bus == 255 && id.port == 255)
        return true;
    return entry.bus == id.bus && entry.port == id.port;
}

int QUsb::findDevice(const Id &id, const IdList &list)
{
    // Returns the first match, so a later duplicate in the list is never found.
    for (int i = 0; i < list.size(); ++i) {
        if (matches(list.at(i), id))
            return i;
    }
    return -1;
}

bool QUsb::isPresent(const Id &id) const
{
    return findDevice(id, system) >= 0;
}

void QUsb::monitorDevices(const QUsb::IdList &list)
{
    // An entry of the new snapshot with no match in the old one counts as arrived, and an old
    // entry with no match in the new one counts as departed. Matching goes through matches(), so a
    // device that moves port is reported as leaving and arriving.
    IdList arrived;
    for (const Id &id : list) {
        if (findDevice(id, system) < 0)
            arrived.append(id);
    }
    IdList departed;
    for (const Id &id : std::as_const(system)) {
        if (findDevice(id, list) < 0)
            departed.append(id);
    }
    // The new snapshot is in place before anyone hears of the change, so a listener that asks
    // isPresent() gets the answer that matches the signal.
    system = list;
    for (const Id &id : std::as_const(arrived))
        emit deviceInserted(id);
    for (const Id &id : std::as_const(departed))
        emit deviceRemoved(id);
}

void QUsb::addDevice(const QUsb::Id &id)
{
    // Duplicates under matches() are not added. An id with bus and port 255 is refused when the
    // same ids are already watched on any port, but a specific port is still added when only the
    // wildcard entry is watched.
    if (findDevice(id, watched) < 0)
        watched.append(id);
}

void QUsb::removeDevice(const QUsb::Id &id)
{
    const int index = findDevice(id, watched);
    // Only the first match is removed. For a searched id with bus and port 255, that is the first
    // entry with those ids on any port.
    if (index >= 0)
        watched.removeAt(index);
}
