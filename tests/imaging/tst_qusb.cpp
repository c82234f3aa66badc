/*
 * Exercises the QUsb monitor without hardware: bus snapshots are fed to monitorDevices and
 * hot-plug events to handleHotplugEvent. QSignalSpy records the deviceInserted and deviceRemoved
 * signals these emit. Each snapshot is compared with the previous one, so arrivals follow the new
 * list's order and departures the old list's. Id matching ignores class and subclass, and treats
 * bus and port both set to 255 as any position. The polling timer lives on its own thread, but its
 * ticks are handled on the monitor's thread.
 */
#include <QMetaType>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <libusb.h>

#include "qusb.h"

namespace {

// Turns each recorded emission into the Id it carried as its first argument, in emission order.
QList<QUsb::Id> spied(const QSignalSpy &spy)
{
    QList<QUsb::Id> ids;
    for (const QList<QVariant> &call : spy)
        ids.append(call.at(0).value<QUsb::Id>());
    return ids;
}

const QUsb::Id camera(0x0278, 0x0979, 1, 4, 0, 0);
const QUsb::Id keyboard(0xc31c, 0x413c, 1, 2, 0, 0);
// The same two ids with bus and port 0 form a separate entry, so a keyboard seen both ways is
// reported twice.
const QUsb::Id keyboardHid(0xc31c, 0x413c, 0, 0, 0, 0);
const QUsb::Id hub(0x0024, 0x8087, 2, 1, 0, 0);

} // namespace

// The USB monitor: Ids, matching, the comparison of bus snapshots, hot-plug notifications.
class TestQUsb : public QObject
{
    Q_OBJECT

    // A monitor whose last snapshot is `list`, with nothing reported yet.
    void settle(QUsb &usb, const QUsb::IdList &list)
    {
        // The first snapshot is recorded as systemList; anything it emits comes before the spies
        // exist.
        usb.monitorDevices(list);
        QCOMPARE(usb.systemList(), list);
    }

private slots:
    void idText()
    {
        // The first constructor argument prints as Pid and the second as Vid, and class 0xEF
        // prints in decimal as 239.
        QCOMPARE(QString(QUsb::Id(0x0278, 0x0979, 3, 12, 0xEF, 2)),
                 QStringLiteral("Id(Vid: 0979, Pid: 0278, Bus: 3, Port: 12, Class: 239, Subclass: 2)"));
        QCOMPARE(QString(QUsb::Config(1, 0, 2)), QStringLiteral("Config(Config: 1, Interface: 0, Alternate: 2)"));
        QVERIFY(QUsb::Id(1, 2, 3, 4, 5, 6) == QUsb::Id(1, 2, 3, 4, 5, 6));
        QVERIFY(!(QUsb::Id(1, 2, 3, 4, 5, 6) == QUsb::Id(1, 2, 3, 4, 5, 7)));
    }

    void metaTypesAreRegistered()
    {
        // The names are looked up after a monitor has been constructed.
        QUsb usb;
        for (const char *name : {"QUsb::Id", "QUsb::Config", "QUsb::IdList", "QUsb::ConfigList"})
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
    }

    void matching_data()
    {
        QTest::addColumn<QUsb::Id>("entry");
        QTest::addColumn<QUsb::Id>("searched");
        QTest::addColumn<bool>("matches");
        const QUsb::Id entry(0x0278, 0x0979, 1, 4, 0xEF, 2);
        QTest::newRow("same port") << entry << QUsb::Id(0x0278, 0x0979, 1, 4) << true;
        QTest::newRow("class and subclass not compared") << entry << QUsb::Id(0x0278, 0x0979, 1, 4, 0, 0) << true;
        QTest::newRow("any bus and port") << entry << QUsb::Id(0x0278, 0x0979, 255, 255) << true;
        QTest::newRow("other port") << entry << QUsb::Id(0x0278, 0x0979, 1, 5) << false;
        // Bus and port must both be 255 to stand for any position.
        QTest::newRow("only bus 255") << entry << QUsb::Id(0x0278, 0x0979, 255, 4) << false;
        QTest::newRow("only port 255") << entry << QUsb::Id(0x0278, 0x0979, 1, 255) << false;
        QTest::newRow("other product") << entry << QUsb::Id(0x0279, 0x0979, 255, 255) << false;
        QTest::newRow("other vendor") << entry << QUsb::Id(0x0278, 0x097a, 255, 255) << false;
    }
    void matching()
    {
        QFETCH(QUsb::Id, entry);
        QFETCH(QUsb::Id, searched);
        QFETCH(bool, matches);
        QCOMPARE(QUsb::matches(entry, searched), matches);
        // findDevice returns the index of the first match, here 1 because entry follows hub, or -1
        // when nothing matches.
        QCOMPARE(QUsb::findDevice(searched, {hub, entry}), matches ? 1 : -1);
    }

    void snapshotsReportArrivalsThenDepartures()
    {
        QUsb usb;
        settle(usb, {hub, keyboard, keyboardHid});
        QSignalSpy inserted(&usb, &QUsb::deviceInserted);
        QSignalSpy removed(&usb, &QUsb::deviceRemoved);

        // Devices present at the last snapshot are reported neither way.
        usb.monitorDevices({hub, keyboard, keyboardHid});
        QCOMPARE(inserted.count() + removed.count(), 0);

        // One camera in, in the order of the new list; one keyboard out, seen twice (libusb and HID).
        const QUsb::Id other(0x1234, 0xabcd, 2, 7, 0, 0);
        usb.monitorDevices({other, hub, camera});
        QCOMPARE(spied(inserted), (QList<QUsb::Id>{other, camera}));
        QCOMPARE(spied(removed), (QList<QUsb::Id>{keyboard, keyboardHid}));
        // Bus and port 255 find the camera wherever it is plugged in; naming another port does
        // not.
        QVERIFY(usb.isPresent(QUsb::Id(0x0278, 0x0979, 255, 255)));
        QVERIFY(!usb.isPresent(QUsb::Id(0x0278, 0x0979, 1, 5)));

        // The same device moved to another port leaves and arrives.
        inserted.clear();
        removed.clear();
        const QUsb::Id moved(0x0278, 0x0979, 1, 6, 0, 0);
        // A different port makes a different Id, so the moved camera is reported as removed and
        // then inserted.
        usb.monitorDevices({other, hub, moved});
        QCOMPARE(spied(inserted), QList<QUsb::Id>{moved});
        QCOMPARE(spied(removed), QList<QUsb::Id>{camera});
    }

    void hidDeviceArrivesTwice()
    {
        QUsb usb;
        settle(usb, {hub});
        QSignalSpy inserted(&usb, &QUsb::deviceInserted);
        usb.monitorDevices({hub, keyboard, keyboardHid});
        QCOMPARE(spied(inserted), (QList<QUsb::Id>{keyboard, keyboardHid}));
    }

    void hotplugNotifications()
    {
        QUsb usb;
        QSignalSpy inserted(&usb, &QUsb::deviceInserted);
        QSignalSpy removed(&usb, &QUsb::deviceRemoved);
        const QUsb::Id withClass(0x0278, 0x0979, 1, 4, 0xEF, 2);
        // Handled events return 0 and emit the whole Id, class included.
        QCOMPARE(usb.handleHotplugEvent(withClass, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED), 0);
        QCOMPARE(usb.handleHotplugEvent(withClass, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT), 0);
        QCOMPARE(spied(inserted), QList<QUsb::Id>{withClass});
        QCOMPARE(spied(removed), QList<QUsb::Id>{withClass});
        QCOMPARE(spied(removed).first().deviceClass, quint8(0xEF));

        // An unknown event returns -1 and warns at the default log level of 3.
        QTest::ignoreMessage(QtWarningMsg, "Unhandled hotplug event 7");
        QCOMPARE(usb.handleHotplugEvent(withClass, 7), -1);
        usb.setLogLevel(1);
        QCOMPARE(usb.logLevel(), 1);
        // At level 1 no warning is printed, and unknown events emit no signal at any level.
        QCOMPARE(usb.handleHotplugEvent(withClass, 7), -1);  // quiet below level 2
        QCOMPARE(inserted.count() + removed.count(), 2);
    }

    void watchList()
    {
        QUsb usb;
        QCOMPARE(usb.logLevel(), 3);
        usb.addDevice(camera);
        // addDevice skips an Id that matches one already watched.
        usb.addDevice(QUsb::Id(0x0278, 0x0979, 1, 4, 0xEF, 2));  // matches the first: not added
        usb.addDevice(hub);
        QCOMPARE(usb.watchList(), (QUsb::IdList{camera, hub}));
        // Removal matches too, so the wildcard Id removes the watched camera.
        usb.removeDevice(QUsb::Id(0x0278, 0x0979, 255, 255));
        QCOMPARE(usb.watchList(), QUsb::IdList{hub});
    }

    void ticksComeFromItsOwnThreadToTheOwner()
    {
        QUsb usb;
        const QTimer *timer = usb.pollingTimer();
        QCOMPARE(timer->interval(), 250);
        QVERIFY(!timer->isSingleShot());
        // The timer belongs to the monitor's poll thread, not to the thread that owns the monitor.
        QVERIFY(timer->thread() != usb.thread());
        QThread *ranOn = nullptr;
        // With usb as the context object the slot is queued to usb's thread, so ranOn records
        // where the tick was handled.
        connect(timer, &QTimer::timeout, &usb, [&] { ranOn = QThread::currentThread(); });
        QTRY_VERIFY(ranOn);
        QCOMPARE(ranOn, usb.thread());
    }

    void stopsCleanly()
    {
        // The poll thread is asked to finish and waited for: building and dropping monitors
        // while their ticks are queued never hangs and leaves no tick for a dead monitor.
        for (int i = 0; i < 3; ++i) {
            // Each monitor is destroyed at the end of its iteration, right after its ticks may
            // have been queued.
            QUsb usb;
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
};

QTEST_GUILESS_MAIN(TestQUsb)
#include "tst_qusb.moc"
