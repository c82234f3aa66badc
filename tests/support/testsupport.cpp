/*
 * Helpers for tests of the whole main window: pictures and broken pictures to load, logging in
 * through the form, a temporary home folder, and an object that answers modal dialogs.
 * MainWindowTestCase ties them together: init() builds the home first, then the answerer, then the
 * window, so the window sees the new home; cleanup() removes them in reverse order. ModalAnswerer
 * works by polling from a timer, which still runs inside a dialog's own event loop, so a dialog
 * opened by the code under test is answered without the test thread doing anything.
 */
#include "testsupport.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "dbmanager.h"
#include "filestore.h"
#include "mainwindow.h"

void writePicture(const QString &path, const QColor &colour, const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, format))
        qFatal("picture %s not written", qPrintable(path));
}

void writeBrokenPicture(const QString &path, BrokenPicture kind)
{
    QByteArray bytes;
    // Empty writes zero bytes, since the buffer stays empty.
    if (kind == BrokenPicture::NotAPicture) {
        bytes = "not a picture";
    } else if (kind != BrokenPicture::Empty) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A real JPEG first, so Truncated and HugeHeader damage only part of an otherwise valid
        // file.
        image.save(&buffer, "JPG");
        if (kind == BrokenPicture::Truncated) {
            // Two thirds are cut off: the headers survive but the picture data ends early.
            bytes.truncate(bytes.size() / 3);
        } else {
            // The baseline frame header: FF C0, length, precision, then height and width.
            const int sof = int(bytes.indexOf(QByteArray::fromHex("ffc0")));
            if (sof < 0)
                qFatal("no frame header");
            for (int offset : {sof + 5, sof + 7}) {
                // Written high byte first, as JPEG needs: 40000 becomes 0x9C then 0x40, once for
                // the height at +5 and once for the width at +7.
                bytes[offset] = char(40000 >> 8);
                bytes[offset + 1] = char(40000 & 0xff);
            }
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("file %s not written", qPrintable(path));
}

bool logIn(MainWindow &window, const QString &login, const QString &password)
{
    findWidget<QComboBox>(&window, "UserCombo")->setEditText(login);
    findWidget<QLineEdit>(&window, "PasswordlineEdit")->setText(password);
    findWidget<QPushButton>(&window, "Login")->click();
    // click() runs the login slot right away, so loggedIn already shows the result.
    return window.loggedIn;
}

TestHome::TestHome() : previousHome(qgetenv("HOME"))
{
    // The temporary folder's path goes into HOME, and the XDG variables are removed, so the
    // documents location is worked out from HOME alone and points inside the temporary folder.
    qputenv("HOME", dir.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QDir(dir.path()).mkpath(QStringLiteral("Documents"));
    removeSettings();
}

TestHome::~TestHome()
{
    // The settings file lives beside the executable, outside the temporary folder, so it has to be
    // removed by hand to keep it from leaking into the next test case.
    removeSettings();
    qputenv("HOME", previousHome);
}

QString TestHome::documents() const
{
    return dir.path() + QStringLiteral("/Documents");
}

QString TestHome::dataRoot() const
{
    return documents() + QStringLiteral("/OculoraIridologySuitQ");
}

void TestHome::setSetting(const QString &key, const QVariant &value)
{
    // The same file each time, so a value set here is what the program reads when it starts.
    QSettings settings(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"), QSettings::IniFormat);
    settings.setValue(key, value);
}

QString TestHome::setting(const QString &key)
{
    QSettings settings(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"), QSettings::IniFormat);
    return settings.value(key).toString();
}

void TestHome::removeSettings()
{
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"));
}

ModalAnswerer::ModalAnswerer()
{
    // Widget file dialogs are what the test can drive; native ones would block.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Every 5 ms; a modal dialog's exec() runs its own event loop, which keeps firing this timer.
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start(5);
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::answer(QMessageBox::StandardButton button)
{
    buttons.enqueue(button);
}

void ModalAnswerer::answerFile(const QString &path)
{
    files.enqueue(path);
}

void ModalAnswerer::poll()
{
    // Each tick handles at most one dialog, so dialogs that follow each other are answered on
    // later ticks.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        Shown s;
        s.kind = QStringLiteral("message");
        s.title = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        s.buttons = box->standardButtons();
        s.textFormat = box->textFormat();
        s.hasParent = box->parentWidget() != nullptr;
        shown.append(s);
        QAbstractButton *button = nullptr;
        if (!buttons.isEmpty())
            button = box->button(buttons.dequeue());
        if (!button)
            button = box->escapeButton() ? box->escapeButton() : static_cast<QAbstractButton *>(box->defaultButton());
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().constFirst();
        if (button)
            button->click();
        else
            box->reject();
        return;
    }
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        Shown s;
        s.kind = QStringLiteral("file");
        s.title = dialog->windowTitle();
        s.text = dialog->nameFilters().join(QStringLiteral(";;"));
        // Read before selectFile(), so it is the name the dialog offered, not the one the test
        // answers with.
        s.proposedFile = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        shown.append(s);
        const QString path = files.isEmpty() ? QString() : files.dequeue();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            // accept is called by name through the meta-object rather than directly on the dialog.
            QMetaObject::invokeMethod(dialog, "accept");
        }
        return;
    }
}

void MainWindowTestCase::checkMessage(const QString &title, const QString &text, QMessageBox::Icon icon)
{
    // QVERIFY returns from the function when it fails, so last() is never called on an empty list.
    QVERIFY(!answerer->shown.isEmpty());
    QCOMPARE(answerer->last().kind, QStringLiteral("message"));
    QCOMPARE(answerer->last().title, title);
    QCOMPARE(answerer->last().text, text);
    QCOMPARE(answerer->last().icon, icon);
}

QString MainWindowTestCase::writePicture(const QString &name, const QColor &colour, const QSize &size)
{
    const QString path = home->home() + QLatin1Char('/') + name;
    ::writePicture(path, colour, size);
    return path;
}

QString MainWindowTestCase::writeText(const QString &name)
{
    const QString path = home->home() + QLatin1Char('/') + name;
    // The file holds the text "not a picture".
    writeBrokenPicture(path, BrokenPicture::NotAPicture);
    return path;
}

int MainWindowTestCase::chooseNewClient(const QString &name, bool withIrisFolder)
{
    if (!window->loggedIn && !logIn(*window, QStringLiteral("default")))
        qFatal("login failed");
    clientStruct client;
    client.userid = window->currentUserId;
    client.name = name;
    client.gender = 0;
    client.clientreference = name;
    int id = -1;
    // The client goes straight into the database through the window's DbManager, skipping the
    // client form, so that only the list needs refreshing.
    if (!window->dbManager->AddClient(client, id))
        qFatal("client not stored");
    if (withIrisFolder)
        QDir().mkpath(FileStore::irisFolderPath(window->dataRootPath, id));
    // The list is refreshed first so the new id is there when it is selected.
    window->PopulateClients();
    window->SelectClientId(id, false);
    return id;
}

QString MainWindowTestCase::irisPhoto(const QString &name, const QColor &colour, const QSize &size)
{
    const QString path = FileStore::irisFolderPath(window->dataRootPath, window->selectedClientId) + QLatin1Char('/') + name;
    ::writePicture(path, colour, size, "JPG");
    return QFileInfo(path).absoluteFilePath();
}

void failOnUnmatchedSlots()
{
    // A slot named on_<object>_<signal> whose object was renamed in a form is only reported as
    // this warning when the form is set up, and the button then silently does nothing.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
}

void MainWindowTestCase::init()
{
    // Set before the window is built, because the warning comes while the forms are set up in its
    // constructor.
    failOnUnmatchedSlots();
    home = std::make_unique<TestHome>();
    answerer = std::make_unique<ModalAnswerer>();
    window = std::make_unique<MainWindow>();
}

void MainWindowTestCase::cleanup()
{
    // The window goes first, while the answerer can still answer any dialog it opens as it closes
    // and HOME still points at the test folder.
    window.reset();
    answerer.reset();
    home.reset();
}
