// Times the client register of a practitioner with 5 000 clients: the reload of the client list
// (top-bar combo box and the client page's list) and one search step with a new text. Prints
// medians in milliseconds.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include "clientdialog.h"
#include "dbmanager.h"
#include "mainwindow.h"
#include "benchsupport.h"

// Adds 5 000 clients for the "default" user through the database manager, then logs in through the
// window's own widgets so both client lists fill, and returns 1 unless the window's list, the
// combo box and the page list each hold exactly that many. Only then are the two list reloads and
// the search step timed, each in its own loop of 15 runs.
int main(int argc, char **argv)
{
    // Both variables are set before QApplication is built, so the platform plugin and anything
    // that reads HOME see a headless display and a throwaway home.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const int clients = 5000;
    const int runs = 15;

    MainWindow window;
    window.show();
    auto widget = [&](const char *name) { return window.findChild<QWidget *>(QLatin1String(name)); };

    userStruct user;
    // This login fills user.userid, which every added client needs; the same user and password are
    // typed into the login widgets further down.
    window.dbManager->UserLogin(user, QStringLiteral("default"), QStringLiteral("482604"));
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("UserDatabase"));
    // The 5 000 inserts are committed together by the commit after the loop rather than one at a
    // time.
    db.transaction();
    const QStringList first{QStringLiteral("Anna"), QStringLiteral("Bernd"), QStringLiteral("Chen"), QStringLiteral("Dora"),
                            QStringLiteral("Emil"), QStringLiteral("Fatima"), QStringLiteral("Gao"), QStringLiteral("Hana")};
    for (int i = 0; i < clients; ++i) {
        clientStruct client;
        client.userid = user.userid;
        // The first name cycles through the eight entries and the number keeps names unique; for
        // example, i = 9 gives "Bernd Lee-9" (9 % 8 = 1) and the reference "000010".
        client.name = first.at(i % first.size()) + QStringLiteral(" Lee-%1").arg(i);
        client.gender = i % 2;
        client.birthday = QStringLiteral("01/02/1970");
        // Zero-padded to six digits in base 10, so references run from "000001" to "005000".
        client.clientreference = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        int id = -1;
        window.dbManager->AddClient(client, id);
    }
    db.commit();

    static_cast<QComboBox *>(widget("UserCombo"))->setEditText(QStringLiteral("default"));
    static_cast<QLineEdit *>(widget("PasswordlineEdit"))->setText(QStringLiteral("482604"));
    static_cast<QPushButton *>(widget("Login"))->click();
    static_cast<QPushButton *>(widget("SwitchToClient"))->click();
    // The clicks may leave queued work behind; it is run here so the counts below see the finished
    // lists.
    app.processEvents();

    auto *combo = static_cast<QComboBox *>(widget("ClientCombo"));
    auto *list = static_cast<QListWidget *>(widget("ClientlistWidget"));
    if (window.clientList.size() != clients || combo->count() != clients || list->count() != clients) {
        out << "client list not filled\n";
        return 1;
    }

    QList<double> populate, pageList, search;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Each call is timed from its start to its return; the processEvents after each call keeps
        // queued repaint work out of the next measurement.
        window.PopulateClients();
        populate << Bench::elapsedMs(timer);
        app.processEvents();

        timer.start();
        window.clientDialog->PopulateClientList();
        pageList << Bench::elapsedMs(timer);
        app.processEvents();
    }

    auto *searchEdit = static_cast<QLineEdit *>(widget("SearchlineEdit"));
    auto *next = static_cast<QPushButton *>(widget("NextSearch"));
    for (int run = 0; run < runs; ++run) {
        // A new text every run, so each step compiles and runs the whole search.
        searchEdit->setText(QStringLiteral("Lee-%1").arg(run * 7 + 3));
        QElapsedTimer timer;
        timer.start();
        // Only the synchronous handling of the click falls inside the measurement; the events it
        // queues run afterwards, outside it.
        next->click();
        search << Bench::elapsedMs(timer);
        app.processEvents();
    }

    out << "clients: " << clients << ", runs: " << runs << "\n";
    out << "PopulateClients (combo box and client list) median ms: " << Bench::median(populate) << "\n";
    out << "  of which the client page's list alone, median ms: " << Bench::median(pageList) << "\n";
    out << "search step with a new text, median ms: " << Bench::median(search) << "\n";
    return 0;
}
