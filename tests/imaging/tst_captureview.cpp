/*
 * Tests the frameless capture panel CaptureView. It checks the geometry and text of its named
 * children, its window flags and fixed size, the captureimage signal from both the button and the
 * picture, the hideCapture request, the slider rule that only a finished drag changes brightness,
 * and dragging the window with the left button. init builds a fresh view before each slot and
 * cleanup destroys it, so no state carries over between tests. The tests read view members such as
 * frameLabel, dragging, brightnessLevel and dragOrigin directly.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "captureview.h"
#include "clickablelabel.h"
#include "testsupport.h"

// The floating capture panel: its fixed layout, the capture triggers, the brightness slider's
// drag-only rule and dragging the frameless window.
class TestCaptureView : public QObject
{
    Q_OBJECT

    std::unique_ptr<CaptureView> view;

    // Looks up a child of the current view by object name and type through findWidget.
    template<typename T = QWidget>
    T *w(const char *name) const
    {
        return findWidget<T>(view.get(), name);
    }

private slots:
    // With no parent the view is a top-level window, and the unique_ptr owns it.
    void init() { view = std::make_unique<CaptureView>(nullptr); }
    void cleanup() { view.reset(); }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // The controls sit in a row of 30-pixel-high cells along the top. The frame label and the
        // viewfinder share the same 800 × 600 rectangle starting 40 pixels down.
        QTest::newRow("Decrease") << "Decrease" << QRect(5, 5, 30, 30) << "-";
        QTest::newRow("BrightnessSlider") << "BrightnessSlider" << QRect(35, 10, 300, 25) << QString();
        QTest::newRow("Increase") << "Increase" << QRect(335, 5, 30, 30) << "+";
        QTest::newRow("Bright_icon") << "Bright_icon" << QRect(365, 5, 30, 30) << QString();
        QTest::newRow("BrightnessValue") << "BrightnessValue" << QRect(395, 5, 30, 30) << "0";
        QTest::newRow("captureTitle") << "captureTitle" << QRect(430, 5, 200, 30) << "Capture View";
        QTest::newRow("CaptureButton") << "CaptureButton" << QRect(640, 5, 130, 30) << "Capture Image";
        QTest::newRow("hideCapture") << "hideCapture" << QRect(775, 5, 30, 30) << "X";
        QTest::newRow("frame") << "frame" << QRect(5, 40, 800, 600) << QString();
        QTest::newRow("cameraViewfinder") << "cameraViewfinder" << QRect(5, 40, 800, 600) << QString();
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget *widget = w(name.toLatin1().constData());
        QCOMPARE(widget->geometry(), geometry);
        // A label's text is compared only when a text is expected, since the icon and picture
        // labels carry none. A button's text is always compared.
        if (auto *label = qobject_cast<QLabel *>(widget); label && !text.isEmpty())
            QCOMPARE(label->text(), text);
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), text);
    }

    void window()
    {
        QCOMPARE(view->objectName(), QStringLiteral("CaptureView"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Capture"));
        // 810 = 5 + 800 + 5 and 645 = 40 + 600 + 5, the picture area plus its margins. Equal
        // minimum and maximum sizes keep the size fixed.
        QCOMPARE(view->size(), QSize(810, 645));
        QCOMPARE(view->minimumSize(), QSize(810, 645));
        QCOMPARE(view->maximumSize(), QSize(810, 645));
        QVERIFY(!view->isModal());
        QVERIFY(view->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(view->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(view->hasMouseTracking());
        QCOMPARE(view->frameLabel, w<QLabel>("frame"));
        QVERIFY(qobject_cast<ClickableLabel *>(view->frameLabel));
        QCOMPARE(view->frameLabel->alignment(), Qt::AlignCenter);
        QCOMPARE(view->frameLabel->toolTip(), QStringLiteral("Click to capture"));
        QCOMPARE(w("hideCapture")->toolTip(), QStringLiteral("Hide Capture"));
        QCOMPARE(w("CaptureButton")->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!w<QLabel>("Bright_icon")->pixmap().isNull());
        view->show();
        QCOMPARE(view->viewfinderWidget, w("cameraViewfinder"));
        // The viewfinder stays hidden even after show, so the picture appears only through
        // frameLabel.
        QVERIFY(!view->viewfinderWidget->isVisible());

        auto *slider = w<QSlider>("BrightnessSlider");
        // The slider covers -100..100 in steps of 5, and it starts at 0.
        QCOMPARE(slider->minimum(), -100);
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->singleStep(), 5);
        QCOMPARE(slider->pageStep(), 5);
        QCOMPARE(slider->tickInterval(), 5);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(slider->value(), 0);

        view->SetTitle(QStringLiteral("Capture Left Iris"));
        QCOMPARE(w<QLabel>("captureTitle")->text(), QStringLiteral("Capture Left Iris"));
    }

    void captureByButtonAndByPicture()
    {
        QSignalSpy capture(view.get(), &CaptureView::captureimage);
        auto *button = w<QPushButton>("CaptureButton");
        view->show();
        // EnableCapture(true) enables the button. One click emits captureimage and disables the
        // button again until the next EnableCapture(true).
        view->EnableCapture(true);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(capture.count(), 1);
        QVERIFY(!button->isEnabled());
        // Repeated presses of the disabled button take nothing ...
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(capture.count(), 1);
        // ... but every click on the picture, with any button, does.
        QTest::mousePress(view->frameLabel, Qt::LeftButton);
        QTest::mousePress(view->frameLabel, Qt::RightButton);
        QCOMPARE(capture.count(), 3);
        // A press on the picture captures without starting a window drag.
        QVERIFY(!view->dragging);
        view->EnableCapture(true);
        QVERIFY(button->isEnabled());
        QTest::mousePress(view->frameLabel, Qt::LeftButton);
        // A capture from the picture disables the button just as a button click does.
        QVERIFY(!button->isEnabled());
    }

    void hideIsAskedForNotDone()
    {
        QSignalSpy hide(view.get(), &CaptureView::hideCapture);
        view->show();
        QTest::mouseClick(w<QPushButton>("hideCapture"), Qt::LeftButton);
        QCOMPARE(hide.count(), 1);
        // The button only asks for hiding through hideCapture. The view stays visible and leaves
        // hiding to whoever receives the signal.
        QVERIFY(view->isVisible());
    }

    void brightnessChangesOnlyByDragging()
    {
        auto *slider = w<QSlider>("BrightnessSlider");
        auto *value = w<QLabel>("BrightnessValue");
        QSignalSpy changed(view.get(), &CaptureView::brightnessChanged);
        view->show();

        // Dragging the handle to +35.
        slider->setSliderDown(true);
        slider->setSliderPosition(35);
        slider->setSliderDown(false);
        QCOMPARE(view->brightnessLevel, 35);
        QCOMPARE(value->text(), QStringLiteral("35"));
        QCOMPARE(changed.count(), 1);

        // The Right arrow key shows 40 but the picture keeps +35.
        slider->setFocus();
        // One step of 5 moves 35 to 40. The label follows the slider, but without a drag the level
        // and the signal stay unchanged.
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 40);
        QCOMPARE(value->text(), QStringLiteral("40"));
        QCOMPARE(view->brightnessLevel, 35);
        QCOMPARE(changed.count(), 1);

        // The next drag takes effect.
        slider->setSliderDown(true);
        slider->setSliderPosition(-20);
        slider->setSliderDown(false);
        QCOMPARE(view->brightnessLevel, -20);
        QCOMPARE(changed.count(), 2);
    }

    void draggingTheWindow()
    {
        view->show();
        view->move(100, 100);
        const QPoint start = view->pos();
        const QPointF local(400, 20);  // the top row, between the title and the button
        const QPointF global = QPointF(view->mapToGlobal(local.toPoint()));
        // Builds a mouse event with both local and global positions and delivers it synchronously
        // to the view. This bypasses the window system, so the positions arrive exactly as given.
        auto send = [&](QEvent::Type type, QPointF to, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, view->mapFromGlobal(to), to, button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(view.get(), &event);
        };

        // The right button does not start a drag.
        send(QEvent::MouseButtonPress, global, Qt::RightButton, Qt::RightButton);
        QVERIFY(!view->dragging);
        send(QEvent::MouseMove, global + QPointF(30, 30), Qt::NoButton, Qt::RightButton);
        QCOMPARE(view->pos(), start);
        send(QEvent::MouseButtonRelease, global + QPointF(30, 30), Qt::RightButton, Qt::NoButton);

        // A left press records dragOrigin in global coordinates and sets dragging.
        send(QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(view->dragging);
        QCOMPARE(view->dragOrigin, global);
        // Each step moves the window by the pointer's travel since the last one.
        send(QEvent::MouseMove, global + QPointF(40, -10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(view->pos(), start + QPoint(40, -10));
        // This step adds (60 - 40, 5 - (-10)) = (20, 15), bringing the total move to (60, 5).
        send(QEvent::MouseMove, global + QPointF(60, 5), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(view->pos(), start + QPoint(60, 5));
        send(QEvent::MouseButtonRelease, global + QPointF(60, 5), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!view->dragging);
        // After the release, pointer movement with no button pressed leaves the window where it
        // is.
        send(QEvent::MouseMove, global + QPointF(200, 200), Qt::NoButton, Qt::NoButton);
        QCOMPARE(view->pos(), start + QPoint(60, 5));
    }
};

// QTEST_MAIN creates the QApplication that widgets require.
QTEST_MAIN(TestCaptureView)
#include "tst_captureview.moc"
