#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QThread;

// Takes the daily snapshot of the practice database (DailySnapshots) on a worker thread, so the
// copy never holds up the window, and looks again every hour, so a program left running over
// night still takes the next day's snapshot. Results come back as signals on the owner's thread.
class SnapshotScheduler : public QObject
{
    Q_OBJECT
public:
    explicit SnapshotScheduler(QObject *parent = nullptr);
    ~SnapshotScheduler() override;

    // Starts looking after `databasePath`, with the snapshots in `folder`; the first look comes
    // after `delayMs`.
    void start(const QString &databasePath, const QString &folder, int delayMs = 0);
    // Stops looking and waits for a copy under way; afterwards the database may be moved.
    void stop();
    // A snapshot is being taken right now.
    bool isBusy() const { return worker != nullptr; }
    // Looks now: takes today's snapshot when there is none yet.
    void checkNow();

signals:
    void snapshotTaken(const QString &path);
    void snapshotFailed(const QString &reason);
    // Every look ends with this, whether or not a snapshot was due.
    void checked();

private:
    void finish();

    QTimer timer;
    QThread *worker = nullptr;
    int generation = 0;
    QString databasePath;
    QString folder;
    struct Result
    {
        bool attempted = false;
        bool ok = false;
        QString path;
        QString error;
    };
    Result result;
};
