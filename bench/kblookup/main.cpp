// Times one tool-tip lookup on the built knowledge base: the finding (name and four texts),
// the organ picture and the name again, as the analysis page asks for them, against a single
// prepared point query on the same table. Prints medians in microseconds.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include "dbmanager.h"
#include "benchsupport.h"

// Copies the bundled knowledge base to a temporary file and opens it as "SystemDatabase". After
// 200 warm-up rounds, each of 3 000 rounds times four things in microseconds: one tool tip of
// seven Location calls, a query prepared once and reused, the table listing, and a query prepared
// on every call. Returns 1 when the resource cannot be copied.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.db"));
    // The fresh temporary directory guarantees the target does not exist yet, which QFile::copy
    // requires because it never overwrites.
    if (!QFile::copy(QStringLiteral(":/data/system.db"), path)) {
        out << "knowledge base resource missing\n";
        return 1;
    }
    // Files copied out of Qt resources come out read-only, so owner write permission is given back
    // before the database is opened.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    DbManager db;
    db.SetSystemDB(path, QStringLiteral("SystemDatabase"));
    const QStringList tables{QStringLiteral("Location1"), QStringLiteral("Location21m"), QStringLiteral("Location48"),
                             QStringLiteral("Location56"), QStringLiteral("Location75"), QStringLiteral("Location84")};
    const QStringList words{QStringLiteral("Hole"), QStringLiteral("lump"), QStringLiteral("crack")};
    const QString language = QStringLiteral("English");
    const int rounds = 3000;

    QStringList sink;
    // Round i picks table i % 6, colour 1 + i % 4 and word i % 3; for example, i = 5 reads
    // Location84 with columns Color2crack1 to Color2crack4, between the Name and Picture lookups
    // and a second Name.
    auto toolTip = [&](int i) {
        const QString &table = tables[i % tables.size()];
        const int colour = 1 + i % 4;
        const QString &word = words[i % 3];
        sink << db.Location(table, QStringLiteral("Name"), language);
        for (int k = 1; k <= 4; ++k)
            sink << db.Location(table, QStringLiteral("Color%1%2%3").arg(colour).arg(word).arg(k), language);
        sink << db.Location(table, QStringLiteral("Picture"), language);
        sink << db.Location(table, QStringLiteral("Name"), language);
    };

    QSqlQuery point(QSqlDatabase::database(QStringLiteral("SystemDatabase")));
    // Prepared once, outside every measurement, so each timed round pays only the bind, the
    // execution and the fetch.
    point.prepare(QStringLiteral("SELECT Color2Hole1 FROM Location56 WHERE Language = :Language"));
    auto pointQuery = [&] {
        point.bindValue(QStringLiteral(":Language"), language);
        point.exec();
        if (point.next())
            sink << point.value(0).toString();
        // Releases the active result so the next exec of the same statement starts clean.
        point.finish();
    };

    // The parts of one Location call, to see where a tool tip's time goes.
    const QSqlDatabase conn = QSqlDatabase::database(QStringLiteral("SystemDatabase"));
    // The count goes into sink, so the table listing's result is used just like every other
    // probe's.
    auto tableList = [&] { sink << QString::number(conn.tables(QSql::Tables).size()); };
    // A new QSqlQuery is prepared on every call, so this probe measures the statement preparation
    // on top of the same point query.
    auto preparedEachTime = [&] {
        QSqlQuery q(conn);
        q.prepare(QStringLiteral("SELECT Color2Hole1 FROM Location56 WHERE Language = :Language"));
        q.bindValue(QStringLiteral(":Language"), language);
        if (q.exec() && q.next())
            sink << q.value(0).toString();
    };

    for (int i = 0; i < 200; ++i) { // warm the page cache and Qt's statement machinery
        toolTip(i);
        pointQuery();
    }
    // Drops the warm-up results so that only the timed rounds fill sink.
    sink.clear();

    QList<double> tipTimes, pointTimes, tableTimes, prepareTimes;
    QElapsedTimer t;
    for (int i = 0; i < rounds; ++i) {
        t.start();
        toolTip(i);
        tipTimes << t.nsecsElapsed() / 1000.0;
        t.start();
        pointQuery();
        pointTimes << t.nsecsElapsed() / 1000.0;
        t.start();
        tableList();
        tableTimes << t.nsecsElapsed() / 1000.0;
        t.start();
        preparedEachTime();
        prepareTimes << t.nsecsElapsed() / 1000.0;
        // A round adds at most ten strings, so this check keeps sink at about a thousand entries.
        if (sink.size() > 1000)
            sink.clear();
    }

    out << "knowledge base: " << QFileInfo(path).size() << " bytes\n";
    out << "tool-tip lookup (7 Location queries), median: " << Bench::median(tipTimes) << " us\n";
    out << "single prepared point query, median:       " << Bench::median(pointTimes) << " us\n";
    out << "  of which a call pays: table list " << Bench::median(tableTimes) << " us, statement prepared per call "
        << Bench::median(prepareTimes) << " us\n";
    return 0;
}
