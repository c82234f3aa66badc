// Takes the screenshots of the user guide:
//     oculora_screenshots <output folder> [--language 0|1|2] [--prefix text] [--only a,b,...]
//                         [--require a,b,...]
// It starts the program's main window in a fresh home folder (so a fresh data root), logs in,
// creates a client through the client page, writes synthetic iris photographs into the client's
// iris folder and walks through the pages as a practitioner would, saving each page as
// <prefix><name>.png: the start page before and after login, the client, iris, capture, import,
// comparison, reference-sample, analysis, report and user pages, and the report exported as
// <prefix>report.pdf ("pdf"). Pages are reached through their object names and the main window's
// public members only. A page that did not open, or opened without its pictures, is skipped with
// a note; a shot named in --require that could not be taken makes the run fail.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QtMath>

#include <cmath>
#include <cstdio>

#include "analysisiris.h"
#include "analysisviewlabel.h"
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
#include "thumbnailcache.h"
#include "userdialog.h"
#include "testaccess.h"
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
        shot(QStringLiteral("home"), &w);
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
    // Where the synthetic photographs have their pupil, wreath and iris edges, in photograph pixels.
    struct EyeGeometry
    {
        QPointF centre;
        double pupil = 0;
        double wreath = 0;
        double iris = 0;
    };

    MainWindow &w;
    ModalAnswerer &modal;
    const Options &opt;
    QImage livePicture; // stands in for the camera's frames on the capture panel
    QString importPicture; // a photograph "taken elsewhere", outside the practice
    EyeGeometry rightEye;
    EyeGeometry leftEye;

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

    // Thumbnails are decoded on a thread pool; a strip shot before they arrive shows blank squares.
    void waitForThumbnails()
    {
        ThumbnailCache *cache = w.irisDialog ? w.irisDialog->thumbnails : nullptr;
        if (!cache)
            return;
        QElapsedTimer clock;
        clock.start();
        do {
            cache->waitForDone(100);
            settle();
        } while (cache->pendingCount() > 0 && clock.elapsed() < 20000);
        settle();
    }

    bool wanted(const QString &name) const { return opt.only.isEmpty() || opt.only.contains(name); }

    static bool showsPicture(const QLabel *label) { return label && !label->pixmap().isNull(); }

    // Saves `widget` as <prefix><name>.png once `page` is the page on display. With `withPopups`
    // the screen under the widget is taken, so that a tool tip over it is in the picture too.
    void shot(const QString &name, QWidget *widget, QWidget *page = nullptr, bool withPopups = false)
    {
        if (!wanted(name))
            return;
        if (page && w.ui && qobject_cast<QStackedWidget *>(page->parentWidget())
            && static_cast<QStackedWidget *>(page->parentWidget())->currentWidget() != page) {
            note(QStringLiteral("skipped %1: the page did not open").arg(name));
            return;
        }
        settle();
        QPixmap picture;
        if (withPopups && widget->screen() && QGuiApplication::platformName() == QLatin1String("xcb")) {
            const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
            picture = widget->screen()->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height());
        }
        if (picture.isNull())
            picture = widget->grab();
        const QString file = opt.outDir + QLatin1Char('/') + opt.prefix + name + QStringLiteral(".png");
        if (picture.save(file)) {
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

    static QImage drawIris(bool right, int seed, bool later, EyeGeometry *geometry)
    {
        IrisRenderer renderer(QSize(1280, 960), quint32(seed));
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
        if (later) {
            IrisSign rosary;
            rosary.kind = IrisSign::LymphaticRosary;
            rosary.angle = 90;
            rosary.radius = 0.85;
            rosary.width = 120;
            rosary.count = 6;
            renderer.addSign(rosary);
        }
        if (geometry)
            *geometry = { renderer.centre(), renderer.pupilRadius(), renderer.wreathRadius(), renderer.irisRadius() };
        QImage photo = renderer.render();
        // 300 dots per inch, as the camera writes them.
        photo.setDotsPerMeterX(11811);
        photo.setDotsPerMeterY(11811);
        return photo;
    }

    // Two photographs of each eye, a few months apart, with a handful of signs, as if taken with
    // the camera; then the iris page lists them, as it does after a capture.
    void writePhotographs(int clientId)
    {
        const QString folder = FileStore::irisFolderPath(w.dataRootPath, clientId);
        QDir().mkpath(folder);
        const QDateTime first(QDate(2026, 3, 2), QTime(10, 15, 0));
        const QDateTime second(QDate(2026, 9, 14), QTime(11, 40, 0));
        int seed = 3;
        for (const bool right : { true, false }) {
            for (const QDateTime &when : { first, second }) {
                const bool later = when == second;
                const QImage photo = drawIris(right, seed++, later, later ? (right ? &rightEye : &leftEye) : nullptr);
                if (livePicture.isNull())
                    livePicture = photo;
                photo.save(folder + QLatin1Char('/') + FileStore::irisFileName(right, when), "JPG", 92);
            }
        }
        const QString pictures = QDir::homePath() + QStringLiteral("/Pictures");
        QDir().mkpath(pictures);
        importPicture = pictures + QStringLiteral("/left-eye-from-clinic.jpg");
        drawIris(false, 41, true, nullptr).save(importPicture, "JPG", 92);

        if (w.irisDialog) {
            w.irisDialog->PopulateRightIris();
            w.irisDialog->PopulateLeftIris();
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
                if (right ? w.irisDialog->currentRightItem != item : w.irisDialog->currentLeftItem != item)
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
        backToIris();
        waitForThumbnails();
        selectPhotographs();
        if (wanted(QStringLiteral("iris"))
            && (!showsPicture(find<QLabel>("RightIrisView")) || w.irisDialog->rightImage.isNull()
                || w.irisDialog->leftImage.isNull()))
            note(QStringLiteral("skipped iris: the page shows no photographs"));
        else
            shot(QStringLiteral("iris"), &w, w.irisDialog);

        capturePanel();

        w.on_SwitchToImport_clicked();
        if (auto *select = find<QAbstractButton>("SelectIrisImage"); select && !importPicture.isEmpty()) {
            if (auto *left = find<QAbstractButton>("LeftRadioButton"))
                left->click();
            modal.answerFile(importPicture);
            select->click();
            settle();
        }
        if (wanted(QStringLiteral("import")) && w.importIris->previewImage.isNull())
            note(QStringLiteral("skipped import: no preview"));
        else
            shot(QStringLiteral("import"), &w, w.importIris);
        backToIris();

        w.on_ImageCompare_clicked();
        waitForThumbnails();
        if (auto *list = find<QListWidget>("IrisComparelistWidget"); list && list->count() > 0) {
            // The older photograph of the same eye beside the current one.
            QListWidgetItem *item = list->item(0);
            list->setCurrentItem(item);
            emit list->itemClicked(item);
            settle();
        }
        if (wanted(QStringLiteral("compare"))
            && (w.irisCompare->referenceImage.isNull() || w.irisCompare->comparedImage.isNull()))
            note(QStringLiteral("skipped compare: it shows fewer than two photographs"));
        else
            shot(QStringLiteral("compare"), &w, w.irisCompare);
        backToIris();

        w.on_SwitchToIrisSample_clicked();
        if (auto *table = find<QComboBox>("SampleTypeCombo"); table && table->count() > 1) {
            // The six constitutional signs show more than the single healthy iris does.
            table->setCurrentIndex(1);
            settle();
            if (auto *list = find<QListWidget>("SamplelistWidget"); list && list->count() > 0) {
                QListWidgetItem *item = list->item(0);
                list->setCurrentItem(item);
                emit list->itemClicked(item);
            }
        }
        if (wanted(QStringLiteral("samples"))
            && (w.irisSample->sampleImage.isNull() || w.irisSample->clientImage.isNull()))
            note(QStringLiteral("skipped samples: the sample or the client's photograph is missing"));
        else
            shot(QStringLiteral("samples"), &w, w.irisSample);
        backToIris();
    }

    // The live picture: a frame handed to the main window's frame slot, as the camera's video
    // sink does, on the panel opened for the right eye.
    void capturePanel()
    {
        if (!w.captureView || !wanted(QStringLiteral("capture")))
            return;
        w.ShowCaptureView(true, QCoreApplication::translate("IrisDialog", "Capture Right Iris"));
        if (!livePicture.isNull())
            w.setImage(livePicture);
        settle();
        if (!w.captureView->isVisible() || !showsPicture(w.captureView->frameLabel))
            note(QStringLiteral("skipped capture: the panel shows no live picture"));
        else
            shot(QStringLiteral("capture"), w.captureView->window());
        w.ShowCaptureView(false, QString());
    }

    // ---- The analysis, driven with the mouse on the view --------------------------------------

    AnalysisViewLabel *analysisView() const { return find<AnalysisViewLabel>("AnalysisView"); }

    // A point of the photograph on display (photograph pixels) in the view's coordinates.
    QPoint onView(QPointF photoPoint) const
    {
        const AnalysisSession &session = TestAccess::session(*w.analysisIris);
        const int width = session.rightEyeShown ? session.rightImageWidth : session.leftImageWidth;
        const double scale = width > 0 ? double(session.displayRect.width()) / width : 1.0;
        return session.displayRect.topLeft() + (photoPoint * scale).toPoint();
    }

    // The point of a sign: degrees counter-clockwise from 3 o'clock, band fraction from the pupil edge.
    static QPointF signPoint(const EyeGeometry &eye, double angle, double band)
    {
        const double r = eye.pupil + band * (eye.iris - eye.pupil);
        const double a = qDegreesToRadians(angle);
        return eye.centre + QPointF(r * std::cos(a), -r * std::sin(a));
    }

    void moveTo(QPoint local)
    {
        AnalysisViewLabel *view = analysisView();
        QCursor::setPos(view->mapToGlobal(local));
        QTest::mouseMove(view, local);
        settle();
    }

    void clickAt(QPoint local)
    {
        moveTo(local);
        QTest::mousePress(analysisView(), Qt::LeftButton, {}, local);
        QTest::mouseRelease(analysisView(), Qt::LeftButton, {}, local);
        settle();
    }

    // Set, then the four clicks: pupil centre, pupil edge, nerve wreath, iris edge.
    void placeChart(const EyeGeometry &eye)
    {
        if (auto *set = find<QAbstractButton>("SetIrisParameters"))
            set->click();
        clickAt(onView(eye.centre));
        for (const double r : { eye.pupil, eye.wreath, eye.iris })
            clickAt(onView(eye.centre + QPointF(r, 0)));
    }

    // Points at a sign, shows the zone's tool tip and confirms the finding for the report.
    void confirmFinding(const EyeGeometry &eye, double angle, double band, bool keepTip)
    {
        moveTo(onView(signPoint(eye, angle, band)));
        w.analysisIris->showToolTips();
        settle();
        if (keepTip)
            return;
        modal.answer(QMessageBox::Yes);
        QTest::mousePress(analysisView(), Qt::LeftButton, {}, analysisView()->mapFromGlobal(QCursor::pos()));
        QTest::mouseRelease(analysisView(), Qt::LeftButton, {}, analysisView()->mapFromGlobal(QCursor::pos()));
        settle();
        QToolTip::hideText();
    }

    void click(const char *name)
    {
        if (auto *button = find<QAbstractButton>(name)) {
            button->click();
            settle();
        }
    }

    void analysisAndReport()
    {
        selectPhotographs();
        w.on_SwitchToAnalysis_clicked();
        settle();
        AnalysisIris *page = w.analysisIris;
        if (page && analysisView() && rightEye.iris > 0) {
            click("LeftIris");
            placeChart(leftEye);
            click("RightIris");
            placeChart(rightEye);
            if (!TestAccess::session(*page).mapShown)
                click("ShowMap");

            click("StartAnalysis");
            // The lacuna of the right eye, a golden-yellow opening in the fibres.
            confirmFinding(rightEye, 20, 0.55, false);
            // The pigment spot below it: brown, a pigment spot.
            click("NextColor");
            click("NextType");
            confirmFinding(rightEye, 250, 0.7, true);
            if (TestAccess::locationName(*page).isEmpty() || !TestAccess::session(*page).mapShown)
                note(QStringLiteral("skipped analysis: no chart or no zone under the pointer"));
            else
                shot(QStringLiteral("analysis"), &w, page, true);
            confirmFinding(rightEye, 250, 0.7, false);

            click("LeftIris");
            confirmFinding(leftEye, 290, 0.7, false);
            click("RightIris");
            click("StartAnalysis"); // Finish Analysis: the report is written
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
        if (wanted(QStringLiteral("report")) && w.reportDialog->currentFile.isEmpty())
            note(QStringLiteral("skipped report: no report was written"));
        else
            shot(QStringLiteral("report"), &w, w.reportDialog);
        if (auto *pdf = find<QAbstractButton>("PrintPDF");
            pdf && wanted(QStringLiteral("pdf")) && !w.reportDialog->currentFile.isEmpty()) {
            const QString file = opt.outDir + QLatin1Char('/') + opt.prefix + QStringLiteral("report.pdf");
            QFile::remove(file);
            modal.answerFile(file);
            pdf->click();
            settle();
            if (QFileInfo(file).size() > 0) {
                taken << QStringLiteral("pdf");
                note(QStringLiteral("wrote %1").arg(file));
            }
        }
    }

    void userPage()
    {
        if (!logIn(w, QStringLiteral("admin"))) {
            note(QStringLiteral("login as admin failed"));
            return;
        }
        w.on_SwitchToUser_clicked();
        if (auto *list = find<QListWidget>("UserlistWidget")) {
            const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("default"), Qt::MatchExactly);
            if (!found.isEmpty()) {
                list->setCurrentItem(found.first());
                emit list->itemClicked(found.first());
            }
        }
        if (wanted(QStringLiteral("users")) && !find<QAbstractButton>("BackupPractice"))
            note(QStringLiteral("skipped users: no Back Up Practice"));
        else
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
