/*
 * Drives the reference-sample page through the main window: its form setup, the sample tables and
 * their entries, stepping through an entry's pictures, and showing a chosen client photograph
 * beside the samples. Helpers find the table combo box and the entry list by object name.
 * clickEntry emits itemClicked directly, so the page's slot runs without a real mouse click. The
 * client test first picks a photograph on the iris page, because that choice is what the sample
 * page shows.
 */
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "irisdialog.h"
#include "irissample.h"
#include "mainwindow.h"
#include "testsupport.h"

// The reference-sample page: knowledge-base reference photographs beside the client's photograph.
class TestIrisSample : public MainWindowTestCase
{
    Q_OBJECT

    IrisSample *page() const { return window->irisSample; }
    QComboBox *combo() const { return w<QComboBox>("SampleTypeCombo"); }
    QListWidget *entries() const { return w<QListWidget>("SamplelistWidget"); }

    // Only the signal is emitted; the item is not made current or selected, so a test sees just
    // the page's reaction to the click.
    void clickEntry(int row) { emit entries()->itemClicked(entries()->item(row)); }

private slots:
    void form()
    {
        QCOMPARE(page()->windowTitle(), QStringLiteral("Form"));
        const QList<QPair<const char *, const char *>> tips = {
            {"SampleView", "Iris sample image"},         {"IrisView", "Client iris image"},
            {"PreviousSample", "Previous iris image sample"}, {"NextSample", "Next iris image sample"},
            {"SampleTypeCombo", "Sample List"},          {"SamplelistWidget", "Symptom List"},
            {"SampleDiscription", "Symptom Discription"}, {"IrisRight", "Switch to right iris"},
            {"IrisLeft", "Switch to left iris"}};
        for (const auto &tip : tips)
            QCOMPARE(w(tip.first)->toolTip(), QString::fromLatin1(tip.second));
        QCOMPARE(w("PreviousSample")->size(), QSize(30, 75));
        QCOMPARE(combo()->size(), QSize(300, 30));
        QCOMPARE(entries()->size(), QSize(300, 140));
        QVERIFY(w<QTextEdit>("SampleDiscription")->isReadOnly());
        QCOMPARE(w("SampleDiscription")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(page()->resourcePrefix, QStringLiteral(":/Iris"));
        // The popup view's first row must report a 28-pixel size hint.
        QCOMPARE(combo()->view()->sizeHintForRow(0), 28);
    }

    void tablesEntriesAndPictures()
    {
        // Filled at start-up: three tables, the healthy iris listed and shown.
        QCOMPARE(combo()->count(), 3);
        QCOMPARE(combo()->itemText(1), window->sixSymptoms.type);
        // The table number is the item's data, not its row: row 2 carries 3, and choosing row 1
        // below gives sampleType 2.
        QCOMPARE(combo()->itemData(2).toInt(), 3);
        QCOMPARE(entries()->count(), 1);
        QCOMPARE(page()->samplePath, QStringLiteral(":/Iris/") + window->goodSymptoms.symptoms.at(0).images.at(0));
        QVERIFY(!page()->sampleImage.isNull());

        // Switching tables refills the entry list with six entries and selects none, so no sample
        // description is shown until an entry is clicked.
        combo()->setCurrentIndex(1);
        QCOMPARE(page()->sampleType, 2);
        QCOMPARE(entries()->count(), 6);
        QVERIFY(entries()->selectedItems().isEmpty());
        // Finds an entry with exactly seven pictures so both picture buttons can be pushed past
        // the ends; if several qualify, the last one is used.
        int seven = -1;
        for (int i = 0; i < window->sixSymptoms.symptoms.size(); ++i) {
            if (window->sixSymptoms.symptoms.at(i).images.size() == 7)
                seven = i;
        }
        QVERIFY(seven >= 0);
        clickEntry(seven);
        QCOMPARE(w<QTextEdit>("SampleDiscription")->toPlainText(), window->sixSymptoms.symptoms.at(seven).description);
        // On the first picture Previous stays at index 0. Eight Next clicks over seven pictures
        // stop at index 6, so the index is held at the ends rather than wrapping round.
        w<QPushButton>("PreviousSample")->click();
        QCOMPARE(page()->pictureIndex, 0);
        for (int i = 0; i < 8; ++i)
            w<QPushButton>("NextSample")->click();
        QCOMPARE(page()->pictureIndex, 6);
        QCOMPARE(page()->samplePath, QStringLiteral(":/Iris/") + window->sixSymptoms.symptoms.at(seven).images.at(6));
        QVERIFY(!page()->sampleImage.isNull());

        // Choosing an entry starts again at its first picture.
        clickEntry(seven);
        // Clicking the same entry again resets pictureIndex from 6 to 0.
        QCOMPARE(page()->pictureIndex, 0);
    }

    void clientEyes()
    {
        chooseNewClient(QStringLiteral("Tom"));
        // The 400x300 photograph file for the client is made first, then SetAll loads that
        // client's photographs into the iris dialog, so the right-eye list has it at row 0.
        const QString right = irisPhoto(QStringLiteral("R20240101090000.jpg"), Qt::darkRed, QSize(400, 300));
        window->irisDialog->SetAll(window->selectedClientId);
        window->show();
        w<QPushButton>("SwitchToIris")->click();
        // Clicking the photograph on the iris page is what carries it over; after switching pages,
        // clientIrisPath must equal the path that was written.
        emit w<QListWidget>("RightIrisList")->itemClicked(w<QListWidget>("RightIrisList")->item(0));
        w<QPushButton>("SwitchToIrisSample")->click();
        QCOMPARE(page()->clientIrisPath, right);
        QCOMPARE(w<QLabel>("LeftRightIris")->text(), QStringLiteral("R20240101090000.jpg"));
        QVERIFY(!page()->clientImage.isNull());
        // The sample page still counts as the IrisPictures mode.
        QCOMPARE(window->currentMode, Mode::IrisPictures);

        // No left photograph chosen: the picture and its name are cleared.
        w<QPushButton>("IrisLeft")->click();
        QVERIFY(page()->clientImage.isNull());
        QVERIFY(w<QLabel>("LeftRightIris")->text().isEmpty());
        QVERIFY(w<QLabel>("IrisView")->pixmap().isNull());

        // Fitted without distortion, again after a resize.
        w<QPushButton>("IrisRight")->click();
        window->resize(1500, 950);
        // The photograph is 4:3, so an undistorted fit gives width*3 equal to height*4; up to 4
        // pixels of difference allows for rounding. QTRY_VERIFY polls because the rescale follows
        // the resize event.
        QTRY_VERIFY(qAbs(w<QLabel>("IrisView")->pixmap().width() * 3 - w<QLabel>("IrisView")->pixmap().height() * 4) <= 4);
    }
};

QTEST_MAIN(TestIrisSample)
#include "tst_irissample.moc"
