/*
 * Tests the comparison page, which shows the photograph chosen on the iris page for one eye beside
 * any photograph of that eye picked from its strip. setUpClient writes two right photographs and
 * one left, lists them and shows the iris page; chooseOnIrisPage then picks a reference there, and
 * open switches to the comparison page. The tests check which eye the page opens on, the warning
 * when that eye has no usable reference, that each eye keeps its picked photograph while the page
 * stays open, and that a new visit clears those picks.
 */
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "irisdialog.h"
#include "iriscompare.h"
#include "mainwindow.h"
#include "testsupport.h"

// The comparison page: the photograph chosen on the iris page beside any other of the same eye.
class TestIrisCompare : public MainWindowTestCase
{
    Q_OBJECT

    IrisCompare *page() const { return window->irisCompare; }
    QListWidget *strip() const { return w<QListWidget>("IrisComparelistWidget"); }
    // Paths returned by irisPhoto; the strips store the same paths as item data, so the helpers
    // match items by them.
    QString r1, r2, l1;

    void setUpClient()
    {
        chooseNewClient(QStringLiteral("Tom"));
        r1 = irisPhoto(QStringLiteral("R20240101090000.jpg"), Qt::darkRed);
        r2 = irisPhoto(QStringLiteral("R20240301090000.jpg"), Qt::darkBlue);
        l1 = irisPhoto(QStringLiteral("L20240101090000.jpg"), Qt::darkGreen);
        window->irisDialog->SetAll(window->selectedClientId);
        window->show();
        w<QPushButton>("SwitchToIris")->click();
    }

    // Emits a click for each row whose stored path equals path; a path not in the strip clicks
    // nothing.
    void chooseOnIrisPage(bool right, const QString &path)
    {
        auto *list = w<QListWidget>(right ? "RightIrisList" : "LeftIrisList");
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() == path)
                emit list->itemClicked(list->item(row));
        }
    }

    void open()
    {
        // Going through the iris page first lets the comparison page be reopened from itself,
        // which counts as a new visit.
        w<QPushButton>("SwitchToIris")->click();
        w<QPushButton>("ImageCompare")->click();
        QCOMPARE(window->currentMode, Mode::Comparison);
    }

    void pick(const QString &path)
    {
        for (int row = 0; row < strip()->count(); ++row) {
            if (strip()->item(row)->data(Qt::UserRole).toString() == path)
                emit strip()->itemClicked(strip()->item(row));
        }
    }

    // The strip's stored paths in row order.
    QStringList listed() const
    {
        QStringList paths;
        for (int row = 0; row < strip()->count(); ++row)
            paths << strip()->item(row)->data(Qt::UserRole).toString();
        return paths;
    }

    QString text(const char *name) const { return w<QLabel>(name)->text(); }
    bool empty(const char *name) const { return w<QLabel>(name)->pixmap().isNull(); }

private slots:
    void form()
    {
        QCOMPARE(page()->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(w("CompareIrisView")->toolTip(), QStringLiteral("Iris image for compare"));
        QCOMPARE(w("CompareForIrisView")->toolTip(), QStringLiteral("Iris image used for compare"));
        QCOMPARE(w("CompareRightIris")->toolTip(), QStringLiteral("Switch to right  iris list"));
        QCOMPARE(w("CompareLeftIris")->toolTip(), QStringLiteral("Switch to left iris list"));
        QCOMPARE(w("CompareRightIris")->size(), QSize(30, 65));
        QVERIFY(w<QPushButton>("CompareLeftIris")->text().isEmpty());
        QCOMPARE(strip()->toolTip(), QStringLiteral("Iris list"));
        QCOMPARE(strip()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(strip()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(strip()->viewMode(), QListView::IconMode);
        // The page starts on the right eye.
        QVERIFY(page()->showingRight);
    }

    // With only a left photograph chosen, the page still opens on the right eye: it warns, lists
    // both right photographs and leaves the reference view empty. Switching to the left eye then
    // loads l1 without a message.
    void opensOnTheRightEye()
    {
        setUpClient();
        chooseOnIrisPage(false, l1);
        open();
        checkMessage(QStringLiteral("No Client Iris Image"), QStringLiteral("Please select a iris image for comparing!"),
                     QMessageBox::Warning);
        QCOMPARE(listed(), (QStringList{r1, r2}));
        QVERIFY(empty("CompareIrisView"));
        QVERIFY(text("CompareIrisFilename").isEmpty());

        answerer->clear();
        w<QPushButton>("CompareLeftIris")->click();
        QVERIFY(answerer->shown.isEmpty());
        QCOMPARE(listed(), QStringList{l1});
        QVERIFY(!page()->referenceImage.isNull());
        QCOMPARE(text("CompareIrisFilename"), QStringLiteral("L20240101090000.jpg"));
        QVERIFY(!page()->showingRight);
    }

    // r2 is the right reference; r1 is picked for comparison. Leaving for the left eye empties the
    // second view, and coming back restores r1 until the page is opened again.
    void eachEyeKeepsItsPick()
    {
        setUpClient();
        chooseOnIrisPage(true, r2);
        chooseOnIrisPage(false, l1);
        open();
        QVERIFY(answerer->shown.isEmpty());
        QCOMPARE(text("CompareIrisFilename"), QStringLiteral("R20240301090000.jpg"));
        // The reference is in the strip too; picking it shows the same photograph twice.
        QVERIFY(listed().contains(r2));
        pick(r1);
        QCOMPARE(text("CompareIrisForFilename"), QStringLiteral("R20240101090000.jpg"));
        // r1 was written in dark red, so a strong red channel shows the compared picture is r1 and
        // not r2.
        QCOMPARE(page()->comparedImage.pixelColor(80, 60).red() > 100, true);

        w<QPushButton>("CompareLeftIris")->click();
        QVERIFY(empty("CompareForIrisView"));
        QVERIFY(text("CompareIrisForFilename").isEmpty());
        w<QPushButton>("CompareRightIris")->click();
        QCOMPARE(page()->comparedPath, r1);
        QCOMPARE(text("CompareIrisForFilename"), QStringLiteral("R20240101090000.jpg"));
        QVERIFY(!empty("CompareForIrisView"));

        // A new visit starts afresh.
        open();
        QVERIFY(page()->rightComparedPath.isEmpty());
        QVERIFY(empty("CompareForIrisView"));
        QVERIFY(text("CompareIrisForFilename").isEmpty());
    }

    // A reference deleted after it was chosen counts as no reference: the page warns, leaves its
    // view empty and lists only the photograph still on disk.
    void referenceDeletedMeanwhile()
    {
        setUpClient();
        chooseOnIrisPage(true, r1);
        QVERIFY(QFile::remove(r1));
        open();
        checkMessage(QStringLiteral("No Client Iris Image"), QStringLiteral("Please select a iris image for comparing!"),
                     QMessageBox::Warning);
        QVERIFY(empty("CompareIrisView"));
        QVERIFY(text("CompareIrisFilename").isEmpty());
        QCOMPARE(listed(), QStringList{r2});
    }
};

QTEST_MAIN(TestIrisCompare)
#include "tst_iriscompare.moc"
