// Takes the screenshots of the user guide:
//     oculora_screenshots <output folder> [--language 0|1|2] [--prefix text] [--only a,b,...]
//                         [--require a,b,...]
// It starts the program's main window in a fresh home folder (so a fresh data root), logs in,
// creates a client through the client page, writes synthetic iris photographs into the client's
// iris folder and walks through the pages as a practitioner would, saving each page as
// <prefix><name>.png. Pages are reached through their object names and the main window's public
// members only. A page that is still a placeholder (no widgets of its own) is skipped with a
// note; a shot named in --require that could not be taken makes the run fail.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <cstdio>

#include "analysisiris.h"
#include "appsettings.h"
#include "captureview.h"
#include "clientdialog.h"
#include "dbmanager.h"
#include "desktopintegration.h"
#include "filestore.h"
#include "importiris.h"
#include "iriscompare.h"
#include "irisdialog.h"
#include "irisrenderer.h"
#include "irissample.h"
#include "mainwindow.h"
#include "reportdialog.h"
#include "userdialog.h"
#include "testsupport.h"

namespace {

struct Options
{
    QString outDir;
    int language = 0;
    QString prefix;
    QStringList only;
    QStringList require;
};

void note(const QString &text)
{
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(text));
}

class Tour
{
public:
    Tour(MainWindow &window, ModalAnswerer &answerer, const Options &options)
        : w(window), modal(answerer), opt(options)
    {
    }

    QStringList taken;

    void run()
    {
        loginPage();
        if (!logIn(w, QStringLiteral("default"))) {
            note(QStringLiteral("login as default failed"));
            return;
        }
        clientPage();
        if (w.selectedClientId < 1) {
            note(QStringLiteral("no client could be created; the client-bound pages are left out"));
        } else {
            writePhotographs(w.selectedClientId);
            irisPages();
            analysisAndReport();
        }
        w.on_Logout_clicked();
        userPage();
    }

private:
    MainWindow &w;
    ModalAnswerer &modal;
    const Options &opt;
    QImage livePicture; // stands in for the camera's frames on the capture panel

    template<typename T = QWidget>
    T *find(const char *name) const
    {
        return w.findChild<T *>(QString::fromLatin1(name));
    }

    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    bool wanted(const QString &name) const { return opt.only.isEmpty() || opt.only.contains(name); }

    // Saves `widget` as <prefix><name>.png, unless it is a page that has no widgets of its own yet.
    void shot(const QString &name, QWidget *widget, QWidget *page = nullptr)
    {
        if (!wanted(name))
            return;
        if (page && page->findChildren<QWidget *>().isEmpty()) {
            note(QStringLiteral("skipped %1: the page is still a placeholder").arg(name));
            return;
        }
        if (page && w.ui && qobject_cast<QStackedWidget *>(page->parentWidget())
            && static_cast<QStackedWidget *>(page->parentWidget())->currentWidget() != page) {
            note(QStringLiteral("skipped %1: the page did not open").arg(name));
            return;
        }
        settle();
        const QString file = opt.outDir + QLatin1Char('/') + opt.prefix + name + QStringLiteral(".png");
        if (widget->grab().save(file)) {
            taken << name;
            note(QStringLiteral("wrote %1").arg(file));
        } else {
            note(QStringLiteral("cannot write %1").arg(file));
        }
    }

    void loginPage()
    {
        if (auto *user = find<QComboBox>("UserCombo"))
            user->setEditText(QStringLiteral("default"));
        if (auto *password = find<QLineEdit>("PasswordlineEdit"))
            password->setText(QStringLiteral("482604"));
        shot(QStringLiteral("login"), &w);
    }

    void clientPage()
    {
        w.on_SwitchToClient_clicked();
        auto *name = find<QLineEdit>("ClientNamelineEdit");
        auto *create = find<QAbstractButton>("CreateClient");
        if (name && create) {
            if (auto *reset = find<QAbstractButton>("ResetClient"))
                reset->click();
            name->setText(QStringLiteral("Mia Chen"));
            if (auto *gender = find<QComboBox>("ClientSexcombo"))
                gender->setCurrentIndex(1);
            if (auto *birthday = find<QDateEdit>("ClientBirthdaydateEdit"))
                birthday->setDate(QDate(1984, 5, 17));
            if (auto *phone = find<QLineEdit>("ClientPhonelineEdit"))
                phone->setText(QStringLiteral("85223456789"));
            if (auto *mobile = find<QLineEdit>("ClientMobilelineEdit"))
                mobile->setText(QStringLiteral("85291234567"));
            if (auto *email = find<QLineEdit>("ClientEmaillineEdit"))
                email->setText(QStringLiteral("mia.chen@example.com"));
            if (auto *address = find<QTextEdit>("ClientAddresstextEdit"))
                address->setPlainText(QStringLiteral("12 Harbour Road, Wan Chai"));
            create->click();
            settle();
            // Creating a client goes on to a capture of the right eye; there is no camera here.
            w.ShowCaptureView(false, QString());
        }
        if (w.selectedClientId < 1) {
            // The form could not make one: a record straight through the database keeps the tour going.
            clientStruct client;
            client.userid = w.currentUserId;
            client.name = QStringLiteral("Mia Chen");
            client.gender = 1;
            client.birthday = QStringLiteral("1984-05-17");
            int id = 0;
            if (w.dbManager->AddClient(client, id)) {
                for (const char *sub : { "iris", "skin", "hair", "report" })
                    QDir().mkpath(w.clientFolderPath(id) + QLatin1Char('/') + QLatin1String(sub));
                w.PopulateClients();
                w.SelectClientId(id, false);
            }
        }
        w.on_SwitchToClient_clicked();
        shot(QStringLiteral("clients"), &w, w.clientDialog);
    }

    // Two photographs of each eye, a few months apart, with a handful of signs.
    void writePhotographs(int clientId)
    {
        const QString folder = FileStore::irisFolderPath(w.dataRootPath, clientId);
        QDir().mkpath(folder);
        const QDateTime first(QDate(2026, 3, 2), QTime(10, 15, 0));
        const QDateTime second(QDate(2026, 9, 14), QTime(11, 40, 0));
        int seed = 3;
        for (const bool right : { true, false }) {
            for (const QDateTime &when : { first, second }) {
                IrisRenderer renderer(QSize(1280, 960), quint32(seed++));
                renderer.setCentre(QPointF(640, 480));
                renderer.setPupilRadius(right ? 118 : 112);
                renderer.setIrisRadius(372);
                renderer.setIrisColour(QColor(104, 128, 146));
                IrisSign lacuna;
                lacuna.kind = IrisSign::Lacuna;
                lacuna.angle = right ? 20 : 160;
                lacuna.radius = 0.55;
                renderer.addSign(lacuna);
                IrisSign pigment;
                pigment.kind = IrisSign::PigmentSpot;
                pigment.angle = right ? 250 : 290;
                pigment.radius = 0.7;
                pigment.colour = QColor(150, 96, 40);
                renderer.addSign(pigment);
                if (when == second) {
                    IrisSign rosary;
                    rosary.kind = IrisSign::LymphaticRosary;
                    rosary.angle = 90;
                    rosary.radius = 0.85;
                    rosary.width = 120;
                    rosary.count = 6;
                    renderer.addSign(rosary);
                }
                QImage photo = renderer.render();
                if (livePicture.isNull())
                    livePicture = photo;
                // 300 dots per inch, as the camera writes them.
                photo.setDotsPerMeterX(11811);
                photo.setDotsPerMeterY(11811);
                photo.save(folder + QLatin1Char('/') + FileStore::irisFileName(right, when), "JPG", 92);
            }
        }
    }

    // Picks the newest photograph of each eye on the iris page, as a click on its thumbnail does;
    // without the strips the main window is told the paths directly.
    void selectPhotographs()
    {
        const QString folder = FileStore::irisFolderPath(w.dataRootPath, w.selectedClientId);
        for (const bool right : { false, true }) {
            auto *list = find<QListWidget>(right ? "RightIrisList" : "LeftIrisList");
            if (list && list->count() > 0) {
                QListWidgetItem *item = list->item(list->count() - 1);
                list->setCurrentItem(item);
                emit list->itemClicked(item);
                continue;
            }
            const QStringList files = FileStore::listIrisFiles(folder, right);
            if (files.isEmpty())
                continue;
            (right ? w.rightIrisImagePath : w.leftIrisImagePath) = folder + QLatin1Char('/') + files.constLast();
        }
    }

    void backToIris()
    {
        w.on_SwitchToIris_clicked();
        settle();
    }

    void irisPages()
    {
        w.SelectClientId(w.selectedClientId, false);
        backToIris();
        selectPhotographs();
        shot(QStringLiteral("iris"), &w, w.irisDialog);

        if (w.captureView && wanted(QStringLiteral("capture"))) {
            w.ShowCaptureView(true, QCoreApplication::translate("IrisDialog", "Right Iris Image Capture"));
            if (!livePicture.isNull())
                w.setImage(livePicture);
            settle();
            bool showsPicture = false;
            for (const QLabel *label : w.captureView->findChildren<QLabel *>())
                showsPicture = showsPicture || !label->pixmap().isNull();
            if (!w.captureView->isVisible() || !showsPicture)
                note(QStringLiteral("skipped capture: the panel shows no live picture yet"));
            else
                shot(QStringLiteral("capture"), w.captureView->window(), w.captureView);
            w.ShowCaptureView(false, QString());
        }

        w.on_SwitchToImport_clicked();
        shot(QStringLiteral("import"), &w, w.importIris);
        backToIris();

        w.on_ImageCompare_clicked();
        shot(QStringLiteral("compare"), &w, w.irisCompare);
        backToIris();

        w.on_SwitchToIrisSample_clicked();
        shot(QStringLiteral("samples"), &w, w.irisSample);
        backToIris();
    }

    void analysisAndReport()
    {
        selectPhotographs();
        w.on_SwitchToAnalysis_clicked();
        settle();
        if (auto *autoset = find<QAbstractButton>("Autoset")) {
            autoset->click();
            settle();
        }
        shot(QStringLiteral("analysis"), &w, w.analysisIris);

        // An analysis without marked findings still writes a report to show on the report page.
        if (auto *start = find<QAbstractButton>("StartAnalysis")) {
            start->click();
            settle();
            start->click();
            settle();
        }
        w.on_SwitchToReport_clicked();
        settle();
        if (auto *list = find<QListWidget>("ReportList")) {
            if (list->count() > 0) {
                QListWidgetItem *item = list->item(list->count() - 1);
                list->setCurrentItem(item);
                emit list->itemClicked(item);
            }
        }
        shot(QStringLiteral("report"), &w, w.reportDialog);
        if (auto *pdf = find<QAbstractButton>("PrintPDF"); pdf && wanted(QStringLiteral("report"))) {
            modal.answerFile(opt.outDir + QLatin1Char('/') + opt.prefix + QStringLiteral("report.pdf"));
            pdf->click();
            settle();
        }
    }

    void userPage()
    {
        if (!logIn(w, QStringLiteral("admin"))) {
            note(QStringLiteral("login as admin failed"));
            return;
        }
        w.on_SwitchToUser_clicked();
        shot(QStringLiteral("users"), &w, w.userDialog);
        w.on_Logout_clicked();
    }
};

bool parse(const QStringList &args, Options &opt)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--language") && hasValue)
            opt.language = args.at(++i).toInt();
        else if (a == QLatin1String("--prefix") && hasValue)
            opt.prefix = args.at(++i);
        else if (a == QLatin1String("--only") && hasValue)
            opt.only = args.at(++i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (a == QLatin1String("--require") && hasValue)
            opt.require = args.at(++i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (!a.startsWith(QLatin1String("--")) && opt.outDir.isEmpty())
            opt.outDir = a;
        else
            return false;
    }
    return !opt.outDir.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    // A home of its own before anything asks Qt for a standard location: fresh documents folder,
    // fresh data root, nothing of the machine's user touched.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    qunsetenv("XDG_DATA_HOME");
    QDir(home.path()).mkpath(QStringLiteral("Documents"));

    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    Options opt;
    if (!parse(app.arguments(), opt)) {
        std::fprintf(stderr, "usage: %s <output folder> [--language 0|1|2] [--prefix text] [--only a,b] [--require a,b]\n", argv[0]);
        return 2;
    }
    QDir().mkpath(opt.outDir);
    opt.outDir = QDir(opt.outDir).absolutePath();
    DesktopIntegration::apply();
    // The language is read once, while the main window builds itself.
    AppSettings::setValue(QStringLiteral("Language/language"), opt.language);

    ModalAnswerer answerer;
    int status = 0;
    {
        MainWindow window;
        window.setWindowTitle(QStringLiteral("Oculora Iridology Suit V1.1.0"));
        window.move(0, 0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            note(QStringLiteral("the window was never shown"));
        Tour tour(window, answerer, opt);
        tour.run();
        for (const ModalAnswerer::Shown &shown : answerer.shown)
            note(QStringLiteral("answered %1 \"%2\": %3").arg(shown.kind, shown.title, shown.text));
        for (const QString &name : opt.require) {
            if (!tour.taken.contains(name)) {
                note(QStringLiteral("required shot missing: %1").arg(name));
                status = 1;
            }
        }
    }
    AppSettings::setValue(QStringLiteral("Language/language"), 0);
    return status;
}
