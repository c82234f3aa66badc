/*
 * Runs the daily snapshot off the owner's thread. A single-shot timer calls checkNow(), which
 * starts one worker thread that writes into `result`. The worker's finished signal comes back to
 * finish(), which joins and deletes the worker, arms the timer for the next hourly look and emits
 * the outcome. stop() joins any worker and bumps `generation`, so that a finished signal already
 * queued is ignored.
 */
#include "snapshotscheduler.h"

#include <QDateTime>
#include <QThread>

#include "dailysnapshots.h"

namespace {

const int lookIntervalMs = 60 * 60 * 1000;

} // namespace

SnapshotScheduler::SnapshotScheduler(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &SnapshotScheduler::checkNow);
}

SnapshotScheduler::~SnapshotScheduler()
{
    stop();
}

void SnapshotScheduler::start(const QString &path, const QString &snapshotFolder, int delayMs)
{
    stop();
    databasePath = path;
    folder = snapshotFolder;
    timer.start(delayMs);
}

void SnapshotScheduler::stop()
{
    timer.stop();
    if (!worker)
        return;
    worker->wait();
    // The finished signal may already be queued; the new generation makes it a no-op.
    ++generation;
    delete worker;
    worker = nullptr;
}

void SnapshotScheduler::checkNow()
{
    // Only one worker runs at a time; a look made while one is running is dropped.
    if (worker || databasePath.isEmpty())
        return;
    result = Result();
    const QString db = databasePath;
    const QString target = folder;
    Result *out = &result;
    // The worker writes only `result`, and this thread reads it only after the worker finished.
    worker = QThread::create([db, target, out] {
        DailySnapshots snapshots(target);
        const DailySnapshots::Outcome outcome =
            snapshots.takeIfDue(db, QDateTime::currentDateTime(), &out->path, &out->error);
        // NotDue means nothing was tried, so the look ends with checked() alone.
        out->attempted = outcome != DailySnapshots::NotDue;
        out->ok = outcome == DailySnapshots::Taken;
    });
    worker->setObjectName(QStringLiteral("DailySnapshot"));
    const int current = generation;
    connect(worker, &QThread::finished, this, [this, current] {
        if (current == generation)
            finish();
    });
    worker->start(QThread::LowPriority);
}

void SnapshotScheduler::finish()
{
    if (!worker)
        return;
    worker->wait();
    delete worker;
    worker = nullptr;
    timer.start(lookIntervalMs);
    // Copied before emitting, since a slot that calls checkNow() resets `result`.
    const Result done = result;
    if (done.attempted) {
        if (done.ok)
            emit snapshotTaken(done.path);
        else
            emit snapshotFailed(done.error);
    }
    emit checked();
}
